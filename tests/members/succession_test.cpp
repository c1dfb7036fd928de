// The leader gone and the end of the game, as the day-event queue reaches them: what the
// player is asked, the successor installed out of his post, the list closed without a choice,
// and the end panel's merit; each answer goes on with the queue.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/event_outcomes.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "economy/staffing.h"
#include "members/succession.h"
#include "members_fixture.h"

namespace {

using Kind = members::LeaderQuestion::Kind;

// Both places that name the leader are filled, the person's own post and the sect's "job1" id,
// because the tests check each of them after a succession.
class Succession : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    leader = &support::add_member(sect, {.realm = 2, .job = Post::Leader});
    sect.ints["job1"] = leader->id;
    sect.savetime = 10;
  }

  // The leader's absence reached by the queue, as the end of the tick reaches it.
  members::LeaderQuestion reached() {
    // The entry goes to the back of the queue, so dayevent meets it at once only when nothing was
    // queued before it.
    sect.events.push_back({"job1dead"});
    econ::dayevent(sect);
    EXPECT_TRUE(sect.marks.leader_gone.has_value());
    // EXPECT does not stop the test, so value_or returns a default question where reading an empty
    // optional would be undefined.
    return sect.marks.leader_gone.value_or(members::LeaderQuestion{});
  }

  // The last chronicle entry's record, or an empty vector when nothing was written, so that a
  // comparison fails cleanly and back() is not called on an empty list.
  std::vector<int> lastsectrecord() const {
    return sect.marks.chronicle.empty() ? std::vector<int>{} : sect.marks.chronicle.back().record;
  }

  // Points at a person the sect holds. The succession test moves it on to each heir in turn.
  person* leader = nullptr;
};

// Ascending asks for a successor or, with nobody left, a new sect. Dying asks about revival
// whether or not members remain, and the age at death only sets the oldage mark.
TEST_F(Succession, TheQuestionFollowsHowTheLeaderWentAndWhoIsLeft) {
  struct Case {
    const char* what;
    bool ascended;
    bool oldage;
    int members;
    Kind kind;
  };
  const Case cases[] = {
      {"ascended, members left", true, false, 3, Kind::Successor},
      {"ascended, nobody left", true, false, 0, Kind::NewSect},
      {"died young, members left", false, false, 3, Kind::Revival},
      {"died of age, nobody left", false, true, 0, Kind::Revival},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    leader->set_live(false);
    leader->set_fly(c.ascended);
    // Reaching agemax() already counts as old age, so one year less is the highest age that still
    // counts as dying young.
    leader->set_age(c.oldage ? leader->agemax() : leader->agemax() - 1);
    sect.ints["neimen"] = c.members;
    // The previous round left the loop stopped and the flag raised. Both go back to their running
    // state here, so the checks below see what this round's dayevent changed.
    sect._onloop = true;
    sect.flags["ondayevent"] = false;
    const members::LeaderQuestion q = reached();
    EXPECT_EQ(q.kind, c.kind);
    EXPECT_EQ(q.oldage, c.oldage);
    EXPECT_EQ(q.members, c.members > 0);
    EXPECT_FALSE(sect.onloop());
    EXPECT_TRUE(sect.flags["ondayevent"]);
    EXPECT_TRUE(sect.queuepass) << "the pause button waits for the answer";
    EXPECT_TRUE(sect.events.empty()) << "the entry is taken off the queue";
    EXPECT_EQ(sect.savetime, 10) << "no autosave step while the queue waits";
    sect.marks = SectMarks{};
  }
}

// Two entries are queued, and dayevent stops after the first with a decision. The leader's
// question appears only once doevent has run that decision's outcome and gone on with the queue.
TEST_F(Succession, TheAbsenceWaitsBehindTheDecisionsQueuedBeforeIt) {
  person& a = support::add_member(sect);
  person& b = support::add_member(sect);
  a.onevent = b.onevent = true;
  leader->set_live(false);
  sect.events = {{"event81", std::to_string(a.id), std::to_string(b.id)}, {"job1dead"}};
  econ::dayevent(sect);
  ASSERT_TRUE(sect.marks.decision.has_value());
  EXPECT_FALSE(sect.marks.leader_gone);
  // Copied by value, because resetting the marks on the next line destroys the decision that holds
  // the list.
  const std::vector<int> no = sect.marks.decision->no;
  sect.marks = SectMarks{};
  chronicle::doevent(sect, no);
  EXPECT_TRUE(sect.marks.leader_gone.has_value()) << "the answer opened the next question";
}

