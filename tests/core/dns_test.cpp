/*
 * Runs dns on small fixed tables and edge numbers and compares the results with values written out
 * in the tests. The TextTables tests call dns::init with a lookup that records which resources
 * were asked for, then read dns::af and dns::lf. Both tables outlive a single init call, so a
 * second call in the same test shows what is replaced and what is kept. The remaining tests cover
 * key joining, colour tags, post codes and cost formulas, with several inputs at the int limits.
 */
#include "core/dns.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/text_fixture.h"

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();

// --- text tables ------------------------------------------------------------------------

class TextTables : public TextTableTest {
 protected:
  // The lookup hands dns::init pointers to these tables, so they live in the fixture and outlast
  // the call. "wan" differs between the two languages, which tells the loaded table apart, and
  // "only_chs" exists in one of them to reveal leftovers.
  const nlohmann::ordered_json lan_ = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
  const nlohmann::ordered_json chs_ = {{"wan", "万"}, {"only_chs", "x"}};
  const nlohmann::ordered_json chz_ = {{"wan", "萬"}};
  std::vector<std::string> asked_;

  // Pass null or a malformed table as chs or lan to make that resource fail; chztext/af has no
  // parameter and stays good. asked_ is cleared first, so a test compares the requests of its
  // latest call alone.
  bool init_with(const mydicint& sf, const nlohmann::ordered_json* chs,
                 const nlohmann::ordered_json* lan) {
    asked_.clear();
    return dns::init(sf, [&](std::string_view name) -> const nlohmann::ordered_json* {
      asked_.emplace_back(name);
      if (name == "lan") return lan;
      if (name == "chstext/af") return chs;
      if (name == "chztext/af") return &chz_;
      return nullptr;
    });
  }
};

TEST_F(TextTables, FirstStartLoadsTheSimplifiedTable) {
  mydicint sf;
  ASSERT_TRUE(init_with(sf, &chs_, &lan_));
  // With no "lan" entry the setting reads as 0, which selects chstext/af. The whole list is
  // compared, so the order counts and a needless request for the other language would fail.
  EXPECT_EQ(asked_, (std::vector<std::string>{"lan", "chstext/af"}));
  // Reading the language must not leave a "lan" entry in the settings.
  EXPECT_TRUE(sf.re.empty());
  EXPECT_EQ(dns::af["wan"], "万");
  EXPECT_EQ(dns::lf["lan1"], "繁體中文");
}

TEST_F(TextTables, LanguageChangeReplacesTheWholeTable) {
  mydicint sf;
  ASSERT_TRUE(init_with(sf, &chs_, &lan_));
  sf["lan"] = 1;
  ASSERT_TRUE(init_with(sf, &chs_, &lan_));
  EXPECT_EQ(asked_, (std::vector<std::string>{"lan", "chztext/af"}));
  EXPECT_EQ(dns::af["wan"], "萬");
  // Merging the new table over the old one would still pass the "wan" check but would leave this
  // key behind.
  EXPECT_FALSE(dns::af.contains("only_chs"));
  EXPECT_EQ(dns::lf["lan0"], "简体中文");
  EXPECT_EQ(dns::lf.size(), 2u);
}

TEST_F(TextTables, BadResourceFailsAndKeepsTheOldTables) {
  mydicint sf;
  ASSERT_TRUE(init_with(sf, &chs_, &lan_));
  // This is an object, but its value is a number, so it gets past a check of the outer type alone.
  const nlohmann::ordered_json not_texts = {{"wan", 1}};
  const nlohmann::ordered_json not_object = nlohmann::ordered_json::array({"wan"});
  DebugLines log;
  EXPECT_FALSE(init_with(sf, nullptr, &lan_));
  EXPECT_FALSE(init_with(sf, &not_texts, &lan_));
  EXPECT_FALSE(init_with(sf, &not_object, &lan_));
  EXPECT_FALSE(init_with(sf, &chs_, nullptr));
  EXPECT_FALSE(init_with(sf, &chs_, &not_texts));
  // Five calls fail but three lines appear: the two calls with a null table add none, and the
  // others name the refused resource.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"text table chstext/af is not an object of texts",
                                                 "text table chstext/af is not an object of texts",
                                                 "text table lan is not an object of texts"}));
  EXPECT_EQ(dns::af["wan"], "万");
  EXPECT_EQ(dns::lf["lan1"], "繁體中文");
}

TEST_F(TextTables, MissingKeyGivesEmptyTextAndOneLinePerLookup) {
  use_texts({{"wan", "万"}});
  DebugLines log;
  // The three references are held until after the last lookup, so a later miss must not disturb
  // the text an earlier one gave.
  const std::string& first = dns::af["no_such_key"];
  const std::string& second = dns::af[dns::textkey("level_l", 12)];
  const std::string& again = dns::af["no_such_key"];
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "");
  EXPECT_EQ(again, "");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"missing text key: no_such_key",
                                                 "missing text key: level_l12",
                                                 "missing text key: no_such_key"}));
  // A miss must not insert the key, or the repeated lookup above would have found it and logged
  // nothing.
  EXPECT_FALSE(dns::af.contains("no_such_key"));
}

