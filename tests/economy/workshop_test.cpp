// The workshop: the leader's factor, what a run takes and how long it lasts, unlocks, and
// the start button's test at the tap.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/action.h"
#include "core/dns.h"
#include "economy/timers.h"
#include "economy/workshop.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

// A test puts a leader of known skill in post, selects a recipe with show(), presses start() and
// compares the stock and the tick counter; where delivery matters, econ::ccrect0 runs the counter
// down. The skill becomes a factor of 100 divided by `work`, which scales both materials and
// ticks, so a better leader makes cheaper and shorter runs. The one button does two jobs,
// unlocking a locked recipe or starting an open one. The keys come from the econ::Workshop entry
// of the place, so the helpers serve both halves.
class Workshop : public EconomyTest {
 protected:
  // A leader with brewing and forging skill `work` %, recipe n of the half on show and
  // unlocked.
  person& leader(float work) {
    person& p = worker(work, 1);
    // The post is set on the person and under `job1`, so that both sides name the same leader.
    p.set_job(Post::Leader);
    sect.ints["job1"] = p.id;
    return p;
  }
  void show(int place, int n, bool open = true) {
    const econ::Workshop& w = econ::workshop(place);
    sect.ints[w.recipe] = n;
    // The flag belongs to the single recipe, such as `makedan2`; with open false it is selected
    // but still has to be unlocked.
    sect.flags[textkey(w.recipe, n)] = open;
  }
  ActionResult start(int place) { return perform(sect, econ::WorkshopStart(place)); }
};

TEST_F(Workshop, TheLeaderFactorIsCutToTwoDecimals) {
  struct Case {
    float work, factor;
  };
  // Cut, not rounded: 100 / 150 is 0.666 and gives 0.66, and 100 / 110 is 0.909 and gives 0.9.
  for (Case c :
       {Case{100, 1.0f}, Case{150, 0.66f}, Case{120, 0.83f}, Case{110, 0.9f}, Case{80, 1.25f}}) {
    // Removes the leader of the previous case, so that only the new skill counts.
    sect.persons.clear();
    leader(c.work);
    EXPECT_FLOAT_EQ(econ::leaderfactor(sect, econ::workshop(econ::kBrewing)), c.factor) << c.work;
  }
}

TEST_F(Workshop, ARunTakesItsScaledMaterialsAndTicks) {
  struct Case {
    float work;
    int elixir;
    std::vector<double> stock, left;  // herb grades 0 and 1 before and after
    int shown, ticks;
  };
  // In the second row the factor is 0.66: 50 herbs come to 33, leaving 17, and 10 ticks come to
  // 6.6, shown as 7 but run as 6. In the third it is 1.25: 3 herbs come to 3.75, leaving 0.25, and
  // 3 ticks come to 3.75, shown as 4 and run as 3.
  const std::vector<Case> cases = {
      {100, 2, {150, 3}, {0, 0}, 30, 30},
      {150, 1, {50, 0}, {17, 0}, 7, 6},
      {80, 0, {4, 0}, {0.25, 0}, 4, 3},
  };
  for (const Case& c : cases) {
    sect.persons.clear();
    leader(c.work);
    show(econ::kBrewing, c.elixir);
    sect.floats["grass0"] = c.stock[0];
    sect.floats["grass1"] = c.stock[1];
    const econ::Workshop& w = econ::workshop(econ::kBrewing);
    EXPECT_EQ(econ::shownlength(econ::leaderfactor(sect, w), w, c.elixir), c.shown) << c.work;
    ASSERT_TRUE(start(econ::kBrewing).ok()) << c.work;
    // The factor is a float and 0.66 has no exact value, so the stock is compared with a
    // tolerance.
    EXPECT_NEAR(sect.floats["grass0"], c.left[0], 1e-4) << c.work;
    EXPECT_NEAR(sect.floats["grass1"], c.left[1], 1e-4) << c.work;
    EXPECT_EQ(sect.ints["makeworktime5"], c.ticks) << c.work;
    EXPECT_EQ(sect.ints["makeworktime5max"], c.ticks) << c.work;
    // Ends the run by hand; otherwise the next case would be refused because work is under way.
    sect.ints["makeworktime5"] = 0;
  }
}

