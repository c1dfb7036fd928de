// Births, the vow of solitude and dual cultivation.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

using Family = Romance;

// Rows share one growing sect but get a fresh couple each, so a birth in one row uses up no place
// or child count in the next. The rows pair the limits: realm 0 has no place, realm 1 has one, and
// four children pass where five do not.
TEST_F(Family, ABirthNeedsAFreeApprenticePlaceAPartnerAndFewerThanFiveChildren) {
  enum class partnerstate { present, away, waiting, pet };
  struct Case {
    const char* what;
    int realm;
    int apprentices;  // present ones
    bool deadapprentice;
    int children;
    partnerstate partner;
    bool born;
  };
  for (const Case& c : {
           Case{"realm 0 has no place", 0, 0, false, 0, partnerstate::present, false},
           Case{"the one place is taken", 1, 1, false, 0, partnerstate::present, false},
           Case{"a dead apprentice frees his place", 1, 0, true, 0, partnerstate::present, true},
           Case{"four children", 2, 0, false, 4, partnerstate::present, true},
           Case{"five children", 2, 0, false, 5, partnerstate::present, false},
           Case{"the partner is away", 2, 0, false, 0, partnerstate::away, false},
           Case{"the partner waits on an event", 2, 0, false, 0, partnerstate::waiting, false},
           Case{"a pet partner", 2, 0, false, 0, partnerstate::pet, true},
       }) {
    auto [he, she] = couple(c.realm);
    for (int i = 0; i < c.apprentices; ++i) add().setmaster(sect, he.id);
    // He is made an apprentice first and killed afterwards, so he has held the single place that
    // realm 1 gives. The row expects a birth, hence the count of taken places must skip the dead.
    if (c.deadapprentice) {
      person& a = add();
      a.setmaster(sect, he.id);
      a.set_live(false);
    }
    // The ids go onto his list alone and hers stays empty, so the refusal at five is judged by the
    // children of the member whose turn it is.
    for (int i = 0; i < c.children; ++i) he.children.push_back(add().id);
    // Away means both flags: leave set and live cleared. Clearing live alone is how these tests
    // make a person dead.
    if (c.partner == partnerstate::away) {
      she.set_leave(true);
      she.set_live(false);
    } else if (c.partner == partnerstate::waiting) {
      she.onevent = true;
    } else if (c.partner == partnerstate::pet) {
      she.ispet = true;
    }
    // Taken after the setup, because add() for apprentices and children grows the same list. A
    // refused birth must leave no half-made person behind, and a successful one adds exactly one.
    std::size_t before = sect.persons.size();
    EXPECT_EQ(life::childborn(sect, he), c.born) << c.what;
    EXPECT_EQ(sect.persons.size(), before + (c.born ? 1 : 0)) << c.what;
  }
}

// The seed whose child of the given level differs from one of `other`, and the root quality
// that level gives.
struct levelseed {
  std::uint32_t seed;
  int quality;
};
// Guards against a test that passes by luck: under many seeds two levels could give the same root.
// It replays each seed with both levels and returns the first seed that tells them apart. There is
// no other exit from the loop, so the two levels must be able to give different roots.
levelseed discriminating(SectState& sect, int level, int other) {
  for (std::uint32_t seed = 1;; ++seed) {
    int quality[2];
    for (int k = 0; k < 2; ++k) {
      // Reseeding inside the inner loop gives both levels the same stream, so a difference in root
      // can come from the level alone.
      sc::random_source().seed(seed);
      // The child's sex comes first.
      Sex sex = sc::random_source().value() < 0.5f ? Sex::Female : Sex::Male;
      // This draw copies the first one childborn makes. If childborn came to draw anything else
      // before creating the child, the root predicted here would no longer match the one the tests
      // find.
      quality[k] = members::creatperson(sect, sex, k == 0 ? level : other).linggen();
    }
    if (quality[0] != quality[1]) return {seed, quality[0]};
  }
}

