#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/random.h"

namespace sc {
namespace {

// Enough draws that each of the 2^24 float steps is expected about four times.
constexpr int kManyDraws = 1 << 26;

TEST(Random, IntRangeDrawsLowerEndNeverUpper) {
  Random random(1);
  struct Case {
    int lo, hi;
  };
  for (const Case c : {Case{3, 7}, Case{-2, 1}, Case{0, 1}, Case{0, 8}}) {
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) seen.insert(random.range(c.lo, c.hi));
    EXPECT_EQ(*seen.begin(), c.lo);
    EXPECT_EQ(*seen.rbegin(), c.hi - 1);
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.hi - c.lo));
  }
  EXPECT_EQ(random.range(5, 5), 5);
  EXPECT_EQ(random.range(5, 4), 5);
  for (int i = 0; i < 1000; ++i) EXPECT_NE(random.range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, IntRangeIsEven) {
  Random random(2);
  std::vector<int> counts(3);
  for (int i = 0; i < 300000; ++i) ++counts[random.range(0, 3)];
  for (int n : counts) EXPECT_NEAR(n, 100000, 1500);
}

TEST(Random, ValueStaysBelowOneAndReachesItsTop) {
  Random random(3);
  float lowest = 1, highest = 0;
  for (int i = 0; i < kManyDraws; ++i) {
    const float v = random.value();
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_EQ(lowest, 0.0f);
  EXPECT_LT(highest, 1.0f);
  EXPECT_EQ(highest, std::nextafter(1.0f, 0.0f));
}

TEST(Random, FloatRangeReachesBothEnds) {
  // For these ends lo + (hi - lo) rounds to just below hi, so reaching hi needs care.
  const float lo = -0.3f, hi = 0.33f;
  Random random(4);
  bool saw_lo = false, saw_hi = false;
  for (int i = 0; i < kManyDraws; ++i) {
    const float v = random.range(lo, hi);
    ASSERT_GE(v, lo);
    ASSERT_LE(v, hi);
    saw_lo |= v == lo;
    saw_hi |= v == hi;
  }
  EXPECT_TRUE(saw_lo);
  EXPECT_TRUE(saw_hi);
  EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SameSeedSameSequence) {
  auto draws = [](Random& r) {
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
      out.push_back(r.value());
      out.push_back(r.range(0, 1000));
      out.push_back(r.range(4.0f, 6.99f));
    }
    return out;
  };
  Random a(42), b(42), c(43);
  const auto first = draws(a);
  EXPECT_EQ(first, draws(b));
  EXPECT_NE(first, draws(c));
  a.seed(42);
  EXPECT_EQ(draws(a), first);
  random_source().seed(42);
  EXPECT_EQ(draws(random_source()), first);
}

TEST(Random, SequenceIsFixedAcrossMachines) {
  // The generator and conversions are fixed by the standard and by us; a change here changes every
  // pinned game outcome in the tests.
  Random random(42);
  EXPECT_EQ(random.range(0, 1000000), 637542);
  EXPECT_FLOAT_EQ(random.value(), 0.796542943f);
  EXPECT_FLOAT_EQ(random.range(4.0f, 6.99f), 6.84263563f);
}

}  // namespace
}  // namespace sc
