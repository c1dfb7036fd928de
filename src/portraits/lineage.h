#pragma once
// The lineage tree of the portrait page worked out on the plain state: where each tile of the
// master-and-apprentice tree stands, which connector bars it shows and how large the tree's
// content is; and the people each portrait gallery lists.
#include <array>
#include <vector>

#include "core/stores.h"

class SectState;

namespace gallery {

// Tree geometry in the content's units: a row of apprentices stands this far below its master,
// neighbouring subtrees and a partner this far apart; bars are this thick.
inline constexpr float kRowStep = 205;
inline constexpr float kColumnStep = 240;
inline constexpr float kBarThickness = 8;
// The bar to the apprentices reaches this far past the last one's axis.
inline constexpr float kBarOverhang = 8.4f;
// The bar to a partner is the distance between the two tiles less this.
inline constexpr float kPartnerGap = 100;
// Room the content keeps right of the rightmost tile and below the lowest row.
inline constexpr float kRightMargin = kColumnStep + 100;
inline constexpr float kBottomMargin = 100 + kRowStep;

// One placed tile of the tree.
struct LineageTile {
  int id = -1;
  float x = 0, y = 0;
  bool open = false;      // its apprentices are shown
  bool line0 = false;     // the stem down to its apprentices
  bool line1 = false;     // the bar along its apprentices (two or more)
  float line1_width = 0;  // to the last apprentice drawn, plus the overhang
  bool line2 = false;     // the stem up to its master's bar
  bool line3 = false;     // the bar to its partner
  float line3_width = 0;
};

struct LineageLayout {
  std::vector<LineageTile> tiles;  // in the order they were placed; the root first
  float right = 0, low = 0;        // the rightmost x and the lowest y placed
  float width = 0, height = 0;     // the content's size
  // The index in tiles of a person's tile, -1 when not placed.
  int find(int id) const;
};

// The partner drawn beside person id: set, not the founder, without a master, not a pet and
// naming id back; -1 when there is none.
int shownpartner(const SectState& sect, int id);

// The tree from person `root` at (x, y), down the apprentices of every open node (open[id]),
// each following apprentice one step right of the previous one's whole subtree, with the
// partner beside. A person already placed, or an id no person has, is passed over, so that
// damaged master links can neither loop nor reach outside the sect.
LineageLayout layoutlineage(const SectState& sect, const mydicbool0& open, int root, float x,
                            float y);

// Closes node id and every node below it.
void closelineage(const SectState& sect, mydicbool0& open, int id);

// The gallery rows of the realm chooser: 0 to 8 a realm, then the ascended, then the dead.
inline constexpr int kRealmRows = 11;
inline constexpr int kAscendedRow = 9;
inline constexpr int kDeadRow = 10;
// Rows 0..8 the present members of that realm (those away on an event included); row 9 the
// ascended and row 10 the dead, neither a guest nor departed. In id order.
std::vector<int> realmlist(SectState& sect, int row);
// The present members (those away on an event included) holding every chosen element.
std::vector<int> rootlist(SectState& sect, const std::array<bool, 8>& chosen);
// Everyone starred, whatever their state, in id order.
std::vector<int> starlist(const SectState& sect);

}  // namespace gallery
