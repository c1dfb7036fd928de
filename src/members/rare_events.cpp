// A member's own rare events: feuds, a changed spiritual root, joy and insight, finds,
// mishaps, recruits, enemies from inside and outside, murder, fights between apprentices
// and the inner demon.
#include "members/rare_events.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/daily_life.h"
#include "platform/random.h"

namespace life {
namespace {

constexpr int kSlots = 5;
constexpr int kLeader = 1;

// One occurrence of n.
void removeone(std::vector<int>& list, int n) {
  auto it = std::find(list.begin(), list.end(), n);
  if (it != list.end()) list.erase(it);
}

bool isleader(const person& p) {
  return p.job() == kLeader;
}

// The slots with an artifact worn, in slot order.
std::vector<int> wornslots(const person& p) {
  std::vector<int> slots;
  for (int slot = 0; slot < kSlots; ++slot)
    if (worn(p, slot)) slots.push_back(slot);
  return slots;
}

// A worn artifact is damaged and taken off; it stays its wearer's.
void breakworn(person& p, int slot, equip& a) {
  a.mar = true;
  a.onchange = true;
  dns::root0->flashequipbt(a.type, a.id);
  p.setequip(slot, -1);
}

// The first admirer of faction 5 to pass a roll of 0.2 comes to the rescue; -1 for none.
int rescuer(const person& p) {
  for (int a : p.refriends)
    if (at(a).fami() == 5 && roll(0.2f)) return a;
  return -1;
}

// A rescue from an enemy: the enemy's record (when a member) drops the faction.
void rescued(person& p, person& e, int q) {
  int f = e.fami();
  if (!e.guest()) {
    e.addhistory({137, p.id, -1, e.id, q});
    f = -1;
  }
  p.addhistory({137, p.id, f, e.id, q});
  dns::root0->addhistory({137, p.id, f, e.id, q});
}

// An artifact attack by an enemy: the records of code 73 or 57, then the enmity.
void attackrecords(person& p, person& e, int code, const equip& a) {
  int f = e.fami();
  if (!e.guest()) {
    e.addhistory({code, p.id, -1, e.id, a.type, a.id});
    f = -1;
  }
  p.addhistory({code, p.id, f, e.id, a.type, a.id});
  dns::root0->addhistory({code, p.id, f, e.id, a.type, a.id});
  p.setenemy(e.id);
}

// A new root of one element: quality q and a random element of first..last.
void newroot(person& p, int quality, float first, float last) {
  p.set_linggen(quality);
  p.lgs.fill(false);
  p.lgs[rangeint(first, last)] = true;
  p.onchange = true;
}

void wear(person& p, equip& e) {
  if (p.equip[e.type] == -1) p.setequip(e.type, e.id);
}

// A candidate's own artifact from outside the sect, worn.
void armcandidate(person& c, int level) {
  equip& e = dns::root0->createquip(level, -1, -1);
  e.set_owner(-2);
  c.setequip(e.type, e.id);
}

}  // namespace

bool feudwithsupervisor(person& p) {
  Root& root = *dns::root0;
  int w = workplace(p);
  if (p.hastag(19) || w < 2 || w > 6) return false;
  int s = root.ints[dns::textkey("work", w) + "boss"];
  if (s == -1 || p.job() < 11) return false;
  person& boss = at(s);
  if (boss.level_l() >= p.level_l() || root.checkrela(s, p.id, 2)) return false;
  if (holds(p.friends, s) || holds(p.refriends, s) || boss.hastag(19)) return false;
  p.setenemy(s);
  std::vector<int> record = {75, p.id, s, w};
  p.addhistory(record);
  root.addhistory(record);
  boss.addhistory(record);
  return true;
}

bool mutation(person& p) {
  if (p.linggen() != 7) return false;
  int code;
  if (!p.hastag(7) && roll(0.4f)) {
    newroot(p, 3, 0, 4.99f);
    p.addtag(7);
    code = 99;
  } else if (!p.hastag(8) && roll(0.4f)) {
    newroot(p, 3, 0, 4.99f);
    p.addtag(8);
    code = 100;
  } else {
    newroot(p, 0, 5, 7.99f);
    code = 98;
  }
  records(p, code);
  p.addbookeff();
  p.addequipeff();
  p.addlegacyeff();
  return true;
}

bool joyatwork(person& p) {
  Root& root = *dns::root0;
  int w = workplace(p);
  if (w >= 3 && w <= 6) {
    p.set_feel(p.feel() + 5);
    records(p, 29, {w, 5});
    return true;
  }
  if (w == 0 || w == 2 || isleader(p)) {
    p.set_feel(p.feel() + 10);
    p.addhistory({30, w, 10});
    root.addhistory({30, p.id, isleader(p) ? 0 : w, 10});
    return true;
  }
  return false;
}

bool insight(person& p) {
  int w = workplace(p);
  if (w < 0 || w > 2) return false;
  int n = rangeint(10, 20.99f);
  p.set_feel(p.feel() + n);
  records(p, 31, {w, n});
  return true;
}

bool foundinheritance(person& p) {
  if ((workplace(p) != 2 && !isleader(p)) || p.legacy() != -1) return false;
  p.set_legacy(dns::root0->creatlegacy(p.id));
  records(p, 32, {p.legacy()});
  return true;
}

bool foundartifact(person& p) {
  int w = workplace(p);
  if (w < -1 || w > 2) return false;
  equip& a = artifactnear(p.level_l());
  a.set_owner(p.id);
  wear(p, a);
  int code = w == 2 ? 41 : w == 0 ? 39 : 40;
  records(p, code, {a.type, a.id});
  return true;
}

bool goodday(person& p) {
  if (workplace(p) != 0 || p.level_l() < 2) return false;
  p.set_feel(p.feel() + 10);
  records(p, 38);
  return true;
}

bool mishap(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(4) || p.hastag(12) || isleader(p)) return false;
  float u2 = sc::random_source().value();
  int w = workplace(p);
  if (w != -1 && w != 0) return false;

