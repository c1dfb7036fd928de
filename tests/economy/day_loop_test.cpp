// The mechanisms of one tick in their order: the person pass of the day step with its
// upkeep and totals, the leader check, the calendar with the yearly intake and the raid
// roll, and the empty road of the event queue with the autosave countdown. The tick as the
// controller runs it, with its refreshes, is tested with the screens.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy/day_loop.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

class Tick : public EconomyTest {
 protected:
  // A child member (no rare events of its own yet) of realm `level`.
  person& child(int level = 0, Post job = Post::None) {
    person& p = add(level, job);
    p.set_age(10);
    return p;
  }
};

TEST_F(Tick, UpkeepIsPaidInIdOrderOnlyFromMoreThanTheAmount) {
  person& a = child(1);                   // upkeep 1 a tick
  person& b = child(1, Post::FightTeam);  // the fight team pays too
  person& c = child(1);
  person& posted = child(1, line_leader_post(3, 0));  // a post pays nothing
  sect.floats["money"] = 2.5;
  econ::ctoday(sect);
  EXPECT_FALSE(a.nomoney);
  EXPECT_FALSE(b.nomoney);
  EXPECT_TRUE(c.nomoney);
  EXPECT_FALSE(posted.nomoney);
  EXPECT_DOUBLE_EQ(sect.floats["money"], 0.5);
  // The upkeep rate counts every member without a post, paid or not.
  EXPECT_DOUBLE_EQ(sect.floats["moneyspeed"], -3);
  EXPECT_EQ(sect.helps["moneyspeed"], "筑基3人 x -1\n");
}

TEST_F(Tick, MoneyEqualToTheUpkeepPaysNothing) {
  person& a = child(1);
  sect.floats["money"] = 1;
  econ::ctoday(sect);
  EXPECT_TRUE(a.nomoney);
  EXPECT_DOUBLE_EQ(sect.floats["money"], 1);
}

TEST_F(Tick, ThePassCountsResidentsOnlyAndSumsTheTeamAfterItsDay) {
  person& leader = child(2, Post::Leader);
  person& fighter = child(1, Post::FightTeam);
  person& busy = child(0);
  busy.onevent = true;  // counted and stepped, but not active
  child(0).set_live(false);
  child(1).set_fly(true);
  child(1).set_leave(true);
  child(1).set_guest(true);
  person& pet = child();
  pet.ispet = true;
  pet.set_agecount(5);
  sect.ints["fly"] = 1;
  sect.ints["job1"] = leader.id;
  sect.equips[0][1] = std::make_unique<equip>();
  sect.equips[2][7] = std::make_unique<equip>();
  sect.equips[2][8] = std::make_unique<equip>();
  sect.equips[2][8]->mar = true;
  sect.equips[3][9] = std::make_unique<equip>();
  sect.equips[3][9]->_owner = leader.id;

  econ::ctoday(sect);
  EXPECT_EQ(sect.ints["neimen"], 3);
  // Free apprentice places: realm 2 takes 2, realm 1 takes 1, realm 0 none; plus the members.
  EXPECT_EQ(sect.ints["allneimen"], 3 + 3);
  EXPECT_EQ(sect.ints["peoples"], 2000 + 1000 + 100 + 300000);
  EXPECT_EQ(sect.ints["atk"], leader.atk() + fighter.atk());
  EXPECT_EQ(sect.ints["atkmax"], leader.atkmax + fighter.atkmax);
  EXPECT_GT(sect.ints["atk"], 0);
  EXPECT_EQ(sect.ints["freeequip"], 2);
  EXPECT_EQ(pet.agecount(), 4);
  EXPECT_EQ(sect.persons0.count(busy.id), 0u);
  EXPECT_EQ(sect.persons0.count(leader.id), 1u);
  EXPECT_EQ(sect.persons0.size(), 2u);
  EXPECT_EQ(sect.helps["peoples"],
            "炼气1人 x 100\n筑基1人 x 1000\n结丹1人 x 2000\n已飞升1人 x 300000\n");
}

TEST_F(Tick, TeamStrengthBeyondTheIntegerRangeIsHeldAtItsLimit) {
  for (int i = 0; i < 500; ++i) child(8, Post::FightTeam);  // about 5,000,000 each
  econ::ctoday(sect);
  EXPECT_EQ(sect.ints["atk"], INT32_MAX);
  EXPECT_EQ(sect.ints["atkmax"], INT32_MAX);
}

