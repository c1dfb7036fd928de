// The look-alike of a dead partner: the love, the gift, the proposal and the second
// marriage that breaks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

// The fixture supplies a widower and a candidate who fits him, so that a test needs to name just
// what it wants to be different.
class LookAlike : public Romance {
 protected:
  // A widower of realm 3, 60 years old, whose wife (eyes 5) has died.
  pair widower() {
    auto [he, she] = couple(3);
    he.set_age(60);
    she.face.set("eye", 5);
    // Clearing live without setting leave makes her dead and not away, and the look-alike depends
    // on that difference.
    she.set_live(false);
    return {he, she};
  }
  // The defaults fit the widower: his wife's eyes, a realm below his 3 and an age below his 60.
  // Each argument spoils one of these conditions.
  person& lookalike(int eye = 5, int realm = 2, int age = 30) {
    person& m = add(realm, 0, Sex::Female);
    m.face.set("eye", eye);
    m.set_age(age);
    return m;
  }
};

TEST_F(LookAlike, TheFirstWithTheDeadPartnersEyesIsLoved) {
  auto [he, she] = widower();
  // The three unfit candidates are added before the right one, so taking the first in the list
  // without checking eyes, realm and age would pick a wrong one.
  person& othereyes = lookalike(4);
  person& higher = lookalike(5, 4);
  person& older = lookalike(5, 2, 70);
  person& m = lookalike();
  listactive();
  seedwhere([](sc::Random& r) { return r.value() < 0.3f; });
  ASSERT_TRUE(life::lookalike(sect, he));
  EXPECT_EQ(he.friends, std::vector<int>{m.id});
  std::vector<int> record = {140, he.id, she.id, m.id};
  EXPECT_EQ(own(he).back(), record);
  EXPECT_EQ(own(m).back(), record);
  EXPECT_TRUE(sectwrote(record));
  for (person* x : {&othereyes, &higher, &older}) EXPECT_TRUE(x->history.empty());
}

TEST_F(LookAlike, OnlyADeadPartnerHasALookAlike) {
  for (bool away : {false, true}) {
    auto [he, she] = couple(3);
    he.set_age(60);
    she.face.set("eye", 5);
    if (away) {
      she.set_live(false);
      she.set_leave(true);
    }
    lookalike();
    listactive();
    // The same lucky draw as in the successful test, with a fitting candidate present, so the
    // refusal can come from nothing but the wife's state.
    seedwhere([](sc::Random& r) { return r.value() < 0.3f; });
    EXPECT_FALSE(life::lookalike(sect, he)) << (away ? "away" : "alive");
  }
}

TEST_F(LookAlike, AGiftToTheLookAlike) {
  auto [he, she] = widower();
  person& m = lookalike();
  he.setfriends(sect, m.id);
  EXPECT_FALSE(life::lookalikegift(sect, he)) << "nothing to give";
  equip& a = artifact(3, 2, he.id);
  ASSERT_TRUE(life::lookalikegift(sect, he));
  EXPECT_EQ(a.owner(), m.id);
  // The gift changes owner but her slot stays empty, unlike an admirer's gift, which is put on at
  // once when the slot is free.
  EXPECT_EQ(m.equip[3], -1) << "given, not worn";
  std::vector<int> record = {142, he.id, m.id, 3, a.id};
  EXPECT_EQ(own(he).back(), record);
  EXPECT_EQ(own(m).back(), record);
  EXPECT_TRUE(sectwrote(record));
}

TEST_F(LookAlike, TheLookAlikesLoveGoesToThePlayerUnlessSheGivesUp) {
  struct Case {
    const char* what;
    bool givesup;  // the first draw below 0.1
    bool wifehadmaster;
    bool queued;
  };
  // The call returns true in all three rows, since something happens each time. In the last row
  // the draw would let her ask, but a wife without a master leads to the same end as giving up:
  // love turns to enmity.
  for (const Case& c : {Case{"asks", false, true, true}, Case{"gives up", true, true, false},
                        Case{"her master-less wife", false, false, false}}) {
    SCOPED_TRACE(c.what);
    auto [he, she] = widower();
    if (c.wifehadmaster) she.master = add(4, 0).id;
    person& m = lookalike();
    he.setfriends(sect, m.id);
    m.setfriends(sect, he.id);
    seedwhere([&c](sc::Random& r) { return (r.value() < 0.1f) == c.givesup; });
    // Counted per row because the queue is shared, and the first row leaves its event in it.
    std::size_t events = sect.events.size();
    ASSERT_TRUE(life::lookalikelove(sect, he));
    EXPECT_EQ(sect.events.size(), events + (c.queued ? 1 : 0));
    EXPECT_EQ(he.onevent, c.queued);
    EXPECT_EQ(m.onevent, c.queued);
    if (c.queued) {
      EXPECT_EQ(sect.events.back(), entry("event145", {m.id, he.id}));
    } else {
      EXPECT_FALSE(holds(m.friends, he.id));
      EXPECT_TRUE(holds(m.enemy, he.id));
      std::vector<int> record = {143, m.id, he.id};
      EXPECT_EQ(own(he).back(), record);
      EXPECT_EQ(own(m).back(), record);
    }
  }
}

TEST_F(LookAlike, TheSecondMarriageBreaksBothWaysEvenWhenOneSided) {
  person& m = lookalike();
  person& he = add(3, 0);
  person& third = add(3, 0, Sex::Female);
  // Writing the field directly ties her side alone, while he is then married to another. This is
  // the one-sided state the break must cope with.
  m.partner = he.id;
  he.setpartner(sect, third.id);  // no longer hers
  m.setfriends(sect, he.id);
  // Flag 20 marks this as the look-alike's marriage. The break requires it and removes it, which
  // is why the unmarked marriage at the end stays whole.
  m.addflag(20);
  ASSERT_TRUE(life::secondmarriagebreaks(sect, m));
  EXPECT_EQ(m.partner, -1);
  EXPECT_EQ(he.partner, -1);
  EXPECT_EQ(third.partner, he.id) << "no other tie is touched";
  EXPECT_FALSE(holds(m.friends, he.id));
  EXPECT_TRUE(holds(m.enemy, he.id));
  EXPECT_TRUE(m.flags.empty());
  std::vector<int> record = {148, m.id, he.id};
  EXPECT_EQ(own(m).back(), record);
  EXPECT_EQ(own(he).back(), record);
  EXPECT_TRUE(sectwrote(record));

  person& plain = lookalike();
  plain.setpartner(sect, add(3, 0).id);
  EXPECT_FALSE(life::secondmarriagebreaks(sect, plain)) << "only the look-alike's marriage";
}

}  // namespace
