/*
 * Pins the constant tables of dns: their element types at compile time, then chosen entries, row
 * lengths and the rules that rows obey at run time. The checks lean on one another, since some
 * rows are asserted equal and a spot value in one of them then fixes its twin too. Tables that
 * share an index, such as realm and stage or place and product, must agree in row length. A change
 * to a pinned entry has to be made here as well.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"

namespace {

// Names the element type by indexing once and stripping reference and const, so it suits flat
// tables. For a table of rows it would see the row type, which is why worktime and baseatk are
// tested through value_type below.
template <typename T, typename U>
constexpr bool holds = std::is_same_v<std::remove_cvref_t<decltype(std::declval<T>()[0])>, U>;

// The types the tables are read with: 32-bit ints, single floats, 64-bit prices.
static_assert(holds<decltype(dns::waittime), float>);
static_assert(holds<decltype(dns::lv_money), float>);
static_assert(holds<decltype(dns::equipsale), std::int64_t>);
static_assert(holds<decltype(dns::shopma), std::int64_t>);
static_assert(std::is_same_v<decltype(dns::shopmoney), const std::int64_t>);
static_assert(holds<decltype(dns::gongdeeffect), float>);
static_assert(holds<decltype(dns::equipeffectbase), float>);
// Naming value_type on this decltype works because indexing the table returns the row by value; a
// reference would have to be stripped first.
static_assert(std::is_same_v<decltype(dns::worktime[0])::value_type, float>);
static_assert(std::is_same_v<decltype(dns::baseatk[0])::value_type, int>);
// The checks for int mean 32 bits only while int has four bytes.
static_assert(sizeof(int) == 4);

// Integers and single floats share this form as doubles: a float widens without loss and integers
// of the listed sizes are exact, so plain equality is enough. A float that isn't an exact binary
// fraction needs a wanted value rounded the same way: lv_money[0] is compared with double(0.1f),
// since 0.1 differs from it, while 0.5 and -0.25 can be written directly.
struct Spot {
  const char* what;
  double got, want;
};

// Entries where a slip of the pen would show: row ends, repeated rows, odd values.
const std::vector<Spot> kSpots = {
    {"savetime[3]", double(dns::savetime[3]), 720},
    {"waittime[0]", dns::waittime[0], 0.5},
    {"colorr.g", double(dns::colorr.g), 110},
    {"lvcolors[0].r", double(dns::lvcolors[0].r), 250},
    {"lvcolors[5].r", double(dns::lvcolors[5].r), 223},
    {"c_fhairn[1]", double(dns::c_fhairn[1]), 11},
    {"c_moun[1]", double(dns::c_moun[1]), 14},
    {"c_clothn[0]", double(dns::c_clothn[0]), 2},
    {"baseatk[1][9]", double(dns::baseatk[1][9]), 38},
    {"baseatk[4][1]", double(dns::baseatk[4][1]), 10000},
    {"baseatk[6][3]", double(dns::baseatk[6][3]), 420000},
    {"baseatk[9][3]", double(dns::baseatk[9][3]), 8000000},
    {"age[0][9]", double(dns::age[0][9]), 100},
    {"age[1][8]", double(dns::age[1][8]), 190},
    {"age[2][1]", double(dns::age[2][1]), 280},
    {"age[5][0]", double(dns::age[5][0]), 1500},
    {"age[9][2]", double(dns::age[9][2]), 14000},
    {"lvup[0][9]", double(dns::lvup[0][9]), 65},
    {"lvup[1][8]", double(dns::lvup[1][8]), 44},
    {"lvup[1][9]", double(dns::lvup[1][9]), 50},
    {"lvup[4][3]", double(dns::lvup[4][3]), 17},
    {"lvup[8][3]", double(dns::lvup[8][3]), 11},
    {"exp[1]", double(dns::exp[1]), 218},
    {"exp[6]", double(dns::exp[6]), 10040},
    {"exp[9]", double(dns::exp[9]), 144000},
    {"danger[6]", double(dns::danger[6]), 10},
    {"danger[9]", double(dns::danger[9]), 0},
    {"fueffect", double(dns::fueffect), -1},
    {"lg_exp[3]", double(dns::lg_exp[3]), 100},
    {"lg_atkmax[3]", double(dns::lg_atkmax[3]), 100},
    {"soul[6]", double(dns::soul[6]), 120000},
    {"soul[7]", double(dns::soul[7]), 36000},
    {"lg_gd[3]", double(dns::lg_gd[3]), -7},
    {"tag_start[9]", double(dns::tag_start[9]), 19},
    {"tag_gd[4]", double(dns::tag_gd[4]), -30},
    {"book[10]", double(dns::book[10]), 9},
    {"peoples[9]", double(dns::peoples[9]), 300000},
    {"lv_money[0]", dns::lv_money[0], double(0.1f)},
    {"lv_money[9]", dns::lv_money[9], 10000000},
    {"work5_drug", dns::work5_drug, double(0.01f)},
    {"work6_money", dns::work6_money, double(0.16f)},
    {"saler[7]", double(dns::saler[7]), 40000000},
    {"equipsale[7]", double(dns::equipsale[7]), 1000000000},
    {"worktime[2][7]", dns::worktime[2][7], 36000},
    {"worktime[3][3]", dns::worktime[3][3], double(0.001f)},
    {"worktime[4][7]", dns::worktime[4][7], double(0.00004f)},
    {"worktime[5][10]", dns::worktime[5][10], 7200},
    {"worktime[6][4]", dns::worktime[6][4], 4500},
    {"worklock[5][2]", double(dns::worklock[5][2]), 1},
    {"worklock[5][9]", double(dns::worklock[5][9]), 7},
    {"work2atk[5]", double(dns::work2atk[5]), 300000},
    {"work2reward[6][7]", double(dns::work2reward[6][7]), 5},
    {"work2reward[7][13]", double(dns::work2reward[7][13]), 1},
    {"workunlock[0][1]", double(dns::workunlock[0][1]), 100},
    {"workunlock[6][1]", double(dns::workunlock[6][1]), 1000},
    {"workunlock[7][1]", double(dns::workunlock[7][1]), 100},
    {"dancost[5][5]", double(dns::dancost[5][5]), 9},
    {"dancost[8][3]", double(dns::dancost[8][3]), 300},
    {"dancost[10][1]", double(dns::dancost[10][1]), 270000},
    {"danunlock[8][1]", double(dns::danunlock[8][1]), 100},
    {"danunlock[10][0]", double(dns::danunlock[10][0]), 7},
    {"equipcost[2][1]", double(dns::equipcost[2][1]), 2100},
    {"equipcost[7][5]", double(dns::equipcost[7][5]), 9},
    {"repaircost[0][1]", double(dns::repaircost[0][1]), 360},
    {"repaircost[7][1]", double(dns::repaircost[7][1]), 18},
    {"equiptime[4]", double(dns::equiptime[4]), 4500},
    {"fightatk[7]", double(dns::fightatk[7]), 5000000},
    {"fightreward[2][5]", double(dns::fightreward[2][5]), 1000},
    {"fightreward[7][3]", double(dns::fightreward[7][3]), 1000},
    {"protcost[12][1]", double(dns::protcost[12][1]), 50},
    {"protcost[15][1]", double(dns::protcost[15][1]), 200},
    {"protdef[13]", double(dns::protdef[13]), 500000},
    {"protdef[16]", double(dns::protdef[16]), 7000000},
    {"equipeffectbase[8]", dns::equipeffectbase[8], 0.5},
    {"equipeffectbase[9]", dns::equipeffectbase[9], double(-0.05f)},
    {"legacyeffectbase[9]", dns::legacyeffectbase[9], -10},
    {"legacyeffectbase[3]", dns::legacyeffectbase[3], 0},
    {"bookeffectbase[10]", dns::bookeffectbase[10], 3},
    {"gongdeeffect[9]", dns::gongdeeffect[9], -0.25},
    {"gongdeeffect[11]", dns::gongdeeffect[11], 6},
    {"shop[2]", double(dns::shop[2]), 10},
    {"shopma[0]", double(dns::shopma[0]), 10000000},
    {"shopma[7]", double(dns::shopma[7]), 30},
    {"shopmoney", double(dns::shopmoney), 1000000000},
};

TEST(BalanceTables, SpotValues) {
  for (const Spot& s : kSpots) EXPECT_EQ(s.got, s.want) << s.what;
}

TEST(BalanceTables, StageRowsHaveTenOrFourEntries) {
  for (std::size_t realm = 0; realm < 10; ++realm) {
    // Realms 0 and 1 have ten stages, realms 2 to 9 have four. The three tables share the realm
    // and stage indexes, so their rows must have equal length.
    std::size_t stages = realm <= 1 ? 10 : 4;
    EXPECT_EQ(dns::baseatk[realm].size(), stages) << realm;
    EXPECT_EQ(dns::age[realm].size(), stages) << realm;
    EXPECT_EQ(dns::lvup[realm].size(), stages) << realm;
  }
  // The form of std::equal with both ends returns false for rows of unequal length instead of
  // reading past the shorter one.
  auto same = [](auto a, auto b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); };
  // Realms 8 and 9 have the same rows, so the spot value 8000000 for baseatk[9][3] also holds for
  // baseatk[8][3]; a change to one belongs in both.
  EXPECT_TRUE(same(dns::baseatk[8], dns::baseatk[9]));
  EXPECT_TRUE(same(dns::age[8], dns::age[9]));
  EXPECT_TRUE(same(dns::lvup[8], dns::lvup[9]));
}

TEST(BalanceTables, ProductRowsGiveTheNumberOfProducts) {
  // Rows 0 and 1 are empty. worktime and worklock share the product index, and worktime[5][10] in
  // the spot list is the last of eleven entries.
  const std::size_t products[] = {0, 0, 8, 8, 8, 11, 8};
  for (std::size_t w = 0; w < 7; ++w) {
    EXPECT_EQ(dns::worktime[w].size(), products[w]) << w;
    EXPECT_EQ(dns::worklock[w].size(), products[w]) << w;
  }
  // Since rows 3 and 4 are equal, the spot values worktime[3][3] and worktime[4][7] cover both.
  EXPECT_TRUE(std::equal(dns::worktime[3].begin(), dns::worktime[3].end(), dns::worktime[4].begin(),
                         dns::worktime[4].end()));
}

// Cost and reward lists are (code, amount) pairs with codes in range.
TEST(BalanceTables, PairListsAreWellFormed) {
  // A failed ASSERT returns from the lambda alone, so an odd row ends the check of its table while
  // the tables after it are still checked.
  auto check = [](const auto& rows, std::size_t count, int max_code, const char* name) {
    for (std::size_t r = 0; r < count; ++r) {
      auto row = rows[r];
      // Comes before the loop because row[i + 1] would run past the end of an odd row. An empty
      // row passes.
      ASSERT_EQ(row.size() % 2, 0u) << name << r;
      for (std::size_t i = 0; i < row.size(); i += 2) {
        EXPECT_GE(row[i], 0) << name << r;
        EXPECT_LE(row[i], max_code) << name << r;
        EXPECT_GT(row[i + 1], 0) << name << r;
      }
    }
  };
  check(dns::work2reward, 8, 17, "work2reward");
  check(dns::fightreward, 8, 17, "fightreward");
  check(dns::dancost, 11, 7, "dancost");
  check(dns::equipcost, 8, 7, "equipcost");
  EXPECT_EQ(dns::work2reward[0].size(), 6u);
  EXPECT_EQ(dns::fightreward[0].size(), 8u);
  EXPECT_EQ(dns::fightreward[7].size(), 16u);
}

TEST(BalanceTables, ArtifactEffectRolls) {
  // A row holds its number of rolls, then effect codes beginning with 0. {1, 0, 10} is one roll
  // with the effects 0 and 10, so its length is 3.
  const std::size_t lengths[5][8] = {{6, 6, 6, 6, 6, 6, 7, 8},
                                     {6, 6, 6, 6, 6, 6, 7, 8},
                                     {3, 3, 5, 5, 5, 5, 5, 5},
                                     {4, 4, 4, 4, 5, 5, 6, 6},
                                     {4, 4, 4, 4, 4, 4, 5, 6}};
  const int rolls[8] = {1, 1, 2, 2, 3, 3, 4, 4};
  for (int type = 0; type < 5; ++type) {
    for (int level = 0; level < 8; ++level) {
      auto row = dns::equipeffectrange[type][level];
      ASSERT_EQ(row.size(), lengths[type][level]) << type << "/" << level;
      // Type 2 leaves the pattern at level 4, where it has 2 rolls and the other types have 3.
      int want_rolls = type == 2 && level == 4 ? 2 : rolls[level];
      EXPECT_EQ(row[0], want_rolls) << type << "/" << level;
      EXPECT_EQ(row[1], 0) << type << "/" << level;
      // Starts at 1 because row[0] is a count, not an effect code.
      for (std::size_t i = 1; i < row.size(); ++i) EXPECT_LT(row[i], dns::effectlength);
    }
  }
  auto t2 = dns::equipeffectrange[2][0];
  EXPECT_EQ(std::vector<int>(t2.begin(), t2.end()), (std::vector<int>{1, 0, 10}));
  auto t4 = dns::equipeffectrange[4][7];
  EXPECT_EQ(std::vector<int>(t4.begin(), t4.end()), (std::vector<int>{4, 0, 2, 3, 8, 9}));
}

}  // namespace
