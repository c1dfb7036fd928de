// The game loop and one tick: the loop's timing and run switch, the order of the tick's
// steps, the person pass with its upkeep and totals, the leader check, the calendar with the
// yearly intake and the raid roll, and the empty road of the event queue.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "economy_fixture.h"

using econ::key;

namespace {

class Tick : public EconomyTest {
 protected:
  // A child member (no rare events of its own yet) of realm `level`.
  person& child(int level = 0, int job = 0) {
    person& p = add(level, job);
    p.set_age(10);
    return p;
  }
  // One tick with the loop switched on.
  void tick() {
    root.set_onloop(true);
    root.mainloop0();
  }
};

TEST_F(Tick, WhileTheLoopIsOffATickChangesNothing) {
  root.ints["w2"] = 5;
  root.mainloop0();
  EXPECT_EQ(root.ints["time"], 0);
  EXPECT_EQ(root.floats["money"], 0);
  EXPECT_FALSE(root.onloop());
}

// Each assertion pins one step of the tick before or after another.
TEST_F(Tick, OneTickRunsItsStepsInOrder) {
  root.ints["time"] = 35;  // this tick turns the year
  root.ints["year"] = 7;   // as the last refresh left it
  root.ints["page0"] = 0;
  root.helps["moneyspeed"] = "stale";
  root.ints["w6"] = 10;
  root.floats["rock0"] = 100;
  root.floats["people"] = 2500;
  person& member = child();
  person& fighter = child(0, -1);
  fighter.addtag(12);
  fighter.born = false;
  fighter.set_atk(1);
  root.ints["fightbar"] = 1;  // lost at once: nobody on the team at the last pass
  root.ints["atk"] = 0;
  root.sf["gd2"] = 10;  // merit: +30 % strength cap from the end of this tick's step
  build(3);
  root.ints["work3tar0"] = 0;
  root.floats["work3tar0speed"] = 1;
  root.flags["work3tar0speed"] = true;  // left by the last tick, though the line is locked
  root.savetime = 5;

  tick();
  // The rates are cleared before production writes them.
  EXPECT_EQ(root.helps["moneyspeed"].get().find("stale"), std::string::npos);
  // Production comes before the upkeep: place 6 earned the money the member was paid with.
  EXPECT_FALSE(member.nomoney);
  EXPECT_NEAR(root.floats["money"], 1.6 - 2 * 0.1, 1e-6);
  // The lines ran on the last tick's flags; the flags were rewritten after the day step.
  EXPECT_NEAR(root.floats["grass0"], 0.1, 1e-6);
  EXPECT_FALSE(root.flags["work3tar0speed"]);
  // The fight's records carry the year of before the refresh, which then rewrote it from
  // the time of before the calendar step.
  EXPECT_EQ(fighter.history.back(), (std::vector<int>{7, 102}));
  EXPECT_EQ(root.ints["year"], 1);
  EXPECT_EQ(root.ints["time"], 36);
  // The home tab's refresh after the timers closed the finished fight.
  EXPECT_EQ(root.ints["fightbar"], -1);
  // The population cap of the pass, then the intake the refresh computed from it, then the
  // calendar's yearly intake.
  EXPECT_EQ(root.floats["people"], 200);
  EXPECT_EQ(root.ints["waimenspeed"], 1);
  EXPECT_EQ(root.ints["waimen"], 1);
  // The merit effects come after the pass: this tick's strength caps were without them.
  EXPECT_FLOAT_EQ(root.rooteffect[2], 30);
  const int capbefore = member.atkmax;
  // The queue was empty: the loop is on again and the autosave took one step.
  EXPECT_TRUE(root.onloop());
  EXPECT_EQ(root.savetime, 4);

  root.mainloop0();
  EXPECT_GT(member.atkmax, capbefore);
}

TEST_F(Tick, UpkeepIsPaidInIdOrderOnlyFromMoreThanTheAmount) {
  person& a = child(1);      // upkeep 1 a tick
  person& b = child(1, -1);  // the fight team pays too
  person& c = child(1);
  person& posted = child(1, 30);  // a post pays nothing
  root.floats["money"] = 2.5;
  root.ctoday();
  EXPECT_FALSE(a.nomoney);
  EXPECT_FALSE(b.nomoney);
  EXPECT_TRUE(c.nomoney);
  EXPECT_FALSE(posted.nomoney);
  EXPECT_DOUBLE_EQ(root.floats["money"], 0.5);
  // The upkeep rate counts every member without a post, paid or not.
  EXPECT_DOUBLE_EQ(root.floats["moneyspeed"], -3);
  EXPECT_EQ(root.helps["moneyspeed"], "筑基3人 x -1\n");
}

TEST_F(Tick, MoneyEqualToTheUpkeepPaysNothing) {
  person& a = child(1);
  root.floats["money"] = 1;
  root.ctoday();
  EXPECT_TRUE(a.nomoney);
  EXPECT_DOUBLE_EQ(root.floats["money"], 1);
}

TEST_F(Tick, ADebtStaysThroughTheNextUpkeepAndIsClearedByTheRefresh) {
  person& a = child();
  root.floats["money"] = -5;
  tick();
  EXPECT_TRUE(a.nomoney);
  EXPECT_EQ(root.floats["money"], 0);
}

TEST_F(Tick, ThePassCountsResidentsOnlyAndSumsTheTeamAfterItsDay) {
  person& leader = child(2, 1);
  person& fighter = child(1, -1);
  person& busy = child(0);
  busy.onevent = true;  // counted and stepped, but not active
  child(0).set_live(false);
  child(1).set_fly(true);
  child(1).set_leave(true);
  child(1).set_guest(true);
  person& pet = child();
  pet.ispet = true;
  pet.set_agecount(5);
  root.ints["fly"] = 1;
  root.ints["job1"] = leader.id;
  root.equips[0][1] = std::make_unique<equip>();
  root.equips[2][7] = std::make_unique<equip>();
  root.equips[2][8] = std::make_unique<equip>();
  root.equips[2][8]->mar = true;
  root.equips[3][9] = std::make_unique<equip>();
  root.equips[3][9]->_owner = leader.id;

  root.ctoday();
  EXPECT_EQ(root.ints["neimen"], 3);
  // Free apprentice places: realm 2 takes 2, realm 1 takes 1, realm 0 none; plus the members.
  EXPECT_EQ(root.ints["allneimen"], 3 + 3);
  EXPECT_EQ(root.ints["peoples"], 2000 + 1000 + 100 + 300000);
  EXPECT_EQ(root.ints["atk"], leader.atk() + fighter.atk());
  EXPECT_EQ(root.ints["atkmax"], leader.atkmax + fighter.atkmax);
  EXPECT_GT(root.ints["atk"], 0);
  EXPECT_EQ(root.ints["freeequip"], 2);
  EXPECT_EQ(pet.agecount(), 4);
  EXPECT_EQ(root.persons0.count(busy.id), 0u);
  EXPECT_EQ(root.persons0.count(leader.id), 1u);
  EXPECT_EQ(root.persons0.size(), 2u);
  EXPECT_EQ(root.helps["peoples"],
            "炼气1人 x 100\n筑基1人 x 1000\n结丹1人 x 2000\n已飞升1人 x 300000\n");
}

TEST_F(Tick, TeamStrengthBeyondTheIntegerRangeIsHeldAtItsLimit) {
  for (int i = 0; i < 500; ++i) child(8, -1);  // about 5,000,000 each
  root.ctoday();
  EXPECT_EQ(root.ints["atk"], INT32_MAX);
  EXPECT_EQ(root.ints["atkmax"], INT32_MAX);
}

TEST_F(Tick, AnAscendedLeaderIsMarkedDeadAndTheLoopWaitsForASuccessor) {
  person& leader = child(8, 1);
  root.ints["job1"] = leader.id;
  leader.set_fly(true);
  root.savetime = 5;
  tick();
  EXPECT_FALSE(leader.live());
  EXPECT_EQ(root.events, (std::vector<std::vector<std::string>>{{"job1dead"}}));
  EXPECT_FALSE(root.onloop());
  EXPECT_EQ(root.savetime, 5);
}

TEST_F(Tick, YearlyIntakeEvery36TicksUpToTheCapacity) {
  std::vector<int> grew;
  for (int i = 0; i < 80; ++i) {
    int before = root.ints["waimen"];
    tick();
    if (root.ints["waimen"] != before) grew.push_back(root.ints["time"]);
  }
  EXPECT_EQ(grew, (std::vector<int>{36, 72}));
  EXPECT_EQ(root.ints["waimen"], 2);

  root.ints["waimen"] = 9;  // capacity 10
  root.floats["people"] = 5000;
  while (root.ints["time"] % 36 != 0) tick();
  EXPECT_EQ(root.ints["waimen"], 10);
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
  root.addday();
  EXPECT_TRUE(newrecords().empty());
}

TEST_F(RaidRoll, ABeatenTargetRaidsAnUndefendedSect) {
  root.flags["fighttar0"] = true;
  root.floats["money"] = 10;
  sc::random_source().seed(seedwhere(raids));
  root.addday();
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (std::vector<int>{27, 0, 0, 10}));
}

