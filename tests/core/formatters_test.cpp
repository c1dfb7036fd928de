/*
 * Checks the number and level formatters at the points where their output changes form:
 * thresholds, exact halves, signs, limits and realm changes. The Formatters fixture loads a table
 * whose level texts spell out their own keys, so an expected string shows which keys were looked
 * up. The tests of twodecimals and to2 need no table.
 */
#include "core/formatters.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "support/text_fixture.h"

namespace {

// Every text shows its key, so a test sees which keys a formatter joined.
const nlohmann::ordered_json kKeyTexts = [] {
  nlohmann::ordered_json t = {{"wan", "万"}};
  // The ranges go past what relevel should ask for. Without the cap, realm 1 at stage 12 would
  // find "level_s012" and show <s012>, so the mistake appears in the result instead of as an empty
  // text.
  for (int l = -1; l <= 10; ++l) t[dns::textkey("level_l", l)] = "<" + dns::textkey("l", l) + ">";
  for (int s = -1; s <= 12; ++s) {
    t[dns::textkey("level_s0", s)] = "<" + dns::textkey("s0", s) + ">";
    t[dns::textkey("level_s1", s)] = "<" + dns::textkey("s1", s) + ">";
  }
  return t;
}();

class Formatters : public TextTableTest {
 protected:
  void SetUp() override { use_texts(kKeyTexts); }
};

TEST_F(Formatters, ShownumAtItsThreshold) {
  // Only values from 10000 up are shortened; negative ones keep their digits whatever their size.
  // 123456 / 10000 is 12.3456, shown as 12.35, and 99999 rounds up to 10.00.
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"},
      {9999, "9999"},
      {-1, "-1"},
      {-20000, "-20000"},
      {-50000, "-50000"},
      {std::numeric_limits<std::int32_t>::min(), "-2147483648"},
      {10000, "1.00万"},
      {10049, "1.00万"},
      {11250, "1.13万"},  // an exact half rounds away from zero
      {123456, "12.35万"},
      {99999, "10.00万"},
      {std::numeric_limits<std::int32_t>::max(), "214748.36万"},
  };
  for (auto [num, text] : cases) EXPECT_EQ(shownum(num), text) << num;
}

TEST_F(Formatters, ShownumfAtItsThreshold) {
  // 0.125 is exact in binary, so it is a true half and rounds away from zero. A small negative
  // that rounds to zero loses its minus sign.
  const std::pair<float, const char*> cases[] = {
      {12.5f, "12.50"},      {0.0f, "0.00"},
      {9999.99f, "9999.99"}, {0.125f, "0.13"},
      {-0.125f, "-0.13"},    {2.675f, "2.67"},  // stored just below 2.675
      {-0.001f, "0.00"},     {-20000.5f, "-20000.50"},
      {10000.0f, "1.00万"},  {123456.0f, "12.35万"},
      {1e9f, "100000.00万"},
  };
  for (auto [num, text] : cases) EXPECT_EQ(shownumf(num), text) << num;
}

TEST(TwoDecimals, HalvesAwayFromZero) {
  // The double nearest to 0.005 lies just above it, so it rounds up. At 1e15 neighbouring doubles
  // are 0.125 apart, so the last case still holds an exact half.
  const std::pair<double, const char*> cases[] = {
      {0.375, "0.38"}, {1.625, "1.63"},  {-1.625, "-1.63"}, {2.5, "2.50"},
      {0.005, "0.01"}, {0.0049, "0.00"}, {-0.0, "0.00"},    {1e15 + 0.125, "1000000000000000.13"},
  };
  for (auto [v, text] : cases) EXPECT_EQ(twodecimals(v), text) << v;
}

TEST(ToTwo, TruncatesTowardZero) {
  // The value is scaled by 100, cut to an int and divided back: 1.239 becomes 123, then 1.23.
  // Exact comparison works because 123 / 100 in single precision rounds to the same float as the
  // literal. NaN becomes 0.
  const std::pair<float, float> cases[] = {
      {1.239f, 1.23f},
      {-1.239f, -1.23f},
      {0.999f, 0.99f},
      {5.0f, 5.0f},
      {-0.004f, 0.0f},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
      // Saturated at the int limits, then divided in single precision.
      {std::numeric_limits<float>::infinity(), 2147483647.0f / 100.0f},
      {-1e30f, -2147483648.0f / 100.0f},
  };
  for (auto [num, want] : cases) EXPECT_EQ(to2(num), want) << num;
}

TEST_F(Formatters, RelevelPicksTheStageFamilyOfTheRealm) {
  // Realms up to 1 take their stage from level_s0, capped at 9, and realms 2 to 8 from level_s1.
  // Realm 9 shows no stage, whatever stage is passed.
  const std::tuple<int, int, const char*> cases[] = {
      {0, 0, "<l0><s00>"}, {0, 8, "<l0><s08>"}, {1, 9, "<l1><s09>"},   {1, 12, "<l1><s09>"},
      {2, 0, "<l2><s10>"}, {5, 3, "<l5><s13>"}, {8, 2, "<l8><s12>"},   {3, 7, "<l3><s17>"},
      {9, 2, "<l9>"},      {9, 0, "<l9>"},      {-1, 0, "<l-1><s00>"},
  };
  for (auto [l, s, text] : cases) EXPECT_EQ(relevel(l, s), text) << l << "/" << s;
}

}  // namespace
