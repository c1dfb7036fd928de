// The timers of the day step: tournament countdown, fights, brewing, forging, writing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "economy/timers.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

// A test loads counters and strengths into the sect and then plays single ticks: econ::ccrect0 for
// the tournament, fights, brewing and forging, econ::ccrect1 for the writer. The sect's counters
// run down and the work is done on the tick that takes them from 1 to 0, so setting 1 gives a
// result in one call; the writer's own counter runs up instead. newrecords() hands over what was
// written since its last call, so an empty answer means that the ticks in between told nothing.
class Timers : public EconomyTest {
 protected:
  // A fight against target tar that resolves in this tick.
  void fightnow(int tar, int teamatk) {
    sect.ints["fighttar"] = tar;
    sect.ints["fightbar"] = 1;
    // The fight uses this stored strength, not a fresh sum over the people, so a test must set it
    // beside each person's own atk.
    sect.ints["atk"] = teamatk;
  }
};

TEST_F(Timers, TournamentCountdownHoldsAtOneWhileDisciplesAreLacking) {
  sect.ints["championtime"] = 2;
  sect.ints["waimen"] = 2;
  // The first tick goes from 2 to 1 and the other four must leave it there.
  for (int tick = 0; tick < 5; ++tick) econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["championtime"], 1);
  sect.ints["waimen"] = 3;
  sect.ints["championtime"] = 1;
  econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["championtime"], 1);
  // The same three disciples do not hold the count away from 1: 360 becomes 359.
  sect.ints["championtime"] = 360;
  econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["championtime"], 359);
}

TEST_F(Timers, DangerMarkOfTheFirstTargetTurnsEasyAboveStrength20) {
  // The limit is exclusive: 20 is still normal and 21 is the first easy strength.
  EXPECT_EQ(econ::fightdanger(0, 20), econ::kNormal);
  EXPECT_EQ(econ::fightdanger(0, 21), econ::kEasy);
  EXPECT_EQ(econ::fightdanger(0, 8), econ::kHard);
  EXPECT_EQ(econ::fightdanger(0, 0), econ::kHard);
}

TEST_F(Timers, AFightTakesItsTicksAndResolvesOnTheOneReachingZero) {
  person& leader = add(1, Post::Leader);
  leader.set_atk(1000);
  sect.ints["fightbar"] = dns::fighttime;
  sect.ints["atk"] = 1000;
  // Starting from 1 leaves one tick to go, so the bar stands at 1 and nothing is told yet.
  for (int tick = 1; tick < dns::fighttime; ++tick) econ::ccrect0(sect);
  EXPECT_TRUE(newrecords().empty());
  econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["fightbar"], 0);
  EXPECT_EQ(newrecords().size(), 1u);
  econ::ccrect0(sect);  // a finished fight waits for the home tab's refresh
  EXPECT_TRUE(newrecords().empty());
}

TEST_F(Timers, AFightWithoutAnyTeamStrengthIsLostAndKillsButTheSurvivors) {
  person& leader = add(1, Post::Leader);
  leader.set_atk(50);
  person& survivor = add(0, Post::FightTeam);
  survivor.set_atk(5);
  survivor.addtag(Trait::Undying);
  person& idle = add(0, Post::None);
  idle.set_atk(5);
  fightnow(0, 0);  // nobody was on the team at the last pass
  econ::ccrect0(sect);
  EXPECT_FALSE(leader.live());
  EXPECT_EQ(leader.atk(), 0);
  EXPECT_TRUE(survivor.live());
  // The trait saves the fighter's life but not the strength, which drops from 5 to 1.
  EXPECT_EQ(survivor.atk(), 1);
  EXPECT_EQ(survivor.history.back(), (std::vector<int>{0, 102}));
  EXPECT_TRUE(idle.live());
  EXPECT_EQ(idle.atk(), 5);
  EXPECT_FALSE(sect.flags["fighttar0"]);
  auto records = newrecords();
  ASSERT_GE(records.size(), 2u);
  // The fight's own record comes before the deaths it caused. It starts with 0 for a lost fight
  // and 1 for a won one, followed by the target.
  EXPECT_EQ(records[0], (std::vector<int>{0, 0}));
  EXPECT_EQ(records[1], (std::vector<int>{2, leader.id}));
}

