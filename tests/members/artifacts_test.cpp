// Artifact generation (ids, sub-kinds, effects, locks), the heavenly ladder, the gift
// search, and new manuals and inheritances.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/artifacts.h"
#include "adventure/manuals.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/record_json.h"
#include "members/relations.h"
#include "members_fixture.h"

namespace {

// Adds nothing to MembersTest but a name for the group. GoogleTest builds a new fixture object for
// each test, so artifacts made in one test don't take ids in the next.
class ArtifactsTest : public MembersTest {};

TEST_F(ArtifactsTest, IdIsTheFirstFreeFromTheLevelRange) {
  addequip(2, 30000);
  addequip(2, 30001);
  // The arguments after the sect are level, maker and type. Level 3 starts at 30000; with 30000
  // and 30001 taken, 30002 is the first free id.
  equip& e = adventure::createquip(sect, 3, -1, 2);
  EXPECT_EQ(e.id, 30002);
  EXPECT_EQ(e.type, 2);
  EXPECT_EQ(sect.equips[2].at(30002).get(), &e);
  EXPECT_EQ(adventure::createquip(sect, 3, -1, 2).id, 30003);
  // Ids are counted separately for each type, so type 1 starts again at 30000.
  EXPECT_EQ(adventure::createquip(sect, 3, -1, 1).id, 30000);
}

TEST_F(ArtifactsTest, LevelIsClamped) {
  // A type of -1 lets the type be drawn. Level 9 becomes 7.
  equip& high = adventure::createquip(sect, 9, -1, -1);
  EXPECT_EQ(high.level, 7);
  EXPECT_GE(high.id, 70000);
  equip& low = adventure::createquip(sect, -4, 5, 0);
  EXPECT_EQ(low.level, 0);
  // The id must be built from the clamped level: -4 becomes 0, whose range starts at 0.
  EXPECT_EQ(low.id, 0);
  EXPECT_EQ(low.maker, 5);
  EXPECT_EQ(low.owner(), -1);
}

TEST_F(ArtifactsTest, GeneratedIdsNeverTakeAHeavenlyOne) {
  // Fills level 7 up to 99996, so that the next free number would be 99997, where the ladder's ids
  // begin. The search has to jump over them to 100000. Only the keys matter here, so empty
  // artifacts will do.
  for (int id = 70000; id < 99997; ++id) sect.equips[3][id] = std::make_unique<equip>();
  EXPECT_EQ(adventure::createquip(sect, 7, -1, 3).id, 100000);
  adventure::goldequip(sect, 6);
  adventure::goldequip(sect, 7);
  // Ladder artifacts have the maker -2, so a maker of -1 shows that the generated one was not
  // overwritten.
  EXPECT_EQ(sect.equips[3].at(100000)->maker, -1);
}

TEST_F(ArtifactsTest, HeavenlyStepSix) {
  // The place of step 6 is occupied beforehand: the new artifact must replace the old one, soul
  // name included, instead of moving to another id.
  addequip(3, 99998).soulname = "old";
  equip& e = adventure::goldequip(sect, 6);
  EXPECT_EQ(sect.equips[3].at(99998).get(), &e);
  EXPECT_EQ(e.type, 3);
  EXPECT_EQ(e.id, 99998);
  EXPECT_EQ(e.level, 7);
  EXPECT_EQ(e.maker, -2);
  EXPECT_EQ(e.type1, 0);
  EXPECT_TRUE(e.onchange);
  EXPECT_EQ(e.name(), dns::af["tianti6"]);
  EXPECT_EQ(e.soulname, dns::af["tiantis6"]);
  effectvec want{};
  want[6] = want[7] = 800;
  EXPECT_EQ(e.effect, want);
  // 1 leaves a lock open and 2 demands it, so both sexes may use this artifact.
  EXPECT_EQ(e.cond.c0, (std::array<int, 2>{1, 1}));
}

TEST_F(ArtifactsTest, LadderStepsHaveDistinctPlaces) {
  std::set<std::pair<int, int>> places;
  for (int lv = 1; lv <= 9; ++lv) {
    equip& e = adventure::goldequip(sect, lv);
    EXPECT_GE(e.id, 99997);
    // Type and id together make a place, since the same id may occur under several types. insert
    // reports false when a place comes up twice.
    EXPECT_TRUE(places.insert({e.type, e.id}).second) << lv;
  }
}

TEST_F(ArtifactsTest, EffectsSexLockAndElementLock) {
  std::array<int, 5> types{};
  int rarelocks = 0, highcount = 0;
  // Levels 0 to 7 take turns, 750 artifacts each, so 3000 of them are of level 4 or higher and can
  // have a rare lock.
  for (int i = 0; i < 6000; ++i) {
    equip& e = adventure::createquip(sect, i % 8, -1, -1);
    ++types[e.type];
    EXPECT_LT(e.type1, e.type == 4 ? 6 : 4);
    // Sub-kinds 0 and 1 are locked to the sex of the same index, except in type 4, which has six
    // sub-kinds and no sex lock.
    if (e.type == 4 || e.type1 >= 2)
      EXPECT_EQ(e.cond.c0, (std::array<int, 2>{1, 1}));
    else
      EXPECT_EQ(e.cond.c0[e.type1], 2);

    auto row = dns::equipeffectrange[e.type][e.level];
    for (int k = 0; k < dns::effectlength; ++k) {
      float v = e.effect[k];
      if (v == 0) continue;
      // The row's first entry is the number of rolls, and the effect kinds follow it. The search
      // starts one further on so that the count isn't taken for a kind.
      EXPECT_NE(std::find(row.begin() + 1, row.end(), k), row.end()) << k;
      EXPECT_EQ(v, static_cast<float>(std::lround(v * 100)) / 100);  // two decimals
      float per = std::fabs(dns::equipeffectbase[k] * dns::equipeffectbasem * (e.level + 1));
      // The largest sum comes when each roll picks the same kind at its top factor: with 3 rolls
      // that is 4.5 times the single value. The 0.01 allows for float error.
      EXPECT_LE(std::fabs(v), 1.5f * per * row[0] + 0.01f);
    }
    // Elements 5 to 7 are the rare ones and 0 to 4 the common ones. An artifact has a rare lock or
    // up to three common ones, never both.
    bool rare = e.cond.c1[5] == 2 || e.cond.c1[6] == 2 || e.cond.c1[7] == 2;
    if (e.level < 4) {
      EXPECT_FALSE(rare);
    }
    if (e.level >= 4) {
      ++highcount;
      rarelocks += rare;
    }
    int common = static_cast<int>(std::count(e.cond.c1.begin(), e.cond.c1.begin() + 5, 2));
    EXPECT_LE(common, 3);
    if (rare) {
      EXPECT_EQ(common, 0);
    }
  }
  // Around 1200 of each type are expected, so 900 leaves wide room for chance.
  for (int t = 0; t < 5; ++t) EXPECT_GT(types[t], 900) << t;
  EXPECT_NEAR(static_cast<double>(rarelocks) / highcount, 0.15, 0.03);
}

// The draws in their documented order: type, sub-kind, each roll's pick and factor, the
// element lock and its element; nothing else.
struct DrawCase {
  std::uint32_t seed;
  int level;
};

class DrawOrder : public MembersTest, public testing::WithParamInterface<DrawCase> {};

// Repeats the generation by hand with a second generator of the same seed. A draw added, dropped
// or moved in createquip shifts the numbers that follow it and makes the comparison fail.
TEST_P(DrawOrder, ReplaysFromTheSameSeed) {
  const int level = GetParam().level;
  sc::random_source().seed(GetParam().seed);
  equip& e = adventure::createquip(sect, level, -1, -1);

  sc::Random replay(GetParam().seed);
  int type = trunc_cast<int>(replay.range(0.0f, 4.99f));
  int type1 = trunc_cast<int>(replay.range(0.0f, type == 4 ? 5.99f : 3.99f));
  auto row = dns::equipeffectrange[type][level];
  effectvec effect{};
  for (int roll = 0; roll < row[0]; ++roll) {
    // Gives an index from 1 to size - 1, so the roll count at index 0 is never picked. With five
    // entries, the range 1 to 4.99 yields 1 to 4.
    int k = row[trunc_cast<int>(replay.range(1.0f, row.size() - 0.01f))];
    float base = dns::equipeffectbase[k] * dns::equipeffectbasem * (level + 1);
    // The running sum is cut after each roll, not once at the end. Two additions of 1.239 give
    // 1.23 and then 2.46, where a single cut would give 2.47.
    effect[k] = trunc_cast<int>((effect[k] + replay.range(0.5f, 1.5f) * base) * 100) / 100.0f;
  }
  cond c;
  if (type != 4 && type1 < 2) c.c0[type1] = 2;
  // One number decides both whether there is an element lock and which sort it is.
  float v = replay.value();
  bool high = level >= 4;
  if (high && v < 0.15f) {
    // At level 4 or higher, 0.07 locks element 6. At a lower level the same 0.07 falls through to
    // the next branch and locks one common element.
    c.c1[v < 0.05f ? 5 : v < 0.10f ? 6 : 7] = 2;
  } else if (v < 0.6f) {
    // Drawn in this branch only; a rare lock or no lock uses no further number.
    int first = trunc_cast<int>(replay.range(0.0f, 4.99f));
    int n = v < 0.3f ? 1 : v < 0.5f ? 2 : 3;
    // Wraps round within the five common elements: first 4 with n 3 locks 4, 0 and 1.
    for (int j = 0; j < n; ++j) c.c1[(first + j) % 5] = 2;
  }

  EXPECT_EQ(e.type, type);
  EXPECT_EQ(e.type1, type1);
  EXPECT_EQ(e.effect, effect);
  EXPECT_EQ(e.cond.c0, c.c0);
  EXPECT_EQ(e.cond.c1, c.c1);
  // The next numbers agree only if both generators have drawn equally often, which also catches a
  // surplus draw at the end.
  EXPECT_EQ(sc::random_source().value(), replay.value());
}

// The levels lie on both sides of 4, where rare locks become possible, and include both ends, 0
// and 7.
INSTANTIATE_TEST_SUITE_P(Seeds, DrawOrder,
                         testing::Values(DrawCase{1, 0}, DrawCase{7, 2}, DrawCase{42, 4},
                                         DrawCase{99, 5}, DrawCase{1234, 6}, DrawCase{5, 7},
                                         DrawCase{77, 7}, DrawCase{2024, 3}));

TEST_F(ArtifactsTest, CutTowardZeroKeepsTwoDecimalsOfARisk) {
  // Kind 9 of a level-7 artifact: each roll adds -0.6 .. -1.8 and the sum is cut upward.
  for (int i = 0; i < 400; ++i) {
    equip& e = adventure::createquip(sect, 7, -1, 0);
    float v = e.effect[9];
    // Zero means that kind 9 was not picked for this artifact, so there is no sum to check.
    if (v == 0) continue;
    // Cutting toward zero turns -1.239 into -1.23, where rounding down would give -1.24. The value
    // must stay negative.
    EXPECT_LT(v, 0);
    EXPECT_EQ(v, static_cast<float>(std::lround(v * 100)) / 100);  // two decimals
  }
}

TEST_F(ArtifactsTest, GiftSearch) {
  person& giver = add(Sex::Male);
  person& taker = add(Sex::Female);
  // The return type is written out so that callers change the sect's own artifact. Without it the
  // lambda would try to return a copy.
  auto mine = [&](int type, int id) -> equip& {
    equip& e = addequip(type, id);
    e._owner = giver.id;
    return e;
  };
  // Each artifact before the pair in slot 2 is ruled out for one reason: damage, wear, or a lock
  // that the female receiver doesn't meet.
  mine(0, 10).mar = true;  // damaged
  mine(0, 11);             // worn
  giver.equip[0] = 11;
  mine(1, 20).cond.c0[0] = 2;  // men only
  mine(2, 30);
  mine(2, 31);
  addequip(1, 40);  // in the storehouse
  equip* gift = adventure::freeequip(sect, giver.id, taker.id);
  ASSERT_NE(gift, nullptr);
  EXPECT_EQ(gift->type, 2);
  EXPECT_EQ(gift->id, 31);  // highest id first
  // With the two fitting ones gone, the ruled-out artifacts are all that the giver has left, so
  // the answer must be null and not a second-best choice.
  sect.equips[2].at(30)->_owner = -2;
  sect.equips[2].at(31)->_owner = -2;
  EXPECT_EQ(adventure::freeequip(sect, giver.id, taker.id), nullptr);
}

// The gift search's gathering of spare artifacts against the search of every artifact, for
// every giver and receiver, after each way the game moves an artifact or changes its state.
TEST_F(ArtifactsTest, SpareArtifactsAgreeWithAFullSearchAsArtifactsChangeHands) {
  person& master = add(Sex::Male);
  person& apprentice = add(Sex::Female);
  person& other = add(Sex::Male);
  apprentice.setmaster(sect, master.id);
  // The pointers stay good through all the steps because the artifacts are held by pointer in the
  // sect and only change owner.
  std::vector<equip*> made;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Two for each slot, so made[2 * slot + k] is number k of a slot: made[0] and made[1] belong
    // to slot 0, made[2] and made[3] to slot 1.
    for (int k = 0; k < 2; ++k) {
      equip& e = adventure::createquip(sect, 1, -1, slot);
      e.cond = {};  // anybody may use it, so that the gift search decides by owner alone
      made.push_back(&e);
    }
  }
  // But the first in the search's order is for men only, so a receiver can change the answer.
  made[1]->cond.c0[0] = 2;
  // A plain recount that uses neither the search nor the gathering: owned, undamaged and not worn.
  auto spare = [&](const person& p) {
    for (int slot = 0; slot < kSlotCount; ++slot)
      for (const auto& [id, e] : sect.equips[slot])
        if (e->owner() == p.id && !e->mar && p.equip[slot] != id) return true;
    return false;
  };
  // A running pass keeps its gathering from step to step, gathering again only after a
  // handover: it must answer as a fresh gathering and the full search do.
  const members::PeoplePass pass(sect);
  auto expectagree = [&](const char* after) {
    const adventure::SpareArtifacts spares(sect);
    // Putting on, taking off and damage are not handovers, so the kept gathering has to give the
    // right answer after them without being built again.
    const adventure::SpareArtifacts& kept = pass.spares();
    for (const auto& [id, p] : sect.persons)
      for (const auto& [rid, r] : sect.persons) {
        equip* found = adventure::freeequip(sect, id, rid);
        // Compares pointers, so both ways must find the very same artifact, or both none. The
        // pairs include people asked about themselves and the dead.
        EXPECT_EQ(spares.gift(sect, *p, *r), found) << after << ": from " << id << " to " << rid;
        EXPECT_EQ(kept.gift(sect, *p, *r), found)
            << after << ", kept: from " << id << " to " << rid;
      }
  };
  struct step {
    const char* what;
    std::function<void()> run;
    std::set<int> holders;  // who has an artifact to spare after it
  };
  equip& weapon = *made[0];
  // The steps build on one another and must run in this order: each starts from what the one
  // before it left.
  const std::vector<step> steps = {
      {"all in the storehouse", [] {}, {}},
      {"given",
       [&] {
         for (equip* e : made) e->set_owner(sect, master.id);
       },
       {master.id}},
      {"one worn", [&] { master.setequip(sect, weapon.type, weapon.id); }, {master.id}},
      {"one damaged", [&] { made[1]->set_mar(true); }, {master.id}},
      {"taken off", [&] { master.setequip(sect, weapon.type, -1); }, {master.id}},
      {"mended", [&] { made[1]->set_mar(false); }, {master.id}},
      {"one sold", [&] { made[2]->set_owner(sect, -2); }, {master.id}},
      {"passed on at death",
       [&] {
         // The weapon is worn again at the moment of death, so the handover to the apprentice has
         // to cover worn artifacts as well as spare ones.
         master.setequip(sect, weapon.type, weapon.id);
         master.set_live(false);
         master.dead(sect, -1);
       },
       {apprentice.id}},
      {"the heir leaves", [&] { apprentice.leavec0(sect); }, {}},
      {"given again", [&] { made[3]->set_owner(sect, other.id); }, {other.id}},
  };
  for (const step& s : steps) {
    s.run();
    expectagree(s.what);
    // Agreement alone would also hold if each search found nothing. The recount pins down who
    // really has something to spare.
    std::set<int> holders;
    for (const auto& [id, p] : sect.persons)
      if (spare(*p)) holders.insert(id);
    EXPECT_EQ(holders, s.holders) << s.what;
  }
}

