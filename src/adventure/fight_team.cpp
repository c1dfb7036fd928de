/*
 * Sorts members into the fight team and the idle, heals them from the stock of elixir 0, and
 * starts the fight countdown. Membership is nothing but the member's post, so the panel's sets are
 * built afresh from the posts at each call. Both healing actions end in healperson, which limits
 * what is spent by the stock and by the missing strength.
 */
#include "adventure/fight_team.h"

#include <algorithm>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "members/relations.h"

using dns::textkey;

namespace {

// Heals p from the stock of healing elixirs: the missing points, or every whole elixir when
// there are fewer; the fraction of an elixir stays.
void healperson(SectState& sect, person& p) {
  // With 3.7 in stock and 5 points missing, 3 are used and 0.7 stays; with 8.2 in stock, 5 are
  // used and 3.2 stays.
  const long long whole = adventure::danstock(sect, 0);
  if (whole < 1) return;
  const long long missing = p.atkmax - p.atk();
  if (missing <= 0) return;
  const long long used = std::min(whole, missing);
  p.set_atk(p.atk() + static_cast<int>(used));
  sect.floats["dan0"] -= static_cast<double>(used);
}

}  // namespace

namespace adventure {

TeamSets fightteamsets(SectState& sect) {
  std::vector<person*> order;
  for (auto& [id, p] : sect.persons) order.push_back(p.get());
  // Sorting before the split gives both sets the same order, and the stable sort keeps equal
  // strengths in the order of sect.persons.
  std::stable_sort(order.begin(), order.end(),
                   [](const person* a, const person* b) { return a->atk() > b->atk(); });
  TeamSets sets;
  for (person* p : order) {
    if (!members::checklive(sect, p->id) || p->age() < kFightAge) continue;
    if (p->job() == Post::FightTeam) sets.team.push_back(p->id);
    if (p->job() == Post::None) sets.idle.push_back(p->id);
  }
  return sets;
}

void toggleteam(SectState& sect, int id) {
  person* p = econ::personat(sect, id);
  if (!p) return;
  p->set_job(p->job() == Post::None ? Post::FightTeam : Post::None);
}

void autofightteam(SectState& sect) {
  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id) {
    if (!members::checklive(sect, id)) continue;
    person& p = *sect.persons.at(id);
    if (to_int(p.job()) > 0 || p.age() < kFightAge) continue;
    // Both limits are strict: with a cap of 10, strength 8 joins and 7 does not; with a cap of 5,
    // 4 is above 3.5 but still stays idle.
    const bool strong = 0.7 * p.atkmax < p.atk() && p.atk() > 4;
    p.set_job(strong ? Post::FightTeam : Post::None);
  }
}

long long danstock(const SectState& sect, int kind) {
  return trunc_cast<long long>(sect.floats[textkey("dan", kind)]);
}

ActionResult Heal::test(const SectState& sect) const {
  if (danstock(sect, 0) < 1) return {"nodan0"};
  const person* p = econ::personat(sect, id_);
  if (!p || p->atk() >= p->atkmax) return {"nodan1"};
  return {};
}

void Heal::apply(SectState& sect) const {
  healperson(sect, *econ::personat(sect, id_));
}

ActionResult HealAll::test(const SectState& sect) const {
  if (danstock(sect, 0) < 1) return {"nodan0"};
  return {};
}

void HealAll::apply(SectState& sect) const {
  // The stock is read again for each member, so once less than one whole elixir is left the
  // remaining ids go unhealed.
  for (int id : ids_)
    if (person* p = econ::personat(sect, id); p && p->live()) healperson(sect, *p);
}

void gofight(SectState& sect) {
  // The countdown is set, not added to, so a call while one runs starts it again at full length.
  sect.ints["fightbar"] = dns::fighttime;
}

bool fightruns(const SectState& sect) {
  return sect.ints["fightbar"] >= 1;
}

}  // namespace adventure
