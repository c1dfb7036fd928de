/*
 * Runs brewing and forging through one set of functions, with a Workshop record supplying the keys
 * and table sizes that differ. WorkshopStart works on the recipe on show: while it is locked, a
 * start pays the unlock price and sets its flag; once unlocked, a start pays the materials and
 * sets the timer. The timer then blocks further starts until the day step has lowered it to 0. Its
 * apply relies on a test passed on the same state.
 */
#include "economy/workshop.h"

#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"

using dns::textkey;

namespace econ {

std::string Workshop::timer() const {
  return textkey("makeworktime", place);
}

std::string Workshop::timermax() const {
  return textkey("makeworktime", place, "max");
}

const Workshop& workshop(int place) {
  static const Workshop brewing{kBrewing, "grass", "makedan",
                                static_cast<int>(dns::danunlock.size())};
  static const Workshop forging{kForging, "rock", "makeequip",
                                static_cast<int>(dns::equipunlock.size())};
  // Any place other than kForging gets the brewing half.
  return place == kForging ? forging : brewing;
}

int shownrecipe(const SectState& sect, const Workshop& w) {
  return std::clamp(sect.ints[w.recipe], 0, w.recipes - 1);
}

bool unlocked(const SectState& sect, const Workshop& w, int n) {
  return sect.flags[textkey(w.recipe, n)];
}

bool workruns(const SectState& sect, const Workshop& w) {
  return sect.ints[w.timer()] >= 1;
}

std::span<const int> unlockprice(const Workshop& w, int n) {
  return w.place == kForging ? std::span<const int>(dns::equipunlock[n])
                             : std::span<const int>(dns::danunlock[n]);
}

std::span<const int> runmaterials(const Workshop& w, int n) {
  return w.place == kForging ? dns::equipcost[n] : dns::dancost[n];
}

float leaderfactor(const SectState& sect, const Workshop& w) {
  const person* leader = personat(sect, sect.ints["job1"]);
  const float work = leader ? leader->_work[w.place] : 100.0f;
  // Written as a negation so that NaN is caught along with zero and negative work, before the
  // division.
  if (!(work > 0)) return 1;
  // Work of 150 gives 66.67, cut to 66, and so a factor of 0.66; work of 50 gives 2, which doubles
  // materials and ticks.
  return static_cast<float>(trunc_cast<int>(100.0f / work * 100.0f)) / 100.0f;
}

float scaledamount(float f, int amount) {
  return f * static_cast<float>(amount);
}

int runlength(float f, const Workshop& w, int n) {
  // At factor 0.66 a recipe of 10 ticks comes to 6.6 and runs for 6, while shownlength gives 7.
  return std::max(1, trunc_cast<int>(f * dns::worktime[w.place][n]));
}

int shownlength(float f, const Workshop& w, int n) {
  return std::max(1, trunc_cast<int>(std::ceil(f * dns::worktime[w.place][n])));
}

bool canpay(const SectState& sect, const Workshop& w, std::span<const int> pairs, float f) {
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    if (sect.floats[textkey(w.stock, pairs[i])] < scaledamount(f, pairs[i + 1])) return false;
  return true;
}

ActionResult WorkshopStart::test(const SectState& sect) const {
  const Workshop& w = workshop(place_);
  if (workruns(sect, w)) return {"workruns"};
  const int n = shownrecipe(sect, w);
  if (!unlocked(sect, w, n))
    return canpay(sect, w, unlockprice(w, n), 1) ? ActionResult{} : ActionResult{"nounlock"};
  return canpay(sect, w, runmaterials(w, n), leaderfactor(sect, w)) ? ActionResult{}
                                                                    : ActionResult{"nomaterial"};
}

void WorkshopStart::apply(SectState& sect) const {
  const Workshop& w = workshop(place_);
  const int n = shownrecipe(sect, w);
  // Read once before anything is written, because the factor, the price list and the branch below
  // must all follow the same answer.
  const bool unlocking = !unlocked(sect, w, n);
  const float f = unlocking ? 1 : leaderfactor(sect, w);
  std::span<const int> pairs = unlocking ? unlockprice(w, n) : runmaterials(w, n);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
    sect.floats[textkey(w.stock, pairs[i])] -= scaledamount(f, pairs[i + 1]);
  if (unlocking) {
    sect.flags[textkey(w.recipe, n)] = true;
    // Unlocking leaves the timer alone, so a run needs a second start, which then pays the
    // materials.
    return;
  }
  // Stores the clamped index, since the tick reads this key again at the end of the run to decide
  // what to deliver.
  sect.ints[w.recipe] = n;
  sect.ints[w.timer()] = runlength(f, w, n);
  sect.ints[w.timermax()] = runlength(f, w, n);
}

}  // namespace econ