class ManualsTest : public MembersTest {
 protected:
  // Writes the realm and the elements straight into the fields, so a test controls exactly what
  // the new manual is derived from.
  person& author(int realm, std::initializer_list<int> elements) {
    person& p = add();
    p._level_l = realm;
    for (int e : elements) p.lgs[e] = true;
    return p;
  }
};

TEST_F(ManualsTest, ManualIsForTheAuthorsRealmAndFirstElement) {
  for (int realm : {0, 1, 3}) {
    person& p = author(realm, {2});
    const book& b = *sect.books.at(adventure::creatbook(sect, p.id));
    // A manual is for realm 1 at the least: authors of realm 0 and realm 1 both get a lock on 1,
    // an author of realm 3 a lock on 3.
    int target = std::max(realm, 1);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(b.cond.c3[k], k == target ? 2 : 1) << realm;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(b.cond.c1[i], i == 2 ? 2 : 1);
    EXPECT_EQ(b.author, p.id);
  }
}

TEST_F(ManualsTest, FurtherElementsAreRequiredHalfTheTime) {
  person& p = author(2, {0, 1, 2, 3, 4});
  std::array<int, 5> required{};
  constexpr int kBooks = 2000;
  for (int i = 0; i < kBooks; ++i) {
    const book& b = *sect.books.at(adventure::creatbook(sect, p.id));
    // The author's first element is required each time; only the further ones are left to chance.
    ASSERT_EQ(b.cond.c1[0], 2);
    for (int e = 1; e < 5; ++e) required[e] += b.cond.c1[e] == 2;
  }
  // Each element is counted by itself. Over 2000 books the share strays by about 0.011, so 0.05 is
  // a wide margin.
  for (int e = 1; e < 5; ++e) EXPECT_NEAR(required[e] / double(kBooks), 0.5, 0.05) << e;
}

