#pragma once
// The one conversion from a floating value to an integer that game code uses wherever a
// value is cut to its whole part. A plain cast of NaN, an infinity or a value beyond the
// target's range is undefined; here NaN gives 0 and everything else outside the range
// gives the nearest limit.
#include <concepts>
#include <limits>

template <std::integral To, std::floating_point From>
constexpr To trunc_cast(From v) noexcept {
  using limits = std::numeric_limits<To>;
  if (v != v) return 0;
  // Both bounds are powers of two (or zero), so they are exact in every floating type.
  constexpr From lo = static_cast<From>(limits::min());
  constexpr From hi = static_cast<From>(limits::max() / 2 + 1) * 2;
  if (v < lo) return limits::min();
  if (v >= hi) return limits::max();
  return static_cast<To>(v);
}
