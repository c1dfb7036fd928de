// How a member's time in the sect ends and how one who left comes back: death and the
// passing on of artifacts, inheritance and post; leaving and expulsion; the reactions of
// partner, family, master, apprentices and admirers; the return years later.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/staffing.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/lives.h"
#include "members/relations.h"
#include "platform/random.h"
#include "portraits/face.h"

namespace {

using life::at;
using life::holds;

// Owner codes that are not person ids: an artifact owned by -1 lies in the storehouse, one owned
// by -2 went out with the person wearing it.
constexpr int kStorehouse = -1;
constexpr int kGoneWithOwner = -2;

// The reactions to one death or departure: each relative reacts once, in the order asked,
// and whoever is already on the list (the killer, the one who led the member away) never.
class reactions {
 public:
  // The handled list starts with ids that must not react at all. It is taken by value because
  // operator() adds to it while the reactions run.
  reactions(SectState& sect, person& p, void (person::*react)(SectState&, int, int),
            std::vector<int> handled)
      : sect_(sect), p_(p), react_(react), handled_(std::move(handled)) {}

  // The relation says what the lost person was to the one reacting: 0 master, 1 father, 2 mother,
  // 3 partner, 4 apprentice, 5 child, -1 the one admired. The first relation asked wins, so a
  // partner who is also an apprentice reacts as partner only.
  void operator()(int who, int rela) {
    if (who == -1 || holds(handled_, who)) return;
    (p_.*react_)(sect_, who, rela);
    // Listed even when the reaction returned early, for example because that relative is dead, so
    // a later relation does not ask again.
    handled_.push_back(who);
  }
  // The master, with chance 1/(i + 1) for the i-th apprentice, always for one not listed.
  void master() {
    if (p_.master == -1 || holds(handled_, p_.master)) return;
    const std::vector<int>& list = at(sect_, p_.master).apprentices;
    auto it = std::find(list.begin(), list.end(), p_.id);
    // Drawn before the list is searched, so one value is used up even for an apprentice not
    // listed. The third apprentice (index 2) passes below 1/3: 0.3 reacts, 0.4 does not.
    float u = sc::random_source().value();
    if (it != list.end() && u >= 1.0f / static_cast<float>(it - list.begin() + 1)) return;
    (*this)(p_.master, 4);
  }
  void presentchildren() {
    for (int c : p_.children)
      if (members::checklive(sect_, c)) (*this)(c, at(sect_, c).father == p_.id ? 1 : 2);
  }
  void presentapprentices() {
    for (int a : p_.apprentices)
      if (members::checklive(sect_, a)) (*this)(a, 0);
  }