// A lower number is the better root. The better parent is she with 2, and one grade better is 2 -
// 1 = 1; his 5 would lead to 5 - 1 = 4.
TEST_F(Family, TheChildsRootComesFromTheBetterParentOneGradeBetter) {
  auto [he, she] = couple(2);
  he.set_linggen(5);
  she.set_linggen(2);
  // Her root 2 gives level 1; his own would give 4.
  levelseed s = discriminating(sect, 1, 4);
  // The search has moved the generator on, so it must be seeded again right before the birth, with
  // nothing drawn in between.
  sc::random_source().seed(s.seed);
  ASSERT_TRUE(life::childborn(sect, he));
  EXPECT_EQ(newest().linggen(), s.quality);
}

TEST_F(Family, APetsRootDoesNotCount) {
  auto [he, pet] = couple(2);
  pet.ispet = true;
  he.set_linggen(5);
  pet.set_linggen(0);
  // Level 4 is his root 5 less one. Level 0 stands for a child that took after the pet's better
  // root 0, the result this test must be able to rule out.
  levelseed s = discriminating(sect, 4, 0);
  sc::random_source().seed(s.seed);
  ASSERT_TRUE(life::childborn(sect, he));
  EXPECT_EQ(newest().linggen(), s.quality);
}

TEST_F(Family, TheNewbornIsTheParentsApprenticeAndChild) {
  // The birth can come in either parent's turn. Master and apprentice follow whose turn it was,
  // while father, mother and family name follow the parents' sex.
  for (bool fathersturn : {true, false}) {
    auto [he, she] = couple(2);
    // Faces are given before the birth, since the child's is put together from them and compared
    // with them below.
    faces({&he, &she});
    he.namel = "father";
    she.namel = "mother";
    person& member = fathersturn ? he : she;
    person& partner = fathersturn ? she : he;
    ASSERT_TRUE(life::childborn(sect, member));
    person& child = newest();
    SCOPED_TRACE(fathersturn ? "his tick" : "her tick");
    EXPECT_TRUE(child.live());
    EXPECT_FALSE(child.guest());
    EXPECT_EQ(child.fami(), Origin::Sect);
    EXPECT_EQ(child.age(), 0);
    EXPECT_EQ(child.level_l(), 0);
    EXPECT_EQ(child.level_s(), 0);
    EXPECT_EQ(child.master, member.id);
    EXPECT_TRUE(holds(member.apprentices, child.id));
    EXPECT_EQ(child.father, he.id);
    EXPECT_EQ(child.mother, she.id);
    EXPECT_TRUE(holds(he.children, child.id));
    EXPECT_TRUE(holds(she.children, child.id));
    EXPECT_EQ(child.namel, "father");
    // The face of the parent of the child's sex, in the other parent's colours.
    const person& like = child.sex() == Sex::Male ? he : she;
    // No seed is fixed here, so the child may be of either sex. The expected source of each
    // feature is worked out from the sex that was drawn.
    const person& other = child.sex() == Sex::Male ? she : he;
    for (const char* part : {"type", "eye", "mou", "brow", "cloth"})
      EXPECT_EQ(*child.face.find(part), *like.face.find(part)) << part;
    for (const char* colour : {"bodyhue", "hairval", "eyehue", "clothsat"})
      EXPECT_EQ(*child.face.find(colour), *other.face.find(colour)) << colour;

    // The newborn's whole chronicle is this one entry, while the parents are checked by their
    // latest. A personal record leaves out its owner: with member 7, partner 8 and child 9, the
    // member gets 88,8,9, the partner 88,7,9 and the sect 88,7,8,9.
    EXPECT_EQ(own(child), (std::vector<std::vector<int>>{{87}}));
    EXPECT_EQ(own(member).back(), (std::vector<int>{88, partner.id, child.id}));
    EXPECT_EQ(own(partner).back(), (std::vector<int>{88, member.id, child.id}));
    EXPECT_TRUE(sectwrote({88, member.id, partner.id, child.id}));
  }
}

