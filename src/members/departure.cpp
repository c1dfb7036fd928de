// How a member's time in the sect ends and how one who left comes back: death and the
// passing on of artifacts, inheritance and post; leaving and expulsion; the reactions of
// partner, family, master, apprentices and admirers; the return years later.
#include <algorithm>
#include <string>
#include <vector>

#include "chronicle/records.h"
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

constexpr int kSlots = 5;
constexpr int kEvilPath = 7;
constexpr int kStorehouse = -1;
constexpr int kGoneWithOwner = -2;

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The reactions to one death or departure: each relative reacts once, in the order asked,
// and whoever is already on the list (the killer, the one who led the member away) never.
class reactions {
 public:
  reactions(SectState& sect, person& p, void (person::*react)(SectState&, int, int),
            std::vector<int> handled)
      : sect_(sect), p_(p), react_(react), handled_(std::move(handled)) {}

  void operator()(int who, int rela) {
    if (who == -1 || holds(handled_, who)) return;
    (p_.*react_)(sect_, who, rela);
    handled_.push_back(who);
  }
  // The master, with chance 1/(i + 1) for the i-th apprentice, always for one not listed.
  void master() {
    if (p_.master == -1 || holds(handled_, p_.master)) return;
    const std::vector<int>& list = at(sect_, p_.master).apprentices;
    auto it = std::find(list.begin(), list.end(), p_.id);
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
  SectState& sect_;
  person& p_;
  void (person::*react_)(SectState&, int, int);
  std::vector<int> handled_;
};

// The order of the reactions to a departure, by leaving or by expulsion alike.
void departurereactions(SectState& sect, reactions& react, person& p) {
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
  if (p.job() > 1) {
    chronicle::addhistory(sect, {74, p.job()});
    econ::setjob(sect, p.job(), -1);
    p.set_job(0);
  }
  if (sect.ints["writer"] == p.id) sect.ints["writer"] = -1;
}

// Sadness at a departure: `loss` mood and records of `code`.
void sadness(SectState& sect, person& leaver, int p9, int rela, int loss, int code) {
  person& r = at(sect, p9);
  if (!r.live() || r.leave() || r.guest() || r.ispet) return;
  r.set_feel(r.feel() - loss);
  r.addhistory(sect, {code, rela, leaver.id});
  chronicle::addhistory(sect, {code, leaver.id, rela, p9});
}

bool hasfreeplace(SectState& sect, person& p) {
  return p.apprenticescount(sect) < dns::apprentice[life::realmrow(p.level_l())];
}

void cometohome(person& p) {
  p.set_leave(false);
  p.set_live(true);
}

// A woman away with a companion gives birth; the player decides on mother and child.
void givebirth(SectState& sect, person& mother) {
  person& father = at(sect, mother.partner0());
  int type = life::roll(0.5f) ? life::kFemale : life::kMale;
  person& child = members::creatperson(sect, type, 1);
  child.face = beanface(type, mother.face, father.face);
  for (const person* parent : {&mother, &father}) {
    for (int trait : {22, 23}) {
      if (!parent->hastag(trait) || child.hastag(trait) || !life::roll(0.5f)) continue;
      child.face.set("ear", trait == 22 ? 2 : 3);
      child.addtag(trait);
    }
  }
  mother.set_partner0(-1);
  child.set_fami(-1);
  child.set_age(0);
  child.set_level_l(0);
  child.set_level_s(0);
  child.set_guest(true);
  if (life::roll(0.2f)) child.addtag(16);
  child.setmother(sect, mother.id);
  child.namel = mother.namel;
  child.set_live(false);
  child.onevent = true;
  mother.onevent = true;
  members::addevent(sect, {"event71", std::to_string(mother.id), std::to_string(child.id)});
}

// Brought back by the first suitable active member who agrees.
void broughtback(SectState& sect, person& p) {
  for (auto [pid, other] : sect.persons0) {
    if (!members::checklive(sect, pid) || other->level_l() < p.level_l() || holds(p.enemy, pid))
      continue;
    int w = dns::rejobt(other->job());
    if (w != -1 && w != 0 && w != 2) continue;
    if (!life::roll(0.3f)) continue;
    cometohome(p);
    p.itemtohome(sect);
    p.set_feel(p.feel() + 10);
    p.addhistory(sect, {70, pid, p.id});
    chronicle::addhistory(sect, {70, pid, p.id});
    return;
  }
}

// Comes back together with an active member; the companion left behind, if still a member,
// turns to the evil path.
void backwithcompanion(SectState& sect, person& p) {
  int found = -1;
  for (auto [pid, other] : sect.persons0) {
    if (members::checklive(sect, pid) && life::roll(0.1f)) {
      found = pid;
      break;
    }
  }
  if (found == -1 || found == p.partner0()) return;
  cometohome(p);
  p.itemtohome(sect);
  int companion = p.partner0();
  int code = 85;
  if (members::checklive(sect, companion)) {
    person& c = at(sect, companion);
    c.addtag(15);
    c.set_guest(true);
    c.set_fami(kEvilPath);
    c.set_leave(true);
    c.leavec0(sect);
    c.setfriends0(sect, p.id);
    members::guestevent(c);
    c.addhistory(sect, {86, found, p.id, companion});
    code = 86;
  }
  p.addhistory(sect, {code, found, p.id, companion});
  chronicle::addhistory(sect, {code, found, p.id, companion});
}

}  // namespace

// ---- death -------------------------------------------------------------------------------

