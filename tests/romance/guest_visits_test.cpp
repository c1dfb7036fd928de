// Guests' visits: the choice of the next kind and its wait, the countdown, and what each kind
// does with its records, money, artifacts and rescheduling.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "members/guest_visits.h"
#include "romance/romance_support.h"

namespace {

// Shared by the visit tests: one helper makes a chosen visit happen at once, the other reads from
// the countdown whether a further visit was drawn.
class GuestVisits : public Romance {
 protected:
  // The visit of `kind` falls due now.
  void visitnow(person& g, int kind) {
    // A countdown of 1 reaches zero in the single guestday call below, which sets off the visit
    // named by eventnum. Whoever the visit should find must be added before this helper runs,
    // because it lists the active persons here.
    g.set_eventtime(1);
    g.eventnum = kind;
    listactive();
    life::guestday(sect, g);
  }
  static bool rescheduled(const person& g) {
    // The range is half open. A visit that draws no new wait leaves the countdown at 0, which
    // fails this check.
    return g.eventtime() >= kWaitTicksMin && g.eventtime() < kWaitTicksEnd;
  }
};

// A slice of the first draw, from lo up to hi, and the kind of visit it stands for. Kind 0 is no
// further visit.
struct band {
  float lo, hi;
  int kind;
};
// The slices of either table must run from 0 to 1 without a gap, as the test below walks through
// them as the complete choice. The last one is the share left without a visit: 0.15 here, 0.1 for
// the other origins.
const std::vector<band> kEvilBands = {{0, 0.1f, 61},     {0.1f, 0.2f, 62},  {0.2f, 0.4f, 56},
                                      {0.4f, 0.6f, 57},  {0.6f, 0.7f, 55},  {0.7f, 0.75f, 63},
                                      {0.75f, 0.8f, 65}, {0.8f, 0.85f, 67}, {0.85f, 1, 0}};
const std::vector<band> kOutsideBands = {{0, 0.1f, 54},     {0.1f, 0.2f, 55},  {0.2f, 0.4f, 56},
                                         {0.4f, 0.6f, 57},  {0.6f, 0.65f, 58}, {0.65f, 0.7f, 34},
                                         {0.7f, 0.75f, 59}, {0.75f, 0.8f, 60}, {0.8f, 0.85f, 66},
                                         {0.85f, 0.9f, 65}, {0.9f, 1, 0}};

TEST_F(GuestVisits, TheFirstDrawChoosesTheKindByOrigin) {
  for (Origin fami :
       {Origin::Charmer, Origin::Protector, Origin::TalismanMaker, Origin::EvilPath}) {
    for (bool enemy : {true, false}) {
      for (const band& b : fami == Origin::EvilPath ? kEvilBands : kOutsideBands) {
        // Both edges of a slice are probed with windows 0.004 wide. For 0.1 to 0.2 the draws fall
        // in 0.1 to 0.104 and in 0.196 to 0.2, so a limit that moved by more than that is noticed.
        for (bool top : {false, true}) {
          person& g = visitor(2, fami);
          if (enemy) g.enemy.push_back(add().id);
          float lo = top ? b.hi - 0.004f : b.lo, hi = top ? b.hi : b.lo + 0.004f;
          seedwhere([lo, hi](sc::Random& r) { return within(r.value(), lo, hi); });
          members::guestevent(g);
          // Kinds 56 and 57 are aimed at an enemy. A guest without one gets no visit from those
          // slices; they are not shared out among the other kinds.
          int kind = !enemy && (b.kind == 56 || b.kind == 57) ? 0 : b.kind;
          EXPECT_EQ(g.eventnum, kind) << "origin " << to_int(fami) << " at " << lo;
          EXPECT_TRUE(rescheduled(g)) << "a wait is drawn for every kind";
        }
      }
    }
  }
}

TEST_F(GuestVisits, TheShareOfNoFurtherVisit) {
  struct Case {
    Origin fami;
    bool enemy;
    double share;
  };
  // The shares follow from the tables. Without an enemy the slices of 56 and 57, 0.2 each, join
  // the empty one: 0.15 + 0.4 = 0.55 for the evil path and 0.1 + 0.4 = 0.5 for the others.
  for (Case c : {Case{Origin::EvilPath, true, 0.15}, Case{Origin::Charmer, true, 0.1},
                 Case{Origin::EvilPath, false, 0.55}, Case{Origin::TalismanMaker, false, 0.5}}) {
    person& g = visitor(2, c.fami);
    if (c.enemy) g.enemy.push_back(add().id);
    int none = 0, n = 20000;
    for (int i = 0; i < n; ++i) {
      members::guestevent(g);
      none += g.eventnum == 0;
    }
    // With 20000 draws the standard deviation near a share of one half is about 0.0035, so the
    // tolerance of 0.01 is nearly three of them.
    EXPECT_NEAR(static_cast<double>(none) / n, c.share, 0.01) << to_int(c.fami) << " " << c.enemy;
  }
}

TEST_F(GuestVisits, TheWaitIs360To7199Ticks) {
  person& g = visitor(2, Origin::Charmer);
  // The start values lie outside the possible waits on the wrong side, so the first draw replaces
  // both. The checks below then hold the extremes within 20 ticks of either end, which catches a
  // range that is too narrow as well as one too wide.
  int lo = 1 << 30, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    members::guestevent(g);
    lo = std::min(lo, g.eventtime());
    hi = std::max(hi, g.eventtime());
  }
  EXPECT_GE(lo, 360);
  EXPECT_LT(lo, 380);
  EXPECT_LE(hi, 7199);
  EXPECT_GT(hi, 7180);
}