TEST_F(Timers, AWonFightNeverKillsAndPaysEveryRewardPair) {
  person& leader = add(1, Post::Leader);
  leader.set_atk(1);  // loses its one point, and keeps 1
  person& fighter = add(1, Post::FightTeam);
  fighter.set_atk(100000);
  fightnow(1, 100001);
  econ::ccrect0(sect);
  EXPECT_TRUE(leader.live());
  EXPECT_EQ(leader.atk(), 1);
  EXPECT_TRUE(fighter.live());
  EXPECT_LT(fighter.atk(), 100000);
  // A win still costs strength, here less than 1000 of 100000, or one percent.
  EXPECT_GT(fighter.atk(), 99000);
  EXPECT_TRUE(sect.flags["fighttar1"]);
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  std::span<const int> reward = dns::fightreward[1];
  // The record is the result and the target, then a code and amount pair for each pair of the
  // reward table.
  ASSERT_EQ(records[0].size(), 2 + reward.size());
  EXPECT_EQ(records[0][0], 1);
  // Index 3 is the first pair's amount. The treasury began at 0, so it must now hold exactly this.
  EXPECT_EQ(sect.floats["money"], records[0][3]);
  for (std::size_t i = 0; i < reward.size(); i += 2) {
    EXPECT_EQ(records[0][2 + i], reward[i]);
    // The amount paid is drawn, and may be up to twice the table's figure.
    EXPECT_LE(records[0][3 + i], 2 * reward[i + 1]);
    EXPECT_TRUE(sect.floats.flag[econ::rescodekey(reward[i])]) << "even 0 is added";
  }
}

TEST_F(Timers, AFightShownAsEasyIsWonWhileTheTeamOutweighsTheOpponent) {
  // Target 0 against strength 6: the opponent's share is 5/6 of the form, at most 0.99.
  person& leader = add(1, Post::Leader);
  // Each round restores the leader's strength and clears the target's flag, since a fight changes
  // both and the flag is what counts the wins.
  auto fights = [&](bool easy) {
    int won = 0;
    for (int i = 0; i < 40; ++i) {
      leader.set_atk(6);
      sect.flags["fighttar0"] = false;
      fightnow(0, 6);
      sect.fightmark = easy ? econ::kEasy : econ::kNormal;
      econ::ccrect0(sect);
      won += sect.flags["fighttar0"];
    }
    return won;
  };
  // The cap of 0.99 keeps the opponent below the team whatever the form. Without the easy mark a
  // form above 1.2 lifts 5/6 past 1, and the fight can be lost.
  EXPECT_EQ(fights(true), 40);
  EXPECT_LT(fights(false), 20);
}

TEST_F(Timers, BrewingCompletesWithTheRecipeSelectedAtThatMoment) {
  sect.ints["makeworktime5"] = 2;
  sect.ints["makedan"] = 0;
  econ::ccrect0(sect);
  EXPECT_EQ(sect.floats["dan0"], 0);
  // The recipe is changed between the two ticks; the elixir made is number 4, not the 0 that was
  // selected on the first.
  sect.ints["makedan"] = 4;
  econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["makeworktime5"], 0);
  EXPECT_EQ(sect.floats["dan4"], 1);
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{5, 4}}));

  sect.ints["makedan"] = 0;
  sect.ints["makeworktime5"] = 1;
  econ::ccrect0(sect);
  EXPECT_EQ(sect.floats["dan0"], 1);
  EXPECT_TRUE(newrecords().empty());
}

TEST_F(Timers, ForgingMakesAnArtifactOfTheLeaderInTheStorehouse) {
  person& leader = add(2, Post::Leader);
  sect.ints["job1"] = leader.id;
  sect.ints["makeequip"] = 3;
  sect.ints["makeworktime6"] = 1;
  econ::ccrect0(sect);
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].size(), 3u);
  EXPECT_EQ(records[0][0], 6);
  // The record holds the artifact's type and its id, which together find it in sect.equips.
  const equip& e = *sect.equips[records[0][1]].at(records[0][2]);
  EXPECT_EQ(e.maker, leader.id);
  EXPECT_EQ(e.level, 3);
  EXPECT_EQ(e.owner(), -1);
  EXPECT_EQ(sect.ints["makeworktime6"], 0);
}

TEST_F(Timers, AWriterFinishesAManualEvery360TicksUpToTheRealmsLimit) {
  person& writer = add(2);  // realm 2 may write two manuals
  sect.ints["writer"] = writer.id;
  // Two ticks short of a manual: the first must not finish it and the second must.
  writer.set_writenum(dns::writetime - 2);
  econ::ccrect1(sect);
  EXPECT_TRUE(writer.books.empty());
  econ::ccrect1(sect);
  ASSERT_EQ(writer.books.size(), 1u);
  EXPECT_EQ(writer.writenum(), 0);
  EXPECT_EQ(sect.ints["writer"], writer.id);
  EXPECT_FALSE(sect.marks.writer) << "the row changes only when the writer is released";
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{12, writer.id, writer.books[0]}}));
  EXPECT_EQ(writer.history.back(), (std::vector<int>{0, 12, writer.books[0]}));

  // The second manual needs the full time again because the counter went back to 0. It reaches the
  // realm's limit of two, so the writer is released.
  for (int tick = 0; tick < dns::writetime; ++tick) econ::ccrect1(sect);
  EXPECT_EQ(writer.books.size(), 2u);
  EXPECT_EQ(sect.ints["writer"], -1);
  EXPECT_TRUE(sect.marks.writer) << "the row shows nobody now";
  // With nobody in the post a further tick must not count for the former writer.
  econ::ccrect1(sect);
  EXPECT_EQ(writer.writenum(), 0);
}

}  // namespace
