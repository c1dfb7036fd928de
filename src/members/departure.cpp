// How a member's time in the sect ends and how one who left comes back: death and the
// passing on of artifacts, inheritance and post; leaving and expulsion; the reactions of
// partner, family, master, apprentices and admirers; the return years later.
#include <algorithm>
#include <string>
#include <vector>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/daily_life.h"
#include "platform/random.h"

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
  reactions(person& p, void (person::*react)(int, int), std::vector<int> handled)
      : p_(p), react_(react), handled_(std::move(handled)) {}

  void operator()(int who, int rela) {
    if (who == -1 || holds(handled_, who)) return;
    (p_.*react_)(who, rela);
    handled_.push_back(who);
  }
  // The master, with chance 1/(i + 1) for the i-th apprentice, always for one not listed.
  void master() {
    if (p_.master == -1 || holds(handled_, p_.master)) return;
    const std::vector<int>& list = at(p_.master).apprentices;
    auto it = std::find(list.begin(), list.end(), p_.id);
    float u = sc::random_source().value();
    if (it != list.end() && u >= 1.0f / static_cast<float>(it - list.begin() + 1)) return;
    (*this)(p_.master, 4);
  }
  void presentchildren() {
    for (int c : p_.children)
      if (dns::root0->checklive(c)) (*this)(c, at(c).father == p_.id ? 1 : 2);
  }
  void presentapprentices() {
    for (int a : p_.apprentices)
      if (dns::root0->checklive(a)) (*this)(a, 0);
  }

 private:
  person& p_;
  void (person::*react_)(int, int);
  std::vector<int> handled_;
};

// The order of the reactions to a departure, by leaving or by expulsion alike.
void departurereactions(reactions& react, person& p) {
  react(p.partner, 3);
  react.master();
  react(p.father, 5);
  react(p.mother, 5);
  react.presentchildren();
  react.presentapprentices();
  for (int a : p.refriends)
    if (dns::root0->checklive(a)) react(a, -1);
}

// Gives up a post of a work place (the leader and the fight team keep their codes) and the
// writer's place.
void releasepost(person& p) {
  Root& root = *dns::root0;
  if (p.job() > 1) {
    root.addhistory({74, p.job()});
    root.setjob(p.job(), -1);
    p.set_job(0);
  }
  if (root.ints["writer"] == p.id) root.ints["writer"] = -1;
}

// Sadness at a departure: `loss` mood and records of `code`.
void sadness(person& leaver, int p9, int rela, int loss, int code) {
  person& r = at(p9);
  if (!r.live() || r.leave() || r.guest() || r.ispet) return;
  r.set_feel(r.feel() - loss);
  r.addhistory({code, rela, leaver.id});
  dns::root0->addhistory({code, leaver.id, rela, p9});
}

bool hasfreeplace(person& p) {
  return p.apprenticescount() < dns::apprentice[life::realmrow(p.level_l())];
}

void cometohome(person& p) {
  p.set_leave(false);
  p.set_live(true);
}

// A woman away with a companion gives birth; the player decides on mother and child.
void givebirth(person& mother) {
  Root& root = *dns::root0;
  person& father = at(mother.partner0());
  int type = life::roll(0.5f) ? life::kFemale : life::kMale;
  person& child = root.creatperson(type, 1);
  child.face = root.beanface(type, mother.face, father.face);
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
  child.setmother(mother.id);
  child.namel = mother.namel;
  child.set_live(false);
  child.onevent = true;
  mother.onevent = true;
  root.addevent({"event71", std::to_string(mother.id), std::to_string(child.id)});
}

// Brought back by the first suitable active member who agrees.
void broughtback(person& p) {
  Root& root = *dns::root0;
  for (auto [pid, other] : root.persons0) {
    if (!root.checklive(pid) || other->level_l() < p.level_l() || holds(p.enemy, pid)) continue;
    int w = dns::rejobt(other->job());
    if (w != -1 && w != 0 && w != 2) continue;
    if (!life::roll(0.3f)) continue;
    cometohome(p);
    p.itemtohome();
    p.set_feel(p.feel() + 10);
    p.addhistory({70, pid, p.id});
    root.addhistory({70, pid, p.id});
    return;
  }
}

// Comes back together with an active member; the companion left behind, if still a member,
// turns to the evil path.
void backwithcompanion(person& p) {
  Root& root = *dns::root0;
  int found = -1;
  for (auto [pid, other] : root.persons0) {
    if (root.checklive(pid) && life::roll(0.1f)) {
      found = pid;
      break;
    }
  }
  if (found == -1 || found == p.partner0()) return;
  cometohome(p);
  p.itemtohome();
  int companion = p.partner0();
  int code = 85;
  if (root.checklive(companion)) {
    person& c = at(companion);
    c.addtag(15);
    c.set_guest(true);
    c.set_fami(kEvilPath);
    c.set_leave(true);
    c.leavec0();
    c.setfriends0(p.id);
    root.guestevent(c);
    c.addhistory({86, found, p.id, companion});
    code = 86;
  }
  p.addhistory({code, found, p.id, companion});
  root.addhistory({code, found, p.id, companion});
}

}  // namespace

// ---- death -------------------------------------------------------------------------------