TEST_F(GuestVisits, TheVisitComesInTheTickTheCountdownReachesZero) {
  person& g = visitor(0, Origin::Protector);
  g.set_eventtime(2);
  g.eventnum = 60;
  listactive();
  // This goes through the person's own daily tick instead of calling guestday directly. The first
  // day takes the countdown from 2 to 1 and changes nothing else; the second reaches 0, and the
  // visit and the next wait both fall in that same tick.
  g.addday(sect);
  EXPECT_EQ(g.eventtime(), 1);
  EXPECT_EQ(g.fami(), Origin::Protector);
  g.addday(sect);
  EXPECT_EQ(g.fami(), Origin::EvilPath);
  EXPECT_TRUE(g.hastag(Trait::Fallen));
  // The 5 is the origin the guest had before turning, the same number other records carry for a
  // protector. The record must therefore keep the old origin although fami() has already changed.
  EXPECT_TRUE(sectwrote({60, 5, g.id}));
  EXPECT_TRUE(rescheduled(g));

  person& idle = visitor(0, Origin::Protector);
  idle.eventnum = 0;
  idle.set_eventtime(1);
  idle.addday(sect);
  EXPECT_EQ(idle.eventtime(), 1) << "no kind, no countdown";
}

TEST_F(GuestVisits, TurningEvilGivesUpThePost) {
  person& g = visitor(1, Origin::Charmer);
  // The post is held in two places, the person's job and the sect's entry for the line, so the
  // setup fills both and the visit must clear both. In the entry, -1 means nobody.
  g.set_job(line_leader_post(3, 1));
  sect.ints["work3tar1boss"] = g.id;
  visitnow(g, 60);
  EXPECT_EQ(g.job(), Post::None);
  EXPECT_EQ(sect.ints["work3tar1boss"], -1);
  EXPECT_TRUE(sectwrote({74, 31}));
}

