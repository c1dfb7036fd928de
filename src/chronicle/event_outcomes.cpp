#include "chronicle/event_outcomes.h"

#include <array>
#include <cstddef>
#include <string>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "members/daily_life.h"
#include "members/lives.h"
#include "platform/log.h"
#include "platform/random.h"

namespace chronicle {
namespace {

// Marks the one who married a lookalike of the late partner; the second marriage's own
// events look for it.
constexpr int kLookalikeWedFlag = 20;
// The mood an outcome gives or takes.
constexpr int kGladFeel = 10;
constexpr int kSadFeel = -5;
// A refused recruit becomes an outside faction's guest below this draw, one on the evil path
// below the next, else is lost to the sect.
constexpr float kRecruitToFaction = 0.3f;
constexpr float kRecruitToEvilPath = 0.6f;
// A mother not taken back goes the evil way below this draw, else is gone for good.
constexpr float kMotherToEvilPath = 0.2f;

using Answer = std::vector<int>;

void mood(person& p, int change) {
  p.set_feel(p.feel() + change);
}

// The answer frees p for the next event.
void release(person& p) {
  p.onevent = false;
  p.onchange = true;
}

// One who joins the sect from outside, with the artifacts brought along.
void takein(SectState& sect, person& p) {
  p.set_live(true);
  p.set_guest(false);
  p.set_leave(false);
  p.itemtohome(sect);
}

// A guest on the evil path, who will visit again.
void turnevil(person& p) {
  p.set_live(true);
  p.set_fami(Origin::EvilPath);
  p.set_guest(true);
  p.addtag(Trait::Fallen);
  members::guestevent(p);
}

float draw() {
  return sc::random_source().value();
}

// ---- the outcomes: each takes the two persons its answer names, in the answer's order ----

void courtshipaccepted(SectState& sect, const Answer& answer, person& m, person& g) {
  m.setpartner(sect, g.id);
  takein(sect, g);
  mood(m, kGladFeel);
  mood(g, kGladFeel);
  release(m);
  release(g);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::CourtshipAccepted, {g.id});
  g.addhistory(sect, Chronicle::JoinedAsPartner, {g.age(), m.id});
}

void courtshiprefused(SectState& sect, const Answer& answer, person& m, person& g) {
  g.set_live(true);
  release(m);
  release(g);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::CourtshipRefused, {g.id});
  mood(m, kSadFeel);
  members::guestevent(g);
}

void recruitaccepted(SectState& sect, const Answer& answer, person& m, person& c) {
  release(c);
  release(m);
  c.set_live(true);
  c.setmaster(sect, m.id);
  c.itemtohome(sect);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::RecruitAccepted, {m.id, c.id});
  c.addhistory(sect, Chronicle::JoinedAsApprentice, {c.age(), m.id});
}

void recruitrefused(SectState& sect, const Answer& answer, person& m, person& c) {
  release(c);
  release(m);
  float u = draw();
  if (m.sex() != c.sex()) c.setfriends(sect, m.id);
  if (u < kRecruitToFaction) {
    c.set_live(true);
    c.set_guest(true);
    c.set_fami(life::drawfaction(Origin::TalismanMaker));
    members::guestevent(c);
  } else if (u < kRecruitToEvilPath) {
    turnevil(c);
  } else {
    c.set_live(false);
    c.set_guest(true);
  }
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::RecruitRefused, {m.id, c.id});
}

void birthawayaccepted(SectState& sect, const Answer& answer, person& w, person& c) {
  release(c);
  release(w);
  for (person* p : {&c, &w}) {
    p->set_guest(false);
    p->set_live(true);
    p->set_leave(false);
  }
  c.setmaster(sect, w.id);
  w.itemtohome(sect);
  c.itemtohome(sect);
  addhistory(sect, answer);
  w.addhistory(sect, Chronicle::BirthAwayAccepted, {w.id, c.id});
  c.addhistory(sect, Chronicle::Born, {2, w.id});
}

// The child stays as it was born away: not alive, a guest, waiting. The mother is freed
// either way: one who leaves would otherwise stay busy if she ever came back.
void birthawayrefused(SectState& sect, const Answer& answer, person& w, person& c) {
  release(w);
  if (draw() < kMotherToEvilPath) {
    turnevil(w);
  } else {
    w.set_live(false);
    w.set_leave(true);
  }
  addhistory(sect, answer);
  w.addhistory(sect, Chronicle::BirthAwayRefused, {w.id, c.id});
}

// answer[2]: the other's faction when the other was a guest, else -1.
void proposalaccepted(SectState& sect, const Answer& answer, person& m, person& o) {
  int faction = answer[2];
  m.setpartner(sect, o.id);
  takein(sect, o);
  mood(m, kGladFeel);
  mood(o, kGladFeel);
  release(m);
  release(o);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::ProposalAccepted, {faction, o.id});
  if (faction == to_int(Origin::Sect))
    o.addhistory(sect, Chronicle::ProposalAccepted, {faction, m.id});
  else
    o.addhistory(sect, Chronicle::MarriedIntoSect, {o.age(), m.id});
}

