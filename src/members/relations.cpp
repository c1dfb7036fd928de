// The ties between people (loves, enemies, partners, masters, parents) and the presence
// tests everything else filters them by. Death, ascension and departure remove no tie.
#include <algorithm>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"

namespace {

person& at(int id) {
  return *dns::root0->persons.at(id);
}

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

void addonce(std::vector<int>& list, int id) {
  if (!holds(list, id)) list.push_back(id);
}

// The person of p0n, or null for -1 or an id not held. An ascended person is marked dead
// (once: a record already marked is not marked changed again).
person* present(Root& root, int p0n) {
  auto it = root.persons.find(p0n);
  if (p0n == -1 || it == root.persons.end()) return nullptr;
  person& p = *it->second;
  if (p.fly() && p.live()) p.set_live(false);
  return &p;
}

}  // namespace

bool Root::checklive(int p0n) {
  person* p = present(*this, p0n);
  return p && !p->ispet && p->live() && !p->leave() && !p->onevent && !p->guest();
}

bool Root::checklivewithonevent(int p0n) {
  person* p = present(*this, p0n);
  return p && !p->ispet && p->live() && !p->leave() && !p->guest();
}

bool Root::checkguestlive(int p0n) {
  person* p = present(*this, p0n);
  return p && !p->ispet && p->live() && p->guest();
}

bool Root::checklive0(int p0n) const {
  if (p0n == -1) return false;
  const person& p = *persons.at(p0n);
  return p.live() && !p.onevent && (p.guest() || !p.leave());
}

// ---- kinship -----------------------------------------------------------------------------

bool Root::checkrela(int p0n, int p1n, int type) const {
  if (p0n == p1n) return true;
  const person& a = *persons.at(p0n);
  const person& b = *persons.at(p1n);
  if (type >= 1 && (b.master == p0n || a.master == p1n)) return true;
  if (type >= 2 && b.partner == p0n) return true;
  if (a.father == p1n || a.mother == p1n || b.father == p0n || b.mother == p0n) return true;
  // Siblings are known through the mother only.
  if (a.mother != -1 && holds(persons.at(a.mother)->children, p1n)) return true;
  if (b.mother != -1 && holds(persons.at(b.mother)->children, p0n)) return true;
  return checkrela0(p0n, p1n) || checkrela0(p1n, p0n);
}

bool Root::checkrela0(int p2, int p3) const {
  for (int c : persons.at(p2)->children) {
    if (holds(persons.at(c)->children, p3) || checkrela0(c, p3)) return true;
  }
  return false;
}

int person::apprenticescount() const {
  Root& root = *dns::root0;
  return static_cast<int>(std::count_if(apprentices.begin(), apprentices.end(),
                                        [&](int a) { return root.checklive(a); }));
}

// ---- love and enmity ---------------------------------------------------------------------

void person::setfriends(int id0) {
  person& other = at(id0);
  if (!holds(enemy, id0)) {
    addonce(friends, id0);
    addonce(other.refriends, id);
  }
  onchange = true;
  other.onchange = true;
}

void person::setfriends0(int id0) {
  if (!friends.empty()) defriends(friends[0]);
  setfriends(id0);
}

void person::defriends(int id0) {
  person& other = at(id0);
  std::erase(friends, id0);
  std::erase(other.refriends, id);
  onchange = true;
  other.onchange = true;
}

void person::blankfriends() {
  while (!friends.empty()) defriends(friends[0]);
}

void person::setenemy(int id0) {
  person& other = at(id0);
  if (!holds(enemy, id0) && !holds(friends, id0)) enemy.push_back(id0);
  if (!holds(other.enemy, id) && !holds(other.friends, id)) other.enemy.push_back(id);
  onchange = true;
  other.onchange = true;
}

void person::relasetenemy(int p0n) {
  Root& root = *dns::root0;
  auto feud = [&](int relative) {
    if (relative == p0n || !root.checklive(relative)) return;
    person& r = at(relative);
    r.enemy.push_back(p0n);
    r.onchange = true;
  };
  for (int relative : {master, father, mother, partner}) feud(relative);
  for (int a : apprentices) feud(a);
  for (int c : children) feud(c);
}

void person::clearenemy() {
  std::erase_if(enemy, [&](int e) {
    const person& p = at(e);
    return !p.live() || e == id || p.hastag(19) || holds(friends, e);
  });
}

void person::clearfriends() {
  int s = sex();
  std::erase_if(friends, [&](int f) {
    const person& p = at(f);
    if (p.partner0() != -1) return false;
    return !p.live() || f == id || p.sex() == s;
  });
}

void person::clearrefriends() {
  std::erase_if(refriends, [&](int r) { return !at(r).live() || r == id; });
}

// ---- partners, masters, parents ----------------------------------------------------------

void person::setpartner(int p0n) {
  person& other = at(p0n);
  partner = p0n;
  other.partner = id;
  onchange = true;
  other.onchange = true;
}

void person::departner() {
  int old = partner;
  partner = -1;
  onchange = true;
  auto& persons = dns::root0->persons;
  if (auto it = persons.find(old); it != persons.end()) {
    it->second->partner = -1;
    it->second->onchange = true;
  }
}

void person::setmaster(int p0n) {
  person& m = at(p0n);
  master = p0n;
  addonce(m.apprentices, id);
  onchange = true;
  m.onchange = true;
}

void person::setfather(int p0n) {
  person& f = at(p0n);
  father = p0n;
  addonce(f.children, id);
  onchange = true;
  f.onchange = true;
}

void person::setmother(int p0n) {
  person& m = at(p0n);
  mother = p0n;
  addonce(m.children, id);
  onchange = true;
  m.onchange = true;
}

void Root::setpar(int p1, int p2) {
  at(p1).setpartner(p2);
}

void Root::setapp(int master, int app) {
  at(app).setmaster(master);
}