TEST_F(GuestVisits, AnUnansweredLoveCostsMoneyNeverBelowZero) {
  struct Case {
    const char* what;
    int realm;
    double money;
    int lo, hi, flag;  // the recorded amount's bounds
  };
  // The claim grows with the realm: 80000 to 120000 at realm 3, none at realm 0. The third row
  // shows that the full claim is recorded even when the sect holds just 100 and ends at 0.
  for (const Case& c : {
           Case{"realm 0 claims nothing but is recorded", 0, 1000, 0, 0, 0},
           Case{"realm 3", 3, 1e6, 80000, 120000, 0},
           Case{"more than the sect has", 3, 100, 80000, 120000, 0},
           Case{"too much for a record", 8, 1e12, 800000, 1200000, 1},
       }) {
    SCOPED_TRACE(c.what);
    sect.floats["money"] = c.money;
    person& g = visitor(c.realm, Origin::Charmer);
    person& x = add(c.realm, 0, Sex::Female);
    g.setfriends(sect, x.id);
    visitnow(g, 59);
    // The test stops here if nothing was written, because back() on an empty chronicle is
    // undefined.
    ASSERT_FALSE(own(x).empty());
    std::vector<int> r = own(x).back();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{59, 4, g.id, x.id}));
    EXPECT_GE(r[4], c.lo);
    EXPECT_LE(r[4], c.hi);
    EXPECT_EQ(r[5], c.flag);
    EXPECT_TRUE(sectwrote(std::vector<int>(r.begin(), r.end())));
    // A flagged amount is the sum cut to ten thousands.
    double sum = c.flag ? r[4] * 10000.0 : r[4];
    // At realm 8 a recorded 900000 with flag 1 stands for 9,000,000,000. The cut drops less than
    // 10000, hence the tolerance for flagged sums; an unflagged sum must come out exactly.
    double left = sect.floats["money"];
    if (c.money >= sum)
      EXPECT_NEAR(left, c.money - sum, c.flag ? 10000 : 0);
    else
      EXPECT_EQ(left, 0);
    EXPECT_TRUE(rescheduled(g));
  }
}

TEST_F(GuestVisits, OnlySomeGuestsClaimMoney) {
  struct Case {
    const char* what;
    Origin fami;
    std::optional<Trait> trait;
    bool lovesback;
  };
  for (const Case& c : {Case{"a protector", Origin::Protector, {}, false},
                        Case{"amorous", Origin::TalismanMaker, Trait::Amorous, false},
                        Case{"hot-tempered", Origin::Charmer, Trait::HotTempered, false},
                        Case{"loved back", Origin::TalismanMaker, {}, true}}) {
    // Enough money that a claim at realm 3, at least 80000, would show. Each guest has one reason
    // not to claim, and the visit still ends with a new wait.
    sect.floats["money"] = 1e6;
    person& g = visitor(3, c.fami);
    if (c.trait) g.addtag(*c.trait);
    person& x = add(3, 0, Sex::Female);
    g.setfriends(sect, x.id);
    if (c.lovesback) x.setfriends(sect, g.id);
    visitnow(g, 59);
    EXPECT_EQ(sect.floats["money"], 1e6) << c.what;
    EXPECT_FALSE(ownhas(x, 59)) << c.what;
    EXPECT_TRUE(rescheduled(g)) << c.what;
  }
}

TEST_F(GuestVisits, TheEvilGuestIsSlainForABounty) {
  sect.floats["money"] = 5;
  person& father = add(3, 0);
  person& g = visitor(2, Origin::EvilPath);
  // The father is there to be able to grieve. Without such a tie, the check at the end that nobody
  // mourns the slain would prove nothing.
  g.setfather(sect, father.id);
  person& s = add(2, 0);
  g.setenemy(sect, s.id);
  visitnow(g, 61);
  EXPECT_FALSE(g.live());
  EXPECT_EQ(g.eventtime(), 0) << "never rescheduled";
  ASSERT_FALSE(own(s).empty());
  std::vector<int> r = own(s).back();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0], 61);
  EXPECT_EQ(r[1], g.id);
  EXPECT_GE(r[2], 8000);
  EXPECT_LE(r[2], 12000);
  EXPECT_EQ(r[3], 0);
  EXPECT_TRUE(sectwrote({61, s.id, g.id, r[2], 0}));
  // The bounty at realm 2 fits a record unflagged, so the recorded number is the exact sum paid.
  // The sect's record names the slayer first; the slayer's own leaves him out.
  EXPECT_DOUBLE_EQ(sect.floats["money"], 5.0 + r[2]);
  EXPECT_FALSE(grieved(father)) << "no death handling for the slain";

  // A bounty beyond a record's integer, added without limit.
  sect.floats["money"] = 3e9;
  person& big = visitor(8, Origin::EvilPath);
  person& hero = add(8, 0);
  big.setenemy(sect, hero.id);
  visitnow(big, 61);
  r = own(hero).back();
  EXPECT_EQ(r[3], 1);
  EXPECT_GE(r[2], 800000);
  // A flagged bounty of at least 800000 stands for 8,000,000,000 or more, far past a 32-bit
  // integer. The money must therefore end above 3e9 + 7e9, which also shows that the sum was
  // neither capped nor wrapped.
  EXPECT_GT(sect.floats["money"], 3e9 + 7e9);
}

