// The game server's replies read as outside input, and what an accepted reply does: the
// stock, the packs, and a member brought back with his partner link checked.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/premium.h"
#include "core/codes.h"
#include "members/relations.h"
#include "members_fixture.h"

namespace {

using adventure::PremiumStock;

class PremiumTest : public MembersTest {
 protected:
  // A dead person with strength 0 of 40, so that a revival shows in the strength as well as in
  // live().
  person& dead(Sex sex = Sex::Male) {
    person& p = add(sex);
    p.set_live(false);
    p.atkmax = 40;
    p.set_atk(0);
    return p;
  }
};

TEST_F(PremiumTest, OnlyAnObjectOfThirtyTwoBitIntegersWithTheNeededKeysIsAReply) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The two 32-bit limits are accepted and one step past either is refused. 18446744073709551615
  // is 2^64-1, which would turn into -1 if narrowed without a check. A member that is not needed
  // may have any type, as "other" shows, but fractions, texts and booleans in the needed ones are
  // refused.
  const std::vector<Case> cases = {
      {R"({"fish":12,"drug0":1,"drug1":0})", true},
      {R"({"drug1":0,"fish":12,"drug0":1,"other":"ignored"})", true},
      {R"({"fish":2147483647,"drug0":-2147483648,"drug1":0})", true},
      {R"({"fish":2147483648,"drug0":1,"drug1":0})", false},
      {R"({"fish":-2147483649,"drug0":1,"drug1":0})", false},
      {R"({"fish":18446744073709551615,"drug0":1,"drug1":0})", false},
      {R"({"fish":1.5,"drug0":1,"drug1":0})", false},
      {R"({"fish":"12","drug0":1,"drug1":0})", false},
      {R"({"fish":true,"drug0":1,"drug1":0})", false},
      {R"({"fish":12,"drug0":1})", false},
      {R"([12,1,0])", false},
      {R"(12)", false},
      {R"({"fish":12,"drug0":1,"drug1":0)", false},
      {"", false},
  };
  for (const Case& c : cases) {
    auto stock = adventure::readinventory(c.text);
    EXPECT_EQ(stock.has_value(), c.ok) << c.text;
  }
  auto stock = adventure::readinventory(R"({"fish":12,"drug0":1,"drug1":3})");
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->fish, 12);
  EXPECT_EQ(stock->drugs, (std::array<int, 2>{1, 3}));
}

// Besides the stock, a shop reply needs both tag and c, and its tag must equal the item asked for;
// a reply for item 3 is no answer to a request for item 2.
TEST_F(PremiumTest, AShopReplyCountsOnlyForTheItemAskedFor) {
  const std::string sold = R"({"fish":7,"drug0":0,"drug1":0,"tag":3,"c":1})";
  EXPECT_TRUE(adventure::readshopreply(sold, 3));
  EXPECT_FALSE(adventure::readshopreply(sold, 2)) << "the grass pack was asked for";
  EXPECT_FALSE(adventure::readshopreply(R"({"fish":7,"drug0":0,"drug1":0,"c":1})", 3));
  EXPECT_FALSE(adventure::readshopreply(R"({"fish":7,"drug0":0,"drug1":0,"tag":3})", 3));
  EXPECT_TRUE(adventure::readusereply(R"({"c0":1,"c1":0})"));
  EXPECT_FALSE(adventure::readusereply(R"({"c0":1})"));
  // 4294967296 is 2^32, which would pass as a count of 0 if it were cut to 32 bits.
  EXPECT_FALSE(adventure::readusereply(R"({"c0":1,"c1":4294967296})"));
}

TEST_F(PremiumTest, TheUseRequestIsItsOwnTextAndReadsBack) {
  EXPECT_EQ(adventure::userequest({12, 1}), R"({"n0":12,"n1":1})");
  auto back = adventure::readuserequest(adventure::userequest({12, 1}));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->id, 12);
  EXPECT_EQ(back->item, 1);
  // The items are 0 and 1, the two indexes of the drugs stock, so 2 is refused even though the
  // text is well formed.
  EXPECT_FALSE(adventure::readuserequest(R"({"n0":12,"n1":2})"));
  // Valid JSON, but not an object.
  EXPECT_FALSE(adventure::readuserequest("12"));
}

TEST_F(PremiumTest, GrantedPacksFillTheStoresAndAnythingElseOnlyTheStock) {
  struct Case {
    int tag, c;
    adventure::ShopGrant grant;
  };
  for (const Case& c : std::vector<Case>{{0, 1, adventure::ShopGrant::None},
                                         {1, 1, adventure::ShopGrant::None},
                                         {2, 1, adventure::ShopGrant::Stores},
                                         {3, 1, adventure::ShopGrant::Stores},
                                         {4, 1, adventure::ShopGrant::Money},
                                         {2, 0, adventure::ShopGrant::None},
                                         {4, 2, adventure::ShopGrant::None}}) {
    SCOPED_TRACE(std::to_string(c.tag) + " " + std::to_string(c.c));
    // A fresh state for each case, so that one grant cannot show up in the sums of the next.
    SectState s;
    s.floats["money"] = 5;
    EXPECT_EQ(adventure::applyshopreply(s, {{9, {2, 3}}, c.tag, c.c}), c.grant);
    // The reply's stock replaces the old one whether or not a pack is granted.
    EXPECT_EQ(s.fishes, 9);
    EXPECT_EQ(s.drugs, (std::array<int, 2>{2, 3}));
    // Only c equal to 1 grants: the case of tag 4 with c 2 leaves the money alone.
    const bool granted = c.c == 1;
    const std::vector<double> pack = {10000000, 1000, 1000, 1000, 1000, 500, 100, 30};
    for (int g = 0; g < 8; ++g) {
      // Indexing creates a missing entry as 0, so a store the grant did not touch reads 0 here.
      EXPECT_EQ(s.floats[dns::textkey("grass", g)], granted && c.tag == 2 ? pack[g] : 0) << g;
      EXPECT_EQ(s.floats[dns::textkey("rock", g)], granted && c.tag == 3 ? pack[g] : 0) << g;
    }
    // Money is added to the balance, 5 + 1000000000 = 1000000005, not set.
    EXPECT_EQ(s.floats["money"], granted && c.tag == 4 ? 1000000005.0 : 5.0);
  }
}

