// The pet: near, arrived with its fixed colours and name, grown up, in human form, and
// jealous of the partner.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

using Pets = Romance;

// Flag 0 is the mark that a pet is near: a successful petnear sets it, which is why the second
// call for the same person is refused. Someone who already carries a companion trait is turned
// away and gets no flag.
TEST_F(Pets, APetComesNearOnlyToOneWithoutAPet) {
  person& p = add();
  ASSERT_TRUE(life::petnear(sect, p));
  EXPECT_EQ(p.flags, std::vector<int>{0});
  EXPECT_EQ(own(p).back(), std::vector<int>{107});
  EXPECT_TRUE(sectwrote({107, p.id}));
  EXPECT_FALSE(life::petnear(sect, p)) << "it is already near";

  person& owner = add();
  owner.addtag(Trait::CatCompanion);
  EXPECT_FALSE(life::petnear(sect, owner));
  EXPECT_FALSE(life::petarrives(sect, owner)) << "no pet was near";
}

// Whether a syllable of the spirit names begins `name` at `pos`, and how long it is.
std::size_t syllableat(const std::string& list, const std::string& name, std::size_t pos) {
  // The comma-separated list is walked entry by entry, and the first match wins, not the longest.
  // With list "ab,cd", name "cdab" and pos 0, "ab" fails, start moves to 3, "cd" matches and 2 is
  // returned.
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string s = list.substr(start, end - start);
    // An empty entry would match at every position with length 0, so it is skipped and 0 can only
    // mean that nothing matched. A pos past the end of name makes compare throw.
    if (!s.empty() && name.compare(pos, s.size(), s) == 0) return s.size();
    start = end + 1;
  }
  return 0;
}

