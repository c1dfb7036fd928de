// Presence tests, the kinship test and the link operations with their one-sided and
// blocking rules.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/artifacts.h"
#include "core/items.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/relations.h"
#include "members/romance.h"
#include "members_fixture.h"

namespace {

class RelationsTest : public MembersTest {
 protected:
  // n members of alternating sex, none marked changed.
  std::vector<person*> people(int n) {
    // Ids are handed out from 0 in an empty sect, so ps[i] is the person with id i, which the
    // tests below rely on; even ids are men and odd ids women. The pointers stay valid as more
    // people are added, because the map holds each person through a unique_ptr.
    std::vector<person*> made;
    for (int i = 0; i < n; ++i) made.push_back(&add(i % 2 ? Sex::Female : Sex::Male));
    for (person* p : made) p->onchange = false;
    return made;
  }
};

// One way of changing a fresh member, and what each of the four presence tests must answer
// afterwards.
struct PresenceCase {
  const char* what;
  std::function<void(person&)> make;
  bool live, withonevent, guestlive, live0;
};

void PrintTo(const PresenceCase& c, std::ostream* os) {
  *os << c.what;
}

// MembersTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Presence : public MembersTest, public testing::WithParamInterface<PresenceCase> {};

TEST_P(Presence, EachTestSeesItsOwnKindOfPresence) {
  person& p = add();
  GetParam().make(p);
  EXPECT_EQ(members::checklive(sect, p.id), GetParam().live);
  EXPECT_EQ(members::checklivewithonevent(sect, p.id), GetParam().withonevent);
  EXPECT_EQ(members::checkguestlive(sect, p.id), GetParam().guestlive);
  EXPECT_EQ(members::checklive0(sect, p.id), GetParam().live0);
}

// No two tests agree on every row. A pending decision hides a member from all but
// checklivewithonevent, an outsider shows only in checkguestlive and checklive0, and a pet only in
// checklive0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Presence,
    testing::Values(
        PresenceCase{"member", [](person&) {}, true, true, false, true},
        PresenceCase{"member in a decision", [](person& p) { p.onevent = true; }, false, true,
                     false, false},
        PresenceCase{"member who left",
                     [](person& p) {
                       p.set_leave(true);
                       p.set_live(false);
                     },
                     false, false, false, false},
        PresenceCase{"visiting outsider",
                     [](person& p) {
                       p.set_leave(true);
                       p.set_guest(true);
                     },
                     false, false, true, true},
        PresenceCase{"dead", [](person& p) { p.set_live(false); }, false, false, false, false},
        PresenceCase{"pet", [](person& p) { p.ispet = true; }, false, false, false, true}));

TEST_F(RelationsTest, AbsentIdsAreNotPresent) {
  people(1);
  for (int id : {-1, 5}) {
    EXPECT_FALSE(members::checklive(sect, id));
    EXPECT_FALSE(members::checklivewithonevent(sect, id));
    EXPECT_FALSE(members::checkguestlive(sect, id));
  }
  EXPECT_FALSE(members::checklive0(sect, -1));
  // Asking for an unknown id must not add an entry for it, as indexing the map would.
  EXPECT_EQ(sect.persons.size(), 1u);
}

TEST_F(RelationsTest, AscendedPersonIsMarkedDead) {
  person& p = *people(1)[0];
  p.set_fly(true);
  // The test is not a pure read: on finding an ascended person still alive it marks him dead and
  // changed. Hence live() is checked only after this call.
  EXPECT_FALSE(members::checklive(sect, p.id));
  EXPECT_FALSE(p.live());
  EXPECT_TRUE(p.onchange);
  p.onchange = false;
  EXPECT_FALSE(members::checkguestlive(sect, p.id));
  EXPECT_FALSE(p.onchange);  // marked once, not at every later test
}