TEST_F(Workshop, AVerySkilledLeadersRunStillLastsATickAndIsDelivered) {
  leader(400);  // factor 0.25: elixir 0's three ticks come to 0.75
  show(econ::kBrewing, 0);
  sect.floats["grass0"] = 10;
  ASSERT_TRUE(start(econ::kBrewing).ok());
  // Cutting 0.75 to a whole number would give 0, a counter that never reaches its last tick, so
  // the materials would be spent for nothing. One tick is the least.
  EXPECT_EQ(sect.ints["makeworktime5"], 1);
  econ::ccrect0(sect);
  EXPECT_EQ(sect.ints["makeworktime5"], 0);
  EXPECT_DOUBLE_EQ(sect.floats["dan0"], 1);
  EXPECT_TRUE(sect.marks.brewed);
}

TEST_F(Workshop, ABrewOfElixirZeroLeavesNoRecordAndOneOfElixirOneDoes) {
  leader(100);
  for (int n : {0, 1}) {
    show(econ::kBrewing, n);
    // Sets the last tick directly, so no material is needed and only the delivery is tested.
    sect.ints["makeworktime5"] = 1;
    econ::ccrect0(sect);
    const std::vector<std::vector<int>> written = newrecords();
    if (n == 0) {
      EXPECT_TRUE(written.empty());
    } else {
      ASSERT_EQ(written.size(), 1u);
      EXPECT_EQ(written[0], (std::vector<int>{to_int(Chronicle::ElixirBrewed), 1}));
    }
  }
}

TEST_F(Workshop, ALockedRecipeIsUnlockedFirstAndStartedOnTheNextPress) {
  leader(100);
  show(econ::kBrewing, 2, false);
  // One for the unlocking and three for the run itself.
  sect.floats["grass1"] = 4;
  sect.floats["grass0"] = 150;
  ASSERT_TRUE(start(econ::kBrewing).ok());
  EXPECT_TRUE(sect.flags["makedan2"]);
  EXPECT_DOUBLE_EQ(sect.floats["grass1"], 3);  // the unlock price, one herb of grade 1
  // The first press only unlocks, even though the stock would pay for the run as well.
  EXPECT_EQ(sect.ints["makeworktime5"], 0);
  ASSERT_TRUE(start(econ::kBrewing).ok());
  EXPECT_EQ(sect.ints["makeworktime5"], 30);
  EXPECT_EQ(start(econ::kBrewing).refusal, "workruns");
}

TEST_F(Workshop, TheStockIsTestedAtTheTap) {
  leader(100);
  show(econ::kForging, 1, false);
  EXPECT_EQ(start(econ::kForging).refusal, "nounlock");
  show(econ::kForging, 1);
  sect.floats["rock0"] = 720;
  sect.floats["rock1"] = 17.9;  // short by a fraction
  EXPECT_EQ(start(econ::kForging).refusal, "nomaterial");
  // The stock of rock0 would be enough by itself, but nothing may be taken until every material
  // has been found sufficient.
  EXPECT_DOUBLE_EQ(sect.floats["rock0"], 720);
  sect.floats["rock1"] = 18;
  ASSERT_TRUE(start(econ::kForging).ok());
  EXPECT_EQ(sect.ints["makeworktime6"], 300);
  EXPECT_FALSE(econ::canpay(sect, econ::workshop(econ::kBrewing), dns::dancost[0], 1));
}

TEST_F(Workshop, EveryForgingTickAsksForItsRowAndTheEndMakesAnArtifact) {
  person& p = leader(100);
  sect.ints["makeequip"] = 0;
  sect.ints["makeworktime6"] = 2;
  econ::ccrect0(sect);
  EXPECT_TRUE(sect.marks.forging);
  // Clears the first tick's mark, so that the next check proves the second tick set its own.
  sect.marks = SectMarks{};
  econ::ccrect0(sect);
  EXPECT_TRUE(sect.marks.forging);
  std::size_t made = 0;
  // Searches every type of artifact, so the count does not depend on which one was made, and takes
  // only those by this leader that nobody owns.
  for (const auto& type : sect.equips)
    for (const auto& [id, e] : type) made += e->maker == p.id && e->owner() == -1;
  EXPECT_EQ(made, 1u);
}

}  // namespace
