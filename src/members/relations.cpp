// The ties between people (loves, enemies, partners, masters, parents) and the presence
// tests everything else filters them by. Death, ascension and departure remove no tie.
#include "members/relations.h"

#include <algorithm>
#include <utility>

#include "core/codes.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"

namespace {

person& at(SectState& sect, int id) {
  return members::personat(sect, id);
}

bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// Setting the same tie twice leaves one entry, so the setters below can be repeated.
void addonce(std::vector<int>& list, int id) {
  if (!holds(list, id)) list.push_back(id);
}

// An ascended person is marked dead (once: a record already marked is not marked changed
// again).
void settleascended(person& p) {
  if (p.fly() && p.live()) p.set_live(false);
}

// The person of p0n, or null for -1 or an id not held; settled as above.
person* present(SectState& sect, int p0n) {
  if (p0n == -1) return nullptr;
  person* p = members::findperson(sect, p0n);
  if (p) settleascended(*p);
  return p;
}

}  // namespace

namespace members {

bool checklive(SectState& sect, int p0n) {
  person* p = present(sect, p0n);
  return p && checklive(*p);
}

// Ascension is settled before live is read, so an ascended person still stored as living is marked
// dead and fails here. This test can therefore write to the record.
bool checklive(person& p) {
  settleascended(p);
  return !p.ispet && p.live() && !p.leave() && !p.onevent && !p.guest();
}

// byid must already have its final size: places in it are written, never added. The pointers lead
// to records the map holds by unique_ptr, so persons added later do not move them.
void listpresent(SectState& sect, std::vector<person*>& everyone, std::vector<person*>* byid) {
  everyone.clear();
  everyone.reserve(sect.persons.size());
  sect.persons0.clear();
  for (const auto& [id, p] : sect.persons) {
    // Pets, guests, the dead and the departed are listed here too; only persons0 is filtered.
    everyone.push_back(p.get());
    if (byid && id >= 0 && static_cast<std::size_t>(id) < byid->size()) (*byid)[id] = p.get();
    // -1 names nobody, even as a key.
    if (id != -1 && checklive(*p)) sect.persons0.append(id, p.get());
  }
}

PeoplePass::PeoplePass(SectState& sect) : sect_(sect) {
  // Ids run from 0 without gaps; any far beyond the count (a damaged save) stays in the map.
  std::size_t span = 0;
  // Keys 0 to 9 give min(10, 20) = 10 places. Three records with a highest id of 1000000 give
  // min(1000001, 6) = 6, so a stray id cannot make the table huge.
  if (!sect.persons.empty() && sect.persons.rbegin()->first >= 0)
    span = std::min<std::size_t>(sect.persons.rbegin()->first + 1, 2 * sect.persons.size());
  // Sized and filled with null first, because listpresent skips ids beyond the size and leaves the
  // gaps as they are.
  byid_.assign(span, nullptr);
  listpresent(sect, people_, &byid_);
  const auto& weapons = sect.equips[to_int(Slot::Weapon)];
  weapons_ = weapons.size();
  // growing_ keeps the order of this walk, and the binary search in maygrow needs it ascending by
  // id.
  for (const auto& [id, e] : weapons)
    if (e->level >= kSpiritLevel) growing_.push_back(id);
  // Set last, so that no lookup is sent to the table before it is filled.
  sect.pass = this;
}

// The pointer is cleared outright and no earlier pass is restored, so passes must not nest.
PeoplePass::~PeoplePass() {
  sect_.pass = nullptr;
}

// The reference points into spares_ and dies when a later call gathers anew, so callers should ask
// again rather than keep it.
const adventure::SpareArtifacts& PeoplePass::spares() const {
  if (!spares_ || !spares_->current(sect_)) spares_.emplace(sect_);
  return *spares_;
}

person* PeoplePass::find(int id) const {
  return id >= 0 && static_cast<std::size_t>(id) < byid_.size() ? byid_[id] : nullptr;
}

// Errs toward true: once the number of weapons differs from the count at the start, growing_ may
// lack one, and the answer is true for every id.
bool PeoplePass::maygrow(const SectState& sect, int weapon) const {
  // A weapon made during the pass is not in the list.
  if (sect.equips[to_int(Slot::Weapon)].size() != weapons_) return true;
  return std::binary_search(growing_.begin(), growing_.end(), weapon);
}

const person& personat(const SectState& sect, int id) {
  if (sect.pass)
    if (const person* p = sect.pass->find(id)) return *p;
  return *sect.persons.at(id);
}

// The cast is allowed because the caller holds the sect as non-const; the lookup itself stays in
// one place.
person& personat(SectState& sect, int id) {
  return const_cast<person&>(personat(std::as_const(sect), id));
}

person* findperson(SectState& sect, int id) {
  if (sect.pass)
    if (person* p = sect.pass->find(id)) return p;
  auto it = sect.persons.find(id);
  return it == sect.persons.end() ? nullptr : it->second.get();
}

bool checklivewithonevent(SectState& sect, int p0n) {
  person* p = present(sect, p0n);
  return p && !p->ispet && p->live() && !p->leave() && !p->guest();
}

// Neither leave nor onevent is tested, so a guest who is also marked as having left, as elopement
// marks one, still counts.
bool checkguestlive(SectState& sect, int p0n) {
  person* p = present(sect, p0n);
  return p && !p->ispet && p->live() && p->guest();
}

// The sect is const, so ascension is not settled first and live is read as stored. An id not held
// throws here, where checklive answers false.
bool checklive0(const SectState& sect, int p0n) {
  if (p0n == -1) return false;
  const person& p = *sect.persons.at(p0n);
  return p.live() && !p.onevent && (p.guest() || !p.leave());
}

// ---- kinship -----------------------------------------------------------------------------

bool checkrela(const SectState& sect, int p0n, int p1n, int type) {
  // Equal ids are answered before any lookup, so two ids of -1 give true instead of throwing.
  if (p0n == p1n) return true;
  return checkrela(sect, personat(sect, p0n), personat(sect, p1n), type);
}

bool checkrela(const SectState& sect, const person& a, const person& b, int type) {
  const int p0n = a.id, p1n = b.id;
  if (p0n == p1n) return true;
  // With type 0 neither this test nor the next applies, so a master and an apprentice count as
  // unrelated unless blood ties them.
  if (type >= 1 && (b.master == p0n || a.master == p1n)) return true;
  if (type >= 2 && b.partner == p0n) return true;
  if (a.father == p1n || a.mother == p1n || b.father == p0n || b.mother == p0n) return true;
  // Siblings are known through the mother only.
  if (a.mother != -1 && holds(personat(sect, a.mother).children, p1n)) return true;
  if (b.mother != -1 && holds(personat(sect, b.mother).children, p0n)) return true;
  // A direct child was caught above and checkrela0 starts at grandchildren. Both directions are
  // tried, since either of the two may be the elder.
  return checkrela0(sect, a, p1n) || checkrela0(sect, b, p0n);
}

bool checkrela0(const SectState& sect, int p2, int p3) {
  return checkrela0(sect, personat(sect, p2), p3);
}

bool checkrela0(const SectState& sect, const person& p2, int p3) {
  // Each call goes down one generation. In a line A, B, C, D asked of A and D, B's children lack
  // D, and the call on B then finds D among C's children. The descent ends at the childless, so it
  // relies on nobody being their own descendant.
  for (int c : p2.children) {
    const person& child = personat(sect, c);
    if (holds(child.children, p3) || checkrela0(sect, child, p3)) return true;
  }
  return false;
}

void setpar(SectState& sect, int p1, int p2) {
  at(sect, p1).setpartner(sect, p2);
}

void setapp(SectState& sect, int master, int app) {
  at(sect, app).setmaster(sect, master);
}

}  // namespace members

