// Filling a work post from the person chooser: the two places a post is held kept in step,
// the old holder and the new holder's former post freed, the blank row, and the chooser's
// three orders of candidates.
#include <vector>

#include <gtest/gtest.h>

#include "core/person.h"
#include "economy/staffing.h"
#include "economy_fixture.h"

namespace {

class JobChoice : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    build(3, 2);
    build(5);
  }

  std::vector<int> ids(Post post, int sort) { return econ::choosejobcandidates(sect, post, sort); }
};

TEST_F(JobChoice, AChosenMemberTakesThePostAndTheOldHolderLosesIt) {
  person& old = worker(110);
  person& chosen = worker(120);
  post(supervisor_post(3), old.id);
  econ::dischoosejob(sect, supervisor_post(3), chosen.id);
  EXPECT_EQ(sect.ints["work3boss"], chosen.id);
  EXPECT_EQ(chosen.job(), supervisor_post(3));
  EXPECT_EQ(old.job(), Post::None);
}

TEST_F(JobChoice, ChoosingTheHolderAgainChangesNothing) {
  person& holder = worker(110);
  post(line_leader_post(3, 1), holder.id);
  econ::dischoosejob(sect, line_leader_post(3, 1), holder.id);
  EXPECT_EQ(sect.ints["work3tar1boss"], holder.id);
  EXPECT_EQ(holder.job(), line_leader_post(3, 1));
}

TEST_F(JobChoice, AMemberOfAnotherPostLeavesItsSlotEmpty) {
  person& p = worker(110);
  post(line_leader_post(5, 0), p.id);
  econ::dischoosejob(sect, line_leader_post(3, 0), p.id);
  EXPECT_EQ(sect.ints["work5tar0boss"], -1);
  EXPECT_EQ(sect.ints["work3tar0boss"], p.id);
  EXPECT_EQ(p.job(), line_leader_post(3, 0));
  // Both slots were written, so the page redraws both.
  EXPECT_NE(std::find(sect.marks.slots.begin(), sect.marks.slots.end(), line_leader_post(5, 0)),
            sect.marks.slots.end());
  EXPECT_EQ(sect.marks.slots.back(), line_leader_post(3, 0));
}

TEST_F(JobChoice, AFightTeamMemberLeavesTheTeamForThePost) {
  person& p = add(2, Post::FightTeam);
  econ::dischoosejob(sect, supervisor_post(5), p.id);
  EXPECT_EQ(p.job(), supervisor_post(5));
  EXPECT_EQ(sect.ints["work5boss"], p.id);
}

TEST_F(JobChoice, TheBlankRowEmptiesThePost) {
  person& holder = worker(110);
  post(supervisor_post(3), holder.id);
  econ::dischoosejob(sect, supervisor_post(3), -1);
  EXPECT_EQ(sect.ints["work3boss"], -1);
  EXPECT_EQ(holder.job(), Post::None);
  econ::dischoosejob(sect, supervisor_post(3), -1);
  EXPECT_EQ(sect.ints["work3boss"], -1);
}

TEST_F(JobChoice, AnIdThatNamesNobodyChangesNothing) {
  person& holder = worker(110);
  post(supervisor_post(3), holder.id);
  econ::dischoosejob(sect, supervisor_post(3), 999);
  EXPECT_EQ(sect.ints["work3boss"], holder.id);
  EXPECT_EQ(holder.job(), supervisor_post(3));
}

TEST_F(JobChoice, TheThreeSortsOfCandidates) {
  person& a = worker(105, 3);           // id 0
  person& b = worker(130, 1);           // id 1
  person& c = worker(130, 3);           // id 2
  person& d = worker(90, 0);            // id 3
  person& e = add(2, Post::FightTeam);  // id 4
  e._work.fill(100);
  post(line_leader_post(5, 0), c.id);
  a.set_job(Post::Leader);
  // By skill, ties in id order.
  EXPECT_EQ(ids(supervisor_post(3), 0), (std::vector<int>{b.id, c.id, a.id, e.id, d.id}));
  // By realm, the stage not compared, ties in id order.
  EXPECT_EQ(ids(supervisor_post(3), 1), (std::vector<int>{a.id, c.id, e.id, b.id, d.id}));
  // Without a post: neither the leader nor a holder, the fight team kept, by id.
  EXPECT_EQ(ids(supervisor_post(3), 2), (std::vector<int>{b.id, d.id, e.id}));
}

TEST_F(JobChoice, TheSkillSortReadsThePostsPlace) {
  person& herbs = add();
  person& elixirs = add();
  herbs._work.fill(100);
  elixirs._work.fill(100);
  herbs._work[3] = 150;
  elixirs._work[5] = 150;
  EXPECT_EQ(ids(line_member_post(3, 0, 2), 0).front(), herbs.id);
  EXPECT_EQ(ids(line_member_post(5, 0, 2), 0).front(), elixirs.id);
}

}  // namespace
