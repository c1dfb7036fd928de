// The answer to a day-event decision: who changes how, which records are written, who is
// free again, and that the event queue goes on; an answer naming nobody there only goes on.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/event_outcomes.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/log.h"
#include "platform/random.h"
#include "support/members.h"
#include "support/texts.h"

namespace {

// Hands answers straight to chronicle::doevent, a code followed by person ids, and checks the
// persons, their histories, the sect's records and the loop afterwards. Tables of cases drive the
// parameterised tests: one goes through the codes with their usual outcome, others through the
// random outcomes of a refusal and the answers that cannot be applied. Expected personal records
// are written with placeholders, which resolved() turns into real ids and ages. Where chance
// decides, nextdraw seeds the shared random source right before the answer, so nothing that draws
// may come between the two.
constexpr int kYear = 7;
constexpr int kMood = 3;  // both persons' mood before the answer
// Differs from busy's default of 20, the age the first person has, so a record holding the wrong
// person's age does not match.
constexpr int kAgeB = 24;

// Stand-ins in the expected records for what a case only knows once its persons exist.
constexpr int kA = -1001;  // the first person the answer names
// The placeholders lie far below -1, because -1 is a real value in the proposal records and must
// pass through resolved() unchanged.
constexpr int kB = -1002;  // the second
constexpr int kAgeOfB = -1003;

using Records = std::vector<std::vector<int>>;

// Shared state of the tests: a fresh sect in year 7, the shipped texts, and the debug lines
// written while a test runs. The lines tell an applied answer, which writes none, from one that
// could not be applied, which writes one.
class EventOutcomes : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test runs without its texts.
    ASSERT_TRUE(texts_.init());
    sect.ints["year"] = kYear;
    // The sink holds a pointer to this fixture, so TearDown has to remove it before the fixture is
    // destroyed.
    sc::set_debug_log_sink([this](std::string_view line) { debuglines.emplace_back(line); });
  }
  void TearDown() override {
    sc::set_debug_log_sink({});
    texts_.restore();
  }

  // A member waiting on the answer, as the writers of the entries leave them.
  person& busy(Sex sex, int age = 20) {
    person& p = support::add_member(sect, {.sex = sex, .age = age});
    p.onevent = true;
    p.set_feel(kMood);
    return p;
  }

  // Seeds the random source, with the first seed from `from` on that fits, so that its next
  // draw lies in [lo, hi).
  static void nextdraw(float lo, float hi, std::uint32_t from = 1) {
    // Tries seed after seed on a generator of its own and gives the shared source the first one
    // that fits, so that its next draw repeats the value seen here. The search has no other end: a
    // range the generator cannot hit, such as one with lo equal to hi, would loop forever.
    for (std::uint32_t seed = from;; ++seed) {
      sc::Random r(seed);
      float u = r.value();
      if (u >= lo && u < hi) {
        sc::random_source().seed(seed);
        return;
      }
    }
  }

  // The sect records written, in order.
  Records sectrecords() const {
    // Keeps the numbers only; these records carry no year, unlike the ones in a person's history.
    Records out;
    for (const ChronicleEntry& e : sect.marks.chronicle) out.push_back(e.record);
    return out;
  }

  SectState sect;
  std::vector<std::string> debuglines;

 private:
  support::ShippedTexts texts_;
};

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A visit counts as scheduled when its waiting time lies in the half-open range from kWaitTicksMin
// to kWaitTicksEnd and an event number of 0 or more is set.
bool scheduledvisit(const person& p) {
  return p.eventtime() >= kWaitTicksMin && p.eventtime() < kWaitTicksEnd && p.eventnum >= 0;
}

// ---- every code: moods, who is free, partners, records, and the queue goes on ------------

struct OutcomeCase {
  // Becomes part of the test's name, so it must be unique within its table and hold only letters,
  // digits and underscores.
  const char* name;
  Chronicle code;
  int faction;  // the element after the member in the proposals' answers
  // Runs after both persons exist and before the answer, to turn b into the guest, candidate or
  // pet the code expects.
  std::function<void(person& b)> prepare;
  int feel_a, feel_b;  // mood changes
  // Whether the answer clears onevent; frees_b has no effect when prepare has already made b not
  // busy.
  bool frees_a, frees_b;
  bool partners;  // the two are each other's partners after
  // Expected histories without the leading year, which resolved() adds.
  Records own_a, own_b;
};

