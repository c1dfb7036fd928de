/*
 * Works out the tree of masters and apprentices and the lists of people from the sect's state.
 * layoutlineage has a Planner place tiles depth first: each call to place returns how far its
 * subtree reached, and the caller puts the next sibling or the partner beyond that. A flag per id
 * keeps a person from getting two tiles. closelineage follows the same apprentice links to shut
 * nodes, and the list functions scan ids upward and keep those that match.
 */
#include "portraits/lineage.h"

#include <algorithm>

#include "core/person.h"
#include "core/sect_state.h"
#include "members/relations.h"

namespace gallery {

namespace {

const person* find_person(const SectState& sect, int id) {
  auto it = sect.persons.find(id);
  return it == sect.persons.end() ? nullptr : it->second.get();
}

struct Reach {
  float right, low;
};

class Planner {
 public:
  Planner(const SectState& sect, const mydicbool0& open) : sect_(sect), open_(open) {
    // Indexed directly by id, so it runs up to the highest key; with no persons it stays empty and
    // placeable turns down every id.
    if (!sect.persons.empty()) placed_.assign(sect.persons.rbegin()->first + 1, false);
  }

  // A person that can take a tile: known and not placed yet.
  bool placeable(int id) const {
    return id >= 0 && id < static_cast<int>(placed_.size()) && !placed_[id] &&
           find_person(sect_, id);
  }

  // One node at (x, y) with everything below and beside it; `above` is the index of the
  // master's tile when the node hangs from it, -1 otherwise.
  Reach place(int id, float x, float y, int above) {
    // Marked before descending, so that a link back to this person finds it placed and the
    // recursion ends.
    placed_[id] = true;
    // An index rather than a reference, because the nested place calls append to tiles and may
    // move its storage.
    const int self = static_cast<int>(out.tiles.size());
    out.tiles.push_back({.id = id, .x = x, .y = y, .open = open_[id]});
    if (above >= 0) {
      out.tiles[self].line2 = true;
      // Rewritten by each apprentice placed, so the last one decides: a second apprentice 240 to
      // the right gives 248.4.
      out.tiles[above].line1_width = x - out.tiles[above].x + kBarOverhang;
    }
    const person& p = *find_person(sect_, id);
    float a = x, d = y;
    int drawn = 0;
    if (out.tiles[self].open) {
      for (int app : p.apprentices) {
        if (!placeable(app)) continue;
        const Reach r = place(app, a, y - kRowStep, self);
        d = std::min(d, r.low);
        a = r.right + kColumnStep;
        ++drawn;
      }
      // Takes back the step added after the last subtree. Two apprentices with nobody below or
      // beside them, under a master at x 0, stand at 0 and 240; a reaches 480 and returns to 240,
      // so a partner goes to 480 with a bar of 480 - 0 - 100 = 380.
      if (drawn > 0) a -= kColumnStep;
    }
    out.tiles[self].line0 = drawn >= 1;
    out.tiles[self].line1 = drawn >= 2;
    // Partners name each other, but the nested call finds this person already placed and does not
    // come back.
    if (const int q = shownpartner(sect_, id); q >= 0 && placeable(q)) {
      const float px = a + kColumnStep;
      out.tiles[self].line3 = true;
      out.tiles[self].line3_width = px - x - kPartnerGap;
      const Reach r = place(q, px, y, -1);
      d = std::min(d, r.low);
      a = r.right;
    }
    return {a, d};
  }

  LineageLayout out;

 private:
  const SectState& sect_;
  const mydicbool0& open_;
  std::vector<bool> placed_;
};

}  // namespace

int LineageLayout::find(int id) const {
  for (size_t i = 0; i < tiles.size(); ++i)
    if (tiles[i].id == id) return static_cast<int>(i);
  return -1;
}

int shownpartner(const SectState& sect, int id) {
  const person* p = find_person(sect, id);
  if (!p || p->partner == -1 || p->partner == 0) return -1;
  const person* q = find_person(sect, p->partner);
  if (!q || q->master != -1 || q->ispet || q->partner != id) return -1;
  return p->partner;
}

LineageLayout layoutlineage(const SectState& sect, const mydicbool0& open, int root, float x,
                            float y) {
  Planner planner(sect, open);
  if (!planner.placeable(root)) return {};
  const Reach r = planner.place(root, x, y, -1);
  planner.out.right = r.right;
  planner.out.low = r.low;
  planner.out.width = r.right + kRightMargin;
  // y falls with each row, so low is subtracted: one open row under a root at y 0 gives low -205
  // and a height of 305 + 205 = 510.
  planner.out.height = kBottomMargin - r.low;
  return std::move(planner.out);
}

void closelineage(const SectState& sect, mydicbool0& open, int id) {
  // Depth first with a list of its own, so that a loop of master links ends.
  std::vector<int> todo{id};
  std::vector<int> seen;
  while (!todo.empty()) {
    const int n = todo.back();
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), n) != seen.end()) continue;
    seen.push_back(n);
    // Only apprentice links are followed from here, so a partner drawn beside a node is not closed
    // along with it.
    open[n] = false;
    if (const person* p = find_person(sect, n))
      for (auto it = p->apprentices.rbegin(); it != p->apprentices.rend(); ++it)
        todo.push_back(*it);
  }
}

std::vector<int> realmlist(SectState& sect, int row) {
  std::vector<int> out;
  const int count = static_cast<int>(sect.persons.size());
  for (int id = 0; id < count; ++id) {
    const person* p = find_person(sect, id);
    if (!p) continue;
    bool listed = false;
    if (row == kAscendedRow)
      listed = p->fly() && !p->guest() && !p->leave();
    else if (row == kDeadRow)
      listed = !p->fly() && !p->guest() && !p->leave() && !p->live();
    else
      listed = p->level_l() == row && members::checklivewithonevent(sect, id);
    if (listed) out.push_back(id);
  }
  return out;
}

std::vector<int> rootlist(SectState& sect, const std::array<bool, 8>& chosen) {
  std::vector<int> out;
  const int count = static_cast<int>(sect.persons.size());
  for (int id = 0; id < count; ++id) {
    if (!members::checklivewithonevent(sect, id)) continue;
    const person& p = *find_person(sect, id);
    bool all = true;
    // An element that is not chosen sets no condition, so with nothing chosen all present members
    // are listed.
    for (size_t i = 0; i < chosen.size(); ++i) all = all && (!chosen[i] || p.lgs[i]);
    if (all) out.push_back(id);
  }
  return out;
}

std::vector<int> starlist(const SectState& sect) {
  std::vector<int> out;
  const int count = static_cast<int>(sect.persons.size());
  for (int id = 0; id < count; ++id)
    if (const person* p = find_person(sect, id); p && p->onstar()) out.push_back(id);
  return out;
}

}  // namespace gallery
