// The fight team: its sets by strength, the automatic team, healing and its stock.
#include <vector>

#include <gtest/gtest.h>

#include "adventure/fight_team.h"
#include "core/action.h"
#include "members_fixture.h"

namespace {

// Builds members with a given strength, age and post, then checks how the team functions sort,
// assign and heal them. Posts decide who may be moved: the automatic team touches only the idle
// and the team, while a tap on a row also clears other posts. Healing draws on the same fractional
// stock "dan0" for one person or a list, so an earlier patient leaves less for the next.
class FightTeamTest : public MembersTest {
 protected:
  person& member(int atk, int atkmax, int age = 20, Post job = Post::None) {
    person& p = support::add_member(sect, {.age = age, .job = job});
    p.atkmax = atkmax;
    p.set_atk(atk);
    return p;
  }
};

TEST_F(FightTeamTest, TheSetsGoByStrengthWithTiesByIdAndOnlyFightingAge) {
  member(30, 30, 20, Post::Leader);
  const int weak = member(5, 10, 20, Post::FightTeam).id;
  const int strong = member(9, 10, 20, Post::FightTeam).id;
  const int tied = member(5, 10, 20, Post::FightTeam).id;
  const int idle = member(8, 10).id;
  member(20, 20, 14);  // too young
  member(20, 20, 30, Post::FightTeam).set_live(false);
  const adventure::TeamSets sets = adventure::fightteamsets(sect);
  // Both at 5 keep the order of their ids, and 9 goes ahead of them although it was added later.
  // The leader is in neither set, however strong.
  EXPECT_EQ(sets.team, (std::vector<int>{strong, weak, tied}));
  EXPECT_EQ(sets.idle, (std::vector<int>{idle}));
}

TEST_F(FightTeamTest, TheAutomaticTeamTakesTheStrongAndLeavesPostsAlone) {
  struct Case {
    int atk, atkmax, age;
    Post job, after;
  };
  // To be picked, a member needs more than 0.7 of the maximum and more than 4. The second row
  // passes the share, 4 > 3.5, and fails on the floor alone. The two full-strength rows with other
  // posts would qualify, so it is the post that keeps them out.
  const std::vector<Case> cases = {
      {5, 7, 20, Post::None, Post::FightTeam},  // 4.9 < 5 and 5 > 4
      {4, 5, 20, Post::FightTeam, Post::None},  // 4 is not above 4
      {20, 20, 14, Post::None, Post::None},     // too young
      {20, 20, 20, supervisor_post(3), supervisor_post(3)},
      {20, 20, 20, Post::Leader, Post::Leader},
      {7, 10, 20, Post::FightTeam, Post::None},  // 7 is not above 0.7 x 10
  };
  std::vector<int> ids;
  for (const Case& c : cases) ids.push_back(member(c.atk, c.atkmax, c.age, c.job).id);
  adventure::autofightteam(sect);
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(sect.persons.at(ids[i])->job(), cases[i].after) << i;
}

TEST_F(FightTeamTest, ARowTapMovesIdleToTeamAndAnyOtherPostToIdle) {
  person& p = member(5, 5);
  adventure::toggleteam(sect, p.id);
  EXPECT_EQ(p.job(), Post::FightTeam);
  adventure::toggleteam(sect, p.id);
  EXPECT_EQ(p.job(), Post::None);
  // From another post the first tap only frees the member; it does not put them on the team.
  p.set_job(supervisor_post(2));
  adventure::toggleteam(sect, p.id);
  EXPECT_EQ(p.job(), Post::None);
}

TEST_F(FightTeamTest, HealingUsesWholeElixirsOnly) {
  struct Case {
    double stock;
    int atk, after;
    double left;
    bool allowed;
  };
  // 3.7 holds three whole elixirs for three points; 12.5 covers the ten missing points and keeps
  // the rest. Less than one elixir, or nothing to heal, is a refusal that leaves the stock as it
  // was.
  for (Case c : {Case{3.7, 10, 13, 0.7, true}, Case{12.5, 10, 20, 2.5, true},
                 Case{0.9, 10, 10, 0.9, false}, Case{5, 20, 20, 5, false}}) {
    sect.persons.clear();
    person& p = member(c.atk, 20);
    sect.floats["dan0"] = c.stock;
    EXPECT_EQ(perform(sect, adventure::Heal(p.id)).ok(), c.allowed) << c.stock;
    EXPECT_EQ(p.atk(), c.after) << c.stock;
    // 3.7 - 3 is not exactly 0.7 in binary, hence the tolerance.
    EXPECT_NEAR(sect.floats["dan0"], c.left, 1e-9) << c.stock;
  }
}

TEST_F(FightTeamTest, HealAllGoesLeaderTeamIdleAndSkipsTheDead) {
  person& leader = member(10, 20, 30, Post::Leader);
  person& dead = member(0, 20, 30, Post::FightTeam);
  dead.set_live(false);
  person& team = member(15, 20, 30, Post::FightTeam);
  person& idle = member(15, 20, 30);
  // The leader takes 10 of the 14, the dead member none, the team member the last 4 of the 5
  // points needed, and the idle one finds nothing left.
  sect.floats["dan0"] = 14;
  ASSERT_TRUE(perform(sect, adventure::HealAll({leader.id, dead.id, team.id, idle.id})).ok());
  EXPECT_EQ(leader.atk(), 20);
  EXPECT_EQ(dead.atk(), 0);
  EXPECT_EQ(team.atk(), 19);
  EXPECT_EQ(idle.atk(), 15);
  EXPECT_NEAR(sect.floats["dan0"], 0, 1e-9);
  EXPECT_EQ(perform(sect, adventure::HealAll({idle.id})).refusal, "nodan0");
}

TEST_F(FightTeamTest, AFightRunsItsTicks) {
  EXPECT_FALSE(adventure::fightruns(sect));
  adventure::gofight(sect);
  EXPECT_EQ(sect.ints["fightbar"], dns::fighttime);
  EXPECT_TRUE(adventure::fightruns(sect));
}

}  // namespace
