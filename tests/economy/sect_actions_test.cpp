// The orders of the sect page: building, levels, protection and its refill, lines and member
// slots, merit upgrades, outer disciples and the product choice. Each paying order is refused
// while the stock cannot pay, whatever the buttons showed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/action.h"
#include "core/dns.h"
#include "economy/resource_names.h"
#include "economy/sect_actions.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

// Most tests put stocks and levels into the sect's keyed maps, hand an order to perform, and
// compare the refusal text and the maps afterwards. A refusal is mostly tried just below the price
// and the order then repeated at the exact price, so both sides of the limit are covered. Outer
// disciples and product steps are plain econ calls without a refusal text. Map keys are put
// together from place, line and slot numbers, all counted from 0, and an id of -1 in a post means
// that nobody holds it.
class SectActions : public EconomyTest {};

TEST_F(SectActions, CostListTestPassesOverPeopleAndUnknownCodes) {
  // A cost list is a row of code and amount pairs; this one asks for 100 of rock0, whose code is
  // 10.
  const std::vector<int> ore = {10, 100};
  sect.floats["rock0"] = 100;
  EXPECT_TRUE(econ::checkcost(sect, ore));
  // The stock is compared with its fraction: 99.9 is not rounded up to 100.
  sect.floats["rock0"] = 99.9;
  EXPECT_FALSE(econ::checkcost(sect, ore));
  // Codes 1 and 18 are not compared with any stock, so even a million of code 1 passes.
  const std::vector<int> others = {1, 1000000, 18, 5};
  EXPECT_TRUE(econ::checkcost(sect, others));
  EXPECT_TRUE(econ::checkcost(sect, std::vector<int>{}));
  sect.floats["money"] = 49;
  // A pair that is passed over must not end the check: the money pair behind it still fails, with
  // 49 against 50.
  EXPECT_FALSE(econ::checkcost(sect, std::vector<int>{1, 5, 0, 50}));
}

TEST_F(SectActions, CostListText) {
  // The pairs keep their order and each ends in a space, the last one too.
  EXPECT_EQ(econ::recosts({10, 100, 0, 50}, 1),
            dns::af["r0"] + "x100 " + dns::af["money"] + "x50 ");
  EXPECT_EQ(econ::recosts({}, 1), "");
}

// opensline is true for the places that get their first line together with the building.
struct BuildCase {
  const char* name;
  int block;
  bool opensline;
};

class Building : public EconomyTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(Building, NeedsItsOreThenBuildsAtLevelOne) {
  const BuildCase& c = GetParam();
  // Element 1 is the amount. The test stocks nothing but rock0, so it holds only while every place
  // is priced in that ore.
  const int cost = dns::workunlock[c.block][1];
  sect.floats["rock0"] = cost - 1;
  const econ::BuildBlock build{c.block};
  EXPECT_EQ(perform(sect, build).refusal, "nostock");
  EXPECT_FALSE(sect.flags[textkey("work", c.block, "build")]);
  EXPECT_DOUBLE_EQ(sect.floats["rock0"], cost - 1);

  sect.floats["rock0"] = cost;
  EXPECT_TRUE(perform(sect, build).ok());
  EXPECT_DOUBLE_EQ(sect.floats["rock0"], 0);
  EXPECT_TRUE(sect.flags[textkey("work", c.block, "build")]);
  EXPECT_EQ(sect.ints[textkey("work", c.block, "lv")], 1);
  // `1lv` is the number of open lines, not a level of the building.
  EXPECT_EQ(sect.ints[textkey("work", c.block, "1lv")], c.opensline ? 1 : 0);
  if (c.opensline) {
    EXPECT_EQ(sect.ints[textkey("work", c.block, "tar0boss")], -1);
  }

  // Two taps between refreshes pay once.
  sect.floats["rock0"] = 2 * cost;
  // There is ore for two buildings here, so the refusal can only come from the place being built
  // already.
  EXPECT_EQ(perform(sect, build).refusal, "built");
  EXPECT_DOUBLE_EQ(sect.floats["rock0"], 2 * cost);
}

