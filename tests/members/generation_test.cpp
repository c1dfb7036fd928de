// Person generation: the root-quality draw, the elements a quality brings, traits and their
// exclusions, the beauty edit of the face, names and dense ids.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "members/generation.h"
#include "members_fixture.h"

namespace {

// Checks the making of a person from the exact draw up to the finished result. The root-quality
// function is pinned at its boundaries with fixed draws and then against the real random source,
// so an error in the weights can be told from one in the source. Traits, elements, names and ids
// are checked on people from creatperson, over thousands of draws where chance is involved. The
// face edit is tested alone through a table, on a person outside the sect.
struct QualityCase {
  int level;
  float u;
  int quality;
};

class RootQuality : public testing::TestWithParam<QualityCase> {};

TEST_P(RootQuality, CumulativeWeightsAroundTheLevel) {
  EXPECT_EQ(members::rootquality(GetParam().level, GetParam().u), GetParam().quality);
}

// Level 3 takes 3, 4, 2, 5, 1, 6, 0, 7 with 39, 20, 20, 7, 7, 3, 3, 1 %: each case sits just
// inside one side of a cumulative boundary (39, 59, 79, 86, 93, 96, 99).
INSTANTIATE_TEST_SUITE_P(
    Boundaries, RootQuality,
    testing::Values(QualityCase{3, 0.0f, 3}, QualityCase{3, 0.389f, 3}, QualityCase{3, 0.391f, 4},
                    QualityCase{3, 0.589f, 4}, QualityCase{3, 0.591f, 2}, QualityCase{3, 0.789f, 2},
                    QualityCase{3, 0.791f, 5}, QualityCase{3, 0.859f, 5}, QualityCase{3, 0.861f, 1},
                    QualityCase{3, 0.929f, 1}, QualityCase{3, 0.931f, 6}, QualityCase{3, 0.959f, 6},
                    QualityCase{3, 0.961f, 0}, QualityCase{3, 0.989f, 0}, QualityCase{3, 0.991f, 7},
                    QualityCase{3, 0.99999f, 7},
                    // level 0 runs 0..7 in order, level 7 runs 7..0
                    QualityCase{0, 0.2f, 0}, QualityCase{0, 0.5f, 1}, QualityCase{0, 0.7f, 2},
                    QualityCase{0, 0.995f, 7}, QualityCase{7, 0.2f, 7}, QualityCase{7, 0.5f, 6},
                    QualityCase{7, 0.7f, 5}, QualityCase{7, 0.995f, 0}));

class GenerationTest : public MembersTest {};

// The run of common elements a person has: its start, or -1 when they do not form one
// unbroken cyclic run of `count`.
int cyclicrun(const person& p, int count) {
  // Tries the five starts and compares the whole circle, so an element outside the run fails a
  // start just as a gap inside it does. Elements 4 and 0 with a count of 2 match at start 4. With
  // a count of 5 any start fits and 0 is returned.
  for (int start = 0; start < 5; ++start) {
    bool run = true;
    for (int j = 0; j < 5; ++j) run = run && p.lgs[(start + j) % 5] == (j < count);
    if (run) return start;
  }
  return -1;
}

TEST_F(GenerationTest, ElementsFollowTheRootQuality) {
  std::array<int, 8> seen{};
  for (int i = 0; i < 4000; ++i) {
    person& p = members::creatperson(sect, i % 2 ? Sex::Female : Sex::Male, i % 8);
    int q = p.linggen();
    ++seen[q];
    int common = static_cast<int>(std::count(p.lgs.begin(), p.lgs.begin() + 5, true));
    int rare = static_cast<int>(std::count(p.lgs.begin() + 5, p.lgs.end(), true));
    // Qualities 0 and 2 bring a single rare element, one of the last three flags, and no common
    // one.
    if (q == 0 || q == 2) {
      EXPECT_EQ(common, 0) << q;
      EXPECT_EQ(rare, 1) << q;
    } else {
      // Qualities 1 and 3 have one common element; from 4 on the count is the quality less two, so
      // 4 gives 2 and 7 gives 5.
      int count = (q == 1 || q == 3) ? 1 : q - 2;
      EXPECT_EQ(rare, 0) << q;
      EXPECT_NE(cyclicrun(p, count), -1) << "quality " << q;
    }
  }
  // Without this, a quality that was never drawn would leave its rule above untested and the test
  // would still pass.
  for (int q = 0; q < 8; ++q) EXPECT_GT(seen[q], 0) << q;
}

TEST_F(GenerationTest, QualityDrawFollowsTheWeights) {
  // With 40000 draws the 39 % share has a standard deviation of about 0.24 points, so the 0.8
  // allowed below is more than three of them and a chance failure is rare.
  constexpr int kDraws = 40000;
  std::array<int, 8> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen[members::rootquality(3, sc::random_source().value())];
  const std::array<double, 8> share = {3, 7, 20, 39, 20, 7, 3, 1};  // by quality, percent
  for (int q = 0; q < 8; ++q) EXPECT_NEAR(100.0 * seen[q] / kDraws, share[q], 0.8) << q;
}

TEST_F(GenerationTest, TraitsAreFewAndExclusive) {
  std::array<int, 25> seen{};
  for (int i = 0; i < 20000; ++i) {
    person& p = members::creatperson(sect, i % 2 ? Sex::Female : Sex::Male, 4);
    EXPECT_LE(p.tags.size(), 3u);
    // Sorting a copy brings equal traits side by side, where adjacent_find sees them; the person's
    // own order stays as drawn.
    std::vector<int> sorted = p.tags;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_FALSE(p.hastag(Trait::Beautiful) && p.hastag(Trait::Plain));
    EXPECT_FALSE(p.hastag(Trait::HotTempered) && p.hastag(Trait::Kindhearted));
    if (p.hastag(Trait::Beautiful)) {
      // The trait has to reach the face too: these body values are the ones the Beauty table
      // expects.
      EXPECT_EQ(*p.face.find("body"), p.sex() == Sex::Female ? 3 : 8);
    }
    for (int t : p.tags) ++seen[t];
  }
  // The common draws, and the traits only events give.
  for (Trait t : {Trait::Beautiful, Trait::Robust, Trait::Perceptive, Trait::Diligent, Trait::Plain,
                  Trait::HotTempered, Trait::Injured, Trait::Amorous, Trait::Kindhearted})
    EXPECT_GT(seen[to_int(t)], 500) << to_int(t);
  for (Trait t : {Trait::Celibate, Trait::Fallen, Trait::DaoBody, Trait::Ruthless, Trait::Ambitious,
                  Trait::FoxCompanion, Trait::CatCompanion, Trait::FoxBlood, Trait::CatBlood,
                  Trait::InnerDemon})
    EXPECT_EQ(seen[to_int(t)], 0) << to_int(t);
}

TEST_F(GenerationTest, IdsAreConsecutiveAndNamesDrawn) {
  // The first person takes id 0 and is not needed further, so the next two must get 1 and 2.
  members::creatperson(sect, Sex::Male, 1);
  person& a = members::creatperson(sect, Sex::Male, 1);
  person& b = members::creatperson(sect, Sex::Female, 1);
  EXPECT_EQ(a.id, 1);
  EXPECT_EQ(b.id, 2);
  // The returned reference is the stored person itself, not a copy, so changes made through it are
  // changes to the sect.
  EXPECT_EQ(sect.persons.at(2).get(), &b);
  EXPECT_EQ(b.sex(), Sex::Female);
  EXPECT_NE(dns::af["allnamel"].find(a.namel), std::string::npos);
  EXPECT_NE(dns::af["allnamef"].find(a.namef), std::string::npos);
  EXPECT_NE(dns::af["allnamef1"].find(b.namef), std::string::npos);
  EXPECT_TRUE(b.onchange);
}

TEST_F(GenerationTest, NewPersonGetsTheManualsItMayUse) {
  auto b = std::make_unique<book>();
  b->effect[0] = 6;
  // Demands realm 0, where a new person starts. The manual has to be in the sect before the person
  // is made, because its effect is expected straight after creation; the 3 passed below is the
  // level for the root draw, not a realm.
  b->cond.c3[0] = 2;
  sect.books[0] = std::move(b);
  EXPECT_FLOAT_EQ(members::creatperson(sect, Sex::Male, 3)._effect0[0], 6);
}

struct BeautyCase {
  Sex sex;
  const char* key;
  int from, to;
};

class Beauty : public MembersTest, public testing::WithParamInterface<BeautyCase> {};

TEST_P(Beauty, EditsThePartsOfItsTable) {
  person p;
  // The sex reaches beauty only through the face. A random face supplies the other parts, and the
  // one under test is then fixed, so the result does not hang on the draw.
  p.face = randomface(GetParam().sex);
  p.face.set(GetParam().key, GetParam().from);
  members::beauty(p);
  EXPECT_EQ(*p.face.find(GetParam().key), GetParam().to);
}

// Rows with equal values before and after hold parts the edit must leave alone, such as a female
// eye 2; the others hold parts it replaces, such as 11 by 8.
INSTANTIATE_TEST_SUITE_P(
    Table, Beauty,
    testing::Values(BeautyCase{Sex::Female, "body", 0, 3}, BeautyCase{Sex::Female, "eye", 11, 8},
                    BeautyCase{Sex::Female, "eye", 2, 2}, BeautyCase{Sex::Female, "mou", 1, 10},
                    BeautyCase{Sex::Female, "mou", 2, 2}, BeautyCase{Sex::Female, "brow", 2, 2},
                    BeautyCase{Sex::Male, "body", 0, 8}, BeautyCase{Sex::Male, "eye", 13, 2},
                    BeautyCase{Sex::Male, "eye", 3, 3}, BeautyCase{Sex::Male, "mou", 9, 4},
                    BeautyCase{Sex::Male, "mou", 2, 2}, BeautyCase{Sex::Male, "brow", 6, 0},
                    BeautyCase{Sex::Male, "brow", 3, 3}));

}  // namespace