TEST_F(ManualsTest, IdsEffectsAndSavedTexts) {
  person& p = author(4, {1});
  for (int i = 0; i < 300; ++i) {
    int id = adventure::creatbook(sect, p.id);
    // Ids start at 0 and run without gaps, in step with the loop.
    ASSERT_EQ(id, i);
    const book& b = *sect.books.at(id);
    int kinds = 0;
    for (int k = 0; k < dns::effectlength; ++k) {
      float v = b.effect[k];
      if (v == 0) continue;
      ++kinds;
      EXPECT_NE(dns::bookeffectbase[k], 0) << k;
      // The effect grows with the author's realm, here 4. A table value of 2 gives a base of 8 and
      // an effect from 8 to just under 24.
      float base = dns::bookeffectbase[k] * 4;
      EXPECT_GE(v, base - 0.01f);
      EXPECT_LT(v, 3 * base);
    }
    EXPECT_EQ(kinds, 1);
    const std::string* text = sect.bookstring.re.find(id);
    ASSERT_NE(text, nullptr);
    // The stored text must match the finished book, so it has to be written after the last change
    // to the book.
    EXPECT_EQ(*text, tojson(b));
  }
}

TEST_F(ManualsTest, NewManualActsOnPresentMembersWhoMayUseIt) {
  person& p = author(3, {0});
  person& same = author(3, {0});
  person& away = author(3, {0});
  person& other = author(2, {0});
  away.onevent = true;
  // The list of members is filled by hand and includes the one who is away, so it must be his
  // onevent mark that keeps the effect from him.
  for (person* m : {&p, &same, &away, &other}) sect.persons0[m->id] = m;
  const book& b = *sect.books.at(adventure::creatbook(sect, p.id));
  EXPECT_EQ(same._effect0, b.effect);
  EXPECT_EQ(away._effect0, effectvec{});
  // Same element, but realm 2 against the manual's 3, so the realm lock shuts this member out.
  EXPECT_EQ(other._effect0, effectvec{});
}

