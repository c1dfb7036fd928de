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
constexpr int kMale = 3;
constexpr int kFemale = 4;

// Chance of each root-quality candidate, nearest to the wanted level first, in percent.
constexpr std::array<int, 8> kRootWeights = {39, 20, 20, 7, 7, 3, 3, 1};

struct traitdraw {
  int tag;
  float chance;
};
constexpr std::array<traitdraw, 15> kTraitDraws = {{
    {0, 0.05f},
    {1, 0.05f},
    {2, 0.05f},
    {3, 0.05f},
    {4, 0.001f},
    {5, 0.005f},
    {6, 0.005f},
    {7, 0.005f},
    {8, 0.005f},
    {9, 0.05f},
    {10, 0.05f},
    {11, 0.05f},
    {12, 0.001f},
    {13, 0.05f},
    {19, 0.05f},
}};

constexpr int kBeautyTrait = 0;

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
    if (sc::random_source().value() <= t.chance && !p.hastag(t.tag)) p.addtag(t.tag);
    if (p.tags.size() >= kMostTraits) break;
  }
  if (p.hastag(kBeautyTrait)) std::erase(p.tags, 9);
  if (p.hastag(10)) std::erase(p.tags, 19);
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

person& creatperson(SectState& sect, int type, int level) {
  auto made = std::make_unique<person>();
  person& p = *made;
  p.face = randomface(type);
  creatname(p, type);
  p.set_linggen(rootquality(level, sc::random_source().value()));
  drawelements(p);
  drawtraits(p);
  if (p.hastag(kBeautyTrait)) beauty(p);
  p.addbookeff(sect);
  p.id = static_cast<int>(sect.persons.size());
  sect.persons[p.id] = std::move(made);
  return p;
}

void creatname(person& p0, int type) {
  p0.namel = pickword("allnamel");
  p0.namef = pickword(type == kMale ? "allnamef" : "allnamef1");
}

void beauty(person& p0) {
  facemap& face = p0.face;
  if (p0.sex() == kFemale) {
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