// Read the first case so: both moods go from 3 to 13, both persons are free and partnered, a's
// history is {7, 35, b's id} and b's is {7, 37, 24, a's id}.
const OutcomeCase kCases[] = {
    {"CourtshipAccepted",
     Chronicle::CourtshipAccepted,
     0,
     [](person& g) {
       g.set_guest(true);
       g.set_fami(Origin::Charmer);
       g.set_age(kAgeB);
     },
     10,
     10,
     true,
     true,
     true,
     {{35, kB}},
     {{37, kAgeOfB, kA}}},
    {"CourtshipRefused",
     Chronicle::CourtshipRefused,
     0,
     [](person& g) {
       g.set_guest(true);
       g.set_fami(Origin::Charmer);
     },
     -5,
     0,
     true,
     true,
     false,
     {{36, kB}},
     {}},
    {"RecruitAccepted",
     Chronicle::RecruitAccepted,
     0,
     [](person& c) {
       // The candidate starts with live off and an age of his own, which his record 51 must show;
       // the member's record 52 names both persons instead.
       c.set_live(false);
       c.set_age(kAgeB);
     },
     0,
     0,
     true,
     true,
     false,
     {{52, kA, kB}},
     {{51, kAgeOfB, kA}}},
    {"RecruitRefused",
     Chronicle::RecruitRefused,
     0,
     [](person& c) { c.set_live(false); },
     0,
     0,
     true,
     true,
     false,
     {{53, kA, kB}},
     {}},
    {"BirthAwayAccepted",
     Chronicle::BirthAwayAccepted,
     0,
     [](person& c) {
       c.set_live(false);
       c.set_guest(true);
     },
     0,
     0,
     true,
     true,
     false,
     {{71, kA, kB}},
     {{87, 2, kA}}},
    {"ProposalAcceptedWithinTheSect",
     Chronicle::ProposalAccepted,
     -1,
     [](person&) {},
     10,
     10,
     true,
     true,
     true,
     {{78, -1, kB}},
     {{78, -1, kA}}},
    {"ProposalAcceptedByAGuest",
     Chronicle::ProposalAccepted,
     4,
     [](person& o) {
       // For a guest the faction is 4 and not -1. The member's record keeps it, while the guest's
       // own record changes from code 78 to 80 and holds his age in its place.
       o.set_guest(true);
       o.set_fami(Origin::Charmer);
       o.set_age(kAgeB);
     },
     10,
     10,
     true,
     true,
     true,
     {{78, 4, kB}},
     {{80, kAgeOfB, kA}}},
    {"ProposalRefusedWithinTheSect",
     Chronicle::ProposalRefused,
     -1,
     [](person&) {},
     -5,
     -5,
     true,
     true,
     false,
     {{79, -1, kB}},
     {{79, -1, kA}}},
    {"ProposalRefusedByAGuest",
     Chronicle::ProposalRefused,
     5,
     [](person& o) {
       // A refused guest loses 5 mood like a member, but gets no record of his own.
       o.set_guest(true);
       o.set_fami(Origin::Protector);
     },
     -5,
     -5,
     true,
     true,
     false,
     {{79, 5, kB}},
     {}},
    {"MatchAccepted",
     Chronicle::MatchAccepted,
     0,
     [](person&) {},
     10,
     10,
     true,
     true,
     true,
     {{81, kB}},
     {{81, kA}}},
    {"MatchRefused",
     Chronicle::MatchRefused,
     0,
     [](person&) {},
     -5,
     -5,
     true,
     true,
     false,
     {{82, kB}},
     {{82, kA}}},
    {"PetTakenAsPartner",
     Chronicle::PetTakenAsPartner,
     0,
     [](person& t) {
       // A pet is not waiting on the answer, so there is nothing to free. It becomes a partner on
       // both sides, yet its mood and history stay as they were.
       t.ispet = true;
       t.onevent = false;
     },
     10,
     0,
     true,
     false,
     true,
     {{113, kA, kB}},
     {}},
    {"PetRefusedAsPartner",
     Chronicle::PetRefusedAsPartner,
     0,
     [](person& t) {
       t.ispet = true;
       t.onevent = false;
     },
     -5,
     0,
     true,
     false,
     false,
     {{114, kA, kB}},
     {}},
    {"LookalikeMarried",
     Chronicle::LookalikeMarried,
     0,
     [](person&) {},
     10,
     10,
     true,
     true,
     true,
     {{145, kA, kB}},
     {{145, kA, kB}}},
    {"LookalikeTurnedDown",
     Chronicle::LookalikeTurnedDown,
     0,
     [](person&) {},
     -5,
     -5,
     true,
     true,
     false,
     {{146, kA, kB}},
     {{146, kA, kB}}},
};