TEST_F(GuestVisits, OnlyAPresentSlayerSlays) {
  person& g = visitor(2, Origin::EvilPath);
  person& s = add(3, 0);
  g.setenemy(sect, s.id);
  // A slayer of realm 3 would be strong enough, so his absence is what saves the guest. The visit
  // then passes without effect but still draws the next wait.
  s.set_leave(true);
  s.set_live(false);
  visitnow(g, 61);
  EXPECT_TRUE(g.live());
  EXPECT_TRUE(rescheduled(g));
}

TEST_F(GuestVisits, ABeatingUnlessAnAdmirerRescues) {
  person& g = visitor(2, Origin::Charmer);
  person& e = add(1, 0);
  g.setenemy(sect, e.id);
  // A value well above 1 makes the loss visible: the beating leaves him with 1, not 0. Nobody
  // loves him yet, so no rescue can happen and no seed is needed.
  e.set_atk(500);
  visitnow(g, 56);
  EXPECT_EQ(e.atk(), 1);
  EXPECT_EQ(own(e).back(), (std::vector<int>{56, e.id, 4, g.id}));
  EXPECT_TRUE(sectwrote({56, e.id, 4, g.id}));
  EXPECT_TRUE(rescheduled(g));

  person& q = visitor(2, Origin::Protector, Sex::Female);
  q.setfriends(sect, e.id);
  e.set_atk(500);
  // The pick of the enemy, then the admirer's roll of 0.2.
  seedwhere([](sc::Random& r) {
    // The first draw has to be used up here although its value does not matter. Without it the
    // condition would be tested against the pick of the enemy instead of the rescue.
    r.range(0.0f, 0.99f);
    return r.value() < 0.2f;
  });
  // The seed was chosen before this call, so nothing in visitnow may draw a number ahead of the
  // visit itself.
  visitnow(g, 56);
  EXPECT_EQ(e.atk(), 500);
  EXPECT_EQ(own(e).back(), (std::vector<int>{137, e.id, 4, g.id, q.id}));
}

TEST_F(GuestVisits, AnArtifactAboveTheGuestsRealmIsNeverDamaged) {
  // The artifact is worn in slot 2 with level 3. Realm 1 is below that, so the attempt fails under
  // record 73 and the artifact stays on; realm 3 already suffices, and it is damaged and taken
  // off.
  for (auto [realm, code] : {std::pair{1, 73}, std::pair{3, 57}, std::pair{4, 57}}) {
    person& g = visitor(realm, Origin::TalismanMaker);
    person& e = add(1, 0);
    equip& a = wear(e, 2, 3);
    // Enmity is set on the guest's side alone. The visit must make it mutual, whether or not the
    // damage succeeds.
    g.enemy.push_back(e.id);
    visitnow(g, 57);
    EXPECT_EQ(a.mar, code == 57) << realm;
    EXPECT_EQ(e.equip[2], code == 57 ? -1 : a.id);
    EXPECT_EQ(own(e).back(), (std::vector<int>{code, e.id, 6, g.id, 2, a.id}));
    EXPECT_TRUE(holds(g.enemy, e.id) && holds(e.enemy, g.id)) << "enmity either way";
  }
  person& g = visitor(3, Origin::TalismanMaker);
  person& e = add(1, 0);
  g.setenemy(sect, e.id);
  visitnow(g, 57);
  EXPECT_TRUE(e.history.empty()) << "nothing worn";
  EXPECT_TRUE(rescheduled(g));
}