 private:
  // Both are references, so the object must not outlive the call that builds it.
  SectState& sect_;
  person& p_;
  void (person::*react_)(SectState&, int, int);
  std::vector<int> handled_;
};

// The order of the reactions to a departure, by leaving or by expulsion alike.
void departurereactions(SectState& sect, reactions& react, person& p) {
  // The order decides which relation counts for someone related in two ways. Partner, master and
  // parents are not tested for presence here; sadness drops those who are dead, away, guests or
  // pets.
  react(p.partner, 3);
  react.master();
  react(p.father, 5);
  react(p.mother, 5);
  react.presentchildren();
  react.presentapprentices();
  for (int a : p.refriends)
    if (members::checklive(sect, a)) react(a, -1);
}

// Gives up a post of a work place (the leader and the fight team keep their codes) and the
// writer's place.
void releasepost(SectState& sect, person& p) {
  // The post is read for the record and for setjob before set_job overwrites it; clearing it first
  // would lose which post fell vacant.
  if (is_work_post(p.job())) {
    chronicle::addhistory(sect, Chronicle::PostVacant, {to_int(p.job())});
    econ::setjob(sect, p.job(), -1);
    p.set_job(Post::None);
  }
  if (sect.ints["writer"] == p.id) sect.ints["writer"] = -1;
}

// Sadness at a departure: `loss` mood and records of `code`.
void sadness(SectState& sect, person& leaver, int p9, int rela, int loss, Chronicle code) {
  person& r = at(sect, p9);
  if (!r.live() || r.leave() || r.guest() || r.ispet) return;
  r.set_feel(r.feel() - loss);
  r.addhistory(sect, code, {rela, leaver.id});
  chronicle::addhistory(sect, code, {leaver.id, rela, p9});
}

// True while the apprentices counted are strictly fewer than the number allowed for the person's
// realm.
bool hasfreeplace(SectState& sect, person& p) {
  return p.apprenticescount(sect) < dns::apprentice[life::realmrow(p.level_l())];
}

// Changes the two flags only. Worn artifacts and their bonuses come back through itemtohome, which
// each road home calls as well.
void cometohome(person& p) {
  p.set_leave(false);
  p.set_live(true);
}

// A woman away with a companion gives birth; the player decides on mother and child.
void givebirth(SectState& sect, person& mother) {
  // partner0 must name an existing person; person::leaveevent tests this before calling. It is
  // read here because it is cleared further down.
  person& father = at(sect, mother.partner0());
  Sex sex = life::drawsex();
  person& child = members::creatperson(sect, sex, 1);
  child.face = beanface(sex, mother.face, father.face);
  for (const person* parent : {&mother, &father}) {
    for (auto [trait, ear] : life::kBloodEars) {
      // Each parent carrying a trait gives it with chance one half, unless the child already has
      // it. With two such parents that makes 1/2 + 1/2 * 1/2 = 3/4. A second kind of blood
      // overwrites the ear of the first.
      if (!parent->hastag(trait) || child.hastag(trait) || !life::roll(0.5f)) continue;
      child.face.set("ear", ear);
      child.addtag(trait);
    }
  }
  mother.set_partner0(-1);
  child.set_fami(Origin::Sect);
  child.set_age(0);
  child.set_level_l(0);
  child.set_level_s(0);
  child.set_guest(true);
  if (life::roll(0.2f)) child.addtag(Trait::DaoBody);
  child.setmother(sect, mother.id);
  child.namel = mother.namel;
  // Until the decision the child is a guest that is not live, and onevent holds mother and child;
  // memberday skips anyone with that flag.
  child.set_live(false);
  child.onevent = true;
  mother.onevent = true;
  members::addevent(sect, Chronicle::BirthAwayAccepted, {mother.id, child.id});
}

// Brought back by the first suitable active member who agrees.
void broughtback(SectState& sect, person& p) {
  // Candidates are asked in map order and each agrees with chance 0.3, so three suitable ones
  // bring the person back with chance 1 - 0.7^3, about 0.66. If all decline, the person stays away
  // and the wait is already used up.
  for (auto [pid, other] : sect.persons0) {
    if (!members::checklive(*other) || other->level_l() < p.level_l() || holds(p.enemy, pid))
      continue;
    // Only members whose workplace is of kind -1, 0 or 2 are considered.
    int w = life::workplace(*other);
    if (w != -1 && w != 0 && w != 2) continue;
    if (!life::roll(0.3f)) continue;
    cometohome(p);
    p.itemtohome(sect);
    p.set_feel(p.feel() + 10);
    life::tellall(sect, Chronicle::BroughtBack, {pid, p.id}, {&p});
    return;
  }
}

// Comes back together with an active member; the companion left behind, if still a member,
// turns to the evil path.
void backwithcompanion(SectState& sect, person& p) {
  int found = -1;
  for (auto [pid, other] : sect.persons0) {
    if (members::checklive(*other) && life::roll(0.1f)) {
      found = pid;
      break;
    }
  }
  // The search stops at the first member who passes the roll. If that is the companion, nobody
  // else is tried and the person stays away.
  if (found == -1 || found == p.partner0()) return;
  cometohome(p);
  p.itemtohome(sect);
  int companion = p.partner0();
  Chronicle code = Chronicle::LuredReturned;
  if (members::checklive(sect, companion)) {
    // The companion goes through leavec0 like any leaver, so worn artifacts go along and unworn
    // ones return to the storehouse, but no relatives react.
    person& c = at(sect, companion);
    c.addtag(Trait::Fallen);
    c.set_guest(true);
    c.set_fami(Origin::EvilPath);
    c.set_leave(true);
    c.leavec0(sect);
    c.setfriends0(sect, p.id);
    members::guestevent(c);
    // The companion gets a record of their own here; the tellall below writes to the returning
    // person and, once, to the sect.
    c.addhistory(sect, Chronicle::LuredReturnedLurerFell, {found, p.id, companion});
    code = Chronicle::LuredReturnedLurerFell;
  }
  life::tellall(sect, code, {found, p.id, companion}, {&p});
}

}  // namespace

// ---- death -------------------------------------------------------------------------------

