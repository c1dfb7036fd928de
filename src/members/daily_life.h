#pragma once
// What the steps of a person's life share: the ways of drawing, the two chronicle records
// most events write, and the outside visitors and found artifacts several events make.
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/random.h"

struct person;
struct equip;

namespace life {

inline constexpr int kMale = 3;
inline constexpr int kFemale = 4;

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
inline int drawsex() {
  return roll(0.5f) ? kFemale : kMale;
}

// Realm 0..9 indexes the realm tables; a level outside it (only a damaged save holds one)
// reads the nearest row instead of past the table.
inline int realmrow(int l) {
  return std::clamp(l, 0, 9);
}

// A person's traits as bits, for rules that test many of them.
inline std::uint32_t traitbits(const person& p) {
  std::uint32_t bits = 0;
  for (int t : p.tags)
    if (t >= 0 && t < 32) bits |= 1u << t;
  return bits;
}
// Whether the bits hold trait t; never for -1.
inline bool has(std::uint32_t bits, int t) {
  return t >= 0 && t < 32 && (bits >> t & 1u);
}

inline constexpr int kEvilPath = 7;

inline bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// The building kind of a person's post.
inline int workplace(const person& p) {
  return dns::rejobt(p.job());
}

inline person& at(SectState& sect, int id) {
  return *sect.persons.at(id);
}

// The artifact worn in a slot, or null for an empty slot or an id that names nothing.
equip* worn(SectState& sect, const person& p, int slot);

// Own record (code, args...) and sect record (code, id, args...).
void records(SectState& sect, person& p, int code, std::initializer_list<int> args = {});

// A new visitor from outside: made, living, a guest of origin fami (faction 7 with trait 15
// when evil is set), at realm `realm` stage 2, of an age near 60 % of its lifespan, and
// armed in each slot with chance one half. Its first visit is scheduled by the caller.
person& newvisitor(SectState& sect, int type, int level, int fami, bool evil, int realm);

// A new artifact of a random slot near realm l: one lower in a quarter of the cases, one
// higher (below realm 6) in another quarter.
equip& artifactnear(SectState& sect, int l);

}  // namespace life
