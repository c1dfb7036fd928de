// Line speeds, running flags and locks, unlocking a grade, the yearly intake, and the post
// slots with their titles.
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "economy/line_speeds.h"
#include "economy/staffing.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

class LineSpeeds : public EconomyTest {};

// Each skill is cut down to a whole number before its distance from 100 counts: 120.4 gives +20,
// 110 gives +10, 105 gives +5, and 95.7 becomes 95 and gives -5, so the line stands at 130. Adding
// the uncut skills would give 131.1, which is why the fractions are here.
TEST_F(LineSpeeds, StaffSkillsAreCutToWholePercentThenAdded) {
  build(3);
  sect.ints["work3tar0lv"] = 3;
  person& boss = worker(120.4f);
  person& leader = worker(110);
  person& a = worker(105);
  person& b = worker(95.7f);
  post(supervisor_post(3), boss.id);
  post(line_leader_post(3, 0), leader.id);
  post(line_member_post(3, 0, 0), a.id);
  post(line_member_post(3, 0, 1), b.id);
  sect.ints["work3tar0p2"] = -1;
  EXPECT_EQ(econ::retarspeed(sect, 3, 0), 130);
  econ::flashworknum(sect, 3);
  // The factor is worked out in float and stored as double. The expected value takes the same
  // road, because 1.3f widened is too far from the double 1.3 for EXPECT_DOUBLE_EQ.
  EXPECT_DOUBLE_EQ(sect.floats["work3tar0speed"], static_cast<double>(1.3f));

  // The slots are emptied by hand, without a post change, so retarspeed must read them afresh. An
  // unstaffed line keeps the base of 100.
  sect.ints["work3tar0boss"] = -1;
  sect.ints["work3boss"] = -1;
  sect.ints["work3tar0p0"] = -1;
  sect.ints["work3tar0p1"] = -1;
  EXPECT_EQ(econ::retarspeed(sect, 3, 0), 100);
}

// Id -1 stands for an empty slot and reads as no bonus. 99.5 is cut to 99 first, hence -1%;
// cutting the difference of -0.5 instead would show 0.
TEST_F(LineSpeeds, BonusTextOfOneStaffMember) {
  EXPECT_EQ(econ::respeed(sect, 3, -1), "+0%");
  EXPECT_EQ(econ::respeed(sect, 3, worker(100.9f).id), "+0%");
  EXPECT_EQ(econ::respeed(sect, 3, worker(99.5f).id), "-1%");
  EXPECT_EQ(econ::respeed(sect, 3, worker(117).id), "+17%");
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
  sect.ints[textkey("work", c.place, "tar0")] = c.product;
  if (c.leader) post(line_leader_post(c.place, 0), add(c.leader_realm).id);
  static const char* stems[] = {"grass", "rock", "makedan", "makeequip"};
  // The stems begin at place 3, so place 5 with product 4 sets "makedan4". Place 2 has no unlock
  // flag and would index before the array.
  if (c.unlocked && c.place >= 3) sect.flags[textkey(stems[c.place - 3], c.product)] = true;
  EXPECT_EQ(econ::worklock(sect, c.place, 0), c.lock);
  econ::checkworkspeedflag(sect, c.place);
  // Only the locked cases are checked: an open line may still stand still for want of inputs or
  // strength.
  if (c.lock != 0) {
    EXPECT_FALSE(sect.flags[textkey("work", c.place, "tar0speed")]);
  }
}

// The order of the checks matters where two reasons hold at once: herbs both locked and leaderless
// report 1, not 3. The names become test name suffixes, so they must be unique and hold no spaces.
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
  sect.ints["work2tar0lv"] = 1;
  person& leader = add();
  person& member = add();
  post(line_leader_post(2, 0), leader.id);
  post(line_member_post(2, 0, 0), member.id);
  // Strength is set after the posts are filled, so the flag has to be recomputed by hand after
  // each change. The team's sum counts: 15 + 5 runs, 15 + 4 does not.
  leader.set_atk(15);
  member.set_atk(5);  // 20: target 0's strength
  econ::checkworkspeedflag(sect, 2);
  EXPECT_TRUE(sect.flags["work2tar0speed"]);
  member.set_atk(4);
  econ::checkworkspeedflag(sect, 2);
  EXPECT_FALSE(sect.flags["work2tar0speed"]);
}

// The elixir line of place 5 under a leader of neutral skill; the sect page's test reads
// the labels its block draws from this state.
class ElixirLine : public EconomyTest {
 protected:
  // The unlock and the product are set before the post is filled, since filling it recomputes the
  // line. The leader is the first member added and so has id 0, which a test below relies on.
  void SetUp() override {
    EconomyTest::SetUp();
    build(5);
    sect.flags["makedan1"] = true;
    sect.ints["work5tar0"] = 1;  // 50 herbs of grade 0 over 10 ticks
    post(line_leader_post(5, 0), worker(100).id);
  }
};

// One tick takes 50 / 10 = 5 herbs. A stock of exactly 5 is enough and 4.99 is not, and both
// refresh functions must agree on that.
TEST_F(ElixirLine, RunsWhileOneTicksInputsAreInStock) {
  sect.floats["grass0"] = 5;
  econ::flashworknum(sect, 5);
  EXPECT_TRUE(sect.flags["work5tar0speed"]);
  EXPECT_EQ(econ::retarspeed(sect, 5, 0), 100);
  EXPECT_DOUBLE_EQ(sect.floats["work5tar0speed"], 1.0);

  sect.floats["grass0"] = 4.99;
  econ::flashworknum(sect, 5);
  EXPECT_FALSE(sect.flags["work5tar0speed"]);
  econ::checkworkspeedflag(sect, 5);
  EXPECT_FALSE(sect.flags["work5tar0speed"]);
}

