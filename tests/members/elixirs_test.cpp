// Elixirs given to members: who each kind serves, the single offer at its answer, a use from
// the list with its caps and refusals, and root cleansing.
#include <vector>

#include <gtest/gtest.h>

#include "adventure/elixirs.h"
#include "core/action.h"
#include "members_fixture.h"

namespace {

// Puts people and elixir stocks into a sect, runs a use through perform, then checks the person,
// the stock and the refusal together. Stocks are fractional numbers in sect.floats under "dan"
// plus the kind, and a use takes whole units from them. UseElixir names both person and kind,
// while TakeRealmElixir names only the person and finds the kind from the realm at the moment it
// runs.
class ElixirTest : public MembersTest {
 protected:
  person& member(int realm = 0) { return support::add_member(sect, {.realm = realm, .age = 20}); }
  ActionResult use(int id, int kind) { return perform(sect, adventure::UseElixir(id, kind)); }
};

TEST_F(ElixirTest, ABreakthroughElixirCapsTheRateAtAHundred) {
  struct Case {
    float rate, after;
    bool serves;  // the row stays
  };
  // A use adds 5 and stops at 100: 97.5 would reach 102.5 and 95 lands on the cap, so both are
  // done with the elixir, while 94 + 5 = 99 still leaves a need.
  for (Case c : {Case{97.5f, 100, false}, Case{95, 100, false}, Case{94, 99, true}}) {
    sect.persons.clear();
    person& p = member(0);
    p._lvupsrate = c.rate;
    sect.floats["dan1"] = 2;
    ASSERT_TRUE(use(p.id, 1).ok()) << c.rate;
    EXPECT_FLOAT_EQ(p._lvupsrate, c.after) << c.rate;
    EXPECT_EQ(p.dan(), 1) << c.rate;
    EXPECT_DOUBLE_EQ(sect.floats["dan1"], 1) << c.rate;
    EXPECT_EQ(adventure::elixirserves(p, 1), c.serves) << c.rate;
  }
}

TEST_F(ElixirTest, AUseIsRefusedWithoutAWholeElixirOrANeed) {
  person& p = member(0);
  p._lvupsrate = 50;
  sect.floats["dan1"] = 0.6;
  EXPECT_EQ(use(p.id, 1).refusal, "nodan0");
  sect.floats["dan1"] = 1;
  p._lvupsrate = 100;
  EXPECT_EQ(use(p.id, 1).refusal, "nodan1");
  EXPECT_DOUBLE_EQ(sect.floats["dan1"], 1);
  // An id nobody has is refused like a person without a need, even with a whole elixir in stock.
  EXPECT_EQ(use(12345, 1).refusal, "nodan1");
  EXPECT_EQ(use(p.id, 11).refusal, "nodan0");
}

TEST_F(ElixirTest, TheListTakesPresentMembersByTheirElixirsCondition) {
  person& low = member(0);
  low._lvupsrate = 40;
  person& full = member(0);
  full._lvupsrate = 100;
  person& other = member(1);
  other._lvupsrate = 40;
  person& gone = member(0);
  gone._lvupsrate = 40;
  gone.set_live(false);
  // Kind 1 serves realm 0 and kind 2 realm 1; a rate already at 100 or a dead member drops out.
  EXPECT_EQ(adventure::elixirtargets(sect, 1), (std::vector<int>{low.id}));
  EXPECT_EQ(adventure::elixirtargets(sect, 2), (std::vector<int>{other.id}));
  low.set_linggen(3);
  full.set_linggen(4);
  other.set_linggen(7);
  EXPECT_EQ(adventure::elixirtargets(sect, adventure::kCleansingElixir),
            (std::vector<int>{full.id, other.id}));
}

TEST_F(ElixirTest, CleansingGivesUpTheEndOfTheRunOfElements) {
  person& p = member();
  p.lgs = {true, false, false, true, true, false, false, false};  // 3, 4, 0: 0 ends the run
  p.set_linggen(5);
  sect.floats["dan10"] = 3;
  ASSERT_TRUE(use(p.id, adventure::kCleansingElixir).ok());
  // Quality and elements fall together: 5 goes with three elements, 4 with two, 3 with one. The
  // run 3, 4, 0 loses 0 first, then 4, and at quality 3 a further use is refused with the last
  // elixir unspent.
  EXPECT_EQ(p.linggen(), 4);
  EXPECT_EQ(p.lgs, (std::array<bool, 8>{false, false, false, true, true, false, false, false}));
  ASSERT_TRUE(use(p.id, adventure::kCleansingElixir).ok());
  EXPECT_EQ(p.linggen(), 3);
  EXPECT_FALSE(p.lgs[4]);
  EXPECT_FALSE(adventure::elixirserves(p, adventure::kCleansingElixir));
  EXPECT_EQ(use(p.id, adventure::kCleansingElixir).refusal, "nodan1");
  EXPECT_DOUBLE_EQ(sect.floats["dan10"], 1);
}

TEST_F(ElixirTest, CleansingFromAllFiveCommonElementsGivesUpOneOfThem) {
  person& p = member();
  p.lgs = {true, true, true, true, true, false, false, false};
  p.set_linggen(7);
  sect.floats["dan10"] = 1;
  ASSERT_TRUE(use(p.id, adventure::kCleansingElixir).ok());
  EXPECT_EQ(p.linggen(), 6);
  // Five elements close the circle, so the run has no end to give up; only the number left is
  // checked, not which one went.
  int held = 0;
  for (int e = 0; e < 5; ++e) held += p.lgs[e];
  EXPECT_EQ(held, 4);
}

TEST_F(ElixirTest, TheSingleOfferUsesTheRealmsElixirAtTheAnswer) {
  person& p = member(0);
  sect.floats["dan1"] = 1;
  sect.floats["dan2"] = 0;
  p.set_level_l(1);  // a breakthrough between the offer and the answer
  EXPECT_EQ(perform(sect, adventure::TakeRealmElixir(p.id)).refusal, "nodan");
  EXPECT_DOUBLE_EQ(sect.floats["dan1"], 1);
  sect.floats["dan2"] = 1.5;
  ASSERT_TRUE(perform(sect, adventure::TakeRealmElixir(p.id)).ok());
  EXPECT_DOUBLE_EQ(sect.floats["dan2"], 0.5);
  EXPECT_EQ(p.dan(), 1);
  p.set_level_l(9);  // beyond the realms the elixirs serve
  sect.floats["dan10"] = 5;
  // Realm 9 must not slide on to kind 10, whose stock belongs to cleansing.
  EXPECT_FALSE(perform(sect, adventure::TakeRealmElixir(p.id)).ok());
  EXPECT_DOUBLE_EQ(sect.floats["dan10"], 5);
}

TEST_F(ElixirTest, HealingFromTheListLeavesTheFraction) {
  person& p = member(1);
  p.atkmax = 20;
  p.set_atk(10);
  sect.floats["dan0"] = 3;
  ASSERT_TRUE(use(p.id, adventure::kHealElixir).ok());
  // One use spends as many elixirs as it can, a point each: 3 of the 10 missing points come back.
  EXPECT_EQ(p.atk(), 13);
  EXPECT_DOUBLE_EQ(sect.floats["dan0"], 0);
}

}  // namespace