// The tick's list of present members against the presence test of every person, after
// the game's own ways in and out of presence.
TEST_F(RelationsTest, TheDaysListHoldsExactlyThePresentInIdOrder) {
  // Ids 0 to 5. 1 dies, 2 leaves, 3 is held in a decision and 4 ascends; the visitor then takes id
  // 6 and the new member id 7. That leaves 0, 5 and 7 present.
  auto ps = people(6);
  ps[1]->set_live(false);
  ps[1]->dead(sect, -1);
  ps[2]->set_leave(true);
  ps[2]->set_live(false);
  ps[2]->leavec(sect, -1);
  life::hold(*ps[3]);
  ps[4]->set_fly(true);
  life::newvisitor(sect, Sex::Female, 0, Origin::Charmer, false, 1);
  members::creatperson(sect, Sex::Male, 2);

  std::vector<person*> everyone;
  // Fills two lists in one walk: sect.persons0 with the present members and everyone with each
  // person on record, present or not.
  members::listpresent(sect, everyone);
  std::vector<int> present, all;
  for (const auto& [id, p] : sect.persons) {
    all.push_back(id);
    if (members::checklive(sect, id)) present.push_back(id);
  }
  std::vector<int> listed, walked;
  for (auto [id, p] : sect.persons0) {
    EXPECT_EQ(p, sect.persons.at(id).get());
    listed.push_back(id);
  }
  for (const person* p : everyone) walked.push_back(p->id);
  EXPECT_EQ(listed, present);
  EXPECT_EQ(listed, (std::vector<int>{0, 5, 7}));
  EXPECT_EQ(walked, all);
  EXPECT_FALSE(ps[4]->live());  // the ascended one marked dead on the way
}

// While a pass runs its table answers as the sect's map, for a person made during it too,
// and a weapon of a growing grade gathers soul points whether made before the pass or in it.
TEST_F(RelationsTest, ThePeoplePassFindsWhatTheMapHolds) {
  auto ps = people(3);
  constexpr int kWeapon = to_int(Slot::Weapon);
  equip& before = adventure::createquip(sect, members::kSpiritLevel, -1, kWeapon);
  ps[0]->setequip(sect, kWeapon, before.id);
  {
    // The pass registers itself in sect.pass for the length of this block, and its destructor
    // takes it out again, as the last check shows.
    const members::PeoplePass pass(sect);
    EXPECT_EQ(sect.pass, &pass);
    const int late = members::creatperson(sect, Sex::Female, 1).id;
    // The pass's own table does not know somebody created after it was built, so findperson has to
    // fall back on the map. Code running inside a pass should ask findperson, not pass.find.
    EXPECT_EQ(pass.find(late), nullptr);
    // An invalid id, two from before the pass, the late one and an id nobody has: findperson must
    // agree with the map on all of them, including null for the missing.
    for (int id : {-1, 0, 2, late, late + 1}) {
      auto it = sect.persons.find(id);
      EXPECT_EQ(members::findperson(sect, id),
                it == sect.persons.end() ? nullptr : it->second.get())
          << id;
    }
    equip& made = adventure::createquip(sect, members::kSpiritLevel, -1, kWeapon);
    ps[1]->setequip(sect, kWeapon, made.id);
    // One day for each bearer is enough for both weapons to gain soul points, so the weapon made
    // during the pass must be found as well.
    ps[0]->addday(sect);
    ps[1]->addday(sect);
    EXPECT_GT(before.soul, 0);
    EXPECT_GT(made.soul, 0);
  }
  EXPECT_EQ(sect.pass, nullptr);
}

TEST_F(RelationsTest, PresentMembersStayInIdOrderWhateverTheOrderOfEntry) {
  auto ps = people(4);
  for (int id : {3, 0, 2}) sect.persons0[id] = ps[id];
  // Writing to an id already listed replaces its entry; a second entry would make the walk visit
  // person 2 twice.
  sect.persons0[2] = ps[2];
  std::vector<int> ids;
  for (auto [id, p] : sect.persons0) {
    EXPECT_EQ(p, ps[id]);
    ids.push_back(id);
  }
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(sect.persons0.count(2), 1u);
  EXPECT_EQ(sect.persons0.count(1), 0u);
}

