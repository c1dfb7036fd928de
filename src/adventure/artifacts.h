#pragma once
// Artifacts made, handed on and granted by the heavenly ladder.
#include <vector>

struct equip;
class SectState;

namespace adventure {

// A new artifact of grade lv; type0 -1 draws the slot. Walk a type's dictionary from the
// highest id down: that is the sect's order.
equip& createquip(SectState& sect, int lv, int maker, int type0);
// The best artifact p0n owns and does not wear that p1n may use; nullptr for none.
equip* freeequip(SectState& sect, int p0n, int p1n);
// The ids, ascending, of everyone who owns an artifact that freeequip could find for
// somebody: one pass over the artifacts, so that a scan of many givers looks up each at once.
std::vector<int> spareowners(const SectState& sect);
// The heavenly artifact of ladder step 1..9, stored under its fixed id.
equip& goldequip(SectState& sect, int lv);

}  // namespace adventure