TEST_F(ManualsTest, InheritanceFitsItsHolder) {
  person& bare = author(2, {3});
  person& armed = author(2, {3});
  addequip(4, 60, 5);
  // The armed holder differs from the bare one in this slot alone, so any weapon lock comes from
  // the artifact worn.
  armed.equip[4] = 60;
  int weaponlocks = 0;
  for (int i = 0; i < 1000; ++i) {
    int id = adventure::creatlegacy(sect, i % 2 ? armed.id : bare.id);
    ASSERT_EQ(id, i);
    const legacy& l = *sect.legacys.at(id);
    EXPECT_EQ(l.cond.c1[3], 2);
    int locked = static_cast<int>(std::count(l.cond.c4.begin(), l.cond.c4.end(), 2));
    if (i % 2 == 0) {
      EXPECT_EQ(locked, 0);
    }
    if (locked) {
      // The lock follows the weapon in hand: 5 is the value with which the artifact was made
      // above.
      EXPECT_EQ(l.cond.c4[5], 2);
    }
    weaponlocks += locked;
    for (int k = 0; k < dns::effectlength; ++k) {
      float v = l.effect[k];
      if (v == 0) continue;
      EXPECT_EQ(v, std::trunc(v));
      float base = dns::legacyeffectbase[k];
      EXPECT_LE(std::fabs(v), std::fabs(base) * 1.2f);
      // The value is cut to a whole number after the factor of 0.8 to 1.2, which can take off
      // almost 1. For a base of 3, 2.4 becomes 2, still above 2.4 - 1.
      EXPECT_GE(std::fabs(v), std::fabs(base) * 0.8f - 1);
    }
    ASSERT_NE(sect.legacystring.re.find(id), nullptr);
    EXPECT_EQ(*sect.legacystring.re.find(id), tojson(l));
  }
  // Divided by 500, not 1000, because only every second inheritance is for the armed holder.
  EXPECT_NEAR(weaponlocks / 500.0, 0.2, 0.05);
}

}  // namespace
