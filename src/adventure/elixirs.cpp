/*
 * Spends elixirs on members and decides whom each kind suits. The stock of a kind lies in
 * sect.floats under the key textkey builds from "dan" and the kind, and only whole elixirs count.
 * Each action splits checking from doing: test reads stock and member, while apply looks the
 * member up again without a null check, so it must follow a passing test on the same state.
 * Healing is handed on to Heal.
 */
#include "adventure/elixirs.h"

#include <algorithm>

#include "adventure/fight_team.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "members/relations.h"
#include "platform/random.h"

using dns::textkey;

namespace {

constexpr int kCommonElements = 5;
constexpr float kFullRate = 100;
// Elixirs 1..9 serve realms 0..8.
constexpr int kLastBreakthroughElixir = 9;

}  // namespace

namespace adventure {

// Realm 0 gives elixir 1 and realm 8 gives 9. Realm 9 would give 10, the cleansing kind, so the
// result has to pass breakthroughkind before it is used.
int realmelixir(const person& p) {
  return p.level_l() + 1;
}

bool breakthroughkind(int kind) {
  return kind >= 1 && kind <= kLastBreakthroughElixir;
}

bool elixirneeded(const person& p, int kind) {
  if (kind == kHealElixir) return p.atk() < p.atkmax;
  if (breakthroughkind(kind)) return p._lvupsrate < kFullRate;
  return p.linggen() > kCleanRoot;
}

bool elixirserves(const person& p, int kind) {
  return elixirneeded(p, kind) && (!breakthroughkind(kind) || p.level_l() == kind - 1);
}

std::vector<int> elixirtargets(SectState& sect, int kind) {
  std::vector<int> ids;
  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id)
    if (members::checklive(sect, id) && elixirserves(*sect.persons.at(id), kind)) ids.push_back(id);
  return ids;
}

ActionResult TakeRealmElixir::test(const SectState& sect) const {
  const person* p = econ::personat(sect, id_);
  if (!p || !breakthroughkind(realmelixir(*p))) return {"nodan1"};
  if (danstock(sect, realmelixir(*p)) < 1) return {"nodan"};
  return {};
}

void TakeRealmElixir::apply(SectState& sect) const {
  person& p = *econ::personat(sect, id_);
  sect.floats[textkey("dan", realmelixir(p))] -= 1;
  p.set_dan(p.dan() + 1);
}

ActionResult UseElixir::test(const SectState& sect) const {
  if (kind_ < 0 || kind_ >= kElixirKinds || danstock(sect, kind_) < 1) return {"nodan0"};
  const person* p = econ::personat(sect, id_);
  if (!p) return {"nodan1"};
  // A member of another realm by now still takes the elixir of the list: only its own
  // condition is read, as the list tests it.
  const bool needs = kind_ == kHealElixir      ? p->atk() < p->atkmax
                     : breakthroughkind(kind_) ? p->_lvupsrate < kFullRate
                                               : p->linggen() > kCleanRoot;
  if (!needs) return {"nodan1"};
  return {};
}

int cleansedelement(const person& p) {
  if (p.linggen() == 6) return trunc_cast<int>(sc::random_source().range(0.0f, 4.99f));
  // The run may wrap round: with elements 3, 4 and 0 held, k = 0 is the first whose successor is
  // missing, so 0 is returned.
  for (int k = 0; k < kCommonElements; ++k)
    if (p.lgs[k] && !p.lgs[(k + 1) % kCommonElements]) return k;
  return -1;
}

void UseElixir::apply(SectState& sect) const {
  person& p = *econ::personat(sect, id_);
  if (kind_ == kHealElixir) {
    // Heal takes its own elixirs from the stock, one per point, so this branch must return before
    // the single charge below.
    Heal(id_).apply(sect);
    return;
  }
  sect.floats[textkey("dan", kind_)] -= 1;
  if (breakthroughkind(kind_)) {
    p.set_dan(p.dan() + 1);
    p._lvupsrate = std::min(p._lvupsrate + static_cast<float>(dns::danbuff), kFullRate);
    p.onchange = true;
    return;
  }
  p.set_linggen(p.linggen() - 1);
  if (const int e = cleansedelement(p); e >= 0) p.lgs[e] = false;
  p.onchange = true;
  // Item conditions can ask for a root quality or elements, so the bonuses are worked out after
  // the root has changed.
  p.addbookeff(sect);
  p.addequipeff(sect);
  p.addlegacyeff(sect);
}

}  // namespace adventure