// Parts are joined with no separator or padding, so different splits can meet in one key:
// ("equip", 4, 12) and ("equip", 41, 2) both give "equip412".
TEST(TextKeys, JoinStemAndNumbers) {
  EXPECT_EQ(dns::textkey("level_l", -1), "level_l-1");
  EXPECT_EQ(dns::textkey("level_s0", 7), "level_s07");
  EXPECT_EQ(dns::textkey("equip", 4, 12), "equip412");
  EXPECT_EQ(dns::textkey("wan"), "wan");
  // Store keys mix stems and numbers in any order.
  EXPECT_EQ(dns::textkey("work", 2, "tar", 0, "speed"), "work2tar0speed");
  EXPECT_EQ(dns::textkey("work", 5, "tar", 1, "p", 9), "work5tar1p9");
  EXPECT_EQ(dns::textkey(std::string("fami"), 7), "fami7");
}

// --- colour tags and post kinds ------------------------------------------------------------

TEST(GradeColours, TagPerGrade) {
  // Grades 7 and 8 share one tag.
  const std::pair<int, const char*> cases[] = {
      {0, "<color=#FAFFD1FF>"}, {1, "<color=#E3FFD1FF>"}, {2, "<color=#D0FFDDFF>"},
      {3, "<color=#D0FFFFFF>"}, {4, "<color=#D0DFFFFF>"}, {5, "<color=#DFD0FFFF>"},
      {6, "<color=#FFD0FCFF>"}, {7, "<color=#FFD1D0FF>"}, {8, "<color=#FFD1D0FF>"},
  };
  for (auto [grade, tag] : cases) EXPECT_EQ(dns::relvcolors(grade), tag) << grade;
}

TEST(PostKinds, BuildingKindOfAPostCode) {
  // The kind is the leading decimal digit: 431 gives 4 and 10 gives 1. Negative codes come back
  // unchanged, down to the int minimum.
  const std::pair<int, int> cases[] = {{-1, -1}, {0, 0},   {1, 1},   {4, 4},
                                       {9, 9},   {10, 1},  {43, 4},  {99, 9},
                                       {100, 1}, {431, 4}, {699, 6}, {kIntMin, kIntMin}};
  for (auto [code, kind] : cases) EXPECT_EQ(dns::rejobt(from_int<Post>(code)), kind) << code;
  // This also requires rejobt and from_int to stay usable in constant expressions.
  static_assert(dns::rejobt(from_int<Post>(521)) == 5);
}

// --- cost formulas -----------------------------------------------------------------------

TEST(Costs, HousePerLevelTruncatesEveryStep) {
  // Steps grow by a factor of 1.4 and are cut to whole numbers: 98 gives 137.2, kept as 137, and
  // 137 gives 191.8, kept as 191. Cutting only at the end would give 192 there. 730 gives 1021,
  // not 1022, because the double nearest to 1.4 lies slightly below it.
  const std::int64_t want[] = {50, 70, 98, 137, 191, 267, 373, 522, 730, 1021, 1429};
  // The table starts at level -1, hence the shift by one in the index.
  for (int lv = -1; lv <= 9; ++lv) EXPECT_EQ(dns::housecost(lv), want[lv + 1]) << lv;
  EXPECT_EQ(dns::housecost(kIntMin), 50);
  EXPECT_GT(dns::housecost(100), dns::housecost(99));
  // The level is capped at 100, not the cost: levels above it cost the same, and that cost is
  // still below the 64-bit limit.
  EXPECT_EQ(dns::housecost(101), dns::housecost(100));
  EXPECT_EQ(dns::housecost(kIntMax), dns::housecost(100));
  EXPECT_LT(dns::housecost(100), kLongMax);
}

TEST(Costs, Merit) {
  // The cost is 1.5 to the power lv + 1, cut once at the end: level 3 gives 5.06, so 5. Cutting
  // after every step would stay at 1 for good. Level 52 would reach about 2.15 billion, past the
  // int maximum, so it is held there.
  const std::pair<int, int> cases[] = {{kIntMin, 1},
                                       {-1, 1},
                                       {0, 1},
                                       {1, 2},
                                       {2, 3},
                                       {3, 5},
                                       {4, 7},
                                       {5, 11},
                                       {6, 17},
                                       {20, 4987},
                                       {51, 1434648320},
                                       {52, kIntMax},
                                       {kIntMax, kIntMax}};
  for (auto [lv, cost] : cases) EXPECT_EQ(dns::gongdecost(lv), cost) << lv;
}

TEST(Costs, ProductionLine) {
  // The cost is 1000 times 2.5 to the power lv, with negative levels counted as 0. Level 16 would
  // be about 2.33 billion and is held at the int maximum.
  const std::pair<int, int> cases[] = {{kIntMin, 1000}, {-1, 1000},        {0, 1000},
                                       {1, 2500},       {2, 6250},         {15, 931322574},
                                       {16, kIntMax},   {kIntMax, kIntMax}};
  for (auto [lv, cost] : cases) EXPECT_EQ(dns::officecost(lv), cost) << lv;
}

TEST(Costs, WorkerPlace) {
  // The cost is 200 times 6 to the power lv, exact to the last digit up to level 21. One more
  // factor of 6 would overflow 64 bits, so level 22 and above give the maximum.
  const std::pair<int, std::int64_t> cases[] = {{kIntMin, 200},
                                                {-1, 200},
                                                {0, 200},
                                                {1, 1200},
                                                {2, 7200},
                                                {20, 731231688012595200},
                                                {21, 4387390128075571200},
                                                {22, kLongMax},
                                                {kIntMax, kLongMax}};
  for (auto [lv, cost] : cases) EXPECT_EQ(dns::office0cost(lv), cost) << lv;
}

}  // namespace
