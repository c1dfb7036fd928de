// New people: recruits, children, visitors and tournament winners. A random face and name,
// a spiritual-root quality drawn around a wanted level with the elements it brings, up to
// three traits, the sect's manuals, and the next id.
#include "members/generation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "core/convert.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/random.h"
#include "portraits/face.h"

namespace {

constexpr int kWorstRoot = 7;
constexpr int kCommonElements = 5;
constexpr int kMostTraits = 3;

// Chance of each root-quality candidate, nearest to the wanted level first, in percent.
constexpr std::array<int, 8> kRootWeights = {39, 20, 20, 7, 7, 3, 3, 1};

struct traitdraw {
  Trait trait;
  float chance;
};
constexpr std::array<traitdraw, 15> kTraitDraws = {{
    {Trait::Beautiful, 0.05f},
    {Trait::Robust, 0.05f},
    {Trait::Perceptive, 0.05f},
    {Trait::Diligent, 0.05f},
    {Trait::Lucky, 0.001f},
    {Trait::Blessed, 0.005f},
    {Trait::InbornStrength, 0.005f},
    {Trait::Prodigy, 0.005f},
    {Trait::AlchemyProdigy, 0.005f},
    {Trait::Plain, 0.05f},
    {Trait::HotTempered, 0.05f},
    {Trait::Injured, 0.05f},
    {Trait::Undying, 0.001f},
    {Trait::Amorous, 0.05f},
    {Trait::Kindhearted, 0.05f},
}};

// The qualities from level outwards, the worse one first at equal distance.
std::vector<int> rootcandidates(int level) {
  std::vector<int> list = {level};
  for (int d = 1; d <= kWorstRoot; ++d) {
    if (level + d <= kWorstRoot) list.push_back(level + d);
    if (level - d >= 0) list.push_back(level - d);
  }
  return list;
}

// Qualities 0 and 2 bring one rare element; the others an unbroken cyclic run of common ones.
void drawelements(person& p) {
  sc::Random& random = sc::random_source();
  int root = p.linggen();
  if (root == 0 || root == 2) {
    p.lgs[trunc_cast<int>(random.range(5.0f, 7.99f))] = true;
    return;
  }
  int count = (root == 1 || root == 3) ? 1 : root - 2;
  int start = trunc_cast<int>(random.range(0.0f, 4.99f));
  for (int j = 0; j < count; ++j) p.lgs[(start + j) % kCommonElements] = true;
}

void drawtraits(person& p) {
  for (const traitdraw& t : kTraitDraws) {
    if (sc::random_source().value() <= t.chance && !p.hastag(t.trait)) p.addtag(t.trait);
    if (p.tags.size() >= kMostTraits) break;
  }
  if (p.hastag(Trait::Beautiful)) std::erase(p.tags, to_int(Trait::Plain));
  if (p.hastag(Trait::HotTempered)) std::erase(p.tags, to_int(Trait::Kindhearted));
}

// Sets key to `to` when its value is one of `from`.
void replacepart(facemap& face, const char* key, std::initializer_list<int> from, int to) {
  const int* v = face.find(key);
  if (v && std::find(from.begin(), from.end(), *v) != from.end()) face.set(key, to);
}

}  // namespace

namespace members {

int rootquality(int level, float u) {
  std::vector<int> list = rootcandidates(level);
  float drawn = 100 * u;
  int cumulative = 0;
  for (std::size_t i = 0; i < list.size() && i < kRootWeights.size(); ++i) {
    cumulative += kRootWeights[i];
    if (static_cast<float>(cumulative) > drawn) return list[i];
  }
  return 6;  // the quality before the draw, should the weights not cover it
}

person& creatperson(SectState& sect, Sex sex, int level) {
  auto made = std::make_unique<person>();
  person& p = *made;
  p.face = randomface(sex);
  creatname(p, sex);
  p.set_linggen(rootquality(level, sc::random_source().value()));
  drawelements(p);
  drawtraits(p);
  if (p.hastag(Trait::Beautiful)) beauty(p);
  p.addbookeff(sect);
  p.id = static_cast<int>(sect.persons.size());
  sect.persons[p.id] = std::move(made);
  return p;
}

void creatname(person& p0, Sex sex) {
  p0.namel = pickword("allnamel");
  p0.namef = pickword(sex == Sex::Male ? "allnamef" : "allnamef1");
}

void beauty(person& p0) {
  facemap& face = p0.face;
  if (p0.sex() == Sex::Female) {
    face.set("body", 3);
    replacepart(face, "eye", {1, 10, 11, 12}, 8);
    replacepart(face, "mou", {0, 1}, 10);
    return;
  }
  face.set("body", 8);
  replacepart(face, "eye", {1, 5, 10, 12, 13}, 2);
  replacepart(face, "mou", {0, 1, 8, 9, 10, 11, 12}, 4);
  replacepart(face, "brow", {2, 5, 6}, 0);
}

}  // namespace members