TEST_F(Pets, APetArrivesWithItsKindsFixedColoursEarsAndName) {
  struct kind {
    Trait ownertrait;
    int code;
    Trait eartrait;
    int ear, hairval, hairsat, hairhue;
    const char* name;
  };
  // The order matters: index 0 is the fox and 1 the cat, as k is worked out below.
  const kind kinds[2] = {{Trait::FoxCompanion, 108, Trait::FoxBlood, 2, 124, 76, 180, "pet0"},
                         {Trait::CatCompanion, 109, Trait::CatBlood, 3, 133, 200, 15, "pet1"}};
  int seen[2] = {0, 0};
  const std::string syllables = dns::af["soulname"];
  // The kind is not chosen by the test, so it takes thirty arrivals and requires at least one of
  // each at the end. Alternating the owner's sex checks the opposite-sex rule both ways.
  for (int i = 0; i < 30; ++i) {
    person& p = add(1, 0, i % 2 == 0 ? Sex::Male : Sex::Female);
    p.addflag(0);
    // Counted after the owner is added, so the difference of one is the pet alone.
    std::size_t before = sect.persons.size();
    ASSERT_TRUE(life::petarrives(sect, p));
    EXPECT_TRUE(p.flags.empty());
    ASSERT_EQ(sect.persons.size(), before + 1);
    person& pet = newest();
    EXPECT_EQ(p.pet(), pet.id);
    EXPECT_TRUE(pet.ispet);
    EXPECT_EQ(pet.fami(), Origin::Sect);
    EXPECT_EQ(pet.age(), 0);
    EXPECT_EQ(pet.master, p.id);
    EXPECT_FALSE(holds(p.apprentices, pet.id)) << "a pet takes no apprentice place";
    EXPECT_EQ(pet.sex(), p.sex() == Sex::Male ? Sex::Female : Sex::Male);
    EXPECT_EQ(*pet.face.find("bodyval"), 110);
    EXPECT_EQ(*pet.face.find("bodysat"), 80);
    EXPECT_EQ(*pet.face.find("bodyhue"), 0);

    // The kind is read back from the trait the owner gained on arrival; 1 - k is then the other
    // kind, whose trait must be absent.
    int k = p.hastag(Trait::FoxCompanion) ? 0 : 1;
    ASSERT_TRUE(p.hastag(kinds[k].ownertrait));
    EXPECT_FALSE(p.hastag(kinds[1 - k].ownertrait));
    ++seen[k];
    const kind& c = kinds[k];
    EXPECT_EQ(pet.tags, std::vector<int>{to_int(c.eartrait)});
    EXPECT_EQ(*pet.face.find("ear"), c.ear);
    EXPECT_EQ(*pet.face.find("hairval"), c.hairval);
    EXPECT_EQ(*pet.face.find("hairsat"), c.hairsat);
    EXPECT_EQ(*pet.face.find("hairhue"), c.hairhue);
    EXPECT_EQ(pet.namel, dns::af[dns::textkey(c.name, to_int(pet.sex()))]);
    // Two empty strings would also satisfy the comparison above.
    EXPECT_FALSE(pet.namel.empty());
    // Two syllables of the spirit names, nothing else.
    std::size_t first = syllableat(syllables, pet.namef, 0);
    ASSERT_GT(first, 0u) << pet.namef;
    EXPECT_EQ(syllableat(syllables, pet.namef, first), pet.namef.size() - first) << pet.namef;
    EXPECT_EQ(own(p).back(), (std::vector<int>{c.code, p.id}));
    EXPECT_TRUE(sectwrote({c.code, p.id}));
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

TEST_F(Pets, JoyWithThePetAndItsComingOfAge) {
  person& p = add();
  EXPECT_FALSE(life::petjoy(sect, p));
  p.addflag(0);
  ASSERT_TRUE(life::petarrives(sect, p));
  person& pet = life::at(sect, p.pet());
  ASSERT_TRUE(life::petjoy(sect, p));
  EXPECT_EQ(p.feel(), 20);
  EXPECT_EQ(own(p).back(), (std::vector<int>{110, p.id}));

  // Both sides of the limit: 14 is refused and 15 accepted.
  pet.set_age(14);
  EXPECT_FALSE(life::petcomesofage(sect, p));
  pet.set_age(15);
  ASSERT_TRUE(life::petcomesofage(sect, p));
  EXPECT_EQ(p.flags, std::vector<int>{1});
  EXPECT_EQ(own(p).back(), (std::vector<int>{112, p.id, pet.id}));
  // The pet is still 15, so age is not what refuses the second call.
  EXPECT_FALSE(life::petcomesofage(sect, p)) << "once";

  // Once grown, the same call writes code 111 with the pet's id first, where the young pet gave
  // 110 with only the owner's.
  ASSERT_TRUE(life::petjoy(sect, p));
  EXPECT_EQ(own(p).back(), (std::vector<int>{111, pet.id, p.id}));
  EXPECT_TRUE(sectwrote({111, pet.id, p.id}));
}

TEST_F(Pets, TheGrownPetTakesHumanFormOnlyForOneWithoutAPartner) {
  person& p = add();
  person& love = add(0, 0, Sex::Female);
  p.addflag(0);
  ASSERT_TRUE(life::petarrives(sect, p));
  // Setting flag 1 by hand stands for the coming of age, so the pet's age needs no change here.
  p.addflag(1);
  p.setfriends(sect, love.id);
  ASSERT_TRUE(life::pethumanform(sect, p));
  EXPECT_TRUE(p.onevent);
  // The one-sided love must be cleared at both ends, in friends here and in the other person's
  // refriends.
  EXPECT_TRUE(p.friends.empty());
  EXPECT_TRUE(love.refriends.empty());
  EXPECT_EQ(sect.events.back(), entry("event113", {p.id, p.pet()}));

  person& q = add();
  q.addflag(1);
  q.setpartner(sect, add(0, 0, Sex::Female).id);
  EXPECT_FALSE(life::pethumanform(sect, q));
}

TEST_F(Pets, ThePetAndThePartner) {
  enum class state { present, dead, ascended, waiting };
  struct Case {
    state partner;
    int atk;
    bool happens;
    int atkafter, code, feel;
  };
  // The rows with a present partner fit a loss of 100 where only a negative result becomes 1: 250
  // leaves 150, 100 leaves 0, and 60 would give -40 and ends at 1. A dead or ascended partner
  // loses nothing, but the owner's feeling drops by 5.
  for (const Case& c :
       {Case{state::present, 100, true, 0, 115, 0}, Case{state::present, 60, true, 1, 115, 0},
        Case{state::present, 250, true, 150, 115, 0}, Case{state::dead, 100, true, 100, 117, -5},
        Case{state::ascended, 100, true, 100, 138, -5},
        Case{state::waiting, 100, false, 100, 0, 0}}) {
    // The pair holds references, so changes through he and she reach the sect's own persons.
    auto [he, she] = couple(1);
    he.addflag(0);
    ASSERT_TRUE(life::petarrives(sect, he));
    he.addflag(1);
    int pet = he.pet();
    she.set_atk(c.atk);
    if (c.partner == state::dead) she.set_live(false);
    if (c.partner == state::ascended) she.set_fly(true);
    // A partner with an event pending blocks the whole scene: no attack lost, no change of
    // feeling.
    if (c.partner == state::waiting) she.onevent = true;
    EXPECT_EQ(life::petandpartner(sect, he), c.happens);
    EXPECT_EQ(she.atk(), c.atkafter) << c.atk;
    EXPECT_EQ(he.feel(), c.feel);
    // Code 115 goes into the partner's own records, while 117 and 138 go into the owner's; the
    // pet's id comes first in each.
    if (c.code == 115) {
      EXPECT_EQ(own(she).back(), (std::vector<int>{115, pet, she.id}));
      EXPECT_TRUE(sectwrote({115, pet, she.id}));
    } else if (c.happens) {
      EXPECT_EQ(own(he).back(), (std::vector<int>{c.code, pet, he.id}));
    }
  }
  // With the pet as the partner nothing happens.
  person& p = add();
  p.addflag(0);
  ASSERT_TRUE(life::petarrives(sect, p));
  p.addflag(1);
  // The owner has a grown pet and a partner, as in the cases above, but both are the same person.
  p.setpartner(sect, p.pet());
  EXPECT_FALSE(life::petandpartner(sect, p));
}

}  // namespace