  if (u2 < 0.2f) {
    if (!p.hastag(11)) p.addtag(11);
    records(p, 42);
    return true;
  }
  if (u2 >= 0.95f) {
    std::array<std::pair<int, int>, 4> kin = {
        {{p.master, 0}, {p.father, 1}, {p.mother, 2}, {p.partner, 3}}};
    for (auto [x, r] : kin) {
      if (x != -1 && at(x).hastag(12)) {
        records(p, 50, {r, x});
        return true;
      }
    }
    records(p, 46);
    p.set_live(false);
    p.dead(-1);
    return true;
  }
  std::vector<int> slots = wornslots(p);
  if (slots.empty()) return false;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(p, slot);
  breakworn(p, slot, a);
  p.addhistory({45, a.type, a.id});
  root.addhistory({45, p.id, a.type, a.id});
  return true;
}

bool recruitbrought(person& p) {
  Root& root = *dns::root0;
  // Passes always while the sect has ten active members or fewer.
  float u = sc::random_source().value();
  if (u * static_cast<float>(root.persons0.size()) >= 10) return false;
  if (p.apprenticescount() >= dns::apprentice[life::realmrow(p.level_l())]) return false;

  int type = drawsex();
  person& c = root.creatperson(type, rangeint(0, 4.99f));
  c.set_age(sc::random_source().range(15, 30));
  float u3 = sc::random_source().value();
  if (u3 <= 0.1f) {
    c.set_fami(3);
    if (roll(0.1f)) {
      if (!c.hastag(5)) c.addtag(5);
      armcandidate(c, rangeint(4, 6.99f));
    }
  } else if (u3 <= 0.4f) {
    c.set_fami(2);
    armcandidate(c, rangeint(0, 5.99f));
  } else {
    c.set_fami(1);
  }
  c.set_level_l(0);
  c.set_level_s(rangeint(0, 7.99f));
  c.onevent = true;
  c.set_live(false);
  root.addevent({"event51", std::to_string(p.id), std::to_string(c.id)});
  return true;
}

bool newenemy(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(19)) return false;
  float u = sc::random_source().value();
  int w = workplace(p);
  if (u < 0.8f && (w == 0 || w == 2)) {
    int faction = rangeint(4, 6.99f);
    int type = drawsex();
    person& v = newvisitor(type, p.linggen(), faction, false, p.level_l());
    p.setenemy(v.id);
    records(p, 54, {faction, v.id});
    root.guestevent(v);
    return true;
  }
  for (auto [pid, other] : root.persons0) {
    if (!root.checklive(pid) || other->level_l() != p.level_l()) continue;
    if (holds(p.enemy, pid) || holds(p.refriends, pid) || holds(p.friends, pid)) continue;
    if (pid == p.master || root.checkrela(pid, p.id, 2) || isleader(*other)) continue;
    if (other->hastag(19) || !roll(other->hastag(10) ? 0.1f : 0.01f)) continue;
    p.setenemy(pid);
    p.addhistory({54, -1, pid});
    other->addhistory({54, -1, p.id});
    root.addhistory({54, p.id, -1, pid});
    return true;
  }
  return false;
}

bool evilenemy(person& p) {
  Root& root = *dns::root0;
  if (p.enemy.size() > 6 || workplace(p) != -1 || p.hastag(19)) return false;
  int type = drawsex();
  person& v = newvisitor(type, p.linggen(), kEvilPath, true, p.level_l());
  // Its first visit is chosen before it has an enemy.
  root.guestevent(v);
  p.setenemy(v.id);
  records(p, 62, {v.id});
  return true;
}

bool beatenbyenemy(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(4) || p.hastag(19) || isleader(p) || p.enemy.empty()) return false;
  int eid = p.enemy[pickbelow(static_cast<int>(p.enemy.size()))];
  if (!root.checklive(eid)) return false;
  person& e = at(eid);
  if (int q = rescuer(p); q != -1) {
    rescued(p, e, q);
    return true;
  }
  p.set_atk(1);
  int f = e.fami();
  if (!e.guest()) {
    e.addhistory({56, p.id, -1, eid});
    f = -1;
  }
  root.addhistory({56, p.id, f, eid});
  p.addhistory({56, p.id, f, eid});
  p.setenemy(eid);
  return true;
}

