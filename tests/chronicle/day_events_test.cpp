// The day-event queue at the end of a tick: decisions asked one at a time, each answer going
// on with the queue; entries whose persons are gone dropped with their persons freed; the
// loop back on and one autosave step only once the queue is empty, and never during a save.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/event_outcomes.h"
#include "chronicle_kit.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "support/members.h"
#include "support/text_fixture.h"

namespace {

using Entry = std::vector<std::string>;

// Each test fills sect.events with string entries, runs one pass with econ::dayevent and reads the
// outcome from sect.marks, the persons' onevent flags, the loop and savetime. Where a question is
// answered, chronicle::doevent applies the answer and itself goes on with the queue, so dayevent
// is not called again.
class DayEvents : public TextTableTest {
 protected:
  void SetUp() override {
    use_texts(chronicle_kit::shippedtexts());
    // A pass that ends takes one step off, so 9 means it ended once and 10 that it is still held.
    sect.savetime = 10;
    sect._onloop = false;  // the tick switched it off
  }

  // A member waiting on an event, as its writer leaves it.
  person& busy(const support::MemberSpec& spec = {}) {
    person& p = support::add_member(sect, spec);
    // Set by hand because the tests read this flag afterwards: it turns false when an entry is
    // dropped and stays true while its question waits.
    p.onevent = true;
    return p;
  }
  person& guest(Origin fami) {
    person& g = busy();
    g.set_guest(true);
    g.set_fami(fami);
    return g;
  }

  // Ids travel as decimal text behind the head: entry("event34", {3, 7}) gives {"event34", "3",
  // "7"}.
  static Entry entry(const std::string& head, const std::vector<int>& ids) {
    Entry e{head};
    for (int id : ids) e.push_back(std::to_string(id));
    return e;
  }

  // The question the queue waits on, taken as the screen takes it.
  Decision asked() {
    // EXPECT does not stop the test, so value_or below supplies an empty Decision where value()
    // would throw.
    EXPECT_TRUE(sect.marks.decision.has_value());
    Decision d = sect.marks.decision.value_or(Decision{});
    // Taken out of the marks, so that a decision found there later can only be a new one.
    sect.marks.decision.reset();
    return d;
  }

