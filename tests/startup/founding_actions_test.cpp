// The actions behind the founding on a plain state: the two roads back that wait for a save,
// and the confirmation that checks the names and the budget and pays exactly the choice.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/action.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/founding_actions.h"
#include "support/members.h"

namespace {

class FoundingActions : public testing::Test {
 protected:
  // A founder of root quality `quality` holding `traits`, on a budget of `merit`.
  person& founder(int quality, const std::vector<Trait>& traits, int merit) {
    person& p = support::add_member(sect, {.quality = quality});
    for (Trait trait : traits) p.addtag(trait);
    sect.sf["gongde"] = merit;
    return p;
  }
  // The founder's elements as the screen reads them off an unturned circle of quality 6.
  static constexpr std::array<bool, 8> kElements = {true, true, false, true, true};

  SectState sect;
};

TEST_F(FoundingActions, BothRoadsBackWaitWhileASaveWrites) {
  const members::RestartGame restart;
  const members::NewGame newgame;
  for (const GameAction* road : std::vector<const GameAction*>{&restart, &newgame}) {
    sect.sf = mydicint{};
    sect.sf["gongde"] = 50;
    sect.sf["gd3"] = 1;
    sect.floats["people"] = 10000;
    sect.onsave = true;
    EXPECT_EQ(perform(sect, *road).refusal, "waitsave");
    EXPECT_EQ(sect.sf["gongde"], 50);
    EXPECT_EQ(sect.sf["gd3"], 1);

    sect.onsave = false;
    EXPECT_TRUE(perform(sect, *road).ok());
    EXPECT_NE(sect.sf["gongde"], 50);
  }
}

TEST_F(FoundingActions, ARestartKeepsOnlyTheSevenChoicesAndANewGameAddsWhatTheSectEarned) {
  sect.sf["gongde"] = 50;
  sect.sf["lan"] = 1;
  sect.sf["gd3"] = 4;
  ASSERT_TRUE(perform(sect, members::RestartGame{}).ok());
  EXPECT_EQ(sect.sf["gongde"], members::kStartMerit);
  EXPECT_EQ(sect.sf["lan"], 1);
  EXPECT_FALSE(sect.sf.re.contains("gd3"));
  EXPECT_FALSE(sect.sf.re.contains("music")) << "a setting never chosen stays unset";

  // One merit for every whole 5000 people.
  for (auto [people, earned] : std::vector<std::pair<double, int>>{{4999, 0}, {15000, 3}}) {
    sect.sf["gongde"] = 1;
    sect.floats["people"] = people;
    ASSERT_TRUE(perform(sect, members::NewGame{}).ok());
    EXPECT_EQ(sect.sf["gongde"], 1 + earned) << people;
  }
}

TEST_F(FoundingActions, TheFoundingIsRefusedWithoutNames) {
  struct Case {
    std::string family, given, sectname, refusal;
  };
  const std::vector<Case> cases = {
      {"", "远", "青云宗", "noname1"},
      {"林", "", "青云宗", "noname1"},
      {"林", "远", "", "noname2"},
  };
  person& p = founder(6, {}, 3);
  for (const Case& c : cases) {
    const ActionResult result =
        perform(sect, members::FoundSect(c.family, c.given, c.sectname, kElements));
    EXPECT_EQ(result.refusal, c.refusal) << c.family << "/" << c.given << "/" << c.sectname;
    EXPECT_EQ(sect.sf["gongde"], 3);
    EXPECT_TRUE(p.namel.empty());
    EXPECT_FALSE(sect.helps.re.contains("homename"));
  }
}

TEST_F(FoundingActions, TheFoundingIsRefusedWhenTheChoiceCostsMoreThanTheBudget) {
  // Quality 5 costs 1 and Trait::Kindhearted 3: four against a budget of three.
  person& p = founder(5, {Trait::Kindhearted}, 3);
  ASSERT_EQ(members::cgongde(sect), -1);
  const ActionResult result = perform(sect, members::FoundSect("林", "远", "青云宗", kElements));
  EXPECT_FALSE(result.ok());
  EXPECT_EQ(result.refusal, "helpgongde");
  EXPECT_EQ(sect.sf["gongde"], 3);
  EXPECT_TRUE(p.namel.empty());
  EXPECT_FALSE(p.lgs[0]);
}

TEST_F(FoundingActions, TheFoundingPaysExactlyTheChoiceAndStoresTheCutNames) {
  // Quality 4 costs 3, Trait::Robust and Trait::Kindhearted 2 and 3: eight of ten.
  person& p = founder(4, {Trait::Robust, Trait::Kindhearted}, 10);
  const ActionResult result =
      perform(sect, members::FoundSect("欧阳锋", "远", "六个字的宗门", kElements));
  ASSERT_TRUE(result.ok()) << result.refusal;
  EXPECT_EQ(result.cost, 8);
  EXPECT_EQ(sect.sf["gongde"], 2);
  EXPECT_EQ(p.namel, "欧阳");
  EXPECT_EQ(p.namef, "远");
  EXPECT_EQ(sect.helps["homename"].get(), "六个字的宗");
  EXPECT_EQ(p.lgs, kElements);
  EXPECT_EQ(sect.ints["job1"], 0);

  // Exactly the budget is affordable and leaves nothing.
  SectState other;
  person& q = support::add_member(other, {.quality = 4});
  other.sf["gongde"] = 3;
  const ActionResult all = perform(other, members::FoundSect("林", "远", "青云宗", kElements));
  ASSERT_TRUE(all.ok()) << all.refusal;
  EXPECT_EQ(all.cost, 3);
  EXPECT_EQ(other.sf["gongde"], 0);
  EXPECT_EQ(q.namel, "林");
}

}  // namespace
