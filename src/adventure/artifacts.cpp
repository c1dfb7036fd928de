// Making artifacts: random ones of a grade, the nine heavenly ones of the ascension ladder,
// and the search for a gift one member can pass to another.
#include "adventure/artifacts.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/random.h"

namespace {

// An artifact of `slot` its owner could hand on to receiver: undamaged, not worn and of use
// to the receiver.
bool givable(const SectState& sect, const equip& e, const person& owner, int slot,
             const person& receiver) {
  return !e.mar && e.id != owner.equip[slot] && receiver.ccond(sect, e.cond);
}

constexpr int kTopLevel = 7;
constexpr int kIdsPerLevel = 10000;
// The heavenly artifacts' fixed ids: a generated artifact never takes one, or the ladder
// would later replace it.
constexpr int kFirstHeavenlyId = 99997;
constexpr int kLastHeavenlyId = 99999;
constexpr int kHeavenlyMaker = -2;

// Ids of one level and type are taken one after another, so walk the taken run from `from`.
int freeid(const std::map<int, std::unique_ptr<equip>>& dict, int from) {
  int id = from;
  for (auto it = dict.lower_bound(from);; ++id) {
    while (it != dict.end() && it->first < id) ++it;
    bool taken = it != dict.end() && it->first == id;
    if (!taken && (id < kFirstHeavenlyId || id > kLastHeavenlyId)) return id;
  }
}

// Cut toward zero to two decimals.
float cut2(float v) {
  return static_cast<float>(trunc_cast<int>(v * 100)) / 100;
}

void rolleffects(equip& e) {
  sc::Random& random = sc::random_source();
  std::span<const int> row = dns::equipeffectrange[e.type][e.level];
  for (int roll = 0; roll < row[0]; ++roll) {
    int i = trunc_cast<int>(random.range(1.0f, static_cast<float>(row.size()) - 0.01f));
    int k = row[i];
    float base = dns::equipeffectbase[k] * dns::equipeffectbasem * static_cast<float>(e.level + 1);
    e.effect[k] = cut2(e.effect[k] + random.range(0.5f, 1.5f) * base);
  }
}

int drawcommon() {
  return trunc_cast<int>(sc::random_source().range(0.0f, 4.99f));
}

// Requires e and the next n - 1 common elements after it, cyclically.
void requirerun(cond& c, int n) {
  int e = drawcommon();
  for (int j = 0; j < n; ++j) c.c1[(e + j) % 5] = 2;
}

void drawelementlock(equip& e) {
  float v = sc::random_source().value();
  bool high = e.level >= 4;
  if (high && v < 0.05f)
    e.cond.c1[5] = 2;
  else if (high && v < 0.10f)
    e.cond.c1[6] = 2;
  else if (high && v < 0.15f)
    e.cond.c1[7] = 2;
  else if (v < 0.3f)
    requirerun(e.cond, 1);
  else if (v < 0.5f)
    requirerun(e.cond, 2);
  else if (v < 0.6f)
    requirerun(e.cond, 3);
}

struct heavenly {
  Slot type;
  int id;
  std::array<std::pair<int, float>, 2> effects;  // kind -1: none
};
constexpr std::array<heavenly, 9> kLadder = {{
    {Slot::Shoes, 99999, {{{0, 1000}, {-1, 0}}}},
    {Slot::Weapon, 99999, {{{2, 500}, {-1, 0}}}},
    {Slot::Headwear, 99999, {{{8, 70}, {-1, 0}}}},
    {Slot::Robe, 99999, {{{9, -100}, {-1, 0}}}},
    {Slot::Accessory, 99999, {{{10, 800}, {-1, 0}}}},
    {Slot::Shoes, 99998, {{{6, 800}, {7, 800}}}},
    {Slot::Shoes, 99997, {{{4, 400}, {5, 400}}}},
    {Slot::Robe, 99998, {{{0, 500}, {8, 70}}}},
    {Slot::Weapon, 99998, {{{0, 500}, {2, 500}}}},
}};

}  // namespace

namespace adventure {

equip& createquip(SectState& sect, int lv, int maker, int type0) {
  sc::Random& random = sc::random_source();
  float r = random.range(0.0f, kSlotCount - 0.01f);
  int level = std::clamp(lv, 0, kTopLevel);
  int type = type0 != -1 ? type0 : trunc_cast<int>(r);
  auto& dict = sect.equips[type];
  int id = freeid(dict, level * kIdsPerLevel);
  float kinds = type == to_int(Slot::Weapon) ? 5.99f : 3.99f;
  int type1 = trunc_cast<int>(random.range(0.0f, kinds));

  equip& e = *(dict[id] = std::make_unique<equip>());
  e.type = type;
  e.type1 = type1;
  e.level = level;
  e.maker = maker;
  e.id = id;
  rolleffects(e);
  // Kind 0 is for men only, kind 1 for women only.
  if (type != to_int(Slot::Weapon) && type1 < 2) e.cond.c0[type1] = 2;
  drawelementlock(e);
  return e;
}

equip* freeequip(SectState& sect, int p0n, int p1n) {
  const person& owner = *sect.persons.at(p0n);
  const person& receiver = *sect.persons.at(p1n);
  for (int type = 0; type < kSlotCount; ++type) {
    for (auto it = sect.equips[type].rbegin(); it != sect.equips[type].rend(); ++it) {
      equip& e = *it->second;
      if (e.owner() == p0n && givable(sect, e, owner, type, receiver)) return &e;
    }
  }
  return nullptr;
}

SpareArtifacts::SpareArtifacts(const SectState& sect) : handovers_(sect.handovers) {
  // Gathered in freeequip's order (type up, id down); the stable sort keeps it per owner.
  // Damage and wearing are read when a gift is sought: they change without a handover.
  for (int type = 0; type < kSlotCount; ++type)
    for (auto it = sect.equips[type].rbegin(); it != sect.equips[type].rend(); ++it)
      if (it->second->owner() >= 0) owned_.push_back({it->second->owner(), type, it->second.get()});
  std::stable_sort(owned_.begin(), owned_.end(),
                   [](const owned& a, const owned& b) { return a.owner < b.owner; });
}

bool SpareArtifacts::current(const SectState& sect) const {
  return sect.handovers == handovers_;
}

equip* SpareArtifacts::gift(const SectState& sect, const person& owner,
                            const person& receiver) const {
  auto first = std::lower_bound(owned_.begin(), owned_.end(), owner.id,
                                [](const owned& o, int id) { return o.owner < id; });
  for (auto it = first; it != owned_.end() && it->owner == owner.id; ++it)
    if (givable(sect, *it->artifact, owner, it->slot, receiver)) return it->artifact;
  return nullptr;
}

equip& goldequip(SectState& sect, int lv) {
  const heavenly& step = kLadder[lv - 1];
  auto made = std::make_unique<equip>();
  made->set_name(dns::af[dns::textkey("tianti", lv)]);
  made->type = to_int(step.type);
  made->id = step.id;
  made->level = kTopLevel;
  made->type1 = 0;
  made->maker = kHeavenlyMaker;
  made->soulname = dns::af[dns::textkey("tiantis", lv)];
  for (auto [kind, value] : step.effects)
    if (kind != -1) made->effect[kind] = value;
  return *(sect.equips[to_int(step.type)][step.id] = std::move(made));
}

}  // namespace adventure