void proposalrefused(SectState& sect, const Answer& answer, person& m, person& o) {
  int faction = answer[2];
  mood(m, kSadFeel);
  mood(o, kSadFeel);
  release(m);
  release(o);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::ProposalRefused, {faction, o.id});
  if (faction == to_int(Origin::Sect))
    o.addhistory(sect, Chronicle::ProposalRefused, {faction, m.id});
}

void matchaccepted(SectState& sect, const Answer& answer, person& m, person& o) {
  m.setpartner(sect, o.id);
  mood(m, kGladFeel);
  mood(o, kGladFeel);
  release(m);
  release(o);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::MatchAccepted, {o.id});
  o.addhistory(sect, Chronicle::MatchAccepted, {m.id});
}

void matchrefused(SectState& sect, const Answer& answer, person& m, person& o) {
  mood(m, kSadFeel);
  mood(o, kSadFeel);
  release(m);
  release(o);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::MatchRefused, {o.id});
  o.addhistory(sect, Chronicle::MatchRefused, {m.id});
}

void pettaken(SectState& sect, const Answer& answer, person& m, person& t) {
  m.setpartner(sect, t.id);
  mood(m, kGladFeel);
  release(m);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::PetTakenAsPartner, {m.id, t.id});
}

void petrefused(SectState& sect, const Answer& answer, person& m, person& t) {
  release(m);
  addhistory(sect, answer);
  m.addhistory(sect, Chronicle::PetRefusedAsPartner, {m.id, t.id});
  mood(m, kSadFeel);
}

// o, the lookalike of m's late partner, and m.
void lookalikemarried(SectState& sect, const Answer& answer, person& o, person& m) {
  o.setpartner(sect, m.id);
  mood(o, kGladFeel);
  mood(m, kGladFeel);
  release(o);
  release(m);
  o.addflag(kLookalikeWedFlag);
  addhistory(sect, answer);
  o.addhistory(sect, Chronicle::LookalikeMarried, {o.id, m.id});
  m.addhistory(sect, Chronicle::LookalikeMarried, {o.id, m.id});
}

void lookaliketurneddown(SectState& sect, const Answer& answer, person& o, person& m) {
  release(o);
  release(m);
  mood(o, kSadFeel);
  mood(m, kSadFeel);
  addhistory(sect, answer);
  o.addhistory(sect, Chronicle::LookalikeTurnedDown, {o.id, m.id});
  m.addhistory(sect, Chronicle::LookalikeTurnedDown, {o.id, m.id});
}

struct Outcome {
  Chronicle code;
  std::array<std::size_t, 2> persons;  // where the answer names its two persons
  void (*apply)(SectState&, const Answer&, person&, person&);
};

constexpr std::array<Outcome, 14> kOutcomes = {{
    {Chronicle::CourtshipAccepted, {1, 2}, courtshipaccepted},
    {Chronicle::CourtshipRefused, {1, 2}, courtshiprefused},
    {Chronicle::RecruitAccepted, {1, 2}, recruitaccepted},
    {Chronicle::RecruitRefused, {1, 2}, recruitrefused},
    {Chronicle::BirthAwayAccepted, {1, 2}, birthawayaccepted},
    {Chronicle::BirthAwayRefused, {1, 2}, birthawayrefused},
    {Chronicle::ProposalAccepted, {1, 3}, proposalaccepted},
    {Chronicle::ProposalRefused, {1, 3}, proposalrefused},
    {Chronicle::MatchAccepted, {1, 2}, matchaccepted},
    {Chronicle::MatchRefused, {1, 2}, matchrefused},
    {Chronicle::PetTakenAsPartner, {1, 2}, pettaken},
    {Chronicle::PetRefusedAsPartner, {1, 2}, petrefused},
    {Chronicle::LookalikeMarried, {1, 2}, lookalikemarried},
    {Chronicle::LookalikeTurnedDown, {1, 2}, lookaliketurneddown},
}};

person* named(SectState& sect, const Answer& answer, std::size_t at) {
  if (at >= answer.size()) return nullptr;
  auto it = sect.persons.find(answer[at]);
  return it == sect.persons.end() ? nullptr : it->second.get();
}

std::string describe(const Answer& answer) {
  std::string text;
  for (int n : answer) text += (text.empty() ? "" : " ") + std::to_string(n);
  return text;
}

void apply(SectState& sect, const Answer& answer) {
  if (answer.empty()) {
    sc::debug_log("doevent: an empty answer");
    return;
  }
  for (const Outcome& outcome : kOutcomes) {
    if (to_int(outcome.code) != answer[0]) continue;
    person* a = named(sect, answer, outcome.persons[0]);
    person* b = named(sect, answer, outcome.persons[1]);
    if (!a || !b) {
      sc::debug_log("doevent: the answer names nobody there: " + describe(answer));
      return;
    }
    outcome.apply(sect, answer, *a, *b);
    return;
  }
  sc::debug_log("doevent: no outcome for the answer " + describe(answer));
}

}  // namespace

void doevent(SectState& sect, const std::vector<int>& answer) {
  apply(sect, answer);
  econ::dayevent(sect);
}

}  // namespace chronicle
