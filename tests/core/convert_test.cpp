/*
 * Pins how trunc_cast turns floating values into 32-bit and 64-bit integers: the fraction is
 * dropped toward zero, values beyond the range stop at the nearest limit and NaN becomes 0.
 */
#include "core/convert.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

using i32 = std::numeric_limits<std::int32_t>;
using i64 = std::numeric_limits<std::int64_t>;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TruncCast, ToInt32) {
  // 2147483647.9 and -2147483648.9 pass the limits only by a fraction, so truncating and clamping
  // agree on them; 2147483648.0 is the first whole value above that must be clamped.
  const std::pair<double, std::int32_t> cases[] = {
      {kNaN, 0},
      {kInf, i32::max()},
      {-kInf, i32::min()},
      {1e20, i32::max()},
      {-1e20, i32::min()},
      {2147483648.0, i32::max()},
      {2147483647.9, i32::max()},
      {2147483646.5, 2147483646},
      {-2147483648.0, i32::min()},
      {-2147483648.9, i32::min()},
      {-2147483647.5, -2147483647},
      {1.9, 1},
      {-1.9, -1},
      {-0.5, 0},
      {0.0, 0},
  };
  for (auto [v, want] : cases) EXPECT_EQ(trunc_cast<std::int32_t>(v), want) << v;
}

TEST(TruncCast, FromSingleFloat) {
  EXPECT_EQ(trunc_cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(trunc_cast<std::int32_t>(2147483520.0f), 2147483520);  // largest float below 2^31
  EXPECT_EQ(trunc_cast<std::int32_t>(2147483648.0f), i32::max());
  EXPECT_EQ(trunc_cast<std::int32_t>(-2147483648.0f), i32::min());
  EXPECT_EQ(trunc_cast<std::int32_t>(123.99f), 123);
  EXPECT_EQ(trunc_cast<std::int64_t>(std::numeric_limits<float>::max()), i64::max());
}

TEST(TruncCast, ToInt64) {
  EXPECT_EQ(trunc_cast<std::int64_t>(9.3e18), i64::max());
  EXPECT_EQ(trunc_cast<std::int64_t>(9223372036854775808.0), i64::max());
  // Doubles just under 2^63 are 1024 apart, so this is 2^63 - 1024, the largest that fits without
  // clamping.
  EXPECT_EQ(trunc_cast<std::int64_t>(9223372036854774784.0), 9223372036854774784);
  EXPECT_EQ(trunc_cast<std::int64_t>(-9.3e18), i64::min());
  EXPECT_EQ(trunc_cast<std::int64_t>(-kInf), i64::min());
  EXPECT_EQ(trunc_cast<std::int64_t>(kNaN), 0);
  EXPECT_EQ(trunc_cast<std::int64_t>(1021.9999999), 1021);
  // Also requires the cast to work in a constant expression.
  static_assert(trunc_cast<std::int64_t>(-3.7) == -3);
}

}  // namespace