TEST_F(Family, AChildOfAPetMayHaveItsEarsAndThenLosesTrait9) {
  int withears = 0, without = 0;
  // A new couple for each birth keeps the limits on children and apprentice places out of the way.
  // The outcome is random, so forty births are made and both results must turn up at least once.
  for (int i = 0; i < 40; ++i) {
    auto [he, pet] = couple(2);
    faces({&he, &pet});
    pet.ispet = true;
    pet.addtag(Trait::FoxBlood);
    // The pet's own face has ear 2 as well. A child without the trait must still show 0, which
    // proves that ears come with the blood and not with the copied face parts.
    pet.face.set("ear", 2);
    he.namel = "owner";
    pet.namel = "pet";
    ASSERT_TRUE(life::childborn(sect, he));
    person& child = newest();
    EXPECT_EQ(child.namel, "owner");
    EXPECT_EQ(child.mother, pet.id);
    if (*child.face.find("ear") == 2) {
      ++withears;
      EXPECT_TRUE(child.hastag(Trait::FoxBlood));
      EXPECT_FALSE(child.hastag(Trait::Plain));
    } else {
      ++without;
      EXPECT_EQ(*child.face.find("ear"), 0) << "never the pet's face's ears by copy";
      EXPECT_FALSE(child.hastag(Trait::FoxBlood));
    }
  }
  EXPECT_GT(withears, 0);
  EXPECT_GT(without, 0);
}

// Here neither parent is a pet and the birth comes in her turn, so the ears do not depend on
// ispet. The test itself sets no ear on her face: the child's 3 goes with Trait::CatBlood.
TEST_F(Family, AParentsBeastEarsMayPassOn) {
  int passed = 0;
  for (int i = 0; i < 40; ++i) {
    auto [he, she] = couple(2);
    faces({&he, &she});
    she.addtag(Trait::CatBlood);
    ASSERT_TRUE(life::childborn(sect, she));
    person& child = newest();
    if (child.hastag(Trait::CatBlood)) {
      ++passed;
      EXPECT_EQ(*child.face.find("ear"), 3);
    }
  }
  // The bounds are wide on purpose, 6 to 34 out of 40, because the births are unseeded and the
  // share only has to be neither rare nor nearly certain.
  EXPECT_GT(passed, 5);
  EXPECT_LT(passed, 35);
}

TEST_F(Family, TheVowOfSolitude) {
  struct Case {
    const char* what;
    int lvuptime, realm;
    Origin fami;
    std::optional<Trait> trait;
    bool partner, vows;
  };
  constexpr Origin kMinor = Origin::MinorClan;
  // The first row meets all the conditions at their edge: 100 ticks and realm 3 pass, 99 or realm
  // 4 do not. The last three rows use realm 1, so that realm cannot be the cause of their refusal.
  for (const Case& c : {Case{"a century without progress", 100, 3, kMinor, {}, false, true},
                        Case{"not long enough", 99, 3, kMinor, {}, false, false},
                        Case{"realm too high", 100, 4, kMinor, {}, false, false},
                        Case{"not of a minor clan", 100, 1, Origin::Commoner, {}, false, false},
                        Case{"already vowed", 100, 1, kMinor, Trait::Celibate, false, false},
                        Case{"has a partner", 100, 1, kMinor, {}, true, false}}) {
    person& p = add(c.realm, 0);
    p.lvuptime = c.lvuptime;
    p.set_fami(c.fami);
    if (c.trait) p.addtag(*c.trait);
    if (c.partner) p.setpartner(sect, add().id);
    EXPECT_EQ(life::vowofsolitude(sect, p), c.vows) << c.what;
  }
  for (auto [below, feel, code] : {std::tuple{true, -10, 89}, std::tuple{false, 100, 90}}) {
    person& p = add(2, 0);
    p.lvuptime = 150;
    p.set_fami(Origin::MinorClan);
    // The seed is chosen after the person is set up, so that the first draw the vow makes is the
    // one tested here. Below 0.9 the vow costs 10 feel under record 89; otherwise it brings 100
    // under record 90.
    seedwhere([below](sc::Random& r) { return (r.value() < 0.9f) == below; });
    ASSERT_TRUE(life::vowofsolitude(sect, p));
    EXPECT_TRUE(p.hastag(Trait::Celibate)) << "whatever its outcome";
    EXPECT_EQ(p.feel(), feel);
    EXPECT_EQ(own(p).back(), std::vector<int>{code});
    EXPECT_TRUE(sectwrote({code, p.id}));
  }
}

