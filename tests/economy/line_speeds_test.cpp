// Line speeds, running flags and locks, unlocking a grade, the yearly intake, and the post
// slots with their titles.
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "economy_fixture.h"

using econ::key;

namespace {

class LineSpeeds : public EconomyTest {};

TEST_F(LineSpeeds, StaffSkillsAreCutToWholePercentThenAdded) {
  build(3);
  root.ints["work3tar0lv"] = 3;
  person& boss = worker(120.4f);
  person& leader = worker(110);
  person& a = worker(105);
  person& b = worker(95.7f);
  post(3, boss.id);
  post(30, leader.id);
  post(300, a.id);
  post(301, b.id);
  root.ints["work3tar0p2"] = -1;
  EXPECT_EQ(root.retarspeed(3, 0), 130);
  root.flashworknum(3);
  EXPECT_DOUBLE_EQ(root.floats["work3tar0speed"], static_cast<double>(1.3f));

  root.ints["work3tar0boss"] = -1;
  root.ints["work3boss"] = -1;
  root.ints["work3tar0p0"] = -1;
  root.ints["work3tar0p1"] = -1;
  EXPECT_EQ(root.retarspeed(3, 0), 100);
}

TEST_F(LineSpeeds, BonusTextOfOneStaffMember) {
  EXPECT_EQ(root.respeed(3, -1), "+0%");
  EXPECT_EQ(root.respeed(3, worker(100.9f).id), "+0%");
  EXPECT_EQ(root.respeed(3, worker(99.5f).id), "-1%");
  EXPECT_EQ(root.respeed(3, worker(117).id), "+17%");
}

struct LockCase {
  const char* name;
  int place;
  bool leader;
  int leader_realm;
  int product;
  bool unlocked;
  int lock;
};

class Locks : public EconomyTest, public testing::WithParamInterface<LockCase> {};

TEST_P(Locks, LockState) {
  const LockCase& c = GetParam();
  build(c.place);
  root.ints[key("work", c.place, "tar0")] = c.product;
  if (c.leader) post(c.place * 10, add(c.leader_realm).id);
  static const char* stems[] = {"grass", "rock", "makedan", "makeequip"};
  if (c.unlocked && c.place >= 3) root.flags[key(stems[c.place - 3], c.product)] = true;
  EXPECT_EQ(root.worklock(c.place, 0), c.lock);
  root.checkworkspeedflag(c.place);
  if (c.lock != 0) {
    EXPECT_FALSE(root.flags[key("work", c.place, "tar0speed")]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, Locks,
    testing::Values(LockCase{"ExpeditionWithoutLeader", 2, false, 0, 0, false, 3},
                    LockCase{"ExpeditionLeaderBelowTheTargetsRealm", 2, true, 2, 3, false, 2},
                    LockCase{"ExpeditionLeaderOfTheRealm", 2, true, 3, 3, false, 0},
                    LockCase{"HerbsLockedWinsOverNoLeader", 3, false, 0, 2, false, 1},
                    LockCase{"HerbsUnlockedWithoutLeader", 3, false, 0, 2, true, 3},
                    LockCase{"OreUnlockedAndLed", 4, true, 0, 1, true, 0},
                    LockCase{"ElixirLocked", 5, true, 0, 4, false, 1},
                    LockCase{"ArtifactUnlockedWithoutLeader", 6, false, 0, 0, true, 3}),
    [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(LineSpeeds, AnExpeditionRunsFromExactlyTheTargetsStrength) {
  build(2);
  root.ints["work2tar0lv"] = 1;
  person& leader = add();
  person& member = add();
  post(20, leader.id);
  post(200, member.id);
  leader.set_atk(15);
  member.set_atk(5);  // 20: target 0's strength
  root.checkworkspeedflag(2);
  EXPECT_TRUE(root.flags["work2tar0speed"]);
  member.set_atk(4);
  root.checkworkspeedflag(2);
  EXPECT_FALSE(root.flags["work2tar0speed"]);
}

// The elixir line's block, with the labels the refresh writes.
class ElixirBlock : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    build(5);
    root.flags["makedan1"] = true;
    root.ints["work5tar0"] = 1;  // 50 herbs of grade 0 over 10 ticks
    post(50, worker(100).id);
  }
  sc::Text& input = labelat("crect1/rect/content/block5/c0/p0/Image/text2_0");
  sc::Text& runtime = labelat("crect1/rect/content/block5/c0/p0/Image/text3");
  sc::Text& speed = labelat("crect1/rect/content/block5/c0/p0/text1");
};

TEST_F(ElixirBlock, RunsWhileOneTicksInputsAreInStock) {
  root.floats["grass0"] = 5;
  root.flashworknum(5);
  EXPECT_TRUE(root.flags["work5tar0speed"]);
  EXPECT_EQ(input.color(), dns::colorw);
  EXPECT_EQ(runtime.text(), "耗时10旬");
  EXPECT_EQ(speed.text(), "炼丹速度100%");

  root.floats["grass0"] = 4.99;
  root.flashworknum(5);
  EXPECT_FALSE(root.flags["work5tar0speed"]);
  EXPECT_EQ(input.color(), dns::colorr);
  root.checkworkspeedflag(5);
  EXPECT_FALSE(root.flags["work5tar0speed"]);
}

TEST_F(ElixirBlock, ALockedLineShowsNoRunTime) {
  root.flags["makedan1"] = false;
  root.floats["grass0"] = 100;
  root.flashworknum(5);
  EXPECT_FALSE(root.flags["work5tar0speed"]);
  EXPECT_EQ(runtime.text(), "耗时？？？");
}

TEST_F(ElixirBlock, ALineWithNoSpeedLeftShowsNoRunTime) {
  root.floats["grass0"] = 100;
  root.persons.at(0)->_work.fill(0);  // its leader takes the whole percent away
  root.flashworknum(5);
  EXPECT_EQ(root.floats["work5tar0speed"], 0);
  EXPECT_EQ(runtime.text(), "耗时？？？");
}

TEST_F(LineSpeeds, OnlyTheBlockRefreshWritesTheSpeedFactor) {
  build(4);
  root.flags["rock0"] = true;
  person& leader = worker(150);
  post(40, leader.id);
  EXPECT_DOUBLE_EQ(root.floats["work4tar0speed"], 1.5);
  leader._work.fill(200);
  root.checkworkspeedflag(4);
  EXPECT_DOUBLE_EQ(root.floats["work4tar0speed"], 1.5);
  EXPECT_TRUE(root.flags["work4tar0speed"]);
  root.showwork0(4);
  EXPECT_DOUBLE_EQ(root.floats["work4tar0speed"], 2.0);
}

TEST_F(LineSpeeds, UnlockingAGradeCostsOneOfIt) {
  root.floats["grass2"] = 0.5;
  root.unlockma(3, 2);
  EXPECT_EQ(root.floats["grass2"], 0.5);
  EXPECT_FALSE(root.flags["grass2"]);
  root.floats["grass2"] = 1.5;
  root.unlockma(3, 2);
  EXPECT_EQ(root.floats["grass2"], 0.5);
  EXPECT_TRUE(root.flags["grass2"]);
  root.floats["rock2"] = 3;
  root.unlockma(5, 2);
  EXPECT_EQ(root.floats["rock2"], 3);
}

TEST_F(LineSpeeds, YearlyIntakeFollowsThePeople) {
  root.ints["waimen"] = 5;
  root.ints["waimenmax"] = 30;
  root.floats["people"] = 2500.7;
  EXPECT_EQ(root.waimenspeeds(), "+3/年");
  EXPECT_EQ(root.ints["waimenspeed"], 3);
  EXPECT_EQ(root.helps["waimenspeed"], dns::af["help_waimenspeed"]);
  root.ints["waimen"] = 30;
  EXPECT_EQ(root.waimenspeeds(), "+0/年");
  EXPECT_EQ(root.ints["waimenspeed"], 0);
  EXPECT_EQ(root.helps["waimenspeed"], dns::af["nowaimenspeed"]);
  root.ints["waimen"] = 0;
  root.floats["people"] = 1e300;  // a damaged stock gives the largest intake, not a wrap
  root.waimenspeeds();
  EXPECT_EQ(root.ints["waimenspeed"], INT32_MAX);
}

class Staffing : public EconomyTest {};

TEST_F(Staffing, CodesWithoutASlotChangeNothing) {
  for (int code : {1, 0, -1, 1000}) root.setjob(code, 5);
  EXPECT_EQ(root.ints.re.size(), 0u);
}

TEST_F(Staffing, TheCodeNamesPlaceLineAndSlot) {
  build(2, 6);
  root.setjob(25, 7);
  EXPECT_EQ(root.ints["work2tar5boss"], 7);
  root.setjob(4, 3);
  EXPECT_EQ(root.ints["work4boss"], 3);
  root.ints["work4tar3p7"] = 2;
  root.setjob(437, -1);
  EXPECT_EQ(root.ints["work4tar3p7"], -1);
}

TEST_F(Staffing, APostChangeRecomputesThePlacesLines) {
  build(3);
  root.flags["grass0"] = true;
  EXPECT_FALSE(root.flags["work3tar0speed"]);
  post(30, worker(120).id);
  EXPECT_TRUE(root.flags["work3tar0speed"]);
  EXPECT_DOUBLE_EQ(root.floats["work3tar0speed"], static_cast<double>(1.2f));
}

TEST_F(Staffing, TitlesOfPosts) {
  struct Case {
    int job;
    std::string title;
  };
  const Case cases[] = {
      {-1, dns::af["job-1"]},
      {0, dns::af["pblank1"]},
      {1, dns::af["job1"]},
      {3, dns::af["w3"] + dns::af["job6"]},
      {24, dns::af["w2"] + dns::af["job4"]},
      {64, dns::af["w6"] + dns::af["job14"] + dns::af["job15"]},
      {539, dns::af["w5"] + dns::af["job12"] + dns::af["job9"]},
      {7, ""},
      {15, ""},
      {150, ""},
      {1000, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(root.rejob(c.job), c.title) << c.job;
  EXPECT_EQ(root.rejob(64), "炼器房炼器主锤");
}

}  // namespace
