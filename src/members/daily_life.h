#pragma once
// What the steps of a person's life share: the ways of drawing, the chronicle records most
// events write, and the outside visitors and found artifacts several events make.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/relations.h"
#include "platform/random.h"

struct person;
struct equip;

namespace life {

// A roll of p: passes when a fresh uniform value is below p.
inline bool roll(float p) {
  return sc::random_source().value() < p;
}
// A random index 0 .. n - 1 (n > 0): the whole part of a uniform value in [0, n - 0.01].
inline int pickbelow(int n) {
  return trunc_cast<int>(sc::random_source().range(0.0f, static_cast<float>(n) - 0.01f));
}
// The whole part of a uniform value in [a, b].
inline int rangeint(float a, float b) {
  return trunc_cast<int>(sc::random_source().range(a, b));
}
// Female with a draw below 0.5, else male.
inline Sex drawsex() {
  return roll(0.5f) ? Sex::Female : Sex::Male;
}
// An outside faction, Origin::Charmer to `last`, each as likely.
inline Origin drawfaction(Origin last) {
  return from_int<Origin>(rangeint(to_int(Origin::Charmer), to_int(last) + 0.99f));
}

// Realm 0..9 indexes the realm tables; a level outside it (only a damaged save holds one)
// reads the nearest row instead of past the table.
inline int realmrow(int l) {
  return std::clamp(l, 0, 9);
}
// Root quality 0..7 indexes the quality tables; the setter keeps it there, a damaged save
// may not.
inline int qualityrow(int q) {
  return std::clamp(q, 0, 7);
}
// A stage outside its realm's row reads the row's last cell, as the realm does.
template <class Table>
auto cell(const Table& table, int l, int s) {
  std::span row = table[realmrow(l)];
  std::size_t i = s <= 0 ? 0 : std::min(static_cast<std::size_t>(s), row.size() - 1);
  return row[i];
}

// A person's traits as bits, for rules that test many of them.
static_assert(dns::tagnum <= 32, "every trait has its bit");
inline std::uint32_t traitbits(const person& p) {
  std::uint32_t bits = 0;
  for (int t : p.tags)
    if (t >= 0 && t < 32) bits |= 1u << t;
  return bits;
}
inline bool has(std::uint32_t bits, Trait t) {
  return bits >> to_int(t) & 1u;
}

// The beast-blood traits a child may take from a parent, each with the ear it shows.
inline constexpr std::array<std::pair<Trait, int>, 2> kBloodEars = {
    {{Trait::FoxBlood, 2}, {Trait::CatBlood, 3}}};

inline bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The building kind of a person's post.
inline int workplace(const person& p) {
  return dns::rejobt(p.job());
}
inline bool isleader(const person& p) {
  return p.job() == Post::Leader;
}

inline person& at(SectState& sect, int id) {
  return members::personat(sect, id);
}

// The artifact worn in a slot, or null for an empty slot or an id that names nothing.
equip* worn(SectState& sect, const person& p, int slot);

// Own record (code, args...) and sect record (code, id, args...).
void records(SectState& sect, person& p, Chronicle code, std::initializer_list<int> args = {});
// The same record {code, args...} in the own chronicle of each person named and in the sect's.
void tellall(SectState& sect, Chronicle code, std::initializer_list<int> args,
             std::initializer_list<person*> owners);

// A new visitor from outside: made, living, a guest of origin `fami` (with Trait::Fallen when
// `evil` is set), at realm `realm` stage 2, of an age near 60 % of its lifespan, and armed in
// each slot with chance one half. Its first visit is scheduled by the caller.
person& newvisitor(SectState& sect, Sex sex, int level, Origin fami, bool evil, int realm);

// A new artifact of a random slot near realm l: one lower in a quarter of the cases, one
// higher (below realm 6) in another quarter.
equip& artifactnear(SectState& sect, int l);

}  // namespace life
