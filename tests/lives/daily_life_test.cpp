// One tick of a person's life: weapon spirit, experience, breakthrough, ageing, healing, the
// partner check and the cascade of rare events with its exact sequence of draws.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"

namespace {

// A tick in which no event happens takes one draw for each of these rows, so the next value of the
// random source shows how far the tick got. Adding or removing a row shifts the values expected
// below.
constexpr int kRows = 47;
// Above every row's chance for a member without traits at realm 0.
constexpr float kNoRowPasses = 0.003f;

using DailyLife = Sect;

// The value the random source gives after `skip` draws from the found seed.
float drawafter(std::uint32_t seed, int skip) {
  // A generator of its own, so that looking ahead takes nothing from the shared source. With
  // `skip` 47 it returns the seed's 48th draw.
  sc::Random r(seed);
  for (int i = 0; i < skip; ++i) r.value();
  return r.value();
}

TEST_F(DailyLife, EveryRowDrawsItsRollWhenNothingHappens) {
  person& p = add();
  seedwhere([](sc::Random& r) {
    for (int i = 0; i < kRows; ++i)
      if (r.value() < kNoRowPasses) return false;
    return true;
  });
  p.addday(sect);
  // Matching the seed's 48th draw shows that the tick took 47: it neither stopped early nor drew
  // twice for a row.
  EXPECT_EQ(sc::random_source().value(), drawafter(found_seed, kRows));
  EXPECT_TRUE(p.history.empty());
  EXPECT_TRUE(sect.marks.chronicle.empty());
}

TEST_F(DailyLife, ARowWithoutItsEventYetGoesOnToTheNext) {
  person& p = add();
  // Row 12 (a child is born) passes its roll; nothing happens and every later row draws.
  seedwhere([](sc::Random& r) {
    for (int i = 0; i < kRows; ++i) {
      float v = r.value();
      // Index 11 is row 12: its draw must fall below 1/3600 to pass, while the other 46 stay at
      // 0.003 or more and pass nothing.
      if (i == 11 ? v >= 1.0f / 3600 : v < kNoRowPasses) return false;
    }
    return true;
  });
  p.addday(sect);
  EXPECT_EQ(sc::random_source().value(), drawafter(found_seed, kRows));
  EXPECT_TRUE(p.history.empty());
}

TEST_F(DailyLife, TheFirstEventThatHappensEndsTheTick) {
  person& p = add();
  p.addtag(Trait::Injured);
  // Row 38 (an injury heals) passes; row 39 would be next.
  seedwhere([](sc::Random& r) {
    for (int i = 0; i < 37; ++i)
      if (r.value() < kNoRowPasses) return false;
    return r.value() < 1.0f / 36000;
  });
  p.addday(sect);
  EXPECT_FALSE(p.hastag(Trait::Injured));
  EXPECT_EQ(own(p), (std::vector<std::vector<int>>{{126}}));
  EXPECT_TRUE(sectwrote({126, p.id}));
  // 37 failed rolls and the one that healed make 38 draws. The 39th must still be unused, or the
  // cascade went on after its event.
  EXPECT_EQ(sc::random_source().value(), drawafter(found_seed, 38));
}

// Draws that pass row `row` (0-based) only when its chance is at least `lo`; every other
// draw passes no row, except `then`, which goes to whatever the row draws next.
bool rowdraws(sc::Random& r, int row, float lo, float hi, float then) {
  for (int i = 0; i < kRows; ++i) {
    float v = r.value();
    if (i == row) {
      if (v < lo || v >= hi) return false;
    } else if (i == row + 1 && then > 0) {
      // The lower bound matters when row `row` does not pass: this draw is then the next row's
      // roll and must fail there too.
      if (v < kNoRowPasses || v >= then) return false;
    } else if (v < kNoRowPasses) {
      return false;
    }
  }
  return true;
}

TEST_F(DailyLife, Trait4MakesJoyAtWorkTenTimesAsLikely) {
  person& plain = add();
  person& glad = add();
  glad.addtag(Trait::Lucky);
  // The window lies between the two chances: a draw of 0.001 fails the plain 1/3600 (about
  // 0.00028) but passes the tenfold 1/360 (about 0.0028).
  seedwhere([](sc::Random& r) { return rowdraws(r, 2, 1.0f / 3600, 1.0f / 360, 0); });
  std::uint32_t seed = found_seed;
  plain.addday(sect);
  EXPECT_EQ(plain.feel(), 0);
  // Seeding again gives the second member the very draws the first one had, so only the trait can
  // make the difference.
  sc::random_source().seed(seed);
  glad.addday(sect);
  EXPECT_EQ(glad.feel(), 10);
  EXPECT_EQ(own(glad), (std::vector<std::vector<int>>{{30, 0, 10}}));
}

TEST_F(DailyLife, MishapsGrowRarerWithTheRealm) {
  person& low = add(0, 0);
  person& high = add(2, 0);
  // Row 8 passes at realm 0 but not at realm 2; the next draw makes it an injury.
  seedwhere([](sc::Random& r) { return rowdraws(r, 7, 1.0f / 10800, 1.0f / 3600, 0.2f); });
  std::uint32_t seed = found_seed;
  high.addday(sect);
  EXPECT_FALSE(high.hastag(Trait::Injured));
  EXPECT_TRUE(high.history.empty());
  sc::random_source().seed(seed);
  low.addday(sect);
  EXPECT_TRUE(low.hastag(Trait::Injured));
  EXPECT_EQ(own(low), (std::vector<std::vector<int>>{{42}}));
}

TEST_F(DailyLife, AFailedBreakthroughEndsTheTickBeforeAgeingAndHealing) {
  person& p = add(0, 3);
  p.set_exp(100);
  p._lvupsrate = 0;
  p.atkmax = 1000;
  p.set_atk(0);
  p.addday(sect);
  // Still 36, so no day was counted, and strength still 0 although it is far below 60 percent of
  // 1000: both steps come after the breakthrough and were skipped.
  EXPECT_EQ(p.agecount(), 36);
  EXPECT_EQ(p.atk(), 0);
  EXPECT_EQ(own(p).back(), (std::vector<int>{21, 0, 4}));
}

TEST_F(DailyLife, AfterASuccessfulBreakthroughTheTickGoesOn) {
  person& p = add(0, 3);
  p.set_exp(100);
  p._lvupsrate = 100;
  p.addday(sect);
  EXPECT_EQ(p.level_s(), 4);
  // The count runs down from 36, so 35 means that this tick still reached the ageing step.
  EXPECT_EQ(p.agecount(), 35);
}

TEST_F(DailyLife, ExperienceStopsAtTheRealmsNeed) {
  person& p = add(1, 0);
  // At age 10 the tick draws for no events, so nothing but the experience and the breakthrough can
  // write records here.
  p.set_age(10);
  p._expspeed = 500;
  p._lvupsrate = 0;
  p.addday(sect);
  EXPECT_EQ(p.exp(), 0);  // reached 218, tried and failed
  EXPECT_TRUE(ownhas(p, 21));
}

TEST_F(DailyLife, ABirthdayEvery36Ticks) {
  person& p = add();
  p.set_age(10);
  for (int i = 0; i < 35; ++i) p.addday(sect);
  EXPECT_EQ(p.age(), 10);
  // After 35 ticks the count stands at 1. The 36th brings the birthday, sets the count back to 36
  // and adds one to `lvuptime`.
  EXPECT_EQ(p.lvuptime, 0);
  p.addday(sect);
  EXPECT_EQ(p.age(), 11);
  EXPECT_EQ(p.lvuptime, 1);
  EXPECT_EQ(p.agecount(), 36);
  for (int i = 0; i < 36; ++i) p.addday(sect);
  EXPECT_EQ(p.age(), 12);
}

TEST_F(DailyLife, DeathOfOldAge) {
  person& p = add();
  // One tick before the 100th birthday, which is the end of life at realm 0.
  p.set_age(99);
  p.set_agecount(1);
  p.addday(sect);
  EXPECT_FALSE(p.live());
  EXPECT_EQ(own(p)[0], std::vector<int>{3});
  EXPECT_TRUE(sectwrote({3, p.id}));

  // A guest dies the same way but leaves no record of his own, no chronicle entry and no sound.
  person& g = add();
  g.set_guest(true);
  g.set_age(99);
  g.set_agecount(1);
  g.addday(sect);
  EXPECT_FALSE(g.live());
  EXPECT_TRUE(g.history.empty());
  EXPECT_FALSE(sectwrote({3, g.id}));
  EXPECT_EQ(sect.marks.sounds, std::vector<std::string>{"dead"}) << "the member's death only";
}

TEST_F(DailyLife, HealingBelow60PercentByAtLeastOne) {
  struct Case {
    int atkmax, atk, after;
  };
  // Healing starts strictly below 60 percent: 599 of 1000 heals and 600 does not. The gain is 10
  // at a cap of 60000, while a cap of 1000 still gives the minimum of 1. The 60 percent mark does
  // not cut the gain off, as 35999 goes to 36009.
  for (Case c : {Case{1000, 0, 1}, Case{60000, 0, 10}, Case{1000, 599, 600}, Case{1000, 600, 600},
                 Case{60000, 35999, 36009}}) {
    person& p = add();
    p.set_age(10);
    p.atkmax = c.atkmax;
    p.set_atk(c.atk);
    p.addday(sect);
    EXPECT_EQ(p.atk(), c.after) << c.atkmax << " " << c.atk;
  }
}

TEST_F(DailyLife, AWeaponSpiritWakesAtItsLevelsSoul) {
  person& p = add(0, 0);
  p.set_age(10);
  equip& sword = wear(p, 4, 6);
  // One short of the 120000 a level 6 weapon needs, and a realm 0 wearer adds 1 a tick.
  sword.soul = 119999;
  sword.effect[2] = 4;
  p.addday(sect);
  EXPECT_EQ(sword.soul, 120000);
  ASSERT_TRUE(sword.soulface.has_value());
  EXPECT_EQ(sword.effect[2], 12);
  EXPECT_EQ(own(p).back(), (std::vector<int>{33, sword.id}));
  EXPECT_TRUE(sectwrote({33, p.id, sword.id}));
  EXPECT_TRUE(marked(sword));
  // Once awake the weapon gathers no more soul, and its effect is not raised a second time.
  p.addday(sect);
  EXPECT_EQ(sword.soul, 120000);
  EXPECT_EQ(sword.effect[2], 12);
}

TEST_F(DailyLife, SpiritGrowthByRealmAndLevel) {
  person& low = add(3, 0);
  low.set_age(10);
  // A level 5 weapon gathers no soul at all, whatever the wearer's realm. At level 7 a realm 3
  // wearer adds 4 a tick, where realm 0 adds 1.
  equip& plain = wear(low, 4, 5);
  low.addday(sect);
  EXPECT_EQ(plain.soul, 0);

  person& p = add(3, 0);
  p.set_age(10);
  equip& sword = wear(p, 4, 7);
  p.addday(sect);
  EXPECT_EQ(sword.soul, 4);
}

TEST_F(DailyLife, AGuestsWeaponWakesWithoutRecords) {
  person& g = add();
  g.set_guest(true);
  equip& sword = wear(g, 4, 7);
  // A level 7 weapon wakes at 36000, far sooner than one of level 6.
  sword.soul = 35999;
  g.addday(sect);
  EXPECT_TRUE(sword.soulface.has_value());
  EXPECT_TRUE(g.history.empty());
  EXPECT_TRUE(sect.marks.chronicle.empty());
  EXPECT_FALSE(marked(sword));
}

TEST_F(DailyLife, AOneSidedPartnerLinkIsCleared) {
  person& p = add();
  person& other = add();
  person& third = add();
  p.partner = other.id;
  other.partner = third.id;
  // `other` and `third` name each other, so only the link from `p` has no answer. Clearing it must
  // leave their pair alone.
  third.partner = other.id;
  seedwhere([](sc::Random& r) {
    for (int i = 0; i < kRows; ++i)
      if (r.value() < kNoRowPasses) return false;
    return true;
  });
  p.addday(sect);
  EXPECT_EQ(p.partner, -1);
  EXPECT_EQ(own(p), (std::vector<std::vector<int>>{{147, p.id, other.id}}));
  EXPECT_EQ(own(other), (std::vector<std::vector<int>>{{147, p.id, other.id}}));
  EXPECT_TRUE(sectwrote({147, p.id, other.id}));
  EXPECT_EQ(other.partner, third.id);
}

TEST_F(DailyLife, TheYoungAndThoseWaitingOnAnEventMeetNoEvents) {
  person& young = add();
  young.set_age(14);
  person& waiting = add();
  waiting.onevent = true;
  // The fixture seeds with 1, so this is the first draw of all. It must still be waiting after
  // both ticks.
  float next = drawafter(1, 0);
  young.addday(sect);
  waiting.addday(sect);
  EXPECT_EQ(sc::random_source().value(), next);
}

TEST_F(DailyLife, AnAscendedPersonIsOnlyMarkedNotLiving) {
  person& p = add();
  p.set_fly(true);
  p.addday(sect);
  EXPECT_FALSE(p.live());
  // The count has not moved, so the tick ended before the ageing step.
  EXPECT_EQ(p.agecount(), 36);
}

}  // namespace