// Dead, departed and away apprentices keep their entry in the list but are not counted, so
// childborn may find room although the list is long.
int person::apprenticescount(SectState& sect) const {
  return static_cast<int>(std::count_if(apprentices.begin(), apprentices.end(),
                                        [&](int a) { return members::checklive(sect, a); }));
}

// ---- love and enmity ---------------------------------------------------------------------

void person::setfriends(SectState& sect, int id0) {
  person& other = at(sect, id0);
  // An enemy is not turned into a love: neither list changes then, though both records are still
  // marked changed. Just this person's own enmity is asked, not the other's.
  if (!holds(enemy, id0)) {
    addonce(friends, id0);
    addonce(other.refriends, id);
  }
  onchange = true;
  other.onchange = true;
}

// Replaces the first love and keeps the rest: [5, 8] with 9 becomes [8, 9]. If id0 is an enemy,
// the first love still goes and nothing takes its place.
void person::setfriends0(SectState& sect, int id0) {
  if (!friends.empty()) defriends(sect, friends[0]);
  setfriends(sect, id0);
}

// id0 has to be a copy: callers pass friends[0], and the erase below removes or moves that very
// element.
void person::defriends(SectState& sect, int id0) {
  person& other = at(sect, id0);
  std::erase(friends, id0);
  std::erase(other.refriends, id);
  onchange = true;
  other.onchange = true;
}

