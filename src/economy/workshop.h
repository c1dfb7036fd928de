#pragma once
// The workshop under the leader: brewing (elixirs 0..10, from herbs) and forging (artifact
// levels 0..7, from ore). A recipe is unlocked once; every run then costs its materials and
// lasts its ticks, both scaled by the leader's work at place 5 or 6. The tick delivers a run
// (economy/timers.h).
#include <span>
#include <string>
#include <vector>

#include "core/action.h"

class SectState;

namespace econ {

inline constexpr int kBrewing = 5;  // the work place whose skill brewing reads
inline constexpr int kForging = 6;

// One half of the workshop: its recipe tables, stock stem and store keys.
struct Workshop {
  int place;                     // kBrewing or kForging
  std::string_view stock;        // "grass" or "rock"
  std::string_view recipe;       // ints key of the recipe on show, and flags stem of unlocks
  int recipes;                   // how many
  std::string timer() const;     // ints key of the ticks left
  std::string timermax() const;  // ints key of the run's length
};
const Workshop& workshop(int place);

// The recipe on show, within the table.
int shownrecipe(const SectState& sect, const Workshop& w);
bool unlocked(const SectState& sect, const Workshop& w, int n);
bool workruns(const SectState& sect, const Workshop& w);
// The (grade, amount) pairs of recipe n's unlock price and of one run's materials.
std::span<const int> unlockprice(const Workshop& w, int n);
std::span<const int> runmaterials(const Workshop& w, int n);

// The leader's factor: 100 / work %, cut to two decimals; 1 without a leader.
float leaderfactor(const SectState& sect, const Workshop& w);
// One run's material amount and length at factor f; a run lasts at least one tick, so that
// the tick delivers it.
float scaledamount(float f, int amount);
int runlength(float f, const Workshop& w, int n);
// The length the block shows: the scaled ticks raised to a whole number.
int shownlength(float f, const Workshop& w, int n);
// The stock can pay every pair at factor f (1 for an unlock price).
bool canpay(const SectState& sect, const Workshop& w, std::span<const int> pairs, float f);

// The start button of one half: unlocks the recipe on show, or starts a run of it. Tested at
// the tap, not from the button's last state.
class WorkshopStart final : public GameAction {
 public:
  explicit WorkshopStart(int place) : place_(place) {}
  // Refused while a run goes on ("workruns"), or when the stock cannot pay the unlock price
  // ("nounlock") or the materials ("nomaterial").
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;

 private:
  int place_;
};

}  // namespace econ