TEST_F(Tick, AnAscendedLeaderIsMarkedDeadAndTheQueueHoldsTheLoopForASuccessor) {
  person& leader = child(8, Post::Leader);
  sect.ints["job1"] = leader.id;
  leader.set_fly(true);
  sect.savetime = 5;
  econ::ctoday(sect);
  econ::dayevent(sect);
  EXPECT_FALSE(leader.live());
  EXPECT_TRUE(sect.events.empty());
  ASSERT_TRUE(sect.marks.leader_gone.has_value());
  EXPECT_EQ(sect.marks.leader_gone->kind, members::LeaderQuestion::Kind::NewSect);
  EXPECT_FALSE(sect.onloop());
  EXPECT_EQ(sect.savetime, 5);
}

TEST_F(Tick, TheCalendarAddsTheIntakeOnTheYearsLastTickUpToTheCapacity) {
  sect.ints["waimen"] = 5;
  sect.ints["waimenmax"] = 10;
  sect.ints["waimenspeed"] = 3;
  sect.ints["time"] = 34;
  econ::addday(sect);
  EXPECT_EQ(sect.ints["time"], 35);
  EXPECT_EQ(sect.ints["waimen"], 5);
  econ::addday(sect);
  EXPECT_EQ(sect.ints["waimen"], 8);
  sect.ints["time"] = 71;
  econ::addday(sect);
  EXPECT_EQ(sect.ints["waimen"], 10);
  sect.ints["waimenspeed"] = 0;
  sect.ints["waimen"] = 2;
  sect.ints["time"] = 107;
  econ::addday(sect);
  EXPECT_EQ(sect.ints["waimen"], 2);
}

// The calendar step's raid roll, with the draws a seed gives.
class RaidRoll : public Tick {
 protected:
  // The first seed whose draws pass `want` (read from a copy of the source).
  static std::uint32_t seedwhere(const std::function<bool(sc::Random&)>& want) {
    for (std::uint32_t seed = 1;; ++seed) {
      sc::Random r(seed);
      if (want(r)) return seed;
    }
  }
  static bool raids(sc::Random& r) { return r.value() < 1.0f / 3600; }
};

TEST_F(RaidRoll, NoBeatenTargetNoRaid) {
  sc::random_source().seed(seedwhere(raids));
  econ::addday(sect);
  EXPECT_TRUE(newrecords().empty());
}

TEST_F(RaidRoll, ABeatenTargetRaidsAnUndefendedSect) {
  sect.flags["fighttar0"] = true;
  sect.floats["money"] = 10;
  sc::random_source().seed(seedwhere(raids));
  econ::addday(sect);
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (std::vector<int>{27, 0, 0, 10}));
}

TEST_F(RaidRoll, AMasterlessPetCanDriveTheRaidersOff) {
  sect.flags["fighttar0"] = true;
  sect.flags["fighttar1"] = true;
  sect.floats["money"] = 10;
  person& pet = child();
  pet.ispet = true;
  pet.master = -1;
  sc::random_source().seed(seedwhere([](sc::Random& r) {
    if (!raids(r)) return false;
    r.range(0.0f, 1.99f);  // the attacker
    return r.value() < 0.05f;
  }));
  econ::addday(sect);
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{116, pet.id}}));
  EXPECT_EQ(sect.floats["money"], 10);
}

class Queue : public Tick {};

TEST_F(Queue, AnEmptyQueueResumesTheLoopAndStepsTheAutosave) {
  sect.flags["ondayevent"] = true;
  sect.savetime = 3;
  econ::dayevent(sect);
  EXPECT_TRUE(sect.onloop());
  EXPECT_FALSE(sect.flags["ondayevent"]);
  EXPECT_EQ(sect.savetime, 2);

  sect._onloop = false;
  sect.events.push_back({"event81", "0", "1"});
  econ::dayevent(sect);
  EXPECT_FALSE(sect.onloop());
  EXPECT_EQ(sect.savetime, 2);
  EXPECT_FALSE(sect.marks.save);
}

TEST_F(Queue, TheCountdownMarksASaveForTheControllerAndStartsAgain) {
  sect.sf["savetime"] = 1;  // 180 ticks
  sect.savetime = 1;
  econ::dayevent(sect);
  EXPECT_EQ(sect.savetime, 0);
  EXPECT_FALSE(sect.marks.save);
  econ::dayevent(sect);
  EXPECT_TRUE(sect.marks.save);
  EXPECT_EQ(sect.savetime, 179);
}

TEST_F(Queue, ASaveFallingDueDuringASaveWaitsForItsEnd) {
  sect.savetime = 0;
  sect.onsave = true;
  econ::savegameloop(sect);
  EXPECT_TRUE(sect.savedue);
  EXPECT_FALSE(sect.marks.save);
  EXPECT_EQ(sect.savetime, 0);
}

}  // namespace