void person::blankfriends(SectState& sect) {
  while (!friends.empty()) defriends(sect, friends[0]);
}

// Each side is judged alone and a love shields its own side: if A loves B but B does not love A,
// A's list stays as it is and B's gains A.
void person::setenemy(SectState& sect, int id0) {
  person& other = at(sect, id0);
  if (!holds(enemy, id0) && !holds(friends, id0)) enemy.push_back(id0);
  if (!holds(other.enemy, id) && !holds(other.friends, id)) other.enemy.push_back(id);
  onchange = true;
  other.onchange = true;
}

// The feud is one-sided: relatives gain an enemy, while p0n's own list stays. A relative who is
// p0n is passed over, as when the partner is to blame, and checklive turns away the -1 of an unset
// tie.
void person::relasetenemy(SectState& sect, int p0n) {
  auto feud = [&](int relative) {
    if (relative == p0n || !members::checklive(sect, relative)) return;
    person& r = at(sect, relative);
    r.enemy.push_back(p0n);
    r.onchange = true;
  };
  for (int relative : {master, father, mother, partner}) feud(relative);
  for (int a : apprentices) feud(a);
  for (int c : children) feud(c);
}

void person::clearenemy(SectState& sect) {
  std::erase_if(enemy, [&](int e) {
    const person& p = at(sect, e);
    return !p.live() || e == id || p.hastag(Trait::Kindhearted) || holds(friends, e);
  });
}

void person::clearfriends(SectState& sect) {
  const Sex s = sex();
  std::erase_if(friends, [&](int f) {
    const person& p = at(sect, f);
    // Tested first, so a love whose partner0 is set stays even when dead or of the same sex.
    // elopement and loveluredaway set it on the one who leaves.
    if (p.partner0() != -1) return false;
    return !p.live() || f == id || p.sex() == s;
  });
}

void person::clearrefriends(SectState& sect) {
  std::erase_if(refriends, [&](int r) { return !at(sect, r).live() || r == id; });
}

// ---- partners, masters, parents ----------------------------------------------------------

void person::setpartner(SectState& sect, int p0n) {
  // The lookup precedes the writes, so an id that names nobody throws with both records untouched.
  // The setters below keep the same order.
  person& other = at(sect, p0n);
  partner = p0n;
  other.partner = id;
  onchange = true;
  other.onchange = true;
}

// The old id is saved because partner is cleared first. Using find instead of at lets an id that
// names nobody pass, and then this side alone is cleared.
void person::departner(SectState& sect) {
  int old = partner;
  partner = -1;
  onchange = true;
  auto& persons = sect.persons;
  if (auto it = persons.find(old); it != persons.end()) {
    it->second->partner = -1;
    it->second->onchange = true;
  }
}

void person::setmaster(SectState& sect, int p0n) {
  person& m = at(sect, p0n);
  master = p0n;
  addonce(m.apprentices, id);
  onchange = true;
  m.onchange = true;
}

void person::setfather(SectState& sect, int p0n) {
  person& f = at(sect, p0n);
  father = p0n;
  addonce(f.children, id);
  onchange = true;
  f.onchange = true;
}

void person::setmother(SectState& sect, int p0n) {
  person& m = at(sect, p0n);
  mother = p0n;
  addonce(m.children, id);
  onchange = true;
  m.onchange = true;
}