TEST_F(GuestVisits, CourtshipWaitsForThePlayerAndIsNotRescheduled) {
  person& g = visitor(2, Origin::Protector, Sex::Female);
  person& x = add(2, 0);
  g.setfriends(sect, x.id);
  x.setfriends(sect, g.id);
  // Both must love each other for the event to be queued. The countdown then stays at 0 and
  // eventnum at 34, so no further visit runs while the question is open.
  visitnow(g, 34);
  EXPECT_TRUE(g.onevent && x.onevent);
  EXPECT_EQ(sect.events.back(), entry("event34", {x.id, g.id}));
  EXPECT_EQ(g.eventtime(), 0);
  EXPECT_EQ(g.eventnum, 34);

  person& low = visitor(1, Origin::Protector, Sex::Female);
  low.setfriends(sect, x.id);
  visitnow(low, 34);
  EXPECT_EQ(low.eventtime(), 0) << "realm 1 courts nobody, and never again";

  person& h = visitor(2, Origin::Protector, Sex::Female);
  person& y = add(2, 0);
  // The difference from the realm 1 guest above matters: love that is not returned yet costs this
  // guest one visit, and a new wait is drawn.
  h.setfriends(sect, y.id);  // not loved back
  visitnow(h, 34);
  EXPECT_FALSE(h.onevent);
  EXPECT_TRUE(rescheduled(h));
}

TEST_F(GuestVisits, CourtshipOfASiblingIsCalledOffForGood) {
  for (bool cancels : {true, false}) {
    person& father = add(4, 0);
    person& g = visitor(2, Origin::Protector, Sex::Female);
    person& x = add(2, 0);
    g.setfather(sect, father.id);
    x.setfather(sect, father.id);
    g.setfriends(sect, x.id);
    x.setfriends(sect, g.id);
    // A shared father makes the visit draw first, and below 0.8 it is called off. In neither case
    // is a new wait drawn, so a cancelled courtship does not come back by itself.
    seedwhere([cancels](sc::Random& r) { return (r.value() < 0.8f) == cancels; });
    visitnow(g, 34);
    EXPECT_EQ(g.onevent, !cancels);
    EXPECT_EQ(g.eventtime(), 0);
  }
}

TEST_F(GuestVisits, AnAbductionThroughTheSectsDefence) {
  struct Case {
    const char* what;
    int def;
    Post job;
    bool held, carried;
  };
  // Held and carried are both false in the last row because she neither stays unharmed nor leaves:
  // she dies fighting. For the leader, held merely means not taken, which is why the checks below
  // treat that row apart.
  for (const Case& c : {Case{"the defence holds", 1000000, Post::None, true, false},
                        Case{"the defence fails", 0, Post::None, false, true},
                        Case{"the leader is never taken", 0, Post::Leader, true, false},
                        Case{"the fallen are not carried off", 0, Post::FightTeam, false, false}}) {
    SCOPED_TRACE(c.what);
    sect.ints["def"] = c.def;
    sect.ints["atk"] = 0;
    person& master = add(4, 0);
    person& g = visitor(2, Origin::EvilPath);
    g.set_atk(100);
    person& x = add(1, 0, Sex::Female);
    x.setmaster(sect, master.id);
    x.set_job(c.job);
    x.set_atk(10);
    g.setfriends(sect, x.id);
    // Counted after the setup, so that the leader's row can show that the visit wrote nothing at
    // all, not even a defence that held.
    std::size_t records = sect.marks.chronicle.size();
    visitnow(g, 63);
    EXPECT_EQ(x.leave(), c.carried);
    EXPECT_EQ(ownhas(x, 63), c.held && c.job != Post::Leader);
    EXPECT_EQ(ownhas(x, 64), c.carried);
    if (c.carried) {
      EXPECT_FALSE(x.live());
      // The abductor becomes her partner though she is no longer live, and her master, who is
      // there for this purpose, gets the record of her leaving.
      EXPECT_EQ(x.partner0(), g.id);
      EXPECT_TRUE(ownhas(master, 68));
    }
    if (c.job == Post::FightTeam) {
      EXPECT_FALSE(x.live());
      EXPECT_TRUE(ownhas(x, 2)) << "killed in the defence";
    }
    if (c.job == Post::Leader) {
      EXPECT_EQ(sect.marks.chronicle.size(), records) << "no attack at all";
    }
    if (c.held && c.job == Post::None) {
      EXPECT_TRUE(sectwrote({63, g.id, x.id}));
    }
    EXPECT_TRUE(rescheduled(g));
  }
}

