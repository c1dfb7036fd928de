#pragma once
// How the help texts of the resource panel write their numbers.
#include <cstdint>
#include <string>

namespace econ {

// The shortest plain decimal that reads back as the same float: 0.02f gives "0.02" (not
// 0.0199999996), 10000000.0f gives "10000000".
std::string shortfloat(float v);
// Fixed point with four decimals: "0.1000".
std::string fixed4(float v);

// A sum that may pass the 32-bit range, kept at its nearest limit instead of wrapping.
constexpr std::int32_t saturate32(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

}  // namespace econ