TEST_F(ElixirLine, ALockedLineStandsStillWhateverItsStock) {
  sect.flags["makedan1"] = false;
  sect.floats["grass0"] = 100;
  econ::flashworknum(sect, 5);
  EXPECT_EQ(econ::worklock(sect, 5, 0), 1);
  EXPECT_FALSE(sect.flags["work5tar0speed"]);
}

TEST_F(ElixirLine, ALeaderWithoutSkillLeavesTheLineNoSpeed) {
  sect.floats["grass0"] = 100;
  // Skill 0 counts as -100, which uses up the base of 100 and leaves a factor of 0.
  sect.persons.at(0)->_work.fill(0);  // its leader takes the whole percent away
  econ::flashworknum(sect, 5);
  EXPECT_EQ(sect.floats["work5tar0speed"], 0);
}

TEST_F(LineSpeeds, OnlyTheBlockRefreshWritesTheSpeedFactor) {
  build(4);
  sect.flags["rock0"] = true;
  person& leader = worker(150);
  post(line_leader_post(4, 0), leader.id);
  EXPECT_DOUBLE_EQ(sect.floats["work4tar0speed"], 1.5);
  // Changing a skill recomputes nothing by itself. The flag check leaves the old factor of 1.5
  // standing until flashworknum reads the new skill.
  leader._work.fill(200);
  econ::checkworkspeedflag(sect, 4);
  EXPECT_DOUBLE_EQ(sect.floats["work4tar0speed"], 1.5);
  EXPECT_TRUE(sect.flags["work4tar0speed"]);
  econ::flashworknum(sect, 4);
  EXPECT_DOUBLE_EQ(sect.floats["work4tar0speed"], 2.0);
}

// Less than one whole unit unlocks nothing and costs nothing; 1.5 pays one and leaves 0.5.
TEST_F(LineSpeeds, UnlockingAGradeCostsOneOfIt) {
  sect.floats["grass2"] = 0.5;
  econ::unlockma(sect, 3, 2);
  EXPECT_EQ(sect.floats["grass2"], 0.5);
  EXPECT_FALSE(sect.flags["grass2"]);
  sect.floats["grass2"] = 1.5;
  econ::unlockma(sect, 3, 2);
  EXPECT_EQ(sect.floats["grass2"], 0.5);
  EXPECT_TRUE(sect.flags["grass2"]);
  // Place 5 has no grade to unlock this way, so the call must not touch a stock that belongs to
  // another place.
  sect.floats["rock2"] = 3;
  econ::unlockma(sect, 5, 2);
  EXPECT_EQ(sect.floats["rock2"], 3);
}

TEST_F(LineSpeeds, YearlyIntakeFollowsThePeople) {
  sect.ints["waimen"] = 5;
  sect.ints["waimenmax"] = 30;
  sect.floats["people"] = 2500.7;
  EXPECT_EQ(econ::waimenspeeds(sect), "+3/年");
  EXPECT_EQ(sect.ints["waimenspeed"], 3);
  EXPECT_EQ(sect.helps["waimenspeed"], dns::af["help_waimenspeed"]);
  sect.ints["waimen"] = 30;
  EXPECT_EQ(econ::waimenspeeds(sect), "+0/年");
  EXPECT_EQ(sect.ints["waimenspeed"], 0);
  EXPECT_EQ(sect.helps["waimenspeed"], dns::af["nowaimenspeed"]);
  // The places are emptied first, because a full sect would give 0 whatever the number of people.
  // The rate itself is not held to the 30 places; the calendar step applies that limit when it
  // adds the intake.
  sect.ints["waimen"] = 0;
  sect.floats["people"] = 1e300;  // a damaged stock gives the largest intake, not a wrap
  econ::waimenspeeds(sect);
  EXPECT_EQ(sect.ints["waimenspeed"], INT32_MAX);
}

class Staffing : public EconomyTest {};

// The key store must stay empty: a code without a slot may not even leave a stray entry behind.
TEST_F(Staffing, CodesWithoutASlotChangeNothing) {
  for (int code : {1, 0, -1, 7, 701, 1000}) econ::setjob(sect, from_int<Post>(code), 5);
  EXPECT_EQ(sect.ints.re.size(), 0u);
}

TEST_F(Staffing, TheCodeNamesPlaceLineAndSlot) {
  build(2, 6);
  econ::setjob(sect, from_int<Post>(25), 7);
  EXPECT_EQ(sect.ints["work2tar5boss"], 7);
  econ::setjob(sect, from_int<Post>(4), 3);
  EXPECT_EQ(sect.ints["work4boss"], 3);
  // A holder is put in first, so that the -1 read back proves a write.
  sect.ints["work4tar3p7"] = 2;
  econ::setjob(sect, from_int<Post>(437), -1);
  EXPECT_EQ(sect.ints["work4tar3p7"], -1);
}

// No refresh is called here: filling the post has to do it. Until then the unlocked line stands
// still for lack of a leader.
TEST_F(Staffing, APostChangeRecomputesThePlacesLines) {
  build(3);
  sect.flags["grass0"] = true;
  EXPECT_FALSE(sect.flags["work3tar0speed"]);
  post(line_leader_post(3, 0), worker(120).id);
  EXPECT_TRUE(sect.flags["work3tar0speed"]);
  EXPECT_DOUBLE_EQ(sect.floats["work3tar0speed"], static_cast<double>(1.2f));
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
  for (const Case& c : cases) EXPECT_EQ(econ::rejob(from_int<Post>(c.job)), c.title) << c.job;
  // The same post as code 64, compared with the literal text, so that a wrong entry in the text
  // table shows too.
  EXPECT_EQ(econ::rejob(line_leader_post(6, 4)), "炼器房炼器主锤");
}

}  // namespace