// A guest of realm 3 lures away a love of realm 2. With equal realms nothing happens, so the guest
// must stand strictly higher.
TEST_F(GuestVisits, ALoveLuredAway) {
  person& g = visitor(3, Origin::EvilPath);
  person& x = add(2, 0, Sex::Female);
  g.setfriends(sect, x.id);
  visitnow(g, 67);
  EXPECT_TRUE(x.leave());
  EXPECT_FALSE(x.live());
  EXPECT_EQ(x.partner0(), g.id);
  EXPECT_EQ(own(x).back(), std::vector<int>{67});
  EXPECT_TRUE(sectwrote({67, x.id}));

  person& h = visitor(2, Origin::EvilPath);
  person& y = add(2, 0, Sex::Female);
  h.setfriends(sect, y.id);
  visitnow(h, 67);
  EXPECT_TRUE(y.live()) << "not below the guest's realm";
}

TEST_F(GuestVisits, EnmityGiftsAndFriendship) {
  // The scan's first roll passes.
  auto allpass = [](sc::Random& r) { return r.value() < 0.1f; };
  // The same member receives all but the last of these visits, so each check reads the newest
  // entry of her chronicle, and the order of the visits matters.
  person& x = add(2, 0, Sex::Female);
  person& g = visitor(2, Origin::Charmer);
  seedwhere(allpass);
  visitnow(g, 54);
  EXPECT_TRUE(holds(g.enemy, x.id));
  EXPECT_EQ(own(x).back(), (std::vector<int>{54, 4, g.id}));
  EXPECT_TRUE(sectwrote({54, x.id, 4, g.id}));

  person& evil = visitor(2, Origin::EvilPath);
  seedwhere(allpass);
  visitnow(evil, 62);
  EXPECT_EQ(own(x).back(), (std::vector<int>{62, evil.id}));

  person& giver = visitor(2, Origin::TalismanMaker);
  giver.setfriends(sect, x.id);
  visitnow(giver, 55);
  std::vector<int> r = own(x).back();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{55, 6, giver.id, x.id}));
  // The last two numbers of the record are enough to find the gift: the slot list first, then the
  // id within it.
  EXPECT_EQ(sect.equips[r[4]].at(r[5])->owner(), x.id);

  person& friendly = visitor(2, Origin::Protector);
  // Her loves are cleared first, because the friendship is returned on her side when she loves
  // nobody.
  x.blankfriends(sect);
  seedwhere(allpass);
  visitnow(friendly, 65);
  EXPECT_EQ(own(x).back(), (std::vector<int>{65, 5, friendly.id}));
  EXPECT_TRUE(holds(x.friends, friendly.id)) << "she loved nobody";

  person& eye = visitor(1, Origin::TalismanMaker);
  seedwhere(allpass);
  visitnow(eye, 66);
  EXPECT_EQ(own(x).back(), (std::vector<int>{66, 6, eye.id}));
  // In this visit the love is the guest's, whereas in the one before it was checked on the
  // member's side.
  EXPECT_TRUE(holds(eye.friends, x.id));

  person& admirer = add(2, 0, Sex::Female);
  person& cold = visitor(2, Origin::Charmer);
  admirer.setfriends(sect, cold.id);
  visitnow(cold, 58);
  EXPECT_EQ(admirer.feel(), -5);
  EXPECT_EQ(own(admirer).back(), (std::vector<int>{58, admirer.id, 4, cold.id}));
  for (person* v : {&g, &evil, &giver, &friendly, &eye, &cold}) EXPECT_TRUE(rescheduled(*v));
}

}  // namespace