void person::dead(SectState& sect, int num) {
  set_live(false);
  if (guest()) return;
  deadfly(sect);
  sect.marks.sounds.push_back("dead");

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

void person::reladead(SectState& sect, int p9, int rela) {
  person& r = at(sect, p9);
  if (!r.live() || r.leave() || r.guest()) return;
  float a = r.hastag(4) ? 0.9f : sc::random_source().value();
  int code = 49;
  if (a < 0.4f) {
    r.set_feel(r.feel() - 10);
    code = 48;
  } else if (a < 0.7f && r.level_s() > 0) {
    r.set_level_s(r.level_s() - 1);
    code = 47;
  } else {
    r.set_feel(r.feel() + 30);
  }
  r.addhistory(sect, {code, rela, id});
  chronicle::addhistory(sect, {code, p9, rela, id});
}

void person::deadfly(SectState& sect) {
  set_live(false);
  if (guest()) return;

  int heir = -1;
  for (int a : apprentices) {
    if (members::checklive(sect, a)) {
      heir = a;
      break;
    }
  }
  // The worn artifacts stay with the dead (the player may take them back); the rest pass on.
  for (int type = 0; type < kSlots; ++type) {
    for (auto& [eid, e] : sect.equips[type]) {
      if (e->owner() != id) continue;
      if (equip[type] == eid)
        sect.marks.equips.emplace_back(type, eid);
      else
        e->set_owner(sect, heir == -1 ? kStorehouse : heir);
    }
  }
  if (heir == -1)
    life::records(sect, *this, 20);
  else
    life::records(sect, *this, 19, {heir});

  if (legacy() != -1) {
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
      life::records(sect, *this, 18, {legacy()});
    } else {
      person& ap = at(sect, receiver);
      ap.set_legacy(sect, legacy());
      addhistory(sect, {17, receiver, legacy()});
      ap.addhistory(sect, {7, id, legacy()});
      chronicle::addhistory(sect, {17, id, receiver, legacy()});
    }
  }
  releasepost(sect, *this);
}

// ---- leaving and expulsion ---------------------------------------------------------------

void person::leavec0(SectState& sect) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (::equip* e = life::worn(sect, *this, slot)) e->set_owner(sect, kGoneWithOwner);
  for (int type = 0; type < kSlots; ++type)
    for (auto& [eid, e] : sect.equips[type])
      if (e->owner() == id) e->set_owner(sect, kStorehouse);
  releasepost(sect, *this);
}

void person::leavec(SectState& sect, int num) {
  leavec0(sect);
  reactions react(sect, *this, &person::relaleave, {num});
  departurereactions(sect, react, *this);
}

void person::relaleave(SectState& sect, int p9, int rela) {
  sadness(sect, *this, p9, rela, 10, 68);
}

void person::exile(SectState& sect) {
  leavec0(sect);
  reactions react(sect, *this, &person::relaleave0, {});
  departurereactions(sect, react, *this);
}

void person::relaleave0(SectState& sect, int p9, int rela) {
  sadness(sect, *this, p9, rela, 5, 125);
}

void members::exile(SectState& sect, int num) {
  auto it = sect.persons.find(num);
  if (it == sect.persons.end()) return;
  person& p = *it->second;
  p.set_guest(true);
  p.set_leave(true);
  p.exile(sect);
  int code = 105;
  if (sc::random_source().value() >= 0.5f || p.hastag(10)) {
    p.setenemy(sect, sect.ints["job1"]);
    code = 106;
  }
  chronicle::addhistory(sect, {code, num});
  p.addhistory(sect, {code});
  if (sc::random_source().value() < 0.2f) {
    p.set_fami(life::rangeint(4.0f, 6.99f));
  } else {
    p.set_fami(kEvilPath);
    p.addtag(15);
  }
  guestevent(p);
  sect.marks.info = true;
}

// ---- return ------------------------------------------------------------------------------

void members::leaveevent(SectState& sect, int type, person& p0) {
  int code = 0;
  if (type == 1) {
    if (life::roll(0.9f)) code = 85;
  } else if (type == 0) {
    float v = sc::random_source().value();
    if (v < 0.5f && p0.sex() == life::kFemale && hasfreeplace(sect, p0))
      code = 71;
    else if (v < 0.6f)
      code = 69;
    else if (v < 0.9f)
      code = 70;
  }
  if (code == 0) {
    p0.set_eventtime(0);
    return;
  }
  p0.set_eventtime(sc::random_source().range(360, 7200));
  p0.eventnum = code;
}

void person::leaveevent(SectState& sect) {
  if (eventtime() < 1 || eventnum < 1) return;
  set_eventtime(eventtime() - 1);
  if (eventtime() > 0) return;
  // A master with every apprentice place taken has no room for the one coming back.
  if (master != -1 && !hasfreeplace(sect, at(sect, master))) return;

  switch (eventnum) {
    case 69:
      cometohome(*this);
      set_feel(feel() - 50);
      itemtohome(sect);
      life::records(sect, *this, 69);
      break;
    case 70:
      broughtback(sect, *this);
      break;
    case 71:
      if (hasfreeplace(sect, *this) && sex() == life::kFemale && partner0() != -1 &&
          sect.persons.contains(partner0()))
        givebirth(sect, *this);
      break;
    case 85:
      backwithcompanion(sect, *this);
      break;
    default:
      break;
  }
}

void person::itemtohome(SectState& sect) {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (equip[slot] != -1 && sect.equips[slot].contains(equip[slot]))
      sect.equips[slot].at(equip[slot])->set_owner(sect, id);
    else
      setequip(sect, slot, -1);
  }
  addequipeff(sect);
  addbookeff(sect);
  addlegacyeff(sect);
}