void person::dead(int num) {
  Root& root = *dns::root0;
  set_live(false);
  if (guest()) return;
  deadfly();
  root.playse("dead");

  reactions react(*this, &person::reladead, {num});
  react(partner, 3);
  for (int a : refriends) {
    const person& admirer = at(a);
    if (admirer.live() && !admirer.guest() && !admirer.leave()) react(a, -1);
  }
  react.master();
  react(father, 5);
  react(mother, 5);
  react.presentapprentices();
  react.presentchildren();
}

void person::reladead(int p9, int rela) {
  person& r = at(p9);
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
  r.addhistory({code, rela, id});
  dns::root0->addhistory({code, p9, rela, id});
}

void person::deadfly() {
  Root& root = *dns::root0;
  set_live(false);
  if (guest()) return;

  int heir = -1;
  for (int a : apprentices) {
    if (root.checklive(a)) {
      heir = a;
      break;
    }
  }
  // The worn artifacts stay with the dead (the player may take them back); the rest pass on.
  for (int type = 0; type < kSlots; ++type) {
    for (auto& [eid, e] : root.equips[type]) {
      if (e->owner() != id) continue;
      if (equip[type] == eid)
        root.flashequipbt(type, eid);
      else
        e->set_owner(heir == -1 ? kStorehouse : heir);
    }
  }
  if (heir == -1)
    life::records(*this, 20);
  else
    life::records(*this, 19, {heir});

  if (legacy() != -1) {
    auto held = root.legacys.find(legacy());
    int receiver = -1;
    for (int a : apprentices) {
      if (held == root.legacys.end()) break;
      person& ap = at(a);
      if (ap.legacy() == -1 && root.checklive(a) && ap.ccond(held->second->cond)) {
        receiver = a;
        break;
      }
    }
    if (receiver == -1) {
      life::records(*this, 18, {legacy()});
    } else {
      person& ap = at(receiver);
      ap.set_legacy(legacy());
      addhistory({17, receiver, legacy()});
      ap.addhistory({7, id, legacy()});
      root.addhistory({17, id, receiver, legacy()});
    }
  }
  releasepost(*this);
}

// ---- leaving and expulsion ---------------------------------------------------------------

void person::leavec0() {
  Root& root = *dns::root0;
  for (int slot = 0; slot < kSlots; ++slot)
    if (::equip* e = life::worn(*this, slot)) e->set_owner(kGoneWithOwner);
  for (int type = 0; type < kSlots; ++type)
    for (auto& [eid, e] : root.equips[type])
      if (e->owner() == id) e->set_owner(kStorehouse);
  releasepost(*this);
}

void person::leavec(int num) {
  leavec0();
  reactions react(*this, &person::relaleave, {num});
  departurereactions(react, *this);
}

void person::relaleave(int p9, int rela) {
  sadness(*this, p9, rela, 10, 68);
}

void person::exile() {
  leavec0();
  reactions react(*this, &person::relaleave0, {});
  departurereactions(react, *this);
}

void person::relaleave0(int p9, int rela) {
  sadness(*this, p9, rela, 5, 125);
}

void Root::exile(int num) {
  auto it = persons.find(num);
  if (it == persons.end()) return;
  person& p = *it->second;
  p.set_guest(true);
  p.set_leave(true);
  p.exile();
  int code = 105;
  if (sc::random_source().value() >= 0.5f || p.hastag(10)) {
    p.setenemy(ints["job1"]);
    code = 106;
  }
  addhistory({code, num});
  p.addhistory({code});
  if (sc::random_source().value() < 0.2f) {
    p.set_fami(life::rangeint(4.0f, 6.99f));
  } else {
    p.set_fami(kEvilPath);
    p.addtag(15);
  }
  guestevent(p);
  showinfo0();
}

void Root::showinfo0() {
  // The person panel shows its numbers once it exists; with no panel open there is nothing
  // to refresh.
}

// ---- return ------------------------------------------------------------------------------

void Root::leaveevent(int type, person& p0) {
  int code = 0;
  if (type == 1) {
    if (life::roll(0.9f)) code = 85;
  } else if (type == 0) {
    float v = sc::random_source().value();
    if (v < 0.5f && p0.sex() == life::kFemale && hasfreeplace(p0))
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

void person::leaveevent() {
  Root& root = *dns::root0;
  if (eventtime() < 1 || eventnum < 1) return;
  set_eventtime(eventtime() - 1);
  if (eventtime() > 0) return;
  // A master with every apprentice place taken has no room for the one coming back.
  if (master != -1 && !hasfreeplace(at(master))) return;

  switch (eventnum) {
    case 69:
      cometohome(*this);
      set_feel(feel() - 50);
      itemtohome();
      life::records(*this, 69);
      break;
    case 70:
      broughtback(*this);
      break;
    case 71:
      if (hasfreeplace(*this) && sex() == life::kFemale && partner0() != -1 &&
          root.persons.contains(partner0()))
        givebirth(*this);
      break;
    case 85:
      backwithcompanion(*this);
      break;
    default:
      break;
  }
}

void person::itemtohome() {
  Root& root = *dns::root0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (equip[slot] != -1 && root.equips[slot].contains(equip[slot]))
      root.equips[slot].at(equip[slot])->set_owner(id);
    else
      setequip(slot, -1);
  }
  addequipeff();
  addbookeff();
  addlegacyeff();
}
