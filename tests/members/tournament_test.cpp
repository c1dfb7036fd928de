// The recruitment tournament: the prize list, the winner's origin tiers, the close with a
// master or without one, and the ticks held while it is open.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/tournament.h"
#include "core/action.h"
#include "members_fixture.h"

namespace {

// SetUp gives values under which a tournament may be held: waimen is at least 3, championtime is
// 1, an artifact counts as free, and neimen (1) is below allneimen (10). A test that wants a
// refusal changes one of them.
class TournamentTest : public MembersTest {
 protected:
  void SetUp() override {
    MembersTest::SetUp();
    sect.ints["waimen"] = 5;
    sect.ints["championtime"] = 1;
    sect.ints["freeequip"] = 1;
    sect.ints["neimen"] = 1;
    sect.ints["allneimen"] = 10;
  }
  person& member(int realm) { return support::add_member(sect, {.realm = realm, .age = 40}); }
  // The artifact keeps the owner -1 it is made with, which means free, so it can be offered unless
  // the test changes it.
  equip& prize(int type, int id, int level = 0) {
    equip& e = addequip(type, id);
    e.level = level;
    return e;
  }
  // The first number of each chronicle record, oldest entry first. That number is the event's
  // code, so back() is the latest event.
  std::vector<int> records() {
    std::vector<int> codes;
    for (const ChronicleEntry& e : sect.marks.chronicle) codes.push_back(e.record.at(0));
    return codes;
  }
  // Holds a tournament for that prize; the winner.
  person& hold(const equip& e) {
    // Opening comes first and holds the ticks; performing the action then makes the winner and
    // stores his id in sect.champion. The tournament is still open on return, until dischampion
    // closes it.
    adventure::opentournament(sect);
    EXPECT_TRUE(perform(sect, adventure::HoldTournament(e.type, e.id)).ok());
    return *sect.persons.at(sect.champion);
  }
};

// Higher ids come first, and equal ids are ordered by rising type: type 1 precedes type 3 at id
// 10005 although it was added later, and id 20 comes last. The damaged artifact and those with
// owner 0 or -2 are left out.
TEST_F(TournamentTest, ThePrizeListHoldsFreeWholeArtifactsByIdThenType) {
  prize(3, 10005);
  prize(1, 10005);
  prize(0, 20);
  prize(2, 30000).mar = true;
  prize(4, 40000).set_owner(sect, 0);
  prize(4, 50000).set_owner(sect, -2);
  std::vector<std::pair<int, int>> listed;
  for (const equip* e : adventure::prizecandidates(sect)) listed.emplace_back(e->type, e->id);
  EXPECT_EQ(listed, (std::vector<std::pair<int, int>>{{1, 10005}, {3, 10005}, {0, 20}}));
}

TEST_F(TournamentTest, ItIsRefusedUnlessDueOpenAndThePrizeStillFree) {
  equip& e = prize(0, 1);
  struct Case {
    int waimen, championtime, freeequip, neimen;
    bool ok;
  };
  // The first case sits just inside the limits, and each other case breaks one condition: waimen 2
  // is too few, championtime 2 is not yet due, no artifact is free, or neimen has reached
  // allneimen at 10.
  for (Case c : {Case{3, 1, 1, 1, true}, Case{2, 1, 1, 1, false}, Case{3, 2, 1, 1, false},
                 Case{3, 1, 0, 1, false}, Case{3, 1, 1, 10, false}}) {
    sect.ints["waimen"] = c.waimen;
    sect.ints["championtime"] = c.championtime;
    sect.ints["freeequip"] = c.freeequip;
    sect.ints["neimen"] = c.neimen;
    EXPECT_EQ(adventure::HoldTournament(0, 1).test(sect).ok(), c.ok);
  }
  // The last case left neimen at its limit. It has to be lowered again, or the refusal could be
  // for lack of room and not for the prize.
  sect.ints["neimen"] = 1;
  e.mar = true;
  EXPECT_EQ(adventure::HoldTournament(0, 1).test(sect).refusal, "noprize");
  EXPECT_EQ(adventure::HoldTournament(0, 99).test(sect).refusal, "noprize");
}

TEST_F(TournamentTest, WinnersComeInThreeTiersWithTheirOriginArtifacts) {
  member(3);
  int seen[4] = {};
  for (int round = 0; round < 120; ++round) {
    // The prize level runs from 0 to 7, so the cap of the third tier is met as well: a level 3
    // prize gives 5, while levels 4 to 7 all give 6.
    const int level = round % 8;
    equip& e = prize(0, 100 + round, level);
    // Holding a tournament sets championtime to dns::championtime, so it is put back to 1 to make
    // the next round due.
    sect.ints["championtime"] = 1;
    person& w = hold(e);
    // Ids run without gaps from 0, so the newest person's id is the count less one.
    EXPECT_EQ(w.id, static_cast<int>(sect.persons.size()) - 1);
    EXPECT_EQ(sect.ints["championtime"], dns::championtime);
    EXPECT_GE(w.age(), 15);
    EXPECT_LT(w.age(), 40);
    EXPECT_EQ(w.level_l(), 0);
    const int origin = to_int(w.fami());
    ASSERT_TRUE(origin >= 1 && origin <= 3) << origin;
    ++seen[origin];
    std::vector<const equip*> worn;
    for (int slot = 0; slot < kSlotCount; ++slot)
      if (w.equip[slot] != -1) worn.push_back(sect.equips[slot].at(w.equip[slot]).get());
    // Origin 1 brings no artifact. Origins 2 and 3 bring one each, at the prize's level or two
    // above it.
    const std::size_t expected = origin == 1 ? 0 : 1;
    ASSERT_EQ(worn.size(), expected) << origin;
    if (origin == 3) {
      EXPECT_EQ(worn[0]->level, std::min(level + 2, 6));
    }
    if (origin == 2) {
      EXPECT_EQ(worn[0]->level, level);
    }
    // Until the winner is taken in, his origin artifact carries the owner -2 and not his id.
    for (const equip* a : worn) EXPECT_EQ(a->owner(), -2);
    adventure::dischampion(sect);  // sent away
  }
  // The checks inside the loop depend on the origin that came up. Without these counts a tier that
  // never appeared would pass unnoticed.
  EXPECT_GT(seen[1], 0);
  EXPECT_GT(seen[2], 0);
  EXPECT_GT(seen[3], 0);
}

TEST_F(TournamentTest, AWinnerSentAwayLeavesNoGapAndTakesThePrize) {
  member(3);
  equip& e = prize(1, 7);
  const int before = static_cast<int>(sect.persons.size());
  person& w = hold(e);
  // Copied before the close, since the winner is removed from the sect and w must not be used
  // afterwards.
  const std::vector<int> worn(w.equip.begin(), w.equip.end());
  EXPECT_FALSE(sect.dayloopruns());
  // The loop flag alone does not let the day run: an open tournament holds it, and the flag takes
  // effect after the close.
  sect._onloop = true;  // the pause button pressed while the card is open
  EXPECT_FALSE(sect.dayloopruns());
  adventure::dischampion(sect);
  EXPECT_EQ(static_cast<int>(sect.persons.size()), before);
  EXPECT_EQ(e.owner(), -2);
  EXPECT_EQ(sect.ints["waimen"], 5);
  EXPECT_TRUE(sect.dayloopruns());
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (worn[slot] != -1) {
      EXPECT_EQ(sect.equips[slot].at(worn[slot])->owner(), -2);
    }
  EXPECT_EQ(records().back(), to_int(Chronicle::ChampionSentAway));
  EXPECT_EQ(member(0).id, before) << "the next person takes the winner's id";
}

// Removing this winner would leave a hole in the ids below the newer person. He is kept instead,
// marked as a guest who has left, and the ids still run from 0 to the count less one.
TEST_F(TournamentTest, AWinnerThatIsNoLongerTheNewestStaysAsAGuestWhoLeft) {
  member(3);
  person& w = hold(prize(1, 7));
  const int id = w.id;
  member(0);  // a person made behind the tournament's back
  adventure::dischampion(sect);
  ASSERT_TRUE(sect.persons.contains(id));
  EXPECT_TRUE(sect.persons.at(id)->guest());
  EXPECT_TRUE(sect.persons.at(id)->leave());
  for (int i = 0; i < static_cast<int>(sect.persons.size()); ++i)
    EXPECT_TRUE(sect.persons.contains(i));
}

TEST_F(TournamentTest, AWinnerTakenInWearsThePrizeEvenOverAnOriginArtifact) {
  person& master = member(3);
  person& w = hold(prize(2, 9));
  // Whatever the origin gave, the winner now wears an artifact in the prize's slot.
  equip& origin = addequip(2, 55);
  // Owner -2 is what a winner's origin artifact carries before he is taken in, so this one is
  // treated the same way at the close.
  origin.set_owner(sect, -2);
  w.setequip(sect, 2, 55);
  // Naming the master comes first. dischampion then closes the tournament and takes the winner in,
  // where without a master it would send him away.
  adventure::setchampionmaster(sect, master.id);
  adventure::dischampion(sect);
  EXPECT_EQ(w.equip[2], 9);
  EXPECT_EQ(sect.equips[2].at(9)->owner(), w.id);
  EXPECT_EQ(origin.owner(), w.id) << "kept, not worn";
  EXPECT_EQ(w.master, master.id);
  EXPECT_NE(std::find(master.apprentices.begin(), master.apprentices.end(), w.id),
            master.apprentices.end());
  EXPECT_EQ(sect.ints["waimen"], 4);
  const std::vector<int> codes = records();
  EXPECT_NE(std::find(codes.begin(), codes.end(), to_int(Chronicle::ChampionTakenIn)), codes.end());
  ASSERT_FALSE(w.history.empty());
  EXPECT_EQ(w.history.back().at(1), to_int(Chronicle::ChampionTakenIn));
}

// The master holds something for four slots, and only slot 3 is passed on: type 0 is worn, type 4
// is damaged, and type 1 belongs in the slot the prize fills.
TEST_F(TournamentTest, TheMasterPassesOnlySpareWholeArtifactsForEmptySlots) {
  person& master = member(3);
  equip& worn = addequip(0, 1);
  worn.set_owner(sect, master.id);
  master.setequip(sect, 0, 1);
  addequip(3, 2).set_owner(sect, master.id);  // spare
  addequip(3, 1).set_owner(sect, master.id);  // lower id: passed over for the higher
  equip& broken = addequip(4, 3);
  broken.set_owner(sect, master.id);
  broken.mar = true;
  equip& forprize = addequip(1, 4);
  forprize.set_owner(sect, master.id);
  person& w = hold(prize(1, 8));
  // The origin artifact may land in any slot, and a filled slot would get nothing from the master.
  // Slot 1 needs no clearing, as the prize goes there.
  for (int slot : {0, 3, 4}) w.setequip(sect, slot, -1);  // no origin artifact in the way
  adventure::setchampionmaster(sect, master.id);
  adventure::dischampion(sect);
  EXPECT_EQ(w.equip[0], -1) << "the worn one stays with the master";
  EXPECT_EQ(w.equip[3], 2);
  EXPECT_EQ(w.equip[4], -1) << "a damaged one is not passed";
  EXPECT_EQ(w.equip[1], 8) << "the prize's slot";
  EXPECT_EQ(forprize.owner(), master.id);
  EXPECT_EQ(records().back(), to_int(Chronicle::ChampionGivenSpares));
}

TEST_F(TournamentTest, MastersNeedRoomForAnApprentice) {
  person& novice = member(0);  // realm 0 takes none
  person& elder = member(1);   // one at most
  person& app = member(0);
  // The winner's future master must have a place left: realm 0 has none and realm 1 has one, so
  // only the elder is listed until app takes that place.
  EXPECT_EQ(adventure::mastercandidates(sect), (std::vector<int>{elder.id}));
  app.setmaster(sect, elder.id);
  EXPECT_TRUE(adventure::mastercandidates(sect).empty());
  (void)novice;
}

// Cancelling spends nothing: the tournament is still due, the prize is still free with owner -1,
// and the ticks run again.
TEST_F(TournamentTest, CancelLeavesEverythingAsItWas) {
  prize(0, 1);
  adventure::opentournament(sect);
  EXPECT_FALSE(sect.dayloopruns());
  adventure::canceltournament(sect);
  EXPECT_TRUE(sect.dayloopruns());
  EXPECT_EQ(sect.ints["championtime"], 1);
  EXPECT_EQ(sect.equips[0].at(1)->owner(), -1);
}

}  // namespace
