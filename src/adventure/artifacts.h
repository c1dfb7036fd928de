#pragma once
// Artifacts made, handed on and granted by the heavenly ladder.
#include <cstdint>
#include <vector>

struct equip;
struct person;
class SectState;

namespace adventure {

// A new artifact of grade lv; type0 -1 draws the slot. Walk a type's dictionary from the
// highest id down: that is the sect's order.
equip& createquip(SectState& sect, int lv, int maker, int type0);
// The best artifact p0n owns and does not wear that p1n may use; nullptr for none.
equip* freeequip(SectState& sect, int p0n, int p1n);
// The artifacts somebody owns, gathered by owner in one pass, so that a scan of many givers
// looks through each giver's own artifacts instead of every artifact. Good while no
// artifact changes hands; damage and wearing are read at each search.
class SpareArtifacts {
 public:
  explicit SpareArtifacts(const SectState& sect);
  // What freeequip(sect, owner.id, receiver.id) finds.
  equip* gift(const SectState& sect, const person& owner, const person& receiver) const;
  // No artifact has changed owner since the gathering (none may have been removed either).
  bool current(const SectState& sect) const;

 private:
  struct owned {
    int owner;
    int slot;
    equip* artifact;
  };
  std::vector<owned> owned_;  // by owner, then in freeequip's order
  std::uint64_t handovers_;   // the sect's count of handovers when gathered
};
// The heavenly artifact of ladder step 1..9, stored under its fixed id.
equip& goldequip(SectState& sect, int lv);

}  // namespace adventure