// Four successions in a row on one sect: each round's heir is the leader who is gone in the next,
// so job1 is handed on from a different person each time.
TEST_F(Succession, ASuccessorLeavesHisPostAndTheOldLeaderIsMarkedAsHavingLed) {
  struct Case {
    const char* what;
    Post held;
  };
  const Case cases[] = {
      {"a line member", line_member_post(3, 0, 1)},
      {"a supervisor", supervisor_post(4)},
      {"the fight team", Post::FightTeam},
      {"no post", Post::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    person& old = *leader;
    old.set_job(Post::Leader);
    old.set_live(false);
    person& heir = support::add_member(sect, {.job = c.held});
    // The checks for -1 further down mean something only if the slot was filled first, so a work
    // post is also assigned through setjob.
    if (is_work_post(c.held)) econ::setjob(sect, c.held, heir.id);
    sect.flags["ondayevent"] = true;
    sect.queuepass = true;

    members::dischoosejob1(sect, heir.id);

    EXPECT_EQ(sect.ints["job1"], heir.id);
    EXPECT_EQ(heir.job(), Post::Leader);
    EXPECT_TRUE(heir.dojob1);
    EXPECT_EQ(old.job(), Post::None);
    EXPECT_TRUE(old.dojob1);
    // The numbers of the post reappear in the slot's key: line_member_post(3, 0, 1) is
    // "work3tar0p1", and supervisor_post(4) is "work4boss".
    if (c.held == line_member_post(3, 0, 1)) {
      EXPECT_EQ(sect.ints["work3tar0p1"], -1) << "the slot is freed";
    }
    if (c.held == supervisor_post(4)) {
      EXPECT_EQ(sect.ints["work4boss"], -1) << "the slot is freed";
    }
    ASSERT_FALSE(heir.history.empty());
    EXPECT_EQ(heir.history.back().back(), to_int(Chronicle::BecameLeader)) << "after its year";
    EXPECT_EQ(lastsectrecord(), (std::vector<int>{to_int(Chronicle::BecameLeader), heir.id}));
    EXPECT_TRUE(sect.marks.leader) << "the leader block shows the new leader";
    EXPECT_TRUE(sect.onloop()) << "the emptied queue lets the loop run";
    EXPECT_FALSE(sect.flags["ondayevent"]);
    EXPECT_FALSE(sect.queuepass);
    sect.marks = SectMarks{};
    leader = &heir;
  }
}

// reached() leaves the loop stopped and queuepass set. Closing the list clears queuepass alone:
// the loop stays stopped, ondayevent stays raised and job1 still names the old leader.
TEST_F(Succession, ClosingTheListWithoutAChoiceLeavesTheGameStoppedButThePauseButtonFree) {
  leader->set_live(false);
  reached();
  members::leaveunsucceeded(sect);
  EXPECT_FALSE(sect.onloop());
  EXPECT_FALSE(sect.queuepass);
  EXPECT_TRUE(sect.flags["ondayevent"]) << "the revival's answers still come back to the queue";
  EXPECT_EQ(sect.ints["job1"], leader->id);
}

TEST_F(Succession, TheEndOfTheGameAwardsItsMeritOnceAndPlayGoesOn) {
  sect.sf["gongde"] = 40;
  sect._onloop = true;
  sect.events.push_back({"gameend"});
  econ::dayevent(sect);
  EXPECT_TRUE(sect.marks.game_end);
  EXPECT_FALSE(sect.onloop());
  EXPECT_TRUE(sect.queuepass);
  // Cleared so that the record and the merit mark checked below can only come from closing the
  // panel.
  sect.marks = SectMarks{};

  members::closegameend(sect);
  EXPECT_EQ(sect.sf["gongde"], 40 + members::kGameEndMerit);
  EXPECT_EQ(lastsectrecord(), (std::vector<int>{to_int(Chronicle::EndPanelClosed)}));
  EXPECT_TRUE(sect.marks.merit);
  EXPECT_TRUE(sect.onloop());
  EXPECT_FALSE(sect.queuepass);
}

// The same call is made twice with only the flag changed. With ondayevent down it leaves the loop
// stopped; with it up and the queue empty, it starts the loop and lowers the flag.
TEST_F(Succession, ThePremiumItemDialogsResumeTheQueueOnlyWhileTheAbsenceHoldsIt) {
  sect._onloop = false;
  sect.flags["ondayevent"] = false;
  econ::ondayevent(sect);
  EXPECT_FALSE(sect.onloop()) << "opened from the person panel: nothing more";
  sect.flags["ondayevent"] = true;
  econ::ondayevent(sect);
  EXPECT_TRUE(sect.onloop());
  EXPECT_FALSE(sect.flags["ondayevent"]);
}

}  // namespace