// A lover's scan walks the entries not of the scanner's sex: a faceless record is in both
// lists, and every way of changing the list is seen by the next ask.
TEST_F(RelationsTest, TheOtherSexIsListedInIdOrderAfterEveryChange) {
  auto ps = people(6);  // even ids men, odd ids women
  // Without a face the record counts as neither man nor woman, so 4 turns up for both. Asked with
  // its own sex(), the list leaves out 4 itself and holds 0, 1 and 5.
  ps[4]->face = facemap{};
  auto ids = [&](Sex sex) {
    std::vector<int> listed;
    for (auto [id, p] : sect.persons0.notofsex(sex)) {
      EXPECT_EQ(p, ps[id]);
      listed.push_back(id);
    }
    return listed;
  };
  for (int id : {5, 0, 1, 4}) sect.persons0[id] = ps[id];
  EXPECT_EQ(ids(Sex::Male), (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(ids(Sex::Female), (std::vector<int>{0, 4}));
  EXPECT_EQ(ids(ps[4]->sex()), (std::vector<int>{0, 1, 5}));
  // Added after the lists have been asked for, so an answer kept from before would miss 3.
  sect.persons0[3] = ps[3];
  EXPECT_EQ(ids(Sex::Male), (std::vector<int>{1, 3, 4, 5}));
  sect.persons0.clear();
  EXPECT_TRUE(ids(Sex::Female).empty());
  // append is another way in besides indexing, and it too must be seen by the next ask.
  sect.persons0.append(2, ps[2]);
  EXPECT_EQ(ids(Sex::Female), (std::vector<int>{2}));
  EXPECT_TRUE(ids(Sex::Male).empty());
  // The day's own list, from the records.
  ps[1]->set_live(false);
  std::vector<person*> everyone;
  // Rebuilds the list from the records: everybody but the dead 1 is in it, although it held only 2
  // a moment ago.
  members::listpresent(sect, everyone);
  EXPECT_EQ(ids(Sex::Female), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(ids(Sex::Male), (std::vector<int>{3, 4, 5}));
}

TEST_F(RelationsTest, ApprenticesCountOnlyThePresent) {
  auto ps = people(4);
  for (int i : {1, 2, 3}) ps[i]->setmaster(sect, 0);
  ps[2]->set_live(false);
  ps[3]->onevent = true;
  // Of the three apprentices 2 is dead and 3 is in a decision, so only 1 counts.
  EXPECT_EQ(ps[0]->apprenticescount(sect), 1);
}

TEST_F(RelationsTest, HalfSiblingsAreRelatedThroughTheMotherOnly) {
  auto ps = people(5);  // 0 father, 1 mother, 2 second mother, 3 and 4 children
  ps[3]->setfather(sect, 0);
  ps[3]->setmother(sect, 1);
  ps[4]->setfather(sect, 0);
  ps[4]->setmother(sect, 2);
  // A shared father alone does not make 3 and 4 kin. Once both have mother 1 they are, whichever
  // of them is asked about first.
  EXPECT_FALSE(members::checkrela(sect, 3, 4, 0));
  EXPECT_FALSE(members::checkrela(sect, 4, 3, 0));
  ps[4]->mother = -1;
  ps[4]->setmother(sect, 1);
  EXPECT_TRUE(members::checkrela(sect, 3, 4, 0));
  EXPECT_TRUE(members::checkrela(sect, 4, 3, 0));
}

TEST_F(RelationsTest, DescentIsSeenFromBothEnds) {
  auto ps = people(6);  // 0 -> 1 -> 2 -> 3; 4 and 5 children of the others
  ps[1]->setmother(sect, 0);
  ps[2]->setmother(sect, 1);
  ps[3]->setfather(sect, 2);
  ps[4]->setfather(sect, 3);
  ps[5]->setmother(sect, 0);
  // Two, three, three and four generations apart, each asked in both directions, and through
  // mothers and fathers mixed.
  for (auto [a, b] : {std::pair{0, 2}, std::pair{0, 3}, std::pair{1, 4}, std::pair{0, 4}}) {
    EXPECT_TRUE(members::checkrela(sect, a, b, 0)) << a << " " << b;
    EXPECT_TRUE(members::checkrela(sect, b, a, 0)) << b << " " << a;
  }
  // checkrela0 starts at the grandchildren: 3 descends from 0 through 1 and 2, while the direct
  // child 1 does not count.
  EXPECT_TRUE(members::checkrela0(sect, 0, 3));
  EXPECT_FALSE(members::checkrela0(sect, 0, 1));    // a child is no grandchild
  EXPECT_FALSE(members::checkrela(sect, 5, 2, 0));  // aunt and nephew are not blood here
}

// The last argument widens what counts as related: 0 takes blood alone, 1 takes in master and
// apprentice, and partners count at 2 but not yet at 1.
TEST_F(RelationsTest, MasterAndPartnerCountFromTheirTypes) {
  auto ps = people(4);
  ps[1]->setmaster(sect, 0);
  ps[3]->setpartner(sect, 2);
  EXPECT_FALSE(members::checkrela(sect, 0, 1, 0));
  EXPECT_TRUE(members::checkrela(sect, 0, 1, 1));
  EXPECT_TRUE(members::checkrela(sect, 1, 0, 1));
  EXPECT_FALSE(members::checkrela(sect, 2, 3, 1));
  EXPECT_TRUE(members::checkrela(sect, 2, 3, 2));
  // A person is related to himself even at the narrowest type, so a caller that rules out kin also
  // rules out the person himself.
  EXPECT_TRUE(members::checkrela(sect, 2, 2, 0));
}

TEST_F(RelationsTest, LoveIsBlockedByEnmity) {
  auto ps = people(2);
  ps[0]->enemy = {1};
  ps[0]->setfriends(sect, 1);
  EXPECT_TRUE(ps[0]->friends.empty());
  EXPECT_TRUE(ps[1]->refriends.empty());
  // Both are marked changed although no link was made, so the mark does not prove that a love was
  // added.
  EXPECT_TRUE(ps[0]->onchange);
  EXPECT_TRUE(ps[1]->onchange);
}

TEST_F(RelationsTest, LoveIsAddedOnceOnBothSides) {
  auto ps = people(2);
  ps[0]->setfriends(sect, 1);
  ps[0]->setfriends(sect, 1);
  EXPECT_EQ(ps[0]->friends, std::vector<int>{1});
  EXPECT_EQ(ps[1]->refriends, std::vector<int>{0});
}

// Because 0 loves 1, he does not take her as an enemy, but she still gets him as hers. A repeated
// call adds no second entry, unlike relasetenemy, which adds one each time.
TEST_F(RelationsTest, EnmityWithALoveAddsOnlyTheOtherSide) {
  auto ps = people(2);
  ps[0]->setfriends(sect, 1);
  ps[0]->setenemy(sect, 1);
  EXPECT_TRUE(ps[0]->enemy.empty());
  EXPECT_EQ(ps[1]->enemy, std::vector<int>{0});
  ps[0]->setenemy(sect, 1);
  EXPECT_EQ(ps[1]->enemy, std::vector<int>{0});
}

TEST_F(RelationsTest, SingleLoveReplacesTheFirst) {
  auto ps = people(4);
  ps[0]->setfriends(sect, 1);
  ps[0]->setfriends(sect, 2);
  // Drops the oldest love before adding the new one: {1, 2} loses 1 and gains 3, giving {2, 3}.
  // The mirror entry in 1's refriends has to go as well, or she would still count as loved by 0.
  ps[0]->setfriends0(sect, 3);
  EXPECT_EQ(ps[0]->friends, (std::vector<int>{2, 3}));
  EXPECT_TRUE(ps[1]->refriends.empty());
  EXPECT_EQ(ps[3]->refriends, std::vector<int>{0});
}

TEST_F(RelationsTest, BlankFriendsDropsEveryLove) {
  auto ps = people(4);
  for (int i : {1, 2, 3}) ps[0]->setfriends(sect, i);
  ps[0]->blankfriends(sect);
  EXPECT_TRUE(ps[0]->friends.empty());
  // The mirror entries on the loved ones' side must vanish too, not only the person's own list.
  for (int i : {1, 2, 3}) EXPECT_TRUE(ps[i]->refriends.empty()) << i;
}

TEST_F(RelationsTest, FeudIsTakenUpByPresentRelativesEveryTime) {
  auto ps = people(8);  // 0 the wronged; 1 master, 2 father, 3 partner, 4 apprentice,
                        // 5 child (dead), 6 child, 7 the offender
  ps[0]->setmaster(sect, 1);
  ps[0]->setfather(sect, 2);
  ps[0]->setpartner(sect, 3);
  ps[4]->setmaster(sect, 0);
  ps[5]->setfather(sect, 0);
  ps[6]->setfather(sect, 0);
  ps[5]->set_live(false);
  // Called twice on purpose: each call adds the offender again, so every living relative ends up
  // with {7, 7}. The wronged person gets no entry, and neither does the dead child 5.
  ps[0]->relasetenemy(sect, 7);
  ps[0]->relasetenemy(sect, 7);
  for (int i : {1, 2, 3, 4, 6}) EXPECT_EQ(ps[i]->enemy, (std::vector<int>{7, 7})) << i;
  EXPECT_TRUE(ps[5]->enemy.empty());
  EXPECT_TRUE(ps[0]->enemy.empty());
  EXPECT_TRUE(ps[7]->enemy.empty());

  // A living offender stays an enemy. Once 7 is kindhearted, the next clearing removes him, both
  // entries at once.
  ps[1]->clearenemy(sect);
  EXPECT_EQ(ps[1]->enemy, (std::vector<int>{7, 7}));
  ps[7]->addtag(Trait::Kindhearted);
  ps[1]->clearenemy(sect);
  EXPECT_TRUE(ps[1]->enemy.empty());
}

// The only relative is the offender, who must not become an enemy of herself.
TEST_F(RelationsTest, FeudSkipsTheOffenderAmongTheRelatives) {
  auto ps = people(2);
  ps[0]->setpartner(sect, 1);
  ps[0]->relasetenemy(sect, 1);
  EXPECT_TRUE(ps[1]->enemy.empty());
}

TEST_F(RelationsTest, ClearEnemyDropsTheDeadSelfAndLoved) {
  auto ps = people(5);
  // 0 is the person himself, 2 is dead and 3 is loved, so those three go. The repeated 1 stays
  // twice: clearing does not merge repeats.
  ps[0]->enemy = {1, 0, 2, 3, 1, 4};
  ps[2]->set_live(false);
  ps[0]->friends = {3};
  ps[0]->clearenemy(sect);
  EXPECT_EQ(ps[0]->enemy, (std::vector<int>{1, 1, 4}));
}

TEST_F(RelationsTest, ClearFriendsKeepsThoseWhoLeftTogether) {
  auto ps = people(5);  // 0 male; 1, 3 female; 2, 4 male
  // 1 is dead and has no partner0, 2 is alive but of the same sex, and 0 is the person himself:
  // all three go. 3 is dead and 4 is of the same sex, but their partner0 is set and keeps them,
  // even though 4's names 7 and not 0.
  ps[0]->friends = {1, 2, 3, 0, 4};
  ps[1]->set_live(false);
  ps[3]->set_live(false);
  ps[3]->set_partner0(0);
  ps[4]->set_partner0(7);
  ps[1]->refriends = {0};
  ps[0]->clearfriends(sect);
  EXPECT_EQ(ps[0]->friends, (std::vector<int>{3, 4}));
  // Only the person's own list is cleaned. Unlike blankfriends, this leaves the other side's
  // refriends as it was.
  EXPECT_EQ(ps[1]->refriends, std::vector<int>{0});
}

TEST_F(RelationsTest, ClearRefriendsDropsTheDeadAndSelf) {
  auto ps = people(3);
  ps[0]->refriends = {1, 0, 2};
  ps[2]->set_live(false);
  ps[0]->clearrefriends(sect);
  EXPECT_EQ(ps[0]->refriends, std::vector<int>{1});
}

TEST_F(RelationsTest, PartnersAndParting) {
  auto ps = people(3);
  members::setpar(sect, 0, 1);
  EXPECT_EQ(ps[0]->partner, 1);
  EXPECT_EQ(ps[1]->partner, 0);
  // One call from either partner is meant to end the link on both sides; a single side left over
  // would name somebody who no longer names it back.
  ps[0]->departner(sect);
  EXPECT_EQ(ps[0]->partner, -1);
  EXPECT_EQ(ps[1]->partner, -1);

  // Parting without a partner changes no link but still marks the person as changed.
  ps[2]->onchange = false;
  ps[2]->departner(sect);
  EXPECT_EQ(ps[2]->partner, -1);
  EXPECT_TRUE(ps[2]->onchange);
}

TEST_F(RelationsTest, MasterAndParentsAreMirroredOnce) {
  auto ps = people(3);
  // The master comes first and the apprentice second. Repeating the call must not list the
  // apprentice twice.
  members::setapp(sect, 0, 1);
  members::setapp(sect, 0, 1);
  EXPECT_EQ(ps[1]->master, 0);
  EXPECT_EQ(ps[0]->apprentices, std::vector<int>{1});
  ps[2]->setfather(sect, 0);
  ps[2]->setmother(sect, 1);
  ps[2]->setmother(sect, 1);
  // Father and mother each keep the child in their own children list, so a change of parent
  // touches two records. That is why all three people must be marked changed.
  EXPECT_EQ(ps[0]->children, std::vector<int>{2});
  EXPECT_EQ(ps[1]->children, std::vector<int>{2});
  for (person* p : ps) EXPECT_TRUE(p->onchange);
}

}  // namespace
