// The protection test against the defence pool: held attacks, raids that break through
// with their loot, and the fight team's casualties.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/convert.h"
#include "economy/raids.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

// The tests set the pool `def`, the strength `atk` and the stocks on the fixture's sect, call
// econ::checkprot, and read back the sect, its people and the records. To predict a random attack
// power, nextpower works it out on a private generator with the same seed and leaves the shared
// one at its start, so checkprot has to be the next to draw. raid() instead uses a strength no
// pool here can meet and returns the first record, in which resource codes and amounts alternate
// from index 2 on.
constexpr std::uint32_t kSeed = 777;

class Raids : public EconomyTest {
 protected:
  // The attack power the next test will draw for strength taratk.
  float nextpower(float taratk) {
    sc::Random peek(kSeed);
    // A draw of 110 for strength 100 gives 110; a draw of 80 gives 80.
    float power = taratk * (static_cast<float>(peek.range(80, 120)) / 100.0f);
    // Any draw from the shared source between this seeding and checkprot would make the returned
    // power wrong.
    sc::random_source().seed(kSeed);
    return power;
  }
  // Money and a stock of every herb and ore grade; a raid's loot record.
  std::vector<int> raid(int tar) {
    // Drops what the test wrote earlier, so that records[0] below belongs to this raid.
    newrecords();
    EXPECT_FALSE(econ::checkprot(sect, 1e9f, 0, tar));
    auto records = newrecords();
    EXPECT_FALSE(records.empty());
    // EXPECT_FALSE does not end the function, so the empty case still needs its own way out.
    return records.empty() ? std::vector<int>{} : records[0];
  }
};

TEST_F(Raids, AnAttackThatExactlyMeetsTheDefenceIsHeld) {
  float power = nextpower(100);
  // The pool is an int, so it can only equal the power if the drawn power is a whole number.
  ASSERT_EQ(power, static_cast<float>(trunc_cast<int>(power)));
  sect.ints["def"] = trunc_cast<int>(power) + 5;
  // Called again only to reseed; the power is the same as before.
  nextpower(100);
  EXPECT_TRUE(econ::checkprot(sect, 100, 0, 3));
  EXPECT_EQ(sect.ints["def"], 5);

  // The tie: a pool that drops to exactly 0 still counts as held.
  sect.ints["def"] = trunc_cast<int>(power);
  nextpower(100);
  EXPECT_TRUE(econ::checkprot(sect, 100, 0, 3));
  EXPECT_EQ(sect.ints["def"], 0);
  EXPECT_TRUE(newrecords().empty()) << "a held raid is not told";
}

TEST_F(Raids, AHeldAbductionIsTold) {
  sect.ints["def"] = 1000;
  EXPECT_TRUE(econ::checkprot(sect, 10, 1, 0));
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{28, 0}}));
}

TEST_F(Raids, BreakingThroughWithoutATeamKillsWhoJoinedSinceAndTakesAllItReaches) {
  person& leader = add(1, Post::Leader);
  leader.set_atk(500);
  person& fighter = add(0, Post::FightTeam);
  fighter.set_atk(7);
  fighter.addtag(Trait::Undying);  // no help against a raid
  person& idle = add(0, Post::None);
  sect.ints["atk"] = 0;
  sect.floats["money"] = 99.7;
  sect.floats["grass3"] = 0.5;
  std::vector<int> loot = raid(4);
  // Amounts are cut to whole numbers but are at least 1: 99.7 money loses 99, while 0.5 of grass3
  // (code 5) loses 1 and goes to -0.5.
  EXPECT_EQ(loot, (std::vector<int>{27, 4, 0, 99, 5, 1}));
  EXPECT_NEAR(sect.floats["money"], 0.7, 1e-9);
  EXPECT_DOUBLE_EQ(sect.floats["grass3"], -0.5);
  EXPECT_EQ(sect.ints["def"], 0);
  EXPECT_FALSE(leader.live());
  EXPECT_FALSE(fighter.live());
  EXPECT_EQ(fighter.atk(), 0);
  EXPECT_TRUE(idle.live());
}

TEST_F(Raids, AnEmptyTreasuryStillLosesOne) {
  sect.ints["atk"] = 0;
  EXPECT_EQ(raid(0), (std::vector<int>{27, 0, 0, 1}));
  EXPECT_EQ(sect.floats["money"], -1);
}

TEST_F(Raids, AtMostThreeKindsAreLootedAndNoneTwice) {
  // The kinds are drawn at random, so many seeds are tried.
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    sc::random_source().seed(seed);
    for (int g = 0; g < 8; ++g) {
      sect.floats[textkey("grass", g)] = 1000;
      sect.floats[textkey("rock", g)] = 1000;
    }
    sect.floats["money"] = 1000;
    sect.ints["atk"] = 0;
    std::vector<int> loot = raid(1);
    ASSERT_GE(loot.size(), 4u);
    ASSERT_EQ(loot.size() % 2, 0u);
    std::set<int> kinds;
    for (std::size_t i = 4; i < loot.size(); i += 2) {
      EXPECT_TRUE(kinds.insert(loot[i]).second) << "looted twice: " << loot[i];
      EXPECT_EQ(loot[i + 1], 1000);
      EXPECT_EQ(sect.floats[econ::rescodekey(loot[i])], 0);
    }
    EXPECT_GE(kinds.size(), 1u);
    EXPECT_LE(kinds.size(), 3u);
  }
}

TEST_F(Raids, OneKindInStockIsTakenOnce) {
  sect.ints["atk"] = 0;
  sect.floats["rock6"] = 40;
  // Code 16 is rock6. However the kinds are drawn, its 40 may appear in the record once only.
  EXPECT_EQ(raid(2), (std::vector<int>{27, 2, 0, 1, 16, 40}));
}

TEST_F(Raids, ATeamTakesTheExcessAsAShareOfItsStrength) {
  person& leader = add(2, Post::Leader);
  leader.set_atk(1000);
  sect.ints["atk"] = 1000;
  sect.ints["def"] = 0;
  sect.floats["money"] = 1000;
  float power = nextpower(100);
  EXPECT_FALSE(econ::checkprot(sect, 100, 0, 0));
  // With an empty pool the whole power is excess. A power of 110 against 1000 gives 0.11: the
  // leader keeps about 890 and the treasury loses about 110.
  float ratio = power / 1000;
  EXPECT_EQ(leader.atk(), trunc_cast<int>((1 - ratio) * 1000.0f));
  EXPECT_TRUE(leader.live());
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0][3], trunc_cast<int>(1000 * static_cast<double>(ratio)));
}

TEST_F(Raids, AnAbductionThatBreaksThroughCostsTheTeamButLootsNothing) {
  person& leader = add(2, Post::Leader);
  leader.set_atk(10);
  sect.ints["atk"] = 10;
  sect.floats["money"] = 50;
  EXPECT_FALSE(econ::checkprot(sect, 1000, 1, 0));
  EXPECT_FALSE(leader.live());
  EXPECT_EQ(sect.floats["money"], 50);
  auto records = newrecords();
  ASSERT_FALSE(records.empty());
  // The first record is already the leader's death, not a loot record beginning with 27.
  EXPECT_EQ(records[0], (std::vector<int>{2, leader.id}));
}

}  // namespace