TEST_F(Family, DualCultivationNeedsAStalledMemberAndAWillingLowerPartner) {
  struct Case {
    const char* what;
    int lvuptime, realm, partnerrealm;
    std::optional<Trait> trait, partnertrait;
    int leader;  // 0, 1 him, 2 her
    bool present, happens;
  };
  // The first row happens, and each later row differs from it in a single respect, so a wrong
  // result points at one condition. Equal realms are allowed; a partner one realm higher is not.
  // Trait::Ruthless means done before, since it is the trait this act leaves on a man.
  for (const Case& c : {
           Case{"both ready", 100, 2, 2, {}, {}, 0, true, true},
           Case{"not stalled long enough", 99, 2, 2, {}, {}, 0, true, false},
           Case{"realm too high", 100, 4, 2, {}, {}, 0, true, false},
           Case{"the partner is higher", 100, 2, 3, {}, {}, 0, true, false},
           Case{"done it before", 100, 2, 2, Trait::Ruthless, {}, 0, true, false},
           Case{"amorous", 100, 2, 2, Trait::Amorous, {}, 0, true, false},
           Case{"an undying partner", 100, 2, 2, {}, Trait::Undying, 0, true, false},
           Case{"he leads the sect", 100, 2, 2, {}, {}, 1, true, false},
           Case{"she leads the sect", 100, 2, 2, {}, {}, 2, true, false},
           Case{"the partner is away", 100, 2, 2, {}, {}, 0, false, false},
       }) {
    auto [he, she] = couple(c.realm);
    she.set_level_l(c.partnerrealm);
    he.lvuptime = c.lvuptime;
    if (c.trait) he.addtag(*c.trait);
    if (c.partnertrait) she.addtag(*c.partnertrait);
    if (c.leader == 1) he.set_job(Post::Leader);
    if (c.leader == 2) she.set_job(Post::Leader);
    if (!c.present) {
      she.set_leave(true);
      she.set_live(false);
    }
    EXPECT_EQ(life::dualcultivation(sect, he), c.happens) << c.what;
    // She is dead after the act, alive after a refusal, and already not live in the away row,
    // where the setup cleared the flag.
    EXPECT_EQ(she.live(), c.present && !c.happens) << c.what;
  }
}

TEST_F(Family, DualCultivationAlwaysKillsThePartner) {
  // A first draw below 0.3: the member breaks through at once; else the member dies too.
  for (bool breaks : {true, false}) {
    SCOPED_TRACE(breaks ? "breaks through" : "dies");
    auto [he, she] = couple(2);
    he.lvuptime = 120;
    he._lvupsrate = 0;
    // Her apprentice is there as a witness: the death must turn into enmity towards the killer,
    // whichever way his own draw goes.
    person& hers = add();
    hers.setmaster(sect, she.id);
    seedwhere([breaks](sc::Random& r) { return (r.value() < 0.3f) == breaks; });
    ASSERT_TRUE(life::dualcultivation(sect, he));
    EXPECT_TRUE(he.hastag(Trait::Ruthless));
    EXPECT_FALSE(she.live());
    EXPECT_TRUE(holds(hers.enemy, he.id)) << "her apprentice blames him";
    int code = breaks ? 91 : 92;
    std::vector<int> record = {code, he.id, to_int(Trait::Ruthless), she.id};
    EXPECT_TRUE(ownwrote(he, record));
    // For her the record must come first, since her death may add entries after it. For him it is
    // looked for anywhere in the chronicle, because a breakthrough or his death writes more.
    EXPECT_EQ(own(she).front(), record);
    EXPECT_TRUE(sectwrote(record));
    EXPECT_EQ(he.live(), breaks);
    EXPECT_EQ(he.level_s(), breaks ? 1 : 0);
    EXPECT_EQ(ownhas(he, 22), breaks);
    EXPECT_FALSE(grieved(he)) << "the killer does not grieve";
  }
  // Hers is Trait::Ambitious.
  auto [he, she] = couple(2);
  she.lvuptime = 100;
  ASSERT_TRUE(life::dualcultivation(sect, she));
  EXPECT_TRUE(she.hastag(Trait::Ambitious));
  EXPECT_FALSE(he.live());
}

}  // namespace