void person::dead(SectState& sect, int num) {
  // A dead guest stops here: no artifacts pass on and nobody reacts. num is the killer's id, or -1
  // when there is none, as in death from age.
  set_live(false);
  if (guest()) return;
  deadfly(sect);
  sect.marks.sounds.push_back("dead");

  // The estate is settled before anyone reacts. Here apprentices come before children, the reverse
  // of a departure, so a child who is also an apprentice grieves as an apprentice.
  reactions react(sect, *this, &person::reladead, {num});
  react(partner, 3);
  for (int a : refriends) {
    const person& admirer = at(sect, a);
    if (admirer.live() && !admirer.guest() && !admirer.leave()) react(a, -1);
  }
  react.master();
  react(father, 5);
  react(mother, 5);
  react.presentapprentices();
  react.presentchildren();
}

// Below 0.4 the relative loses 10 mood, below 0.7 one stage, otherwise gains 30 mood. At stage 0
// there is none to lose, so a draw of 0.55 spurs on instead. A lucky relative skips the draw and
// is spurred on.
void person::reladead(SectState& sect, int p9, int rela) {
  person& r = at(sect, p9);
  if (!r.live() || r.leave() || r.guest()) return;
  float a = r.hastag(Trait::Lucky) ? 0.9f : sc::random_source().value();
  Chronicle code = Chronicle::GriefSpurredOn;
  if (a < 0.4f) {
    r.set_feel(r.feel() - 10);
    code = Chronicle::Grieved;
  } else if (a < 0.7f && r.level_s() > 0) {
    r.set_level_s(r.level_s() - 1);
    code = Chronicle::GriefLostStage;
  } else {
    r.set_feel(r.feel() + 30);
  }
  r.addhistory(sect, code, {rela, id});
  chronicle::addhistory(sect, code, {p9, rela, id});
}

// Clears live and tests for guests itself, so it does not depend on dead having done so.
void person::deadfly(SectState& sect) {
  set_live(false);
  if (guest()) return;

  // The heir is the first apprentice in list order who passes checklive; without one the unworn
  // artifacts go to the storehouse.
  int heir = -1;
  for (int a : apprentices) {
    if (members::checklive(sect, a)) {
      heir = a;
      break;
    }
  }
  // The worn artifacts stay with the dead (the player may take them back); the rest pass on.
  for (int type = 0; type < kSlotCount; ++type) {
    for (auto& [eid, e] : sect.equips[type]) {
      if (e->owner() != id) continue;
      if (equip[type] == eid)
        sect.marks.equips.emplace_back(type, eid);
      else
        e->set_owner(sect, heir == -1 ? kStorehouse : heir);
    }
  }
  if (heir == -1)
    life::records(sect, *this, Chronicle::ArtifactsToStorehouse);
  else
    life::records(sect, *this, Chronicle::ArtifactsToHeir, {heir});

  if (legacy() != -1) {
    // An inheritance id that names nothing leaves no receiver and is recorded as unclaimed. The
    // receiver need not be the artifacts' heir: it must hold no inheritance yet and meet this
    // one's condition.
    auto held = sect.legacys.find(legacy());
    int receiver = -1;
    for (int a : apprentices) {
      if (held == sect.legacys.end()) break;
      person& ap = at(sect, a);
      if (ap.legacy() == -1 && members::checklive(sect, a) && ap.ccond(sect, held->second->cond)) {
        receiver = a;
        break;
      }
    }
    if (receiver == -1) {
      life::records(sect, *this, Chronicle::InheritanceUnclaimed, {legacy()});
    } else {
      person& ap = at(sect, receiver);
      ap.set_legacy(sect, legacy());
      life::records(sect, *this, Chronicle::InheritancePassed, {receiver, legacy()});
      ap.addhistory(sect, Chronicle::InheritanceFromMaster, {id, legacy()});
    }
  }
  releasepost(sect, *this);
}

// ---- leaving and expulsion ---------------------------------------------------------------

void person::leavec0(SectState& sect) {
  // Worn artifacts must be marked first. The second pass sends everything still owned by this
  // person to the storehouse, so in the other order the worn ones would go there too. The slots
  // keep their ids, which itemtohome uses on return.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (::equip* e = life::worn(sect, *this, slot)) e->set_owner(sect, kGoneWithOwner);
  for (int type = 0; type < kSlotCount; ++type)
    for (auto& [eid, e] : sect.equips[type])
      if (e->owner() == id) e->set_owner(sect, kStorehouse);
  releasepost(sect, *this);
}

// num is the one who led the member away and is left out of the reactions.
void person::leavec(SectState& sect, int num) {
  leavec0(sect);
  reactions react(sect, *this, &person::relaleave, {num});
  departurereactions(sect, react, *this);
}