// The lambda names each instance after its case. GoogleTest accepts only unique names of letters,
// digits and underscores, so a new case needs such a name.
INSTANTIATE_TEST_SUITE_P(Blocks, Building,
                         testing::Values(BuildCase{"Hall", 0, false}, BuildCase{"Market", 1, false},
                                         BuildCase{"Expeditions", 2, true},
                                         BuildCase{"Herbs", 3, true}, BuildCase{"Ore", 4, true},
                                         BuildCase{"Elixirs", 5, true},
                                         BuildCase{"Artifacts", 6, true},
                                         BuildCase{"Merit", 7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectActions, HallLevelTestsTheMoneyWhenTapped) {
  sect.ints["work0lv"] = 1;
  const double price = static_cast<double>(dns::housecost(1));
  // The literal pins the price formula; without it a changed housecost would pass unnoticed, as
  // the stock below is derived from it.
  EXPECT_EQ(price, 98);
  sect.floats["money"] = price - 0.5;
  EXPECT_EQ(perform(sect, econ::LevelUpBuilding{0}).refusal, "nomoney");
  EXPECT_EQ(sect.ints["work0lv"], 1);
  sect.floats["money"] = price;
  EXPECT_TRUE(perform(sect, econ::LevelUpBuilding{0}).ok());
  EXPECT_EQ(sect.ints["work0lv"], 2);
  EXPECT_DOUBLE_EQ(sect.floats["money"], 0);
  // Places 3 and 4 take their capacity from the hall, ten a level, so level 2 gives 20.
  EXPECT_EQ(econ::waimencapacity(sect, 3), 20);
  EXPECT_EQ(econ::waimencapacity(sect, 4), 20);
  // Only the hall and places 2, 5 and 6 have a level bought for money.
  sect.floats["money"] = 1e9;
  EXPECT_FALSE(perform(sect, econ::LevelUpBuilding{3}).ok());
  EXPECT_TRUE(perform(sect, econ::LevelUpBuilding{5}).ok());
  EXPECT_EQ(sect.ints["work5lv"], 1);
}

// level is the one before the order and amount the price of the next; cap belongs to level + 1,
// the one reached.
struct ProtectionCase {
  int level;
  const char* stock;
  double amount;
  int cap;
};

class Protection : public EconomyTest, public testing::WithParamInterface<ProtectionCase> {};

TEST_P(Protection, EachLevelTakesItsOreAndRaisesTheCap) {
  const ProtectionCase& c = GetParam();
  sect.ints["work01lv"] = c.level;
  sect.floats[c.stock] = c.amount - 0.1;
  EXPECT_EQ(perform(sect, econ::RaiseProtection{}).refusal, "nostock");
  EXPECT_EQ(sect.ints["work01lv"], c.level);
  sect.floats[c.stock] = c.amount;
  EXPECT_TRUE(perform(sect, econ::RaiseProtection{}).ok());
  EXPECT_EQ(sect.ints["work01lv"], c.level + 1);
  EXPECT_DOUBLE_EQ(sect.floats[c.stock], 0);
  EXPECT_EQ(econ::defencecap(sect), c.cap);
  EXPECT_EQ(sect.ints["def"], 0) << "the new cap waits for the refill";
}

// The rows cover different ores and both ends of the table. From level 3, 1000 of rock1 lead to
// level 4 with a cap of 200; the last row takes the final step, from 15 to 16.
INSTANTIATE_TEST_SUITE_P(Levels, Protection,
                         testing::Values(ProtectionCase{0, "rock0", 100, 10},
                                         ProtectionCase{3, "rock1", 1000, 200},
                                         ProtectionCase{12, "rock6", 50, 500000},
                                         ProtectionCase{15, "rock7", 200, 7000000}));

TEST_F(SectActions, ProtectionStopsAtTheTopLevel) {
  // 16 is the top itself and 20 a stored value beyond it, which must read as 16 and not reach past
  // the end of the levels.
  for (int level : {16, 20}) {
    sect.ints["work01lv"] = level;
    sect.floats["rock7"] = 1e9;
    EXPECT_EQ(perform(sect, econ::RaiseProtection{}).refusal, "maxlevel");
    EXPECT_DOUBLE_EQ(sect.floats["rock7"], 1e9);
    EXPECT_EQ(econ::protectionlevel(sect), 16);
    EXPECT_EQ(econ::defencecap(sect), 7000000);
  }
}

// def and money are the values before the order, the _after fields those it must leave; when ok is
// false both stay as they were.
struct RefillCase {
  const char* name;
  int level;  // cap 0 at 0, 80 at 3, 800 at 5
  int def;
  double money;
  bool ok;
  int def_after;
  double money_after;
};

class Refill : public EconomyTest, public testing::WithParamInterface<RefillCase> {};

TEST_P(Refill, BuysPointsAtOneMoneyEachUpToTheCap) {
  const RefillCase& c = GetParam();
  sect.ints["work01lv"] = c.level;
  sect.ints["def"] = c.def;
  sect.floats["money"] = c.money;
  EXPECT_EQ(perform(sect, econ::RefillDefence{}).ok(), c.ok);
  EXPECT_EQ(sect.ints["def"], c.def_after);
  EXPECT_DOUBLE_EQ(sect.floats["money"], c.money_after);
}

// The points bought are the smaller of the whole money and the room below the cap. At level 5,
// 250.7 money and a room of 700 buy 250 points, from 100 to 350; at level 3, 1000 money meets a
// room of 50 and 950 is left. The remainder is written as 250.7 - 250 because that difference is
// not exactly the double 0.7, and EXPECT_DOUBLE_EQ allows only a few units in the last place.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refill,
    testing::Values(RefillCase{"CutToTheMoney", 5, 100, 250.7, true, 350, 250.7 - 250},
                    RefillCase{"WholePoints", 3, 30, 25.9, true, 55, 25.9 - 25},
                    RefillCase{"FillsToTheCap", 3, 30, 1000, true, 80, 950},
                    RefillCase{"NoCapAtLevelZero", 0, 0, 1000, false, 0, 1000},
                    RefillCase{"AlreadyFull", 3, 80, 1000, false, 80, 1000},
                    RefillCase{"LessThanOneMoney", 3, 30, 0.5, false, 30, 0.5},
                    RefillCase{"DebtBuysNothing", 3, 30, -40, false, 30, -40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SectActions, LinesAreOpenedForOreUpToNine) {
  build(5);
  // The price depends on the number of lines already open, and build(5) has left one.
  sect.floats["rock0"] = dns::officecost(1) - 1;
  EXPECT_EQ(perform(sect, econ::OpenLine{5}).refusal, "nostock");
  EXPECT_EQ(sect.ints["work51lv"], 1);
  sect.floats["rock0"] = 1e12;
  for (int lines = 1; lines < dns::work1lvmax; ++lines) {
    sect.ints[textkey("work5tar", lines, "boss")] = 7;  // a stale id from before
    EXPECT_TRUE(perform(sect, econ::OpenLine{5}).ok());
    // Without this reset the new line would come with person 7 as its boss.
    EXPECT_EQ(sect.ints[textkey("work5tar", lines, "boss")], -1);
    EXPECT_EQ(sect.ints[textkey("work5tar", lines, "lv")], 0);
  }
  EXPECT_EQ(sect.ints["work51lv"], 9);
  const double left = sect.floats["rock0"];
  EXPECT_EQ(perform(sect, econ::OpenLine{5}).refusal, "maxlevel");
  EXPECT_DOUBLE_EQ(sect.floats["rock0"], left);
  EXPECT_FALSE(perform(sect, econ::OpenLine{4}).ok()) << "an unbuilt place has no lines to add";
}

TEST_F(SectActions, MemberSlotsCostMoneyUpToTen) {
  build(3);
  sect.floats["money"] = static_cast<double>(dns::office0cost(0)) - 1;
  const econ::BuySlot buy{3, 0};
  EXPECT_EQ(perform(sect, buy).refusal, "nomoney");
  EXPECT_EQ(sect.ints["work3tar0lv"], 0);
  // Whole numbers of this size are still exact in a double, so the differences taken below show
  // the price without rounding.
  sect.floats["money"] = 1e15;
  for (int slot = 0; slot < 10; ++slot) {
    sect.ints[textkey("work3tar0p", slot)] = 4;  // a stale id from before
    const double before = sect.floats["money"];
    EXPECT_TRUE(perform(sect, buy).ok());
    // The price follows the slots already bought: the first costs office0cost(0), the tenth
    // office0cost(9).
    EXPECT_DOUBLE_EQ(before - sect.floats["money"], static_cast<double>(dns::office0cost(slot)));
    EXPECT_EQ(sect.ints[textkey("work3tar0p", slot)], -1);
    EXPECT_EQ(sect.ints["work3tar0lv"], slot + 1);
  }
  EXPECT_EQ(perform(sect, buy).refusal, "maxlevel");
  EXPECT_FALSE(perform(sect, econ::BuySlot{3, 1}).ok()) << "no line 1 yet";
}

TEST_F(SectActions, MeritUpgradeSpendsItsCostAndRaisesTheNext) {
  sect.sf["gd0"] = 1;
  sect.sf["gongde"] = 2;
  // gd0 is the upgrade's level and also sets its price: level 1 costs 2, and level 2 then costs 3.
  ASSERT_EQ(dns::gongdecost(1), 2);
  EXPECT_TRUE(perform(sect, econ::MeritUpgrade{0}).ok());
  EXPECT_EQ(sect.sf["gongde"], 0);
  EXPECT_EQ(sect.sf["gd0"], 2);
  EXPECT_EQ(dns::gongdecost(2), 3);
  EXPECT_EQ(perform(sect, econ::MeritUpgrade{0}).refusal, "nogongde");
  EXPECT_EQ(sect.sf["gd0"], 2);
  sect.sf["gongde"] = 100;
  // The 100 in stock would pay, so it is the upgrade's number that is refused.
  EXPECT_FALSE(perform(sect, econ::MeritUpgrade{1}).ok()) << "upgrade 1 has no bonus";
  EXPECT_FALSE(perform(sect, econ::MeritUpgrade{12}).ok());
  EXPECT_EQ(sect.sf["gongde"], 100);
}

TEST_F(SectActions, OuterDisciplesStopAtTheCapacityAndTheIdle) {
  sect.ints["work0lv"] = 2;
  sect.ints["waimen"] = 25;
  // Hall level 2 gives place 3 room for 20 of the 25. The other five go to place 4, where the
  // sixth hire fails for lack of people although there is room.
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(econ::hirewaimen(sect, 3));
  EXPECT_FALSE(econ::hirewaimen(sect, 3)) << "20 places at hall level 2";
  EXPECT_EQ(sect.ints["w3"], 20);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(econ::hirewaimen(sect, 4));
  EXPECT_FALSE(econ::hirewaimen(sect, 4)) << "no outer disciple is idle";
  EXPECT_EQ(sect.ints["xianzhiwaimen"], 0);

  // Fewer outer disciples than placed: the idle count goes below 0 and every hire waits.
  sect.ints["waimen"] = 20;
  EXPECT_FALSE(econ::hirewaimen(sect, 4));
  // 20 disciples less the 25 placed. Dismissing has to work in this state, as it is the way back
  // to a count of 0 or more.
  EXPECT_EQ(sect.ints["xianzhiwaimen"], -5);
  EXPECT_TRUE(econ::dismisswaimen(sect, 4));
  EXPECT_EQ(sect.ints["w4"], 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(econ::dismisswaimen(sect, 4));
  // The count at a place stops at 0 and does not go negative.
  EXPECT_FALSE(econ::dismisswaimen(sect, 4));
  EXPECT_EQ(sect.ints["w4"], 0);

  // Places 2, 5 and 6 hold ten a level of their own.
  sect.ints["work5lv"] = 1;
  // 100 leaves plenty of idle disciples, so the eleventh hire is stopped by the place's own ten
  // and not by the hall's 20.
  sect.ints["waimen"] = 100;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(econ::hirewaimen(sect, 5));
  EXPECT_FALSE(econ::hirewaimen(sect, 5));
}

TEST_F(SectActions, ProductStepsStayWithinThePlace) {
  for (int n : {2, 3, 4, 5, 6}) {
    // top is the last index, not a count: place 5 has products 0 to 10, the others 0 to 7.
    const int top = n == 5 ? 10 : 7;
    EXPECT_EQ(econ::topproduct(n), top);
    econ::stepproduct(sect, n, 0, -1);
    EXPECT_EQ(sect.ints[textkey("work", n, "tar0")], 0);
    // Twelve steps are more than the longest list needs, so the index must stop at the top and not
    // wrap round.
    for (int i = 0; i < 12; ++i) econ::stepproduct(sect, n, 0, +1);
    EXPECT_EQ(sect.ints[textkey("work", n, "tar0")], top);
    // A damaged index from a save steps from the nearest product.
    sect.ints[textkey("work", n, "tar0")] = 400;
    econ::stepproduct(sect, n, 0, -1);
    // The index is first brought into range and then moved: 400 at place 5 becomes 10 and then 9,
    // and -9 becomes 0 and then 1.
    EXPECT_EQ(sect.ints[textkey("work", n, "tar0")], top - 1);
    sect.ints[textkey("work", n, "tar0")] = -9;
    econ::stepproduct(sect, n, 0, +1);
    EXPECT_EQ(sect.ints[textkey("work", n, "tar0")], 1);
  }
}

}  // namespace
