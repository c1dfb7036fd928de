/*
 * Draws faces from the shared random source and checks them against tables of ranges and against
 * parents with known values. For the ranges it seeds the source, makes thousands of faces, keeps
 * the lowest and highest value seen for each key and compares that record with the expected one,
 * so an end never reached fails just as a value outside does. One test repeats the draws on a
 * second generator with the same seed and so also fixes their order. The child faces are checked
 * key by key against two parents whose values never overlap.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/random.h"
#include "portraits/face.h"

namespace {

// Keeps the order in which the map iterates, so comparing two results checks the order of the keys
// as well as their presence.
std::vector<std::string> keys_of(const facemap& face) {
  std::vector<std::string> keys;
  for (const auto& e : face) keys.push_back(e.key);
  return keys;
}

std::vector<std::pair<std::string, int>> entries_of(const facemap& face) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& e : face) out.emplace_back(e.key, e.value);
  return out;
}

int at(const facemap& face, const std::string& key) {
  // A missing key records a failure and the test goes on with -999, a value no face here holds,
  // instead of reading through a null pointer.
  const int* v = face.find(key);
  EXPECT_TRUE(v) << "no key " << key;
  return v ? *v : -999;
}

// Lowest and highest value of every key over many faces.
struct Spread {
  std::map<std::string, std::pair<int, int>> by_key;
  void add(const facemap& face) {
    for (const auto& e : face) {
      // The first value of a key becomes both ends; later try_emplace leaves the pair alone and
      // only the two lines below widen it. Values 5, 3, 8 give {5,5}, {3,5}, {3,8}.
      auto [it, fresh] = by_key.try_emplace(e.key, e.value, e.value);
      it->second.first = std::min(it->second.first, e.value);
      it->second.second = std::max(it->second.second, e.value);
    }
  }
};

template <class Make>
Spread spread_of(Make make, int n = 20000) {
  // The fixed seed makes each run draw the same faces. The default count is large enough for both
  // ends of the widest range, 360 hues, to turn up practically for certain.
  sc::random_source().seed(20240611);
  Spread s;
  for (int i = 0; i < n; ++i) s.add(make());
  return s;
}

const std::vector<std::string> kFaceKeys = {
    "type",    "body",     "bhair",    "fhair",    "ear",     "cloth",   "brow",
    "eye",     "mou",      "bodyval",  "bodysat",  "bodyhue", "hairval", "hairsat",
    "hairhue", "clothval", "clothsat", "clothhue", "eyeval",  "eyesat",  "eyehue"};

struct FaceRange {
  Sex sex;
  std::map<std::string, std::pair<int, int>> expected;  // every key, both ends reached
};

std::map<std::string, std::pair<int, int>> colour_ranges() {
  // Both ends are inclusive here, while the integer draws leave out their upper bound: {63, 109}
  // belongs to a draw of range(63, 110). A pair of equal numbers marks a value that is fixed.
  std::map<std::string, std::pair<int, int>> r = {
      {"ear", {0, 0}}, {"bodyval", {63, 109}}, {"bodysat", {34, 129}}, {"bodyhue", {0, 0}}};
  for (const char* stem : {"hair", "cloth", "eye"}) {
    r[std::string(stem) + "val"] = {20, 159};
    r[std::string(stem) + "sat"] = {20, 119};
    r[std::string(stem) + "hue"] = {0, 359};
  }
  return r;
}

FaceRange range_of(Sex sex, std::map<std::string, std::pair<int, int>> parts) {
  auto r = colour_ranges();
  // merge moves over only keys that r does not hold yet, so a part named like a colour key or
  // "ear" would be dropped silently. The parts passed in below share no key with the colours.
  r.merge(parts);
  r["type"] = {to_int(sex), to_int(sex)};
  return {sex, r};
}

TEST(RandomFace, EveryKeyInTableOrder) {
  for (Sex sex : {Sex::Male, Sex::Female})
    EXPECT_EQ(keys_of(randomface(sex)), kFaceKeys) << to_int(sex);
}

TEST(RandomFace, EachKeyCoversExactlyItsRangeForEachSex) {
  const FaceRange cases[] = {
      range_of(Sex::Male, {{"body", {0, 9}},
                           {"bhair", {0, 7}},
                           {"fhair", {0, 7}},
                           {"cloth", {0, 2}},
                           {"brow", {0, 8}},
                           {"eye", {0, 13}},
                           {"mou", {0, 12}}}),
      range_of(Sex::Female, {{"body", {0, 3}},
                             {"bhair", {0, 5}},
                             {"fhair", {0, 11}},
                             {"cloth", {0, 8}},
                             {"brow", {0, 7}},
                             {"eye", {0, 13}},
                             {"mou", {0, 14}}}),
  };
  for (const FaceRange& c : cases) {
    Spread s = spread_of([&] { return randomface(c.sex); });
    // Whole maps are compared, so a key too many or too few fails as well as a wrong end.
    EXPECT_EQ(s.by_key, c.expected) << "type " << to_int(c.sex);
  }
}

// The draws in their order: parts as truncated floats over [0, top + 0.99], colours as
// integers with the upper bound left out.
TEST(RandomFace, DrawsInTheDocumentedOrderAndForm) {
  sc::random_source().seed(7);
  const facemap face = randomface(Sex::Female);
  sc::Random replay(7);
  // The cast cuts off the fraction: top 3 draws from 0 to 3.99 and gives 0, 1, 2 or 3, the last
  // from a slightly narrower slice.
  auto part = [&](int top) { return static_cast<int>(replay.range(0.0f, top + 0.99f)); };
  // A braced list evaluates its elements from left to right, which keeps these draws in order; the
  // same calls as function arguments would have no fixed order. The type 4 and the ear 0 take no
  // draw.
  std::vector<int> expected = {4,       part(3), part(5),  part(11), 0,
                               part(8), part(7), part(13), part(14)};
  expected.push_back(replay.range(63, 110));
  expected.push_back(replay.range(34, 130));
  // The body hue is fixed and takes no draw, so the replay stays in step for the hair, clothes and
  // eye colours that follow.
  expected.push_back(0);
  for (int i = 0; i < 3; ++i) {
    expected.push_back(replay.range(20, 160));
    expected.push_back(replay.range(20, 120));
    expected.push_back(replay.range(0, 360));
  }
  std::vector<int> values;
  for (const auto& e : face) values.push_back(e.value);
  EXPECT_EQ(values, expected);
}

TEST(SoulFace, FixedColoursSpiritEarNoClothes) {
  const std::vector<std::string> keys = {
      "type",    "body", "bodyval", "bodysat", "bodyhue", "bhair",  "fhair",  "hairval", "hairsat",
      "hairhue", "ear",  "cloth",   "brow",    "eye",     "eyeval", "eyesat", "eyehue",  "mou"};
  for (Sex sex : {Sex::Male, Sex::Female}) {
    const int type = to_int(sex);
    const int k = sex_row(sex);
    // Fewer faces are enough here because the colours are fixed and the widest drawn range has
    // only 15 values.
    Spread s = spread_of([&] { return randomsoulface(sex); }, 5000);
    std::map<std::string, std::pair<int, int>> expected = {
        {"type", {type, type}},     {"body", {0, k ? 3 : 9}}, {"bodyval", {140, 140}},
        {"bodysat", {20, 20}},      {"bodyhue", {0, 0}},      {"bhair", {0, k ? 5 : 7}},
        {"fhair", {0, k ? 11 : 7}}, {"hairval", {190, 190}},  {"hairsat", {0, 0}},
        {"hairhue", {0, 0}},        {"ear", {1, 1}},          {"cloth", {-1, -1}},
        {"brow", {0, k ? 7 : 8}},   {"eye", {0, 13}},         {"eyeval", {100, 100}},
        {"eyesat", {200, 200}},     {"eyehue", {230, 230}},   {"mou", {0, k ? 14 : 12}}};
    EXPECT_EQ(s.by_key, expected) << "type " << type;
    const facemap face = randomsoulface(sex);
    EXPECT_EQ(keys_of(face), keys);
    // The 21 keys of an ordinary face less the three clothes colours; "cloth" itself stays, at -1.
    EXPECT_EQ(face.size(), 18u);
  }
}

facemap face_of(std::initializer_list<std::pair<const char*, int>> values) {
  facemap f;
  for (auto [k, v] : values) f.set(k, v);
  return f;
}

// A full face whose every value tells its owner: parts and colours of two ranges.
facemap parent(Sex sex, int base) {
  facemap f = face_of({{"type", to_int(sex)}});
  int v = base;
  // Starts at 1 because "type" is already set. Base 100 gives body 100 up to eyehue 119 and base
  // 200 gives 200 to 219, so one number names both parent and key.
  for (size_t i = 1; i < kFaceKeys.size(); ++i) f.set(kFaceKeys[i], v++);
  return f;
}

const char* const kColourKeys[] = {"bodyval",  "bodysat", "bodyhue",  "hairval",
                                   "hairsat",  "hairhue", "clothval", "clothsat",
                                   "clothhue", "eyeval",  "eyesat",   "eyehue"};
// Together with the twelve colour keys and the two hair keys, which are drawn anew, these seven
// make up the whole face.
const char* const kKeptKeys[] = {"type", "body", "ear", "cloth", "brow", "eye", "mou"};

struct Birth {
  const char* name;
  Sex sex;
  facemap face1, face2;
  bool copies_first;  // the parts come from face1
  // Highest hair indexes, inclusive, for the requested sex and not for the parent copied.
  int fhair_top, bhair_top;
};

class BeanFace : public ::testing::TestWithParam<Birth> {};

TEST_P(BeanFace, PartsOfOneParentColoursOfTheOtherNewHair) {
  const Birth& b = GetParam();
  const facemap& parts = b.copies_first ? b.face1 : b.face2;
  const facemap& colours = b.copies_first ? b.face2 : b.face1;
  sc::random_source().seed(99);
  Spread hair;
  for (int i = 0; i < 4000; ++i) {
    const facemap child = beanface(b.sex, b.face1, b.face2);
    // ASSERT stops at the first wrong child; EXPECT could repeat one mistake for thousands of
    // them.
    ASSERT_EQ(keys_of(child), keys_of(parts));
    for (const char* key : kKeptKeys) ASSERT_EQ(at(child, key), at(parts, key)) << key;
    for (const char* key : kColourKeys) ASSERT_EQ(at(child, key), at(colours, key)) << key;
    hair.add(face_of({{"fhair", at(child, "fhair")}, {"bhair", at(child, "bhair")}}));
  }
  EXPECT_EQ(hair.by_key["fhair"], std::make_pair(0, b.fhair_top));
  EXPECT_EQ(hair.by_key["bhair"], std::make_pair(0, b.bhair_top));
}

INSTANTIATE_TEST_SUITE_P(
    Births, BeanFace,
    ::testing::Values(
        // A son of a mother (face1) and a father takes the father's parts and ear.
        Birth{"son", Sex::Male, parent(Sex::Female, 100), parent(Sex::Male, 200), false, 7, 7},
        Birth{"daughter", Sex::Female, parent(Sex::Female, 100), parent(Sex::Male, 200), true, 11,
              5},
        // face1 not of the requested type: face2 is copied whatever its own type, and the
        // hair follows the requested type.
        Birth{"daughter_of_two_fathers", Sex::Female, parent(Sex::Male, 100),
              parent(Sex::Male, 200), false, 11, 5},
        Birth{"son_of_two_mothers", Sex::Male, parent(Sex::Female, 100), parent(Sex::Female, 200),
              false, 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BeanFaceOwnership, TheChildsFaceIsItsOwn) {
  const facemap mother = parent(Sex::Female, 100), father = parent(Sex::Male, 200);
  facemap child = beanface(Sex::Male, mother, father);
  // The ear came from the father and the body colour from the mother, so these two writes would
  // show storage shared with either parent.
  child.set("ear", 2);
  child.set("bodyval", 1);
  EXPECT_EQ(entries_of(mother), entries_of(parent(Sex::Female, 100)));
  EXPECT_EQ(entries_of(father), entries_of(parent(Sex::Male, 200)));
}

}  // namespace