void person::relaleave(SectState& sect, int p9, int rela) {
  sadness(sect, *this, p9, rela, 10, Chronicle::SadAtDeparture);
}

// Expulsion follows the same course as leaving, but nobody is exempt and each reaction costs 5
// mood instead of 10.
void person::exile(SectState& sect) {
  leavec0(sect);
  reactions react(sect, *this, &person::relaleave0, {});
  departurereactions(sect, react, *this);
}

void person::relaleave0(SectState& sect, int p9, int rela) {
  sadness(sect, *this, p9, rela, 5, Chronicle::SadAtExpulsion);
}

void members::exile(SectState& sect, int num) {
  auto it = sect.persons.find(num);
  if (it == sect.persons.end()) return;
  person& p = *it->second;
  p.set_guest(true);
  p.set_leave(true);
  p.exile(sect);
  Chronicle code = Chronicle::Expelled;
  // Half of those expelled become enemies of the person whose id is in job1; the hot-tempered do
  // so whatever the draw.
  if (sc::random_source().value() >= 0.5f || p.hastag(Trait::HotTempered)) {
    p.setenemy(sect, sect.ints["job1"]);
    code = Chronicle::ExpelledAsEnemy;
  }
  life::records(sect, p, code);
  if (sc::random_source().value() < 0.2f) {
    p.set_fami(life::drawfaction(Origin::TalismanMaker));
  } else {
    p.set_fami(Origin::EvilPath);
    p.addtag(Trait::Fallen);
  }
  guestevent(p);
  sect.marks.info = true;
}

// ---- return ------------------------------------------------------------------------------

void members::leaveevent(SectState& sect, int type, person& p0) {
  std::optional<Chronicle> code;  // none: never comes back
  if (type == 1) {
    if (life::roll(0.9f)) code = Chronicle::LuredReturned;
  } else if (type == 0) {
    // A woman with a free apprentice place gets birth 0.5, own return 0.1, brought back 0.3,
    // nothing 0.1. For anyone else the first branch fails and its share falls to the next, giving
    // 0.6, 0.3 and 0.1.
    float v = sc::random_source().value();
    if (v < 0.5f && p0.sex() == Sex::Female && hasfreeplace(sect, p0))
      code = Chronicle::BirthAwayAccepted;
    else if (v < 0.6f)
      code = Chronicle::CameBack;
    else if (v < 0.9f)
      code = Chronicle::BroughtBack;
  }
  if (!code) {
    // A wait of 0 makes person::leaveevent return at once.
    p0.set_eventtime(0);
    return;
  }
  p0.set_eventtime(sc::random_source().range(kWaitTicksMin, kWaitTicksEnd));
  p0.eventnum = to_int(*code);
}

// Counts the wait down by one per call and acts on the call that reaches 0: a wait of 3 fires on
// the third. Whatever follows, the wait is then spent, so a return that fails is not tried again
// by itself.
void person::leaveevent(SectState& sect) {
  if (eventtime() < 1 || eventnum < 1) return;
  set_eventtime(eventtime() - 1);
  if (eventtime() > 0) return;
  // A master with every apprentice place taken has no room for the one coming back.
  if (master != -1 && !hasfreeplace(sect, at(sect, master))) return;

  switch (from_int<Chronicle>(eventnum)) {
    case Chronicle::CameBack:
      cometohome(*this);
      set_feel(feel() - 50);
      itemtohome(sect);
      life::records(sect, *this, Chronicle::CameBack);
      break;
    case Chronicle::BroughtBack:
      broughtback(sect, *this);
      break;
    case Chronicle::BirthAwayAccepted:
      // Asked again because the place may have filled and the companion may be gone since the
      // event was chosen; givebirth relies on partner0 naming a person.
      if (hasfreeplace(sect, *this) && sex() == Sex::Female && partner0() != -1 &&
          sect.persons.contains(partner0()))
        givebirth(sect, *this);
      break;
    case Chronicle::LuredReturned:
      backwithcompanion(sect, *this);
      break;
    default:
      break;
  }
}

// Takes back the artifacts whose ids the slots kept through the absence. An id that no longer
// exists empties its slot, so the bonuses added afterwards count only what is really worn.
void person::itemtohome(SectState& sect) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (equip[slot] != -1 && sect.equips[slot].contains(equip[slot]))
      sect.equips[slot].at(equip[slot])->set_owner(sect, id);
    else
      setequip(sect, slot, -1);
  }
  addequipeff(sect);
  addbookeff(sect);
  addlegacyeff(sect);
}