TEST_F(RaidRoll, AMasterlessPetCanDriveTheRaidersOff) {
  root.flags["fighttar0"] = true;
  root.flags["fighttar1"] = true;
  root.floats["money"] = 10;
  person& pet = child();
  pet.ispet = true;
  pet.master = -1;
  sc::random_source().seed(seedwhere([](sc::Random& r) {
    if (!raids(r)) return false;
    r.range(0.0f, 1.99f);  // the attacker
    return r.value() < 0.05f;
  }));
  root.addday();
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{116, pet.id}}));
  EXPECT_EQ(root.floats["money"], 10);
}

class Loop : public Tick {};

TEST_F(Loop, TheFirstTickRunsAtOnceThenEveryWaitOfTheGameSpeed) {
  root.sf["gamespeed"] = 3;  // 4 seconds
  root.set_onloop(true);
  root.start_routine(root.mainloop());
  EXPECT_EQ(root.ints["time"], 1);
  engine.advance(3.9);
  EXPECT_EQ(root.ints["time"], 1);
  engine.advance(0.2);
  EXPECT_EQ(root.ints["time"], 2);
  // A change during a wait applies from the wait after the next tick.
  root.sf["gamespeed"] = 0;
  engine.advance(3.8);
  EXPECT_EQ(root.ints["time"], 2);
  engine.advance(0.3);
  EXPECT_EQ(root.ints["time"], 3);
  engine.advance(0.5);
  EXPECT_EQ(root.ints["time"], 4);
  // Paused, the loop's steps change nothing.
  root.set_onloop(false);
  engine.advance(5);
  EXPECT_EQ(root.ints["time"], 4);
}

TEST_F(Loop, ThePanelStartShowsThePanelsAFrameLaterAndLetsTheLoopRun) {
  for (const char* panel : {"lrect", "rrect", "rrect1", "tabs"})
    canvas.create_child(panel)->set_active(false);
  root.start_routine(root.loadsceen());
  EXPECT_FALSE(root.onloop());
  engine.run_frames(1);
  for (const char* panel : {"lrect", "rrect", "rrect1", "tabs"})
    EXPECT_TRUE(canvas.find(panel)->active_self()) << panel;
  EXPECT_TRUE(root.onloop());
  EXPECT_TRUE(root.loadsc);
}

TEST_F(Loop, AnEmptyQueueResumesTheLoopAndStepsTheAutosave) {
  root.flags["ondayevent"] = true;
  root.savetime = 3;
  root.dayevent();
  EXPECT_TRUE(root.onloop());
  EXPECT_FALSE(root.flags["ondayevent"]);
  EXPECT_EQ(root.savetime, 2);

  root.set_onloop(false);
  root.events.push_back({"event81", "0", "1"});
  root.dayevent();
  EXPECT_FALSE(root.onloop());
  EXPECT_EQ(root.savetime, 2);
}

}  // namespace