  SectState sect;
};

TEST_F(DayEvents, ThreeDecisionsOfOneTickAreAskedInTurnThenOneAutosaveStep) {
  // These references are used after more members are added, so adding a member must not move the
  // earlier ones.
  person &a = busy(), &b = busy(), &c = busy(), &d = busy();
  person& pet = busy();
  pet.ispet = true;
  sect.events = {entry("event81", {a.id, b.id}), entry("event81", {c.id, d.id}),
                 entry("event113", {a.id, pet.id})};

  econ::dayevent(sect);
  // The yes and no answers of each question: the same ids, with the no code one above the yes
  // code.
  const std::vector<std::vector<int>> answers[] = {
      {{81, a.id, b.id}, {82, a.id, b.id}},
      {{81, c.id, d.id}, {82, c.id, d.id}},
      {{113, a.id, pet.id}, {114, a.id, pet.id}},
  };
  // With three entries the queue holds 2, 1 and 0 after each question, since an entry leaves when
  // it is asked and not when it is answered.
  for (std::size_t i = 0; i < std::size(answers); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(sect.onloop()) << "the loop waits for the answer";
    EXPECT_EQ(sect.events.size(), std::size(answers) - 1 - i) << "the asked entry left the queue";
    EXPECT_EQ(sect.savetime, 10) << "no autosave step while an answer is awaited";
    const Decision question = asked();
    EXPECT_EQ(question.yes, answers[i][0]);
    EXPECT_EQ(question.no, answers[i][1]);
    // Answering also asks the next entry, which is what the next round finds; the last answer
    // empties the queue and ends the pass.
    chronicle::doevent(sect, question.no);
  }
  EXPECT_FALSE(sect.marks.decision);
  EXPECT_TRUE(sect.onloop());
  EXPECT_EQ(sect.savetime, 9) << "one step for the whole tick";
}

// An event34 stands only while both persons exist and the guest comes from one of the three
// outside factions.
TEST_F(DayEvents, ACourtshipWhoseGuestIsNoFactionsIsDroppedAndTheNextAskedInTheSamePass) {
  struct Case {
    Origin fami;
    bool asked;
  };
  for (const Case& c :
       {Case{Origin::Commoner, false}, Case{Origin::MinorClan, false},
        Case{Origin::GreatClan, false}, Case{Origin::EvilPath, false}, Case{Origin::Charmer, true},
        Case{Origin::Protector, true}, Case{Origin::TalismanMaker, true}}) {
    SCOPED_TRACE(to_int(c.fami));
    person& m = busy();
    person& g = guest(c.fami);
    person& x = busy();
    person& y = busy();
    sect.events = {entry("event34", {m.id, g.id}), entry("event81", {x.id, y.id})};
    econ::dayevent(sect);
    const Decision question = asked();
    // 35 is the yes code of event34. An 81 here means that the courtship was dropped and the same
    // pass moved on to the second entry.
    EXPECT_EQ(question.yes.front(), c.asked ? 35 : 81);
    EXPECT_EQ(m.onevent, c.asked) << "a dropped entry frees its persons";
    EXPECT_EQ(g.onevent, c.asked);
    EXPECT_TRUE(x.onevent) << "the asked entry's persons wait for the answer";
    EXPECT_FALSE(sect.onloop());
    // When the courtship is asked, the event81 entry is still queued and must not reach the next
    // case.
    sect.events.clear();
  }
}

TEST_F(DayEvents, EntriesNamingAPersonWhoIsGoneAreDroppedAndAnEmptiedQueueResumes) {
  person& m = busy();
  const int gone = 99;
  // The missing id stands in the second as well as the first place, so both positions are checked
  // for a person who exists.
  sect.events = {entry("event113", {m.id, gone}), entry("event145", {gone, m.id}),
                 entry("event34", {m.id, gone})};
  econ::dayevent(sect);
  EXPECT_TRUE(sect.events.empty());
  EXPECT_FALSE(sect.marks.decision);
  EXPECT_FALSE(m.onevent);
  EXPECT_TRUE(sect.onloop());
  EXPECT_EQ(sect.savetime, 9);
}

TEST_F(DayEvents, TheLeadersAbsenceAndTheGameEndHoldThePassWithTheLoopOff) {
  person& leader = support::add_member(sect, {.job = Post::Leader});
  leader.set_live(false);
  sect.ints["job1"] = leader.id;
  for (const char* head : {"job1dead", "gameend"}) {
    SCOPED_TRACE(head);
    person& behind = busy();
    // This entry names the missing 99 and would be dropped if the pass reached it. Finding it
    // still queued proves that the pass stopped at the head.
    sect.events = {{head}, entry("event113", {behind.id, 99})};
    econ::dayevent(sect);
    EXPECT_EQ(sect.events, (std::vector<Entry>{entry("event113", {behind.id, 99})}))
        << "the entries behind wait for the answer";
    EXPECT_EQ(sect.marks.leader_gone.has_value(), std::string(head) == "job1dead");
    EXPECT_EQ(sect.marks.game_end, std::string(head) == "gameend");
    EXPECT_FALSE(sect.onloop());
    EXPECT_TRUE(sect.queuepass);
    EXPECT_EQ(sect.savetime, 10);
    // Clears the mark left by the first head, or the checks for gameend would still see
    // leader_gone.
    sect.marks = SectMarks{};
  }
}

TEST_F(DayEvents, AnAnswerDuringASaveLeavesTheLoopToTheSave) {
  person &a = busy(), &b = busy();
  sect.events = {entry("event81", {a.id, b.id})};
  econ::dayevent(sect);
  // The save begins between the question and its answer, so doevent finds it running when the
  // queue is already empty.
  sect.onsave = true;
  chronicle::doevent(sect, asked().yes);
  EXPECT_FALSE(sect.onloop());
  EXPECT_EQ(sect.savetime, 10);
  EXPECT_TRUE(sect.dayeventaftersave) << "the pass ends once the save has ended";
}

// The question's links name the entry's persons; an outsider of a faction is previewed.
TEST_F(DayEvents, AProposalShowsAMemberAsANameLinkAndAFactionsOutsiderAsAPreview) {
  person& m = busy();
  person& o = busy();
  struct Case {
    int faction;
    std::string link;
    std::string text;
  };
  // A faction of -1 stands for a member of the sect and gives a "name" link; 5 gives an "info"
  // link and adds the faction's name to the text before it.
  for (const Case& c :
       {Case{-1, "name" + std::to_string(o.id), dns::af["eventt780"]},
        Case{5, "info" + std::to_string(o.id), dns::af["eventt780"] + dns::af["fami5"]}}) {
    SCOPED_TRACE(c.faction);
    // This entry carries the faction between the two ids, as in event78, m, 5, o, and the no
    // answer keeps that order behind its 79.
    sect.events = {entry("event78", {m.id, c.faction, o.id})};
    econ::dayevent(sect);
    const Decision question = asked();
    // The empty first segment keeps the links at the odd positions 1 and 3, although the sentence
    // begins with a link.
    EXPECT_EQ(question.text, (chronicle::Segments{"", "name" + std::to_string(m.id), c.text, c.link,
                                                  dns::af["eventt781"]}));
    EXPECT_EQ(question.no, (std::vector<int>{79, m.id, c.faction, o.id}));
  }
}

}  // namespace