bool artifactattacked(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(4) || p.hastag(19) || p.enemy.empty()) return false;
  int eid = p.enemy[pickbelow(static_cast<int>(p.enemy.size()))];
  std::vector<int> slots = wornslots(p);
  if (slots.empty() || !root.checklive(eid)) return false;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(p, slot);
  person& e = at(eid);
  if (e.level_l() < a.level) {
    attackrecords(p, e, 73, a);
    return true;
  }
  if (int q = rescuer(p); q != -1) {
    rescued(p, e, q);
    return true;
  }
  breakworn(p, slot, a);
  attackrecords(p, e, 57, a);
  return true;
}

bool murderofrelative(person& p) {
  Root& root = *dns::root0;
  if (!(p.hastag(15) || p.hastag(17) || p.hastag(18))) return false;
  if (isleader(p) || p.age() <= 14 || p.enemy.size() <= 4) return false;
  std::vector<std::pair<int, int>> victims;
  auto consider = [&](int v, int r) {
    if (v != -1 && root.checklive(v)) victims.emplace_back(v, r);
  };
  consider(p.partner, 3);
  consider(p.master, 0);
  consider(p.father, 1);
  consider(p.mother, 2);
  for (int c : p.children) consider(c, 5);
  for (int a : p.apprentices) consider(a, 4);
  if (victims.empty()) return false;
  auto [vid, r] = victims[pickbelow(static_cast<int>(victims.size()))];
  person& v = at(vid);
  if (v.hastag(12)) {
    p.addhistory({95, r, vid});
    root.addhistory({95, p.id, r, vid});
    v.addhistory({96, p.id});
    return true;
  }
  p.addtag(15);
  p.addhistory({76, r, vid});
  root.addhistory({76, p.id, r, vid});
  v.addhistory({101, p.id});
  p.set_guest(true);
  p.set_fami(kEvilPath);
  p.set_leave(true);
  p.leavec0();
  root.guestevent(p);
  v.set_live(false);
  v.dead(p.id);
  return true;
}

bool apprenticesfight(person& p) {
  Root& root = *dns::root0;
  if (p.apprentices.size() <= 1) return false;
  int n = static_cast<int>(p.apprentices.size());
  int aid = p.apprentices[pickbelow(n)];
  int bid = p.apprentices[pickbelow(n)];
  if (aid == bid || !root.checklive(aid) || !root.checklive(bid)) return false;
  person& a = at(aid);
  person& b = at(bid);
  if (a.age() <= 9 || b.age() <= 9 || holds(b.friends, aid)) return false;
  if (root.checkrela(aid, bid, 2) || a.hastag(19)) return false;
  a.set_atk(a.atk() - 100 <= 0 ? 1 : a.atk() - 100);
  if (!holds(a.friends, bid) && roll(0.1f)) {
    a.setenemy(bid);
    b.defriends(aid);
  }
  std::vector<int> record = {119, bid, aid};
  a.addhistory(record);
  b.addhistory(record);
  root.addhistory(record);
  return true;
}

bool injuryheals(person& p) {
  if (!p.hastag(11)) return false;
  removeone(p.tags, 11);
  records(p, 126);
  return true;
}

bool demonstirs(person& p) {
  if (holds(p.flags, 11)) return false;
  p.addflag(11);
  records(p, 127);
  return true;
}

bool demonrises(person& p) {
  if (!holds(p.flags, 11) || holds(p.flags, 12)) return false;
  int code = 134;
  if (roll(0.5f) || p.hastag(12))
    removeone(p.flags, 11);
  else {
    p.addflag(12);
    code = 128;
  }
  p.onchange = true;
  p.addhistory({code, p.id});
  dns::root0->addhistory({code, p.id});
  return true;
}

bool demonfeeds(person& p) {
  if (!holds(p.flags, 12)) return false;
  p.set_feel(p.feel() + 10);
  records(p, 129);
  return true;
}

bool demonfought(person& p) {
  Root& root = *dns::root0;
  if (!holds(p.flags, 12)) return false;
  auto calm = [&] {
    removeone(p.flags, 12);
    removeone(p.flags, 11);
    p.onchange = true;
  };
  if (p.master != -1 && root.checklive(p.master)) {
    calm();
    std::vector<int> record = {130, p.id, p.master};
    p.addhistory(record);
    root.addhistory(record);
    return true;
  }
  if (roll(0.3f) || p.hastag(4) || p.level_l() > 7) {
    calm();
    records(p, 131);
    return true;
  }
  if (sc::random_source().value() >= 0.5f) {
    p.set_leave(true);
    p.set_guest(true);
    p.set_fami(kEvilPath);
    p.addtag(24);
    p.blankfriends();
    p.enemy.clear();
    p.leavec(-1);
    std::vector<int> record = {133, p.id};
    p.addhistory(record);
    root.addhistory(record);
    root.guestevent(p);
    return true;
  }
  calm();
  p.set_atk(1);
  std::vector<int> record = {132, p.id};
  p.addhistory(record);
  root.addhistory(record);
  return true;
}

}  // namespace life