class EventOutcomesByCode : public EventOutcomes,
                            public ::testing::WithParamInterface<OutcomeCase> {};

// Puts the year in front and replaces the placeholders: with b's id 8, {35, kB} becomes {7, 35,
// 8}. Ages are read when this is called, which is after the answer.
Records resolved(const Records& expected, const person& a, const person& b) {
  Records out;
  for (const std::vector<int>& rec : expected) {
    std::vector<int> r = {kYear};
    for (int n : rec) r.push_back(n == kA ? a.id : n == kB ? b.id : n == kAgeOfB ? b.age() : n);
    out.push_back(r);
  }
  return out;
}

TEST_P(EventOutcomesByCode, ChangesItsPersonsWritesItsRecordsAndGoesOn) {
  const OutcomeCase& c = GetParam();
  person& a = busy(Sex::Male);
  person& b = busy(Sex::Female);
  c.prepare(b);
  // Read after prepare, because the pet cases clear the flag there.
  bool b_was_busy = b.onevent;
  std::vector<int> answer = {to_int(c.code), a.id, b.id};
  // Proposals carry the faction between the two ids, as in 78, a, 4, b; the other codes name b
  // directly after a.
  if (c.code == Chronicle::ProposalAccepted || c.code == Chronicle::ProposalRefused)
    answer = {to_int(c.code), a.id, c.faction, b.id};

  chronicle::doevent(sect, answer);

  EXPECT_EQ(a.feel(), kMood + c.feel_a);
  EXPECT_EQ(b.feel(), kMood + c.feel_b);
  EXPECT_EQ(a.onevent, !c.frees_a);
  // b may still be busy only if he was before and the case does not free him; for a pet this is
  // false either way.
  EXPECT_EQ(b.onevent, b_was_busy && !c.frees_b);
  if (c.partners) {
    EXPECT_EQ(a.partner, b.id);
    EXPECT_EQ(b.partner, a.id);
  } else {
    EXPECT_EQ(a.partner, -1);
    EXPECT_EQ(b.partner, -1);
  }
  // Fatal on a mismatch, because the next lines index the first element.
  ASSERT_EQ(sect.marks.chronicle.size(), 1u);
  EXPECT_EQ(sect.marks.chronicle[0].record, answer) << "the sect record is the answer itself";
  EXPECT_TRUE(sect.marks.chronicle[0].text) << "the sect record has its text";
  EXPECT_EQ(a.history, resolved(c.own_a, a, b));
  EXPECT_EQ(b.history, resolved(c.own_b, a, b));
  EXPECT_TRUE(sect.onloop()) << "with nothing more queued the loop runs again";
  // A debug line would mean that the answer was not applied.
  EXPECT_TRUE(debuglines.empty());
}