// An empty text means the purchase may go ahead. A balance equal to the price is enough, and one
// less gives "nofish".
TEST_F(PremiumTest, ThePriceIsTheLeastBalanceThatBuys) {
  for (int item = 0; item < adventure::kShopItems; ++item) {
    sect.fishes = dns::shop[item];
    EXPECT_EQ(adventure::buyrefusal(sect, item), "") << item;
    sect.fishes = dns::shop[item] - 1;
    EXPECT_EQ(adventure::buyrefusal(sect, item), "nofish") << item;
  }
}

TEST_F(PremiumTest, ARevivalWritesItsRecordsAndTheLongevityElixirLengthensLife) {
  person& young = dead();
  person& old = dead();
  // The request names the person and the item, and the reply carries the success flag and then the
  // count left of that item. So {1, 4} revives and leaves 4 in drugs[0].
  EXPECT_TRUE(adventure::applyusereply(sect, {young.id, 0}, {1, 4}));
  EXPECT_TRUE(young.live());
  EXPECT_EQ(young.atk(), 40);
  EXPECT_EQ(young.agedrug(), 0);
  EXPECT_EQ(sect.drugs[0], 4);
  // Index 0 of a personal record is the year, so the code is at index 1. The sect's record has no
  // year and starts with the code.
  EXPECT_EQ(young.history.back().at(1), to_int(Chronicle::RevivedFromViolentDeath));
  // back() on an empty list is undefined, so the test has to stop here if no record was made.
  ASSERT_FALSE(sect.marks.chronicle.empty());
  EXPECT_EQ(sect.marks.chronicle.back().record,
            (std::vector<int>{to_int(Chronicle::RevivedFromViolentDeath), young.id}));

  EXPECT_TRUE(adventure::applyusereply(sect, {old.id, 1}, {1, 0}));
  EXPECT_EQ(old.agedrug(), 1);
  EXPECT_EQ(old.history.back().at(1), to_int(Chronicle::RevivedFromOldAge));

  // Once back, a second reply for the same person revives nothing; its count still holds.
  const std::size_t records = old.history.size();
  // The person is alive now, so the call returns false and changes nothing about him, yet the 7 is
  // still taken over as the count.
  EXPECT_FALSE(adventure::applyusereply(sect, {old.id, 1}, {1, 7}));
  EXPECT_EQ(old.agedrug(), 1);
  EXPECT_EQ(old.history.size(), records);
  EXPECT_EQ(sect.drugs[1], 7);
}

TEST_F(PremiumTest, ARefusedUseOnlySetsTheCount) {
  person& p = dead();
  EXPECT_FALSE(adventure::applyusereply(sect, {p.id, 0}, {0, 3}));
  EXPECT_FALSE(p.live());
  EXPECT_EQ(sect.drugs[0], 3);
  EXPECT_TRUE(p.history.empty());
  // An unknown id is handled like a refusal: false is returned and the count is stored all the
  // same.
  EXPECT_FALSE(adventure::applyusereply(sect, {999, 0}, {1, 2})) << "nobody under that id";
  EXPECT_EQ(sect.drugs[0], 2);
}

TEST_F(PremiumTest, ThePartnerWhoMovedOnLosesTheLinkAndEveryoneReadsIt) {
  struct Case {
    bool movedon;
  };
  for (const Case& c : std::vector<Case>{{false}, {true}}) {
    SCOPED_TRACE(c.movedon);
    SectState s;
    person& p = support::add_member(s, {.sex = Sex::Male, .age = 30});
    person& q = support::add_member(s, {.sex = Sex::Female, .age = 30});
    person& other = support::add_member(s, {.sex = Sex::Male, .age = 30});
    p.partner = q.id;
    // In the second case the link is one-sided: p still names q while q names other. A revival
    // keeps p's link only if q names him back.
    q.partner = c.movedon ? other.id : p.id;
    q.friends = {other.id};
    p.set_live(false);
    // Clears what the setup itself may have marked, so the chronicle counted below comes from the
    // revival alone.
    s.marks = {};
    ASSERT_TRUE(adventure::applyusereply(s, {p.id, 0}, {1, 0}));
    EXPECT_EQ(q.friends.front(), p.id) << "her first affection turns to him";
    EXPECT_EQ(p.partner, c.movedon ? -1 : q.id);
    const std::vector<int> dropped = {to_int(Chronicle::PartnerLinkDropped), p.id, q.id};
    int sectrecords = 0;
    // The comparison adds 1 for each equal record, so this counts matches and would notice a
    // record written twice.
    for (const ChronicleEntry& e : s.marks.chronicle) sectrecords += e.record == dropped;
    EXPECT_EQ(sectrecords, c.movedon ? 1 : 0);
    // Looks for the same record in a personal history, where the year in front makes it four long
    // and moves each number one place on: code at 1, p at 2, q at 3.
    auto has = [&](const person& who) {
      for (const auto& rec : who.history)
        if (rec.size() == 4 && rec[1] == dropped[0] && rec[2] == p.id && rec[3] == q.id)
          return true;
      return false;
    };
    EXPECT_EQ(has(p), c.movedon);
    EXPECT_EQ(has(q), c.movedon);
  }
}

}  // namespace