INSTANTIATE_TEST_SUITE_P(EventOutcomes, EventOutcomesByCode, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the edge cases of single codes ------------------------------------------------------

TEST_F(EventOutcomes, AnAcceptedGuestJoinsTheSectWithAHome) {
  person& m = busy(Sex::Male);
  person& g = busy(Sex::Female);
  g.set_guest(true);
  // All three flags start opposite to what is expected, so each check shows a change made by the
  // answer.
  g.set_leave(true);
  g.set_live(false);
  chronicle::doevent(sect, {to_int(Chronicle::CourtshipAccepted), m.id, g.id});
  EXPECT_TRUE(g.live());
  EXPECT_FALSE(g.guest());
  EXPECT_FALSE(g.leave());
}

TEST_F(EventOutcomes, ARefusedGuestStaysAGuestAndWillVisitAgain) {
  person& m = busy(Sex::Male);
  person& g = busy(Sex::Female);
  g.set_guest(true);
  g.set_live(false);
  // Starts below zero, so the loss of 5 leads to -8 and would show a floor at zero.
  m.set_feel(-3);
  chronicle::doevent(sect, {to_int(Chronicle::CourtshipRefused), m.id, g.id});
  EXPECT_EQ(m.feel(), -8) << "moods are not bounded";
  EXPECT_TRUE(g.live());
  EXPECT_TRUE(g.guest());
  // Only the guest gets a next visit; the member who refused has none.
  EXPECT_TRUE(scheduledvisit(g));
  EXPECT_FALSE(scheduledvisit(m));
}

TEST_F(EventOutcomes, AnAcceptedRecruitBecomesTheMembersApprentice) {
  person& m = busy(Sex::Male);
  person& c = busy(Sex::Female);
  c.set_live(false);
  chronicle::doevent(sect, {to_int(Chronicle::RecruitAccepted), m.id, c.id});
  EXPECT_TRUE(c.live());
  // The bond is kept on both sides, the master's id with the apprentice and the apprentice's id in
  // the master's list, and both have to agree.
  EXPECT_EQ(c.master, m.id);
  EXPECT_TRUE(holds(m.apprentices, c.id));
}

// One outcome of turning a candidate away, chosen by the draw: he joins an outside faction, goes
// to the evil path, or is lost and never visits.
struct RefusedRecruitCase {
  const char* name;
  Sex candidate;
  // The half-open range handed to nextdraw.
  float lo, hi;  // where the answer's draw lies
  bool fond;     // the candidate becomes fond of the member
  bool live, visits;
  bool evil;
};

class RefusedRecruit : public EventOutcomes,
                       public ::testing::WithParamInterface<RefusedRecruitCase> {};

TEST_P(RefusedRecruit, GoesByTheDrawAndGrowsFondOnlyOfTheOtherSex) {
  const RefusedRecruitCase& rc = GetParam();
  person& m = busy(Sex::Male);
  person& c = busy(rc.candidate);
  c.set_live(false);
  // None of the outcomes sets this origin, so finding it at the end proves that the faction was
  // left alone.
  c.set_fami(Origin::Commoner);
  nextdraw(rc.lo, rc.hi);
  chronicle::doevent(sect, {to_int(Chronicle::RecruitRefused), m.id, c.id});
  // Fondness is stored twice, in the candidate's friends and in the member's refriends, and must
  // appear in both or in neither.
  EXPECT_EQ(holds(c.friends, m.id), rc.fond);
  EXPECT_EQ(holds(m.refriends, c.id), rc.fond);
  EXPECT_TRUE(c.guest());
  EXPECT_EQ(c.live(), rc.live);
  EXPECT_EQ(scheduledvisit(c), rc.visits);
  EXPECT_EQ(c.hastag(Trait::Fallen), rc.evil);
  // The evil case comes first because it schedules visits too; without that order it would be
  // checked against the outside factions.
  if (rc.evil) {
    EXPECT_EQ(c.fami(), Origin::EvilPath);
  } else if (rc.visits) {
    EXPECT_GE(to_int(c.fami()), to_int(Origin::Charmer));
    EXPECT_LE(to_int(c.fami()), to_int(Origin::TalismanMaker));
  } else {
    EXPECT_EQ(c.fami(), Origin::Commoner);
  }
  EXPECT_FALSE(c.onevent);
  EXPECT_FALSE(m.onevent);
}

// The member is male, so only the female candidates grow fond, even the one who is lost. Draws
// below 0.3 lead to a faction, those at 0.45 and just below 0.6 to the evil path, and 0.7 loses
// the candidate.
const RefusedRecruitCase kRefusedRecruits[] = {
    {"SameSexToAFaction", Sex::Male, 0.0f, 0.3f, false, true, true, false},
    {"OtherSexToAFaction", Sex::Female, 0.1f, 0.3f, true, true, true, false},
    {"ToTheEvilPath", Sex::Female, 0.45f, 0.46f, true, true, true, true},
    {"JustBelowTheEvilPathsEnd", Sex::Male, 0.59f, 0.6f, false, true, true, true},
    {"Lost", Sex::Female, 0.7f, 0.71f, true, false, false, false},
};

INSTANTIATE_TEST_SUITE_P(EventOutcomes, RefusedRecruit, ::testing::ValuesIn(kRefusedRecruits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventOutcomes, TheRefusedRecruitsFactionIsAnOutsideOneEveryTime) {
  std::vector<bool> seen(8, false);
  for (int i = 0; i < 60; ++i) {
    person& m = busy(Sex::Male);
    person& c = busy(Sex::Male);
    // Each round starts its search elsewhere, at 1, 7920, 15839 and so on. From one fixed start it
    // would find the same seed every time, and with it the same faction.
    nextdraw(0.0f, 0.3f, static_cast<std::uint32_t>(i) * 7919u + 1u);
    chronicle::doevent(sect, {to_int(Chronicle::RecruitRefused), m.id, c.id});
    // Fatal checks, because the value is used as an index into seen just below.
    ASSERT_GE(to_int(c.fami()), 4);
    ASSERT_LE(to_int(c.fami()), 6);
    seen[static_cast<std::size_t>(to_int(c.fami()))] = true;
  }
  EXPECT_TRUE(seen[4] && seen[5] && seen[6]) << "4, 5 and 6 all come up";
}

TEST_F(EventOutcomes, MotherAndChildComeHomeAndTheMotherIsTheMaster) {
  person& w = busy(Sex::Female);
  person& c = busy(Sex::Male, 0);
  w.set_leave(true);
  // The child begins as a guest with live off and the mother with leave set, so the loop below
  // checks that the answer brings both to the same state.
  c.set_guest(true);
  c.set_live(false);
  chronicle::doevent(sect, {to_int(Chronicle::BirthAwayAccepted), w.id, c.id});
  for (const person* p : {&w, &c}) {
    EXPECT_TRUE(p->live());
    EXPECT_FALSE(p->guest());
    EXPECT_FALSE(p->leave());
  }
  EXPECT_EQ(c.master, w.id);
  EXPECT_TRUE(holds(w.apprentices, c.id));
}

struct RefusedMotherCase {
  const char* name;
  float lo, hi;
  bool evil;
};

class RefusedMother : public EventOutcomes,
                      public ::testing::WithParamInterface<RefusedMotherCase> {};

// Only the mother's fate hangs on the draw. The child keeps live, guest and onevent as set up,
// gets no master and no history, whichever way it falls.
TEST_P(RefusedMother, GoesByTheDrawAndTheChildIsLeftAsItWas) {
  const RefusedMotherCase& rc = GetParam();
  person& w = busy(Sex::Female);
  person& c = busy(Sex::Male, 0);
  w.set_leave(true);
  w.set_fami(Origin::Commoner);
  c.set_guest(true);
  c.set_live(false);
  nextdraw(rc.lo, rc.hi);
  chronicle::doevent(sect, {to_int(Chronicle::BirthAwayRefused), w.id, c.id});
  if (rc.evil) {
    EXPECT_TRUE(w.live());
    EXPECT_TRUE(w.guest());
    EXPECT_EQ(w.fami(), Origin::EvilPath);
    EXPECT_TRUE(w.hastag(Trait::Fallen));
    EXPECT_TRUE(scheduledvisit(w));
  } else {
    EXPECT_FALSE(w.live());
    EXPECT_TRUE(w.leave());
    EXPECT_EQ(w.fami(), Origin::Commoner);
    EXPECT_FALSE(scheduledvisit(w));
  }
  EXPECT_FALSE(w.onevent) << "a mother who leaves is not left busy";
  EXPECT_FALSE(c.live());
  EXPECT_TRUE(c.guest());
  EXPECT_TRUE(c.onevent);
  EXPECT_EQ(c.master, -1);
  // The same event is written twice: with the year in the mother's history, without it in the
  // sect's records.
  EXPECT_EQ(w.history, (Records{{kYear, 72, w.id, c.id}}));
  EXPECT_TRUE(c.history.empty());
  EXPECT_EQ(sectrecords(), (Records{{72, w.id, c.id}}));
}

// The last case draws from 0.2 up to 0.21 and already counts as gone, so the evil path's share
// ends no higher than 0.2.
const RefusedMotherCase kRefusedMothers[] = {
    {"ToTheEvilPath", 0.1f, 0.11f, true},
    {"GoneForGood", 0.5f, 0.51f, false},
    {"JustAtTheEdge", 0.2f, 0.21f, false},
};

INSTANTIATE_TEST_SUITE_P(EventOutcomes, RefusedMother, ::testing::ValuesIn(kRefusedMothers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventOutcomes, AGuestWhoAcceptsAProposalJoinsTheSect) {
  person& m = busy(Sex::Male);
  person& o = busy(Sex::Female);
  o.set_guest(true);
  o.set_live(false);
  o.set_fami(Origin::Charmer);
  // The guest's id is the fourth element here, behind the faction 4; the result matches an
  // accepted courtship.
  chronicle::doevent(sect, {to_int(Chronicle::ProposalAccepted), m.id, 4, o.id});
  EXPECT_TRUE(o.live());
  EXPECT_FALSE(o.guest());
  EXPECT_FALSE(o.leave());
}

TEST_F(EventOutcomes, ALookalikesMarriageIsFlaggedAndTheLatePartnerKeepsItsLink) {
  person& o = busy(Sex::Female);
  person& m = busy(Sex::Male);
  person& late = support::add_member(sect, {.sex = Sex::Female});
  // The earlier partner is linked first, so that the marriage has to replace m's link while late's
  // link back to him stays.
  m.setpartner(sect, late.id);
  // The flag is there beforehand, so a count of 2 shows that the marriage appends it without
  // looking for an existing one.
  o.addflag(20);
  chronicle::doevent(sect, {to_int(Chronicle::LookalikeMarried), o.id, m.id});
  EXPECT_EQ(o.partner, m.id);
  EXPECT_EQ(m.partner, o.id);
  EXPECT_EQ(late.partner, m.id) << "only the two it joins are touched";
  EXPECT_EQ(std::count(o.flags.begin(), o.flags.end(), 20), 2) << "appended once more";
  EXPECT_TRUE(m.flags.empty());
}

// ---- answers that cannot be applied: nothing changes, the queue goes on ------------------

struct UnappliedCase {
  // An answer that doevent has to turn down. It is built by a function because the ids are known
  // only once the persons exist.
  const char* name;
  std::function<std::vector<int>(int a, int b)> answer;
};

class UnappliedAnswer : public EventOutcomes,
                        public ::testing::WithParamInterface<UnappliedCase> {};

// Both persons stay busy with mood, partner and history untouched, and one debug line is written,
// yet the loop comes back on because the queue is still carried on.
TEST_P(UnappliedAnswer, ChangesNothingButTheQueueGoesOn) {
  person& a = busy(Sex::Male);
  person& b = busy(Sex::Female);
  chronicle::doevent(sect, GetParam().answer(a.id, b.id));
  for (const person* p : {&a, &b}) {
    EXPECT_TRUE(p->onevent);
    EXPECT_EQ(p->feel(), kMood);
    EXPECT_EQ(p->partner, -1);
    EXPECT_TRUE(p->history.empty());
  }
  EXPECT_TRUE(sect.marks.chronicle.empty());
  EXPECT_TRUE(sect.onloop());
  EXPECT_EQ(debuglines.size(), 1u);
}

const UnappliedCase kUnapplied[] = {
    {"UnknownCode",
     [](int a, int b) {
       // 34 is the number of the question; its answers are 35 and 36.
       return std::vector<int>{34, a, b};
     }},
    {"AnotherUnknownCode",
     [](int a, int b) {
       return std::vector<int>{500, a, b};
     }},
    {"Empty", [](int, int) { return std::vector<int>{}; }},
    {"MissingMember",
     [](int, int b) {
       return std::vector<int>{81, 99, b};
     }},
    {"MissingOther",
     [](int a, int) {
       return std::vector<int>{35, a, 99};
     }},
    {"MissingProposalOther",
     [](int a, int b) {
       // The proposal has its full length and a valid first person, so only the lookup of the
       // other one can fail.
       return std::vector<int>{78, a, -1, b + 50};
     }},
    {"TooShort",
     [](int a, int) {
       return std::vector<int>{145, a};
     }},
    {"ProposalWithoutItsFaction",
     [](int a, int b) {
       // Long enough for the other codes, but a proposal needs four elements; here b's id stands
       // where the faction belongs.
       return std::vector<int>{79, a, b};
     }},
};

INSTANTIATE_TEST_SUITE_P(EventOutcomes, UnappliedAnswer, ::testing::ValuesIn(kUnapplied),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventOutcomes, WithMoreQueuedTheNextDecisionIsAskedAndTheLoopStaysOff) {
  person& m = busy(Sex::Male);
  person& o = busy(Sex::Female);
  person& n = busy(Sex::Male);
  // o is named by the answer and by the queued entry. The refusal frees her, and the entry is
  // asked all the same.
  sect.events.push_back({"event81", std::to_string(n.id), std::to_string(o.id)});
  chronicle::doevent(sect, {to_int(Chronicle::MatchRefused), m.id, o.id});
  EXPECT_FALSE(sect.onloop());
  ASSERT_TRUE(sect.marks.decision);
  EXPECT_EQ(sect.marks.decision->yes, (std::vector<int>{81, n.id, o.id}));
  EXPECT_EQ(sect.marks.decision->no, (std::vector<int>{82, n.id, o.id}));
  // Only the refusal is on record, since the second question has been asked but not answered.
  EXPECT_EQ(sectrecords(), (Records{{82, m.id, o.id}})) << "the answer is applied first";
}

}  // namespace
