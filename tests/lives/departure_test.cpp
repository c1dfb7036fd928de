// Death, leaving, expulsion and return: what happens to artifacts, inheritance and post, who
// reacts and how, and when a return comes or is lost.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"

namespace {

using Departure = Sect;

TEST_F(Departure, AWornArtifactStaysWithTheDeadAndASpareGoesToTheFirstPresentApprentice) {
  person& p = add(2, 0);
  person& away = add();
  // `away` became an apprentice earlier but is absent, so the search has to pass over it and take
  // `first`.
  person& first = add();
  away.setmaster(sect, p.id);
  first.setmaster(sect, p.id);
  away.set_live(false);
  away.set_leave(true);
  equip& sword = wear(p, 4, 2);
  equip& spare = artifact(4, 1, p.id);
  equip& ring = artifact(1, 1, p.id);

  // The second argument is the killer's id, with -1 for nobody.
  p.dead(sect, -1);
  EXPECT_FALSE(p.live());
  EXPECT_EQ(sword.owner(), p.id);
  EXPECT_EQ(p.equip[4], sword.id);
  EXPECT_EQ(spare.owner(), first.id);
  EXPECT_EQ(ring.owner(), first.id);
  EXPECT_EQ(own(p)[0], (std::vector<int>{19, first.id}));
  EXPECT_TRUE(sectwrote({19, p.id, first.id}));
  for (const equip* e : {&sword, &spare, &ring}) EXPECT_TRUE(marked(*e)) << e->id;
  EXPECT_EQ(sect.marks.sounds, std::vector<std::string>{"dead"});
}

TEST_F(Departure, WithoutAPresentApprenticeSparesGoToTheStorehouse) {
  person& p = add();
  equip& spare = artifact(2, 0, p.id);
  p.dead(sect, -1);
  // An owner of -1 means the sect's storehouse.
  EXPECT_EQ(spare.owner(), -1);
  EXPECT_EQ(own(p)[0], std::vector<int>{20});
  EXPECT_TRUE(sectwrote({20, p.id}));
}

TEST_F(Departure, TheInheritancePassesToTheFirstApprenticeWithoutOne) {
  person& p = add(3, 0);
  person& holder = add();
  person& next = add();
  holder.setmaster(sect, p.id);
  next.setmaster(sect, p.id);
  sect.legacys[0] = std::make_unique<legacy>();
  sect.legacys[1] = std::make_unique<legacy>();
  sect.legacys[1]->id = 1;
  // The earlier apprentice already holds an inheritance and is passed over, so the later one
  // receives it. The dead member keeps its number as well, as the check on `p` below shows.
  holder.set_legacy(sect, 0);
  p.set_legacy(sect, 1);

  p.dead(sect, -1);
  EXPECT_EQ(holder.legacy(), 0);
  EXPECT_EQ(next.legacy(), 1);
  EXPECT_EQ(p.legacy(), 1);
  EXPECT_TRUE(ownwrote(p, {17, next.id, 1}));
  EXPECT_TRUE(ownwrote(next, {7, p.id, 1}));
  EXPECT_TRUE(sectwrote({17, p.id, next.id, 1}));
}

TEST_F(Departure, AnInheritanceNobodyMayUseStaysWithTheDead) {
  person& p = add(3, 0, Sex::Male);
  person& app = add(0, 0, Sex::Male);
  app.setmaster(sect, p.id);
  sect.legacys[0] = std::make_unique<legacy>();
  sect.legacys[0]->cond.c0 = {0, 2};  // women only
  p.set_legacy(sect, 0);
  p.dead(sect, -1);
  // The only apprentice is a man and fails the condition, so he gets nothing and the chronicle
  // writes 18 in place of 17.
  EXPECT_EQ(app.legacy(), -1);
  EXPECT_TRUE(sectwrote({18, p.id, 0}));
}

TEST_F(Departure, ADeadSupervisorFreesThePostAndTheLeaderKeepsHis) {
  person& boss = add(2, 0);
  boss.set_job(supervisor_post(3));
  // The post is kept twice, on the person and under this key by its number. A death must clear
  // both, or the post would stay taken by someone dead.
  sect.ints["work3boss"] = boss.id;
  person& leader = add(3, 0);
  leader.set_job(Post::Leader);
  sect.ints["job1"] = leader.id;
  sect.ints["writer"] = leader.id;

  boss.dead(sect, -1);
  EXPECT_EQ(sect.ints["work3boss"], -1);
  EXPECT_EQ(boss.job(), Post::None);
  EXPECT_TRUE(sectwrote({74, 3}));

  leader.dead(sect, -1);
  EXPECT_EQ(leader.job(), Post::Leader);
  // The leader keeps his post after death, but the separate entry for the writer is cleared.
  EXPECT_EQ(sect.ints["writer"], -1);
}

TEST_F(Departure, TheKillerNeverGrievesEvenAsThePartner) {
  person& p = add();
  person& partner = add();
  p.setpartner(sect, partner.id);
  // The partner is passed as the killer, which outweighs the tie that would otherwise bring grief.
  p.dead(sect, partner.id);
  EXPECT_FALSE(grieved(partner));
}

TEST_F(Departure, AnAdmirerWhoIsThePartnerGrievesOnce) {
  person& p = add();
  person& partner = add();
  p.setpartner(sect, partner.id);
  partner.setfriends(sect, p.id);
  p.dead(sect, -1);
  // The partner is tied to the dead twice. Codes 47 to 49 cover each outcome of grief, so the
  // count holds whichever one the draw picks.
  int records = 0;
  for (const auto& r : own(partner))
    if (r[0] >= 47 && r[0] <= 49) {
      ++records;
      EXPECT_EQ(r[1], 3);  // as the partner
    }
  EXPECT_EQ(records, 1);
}

TEST_F(Departure, GriefBands) {
  struct Case {
    float lo, hi;
    int stage;
    bool trait4;
    int code, feel, stage_after;
  };
  // Draws below 0.4 cost 10 mood, those from 0.4 to 0.7 a stage, and higher ones give 30 mood. At
  // stage 0 there is no stage to lose, so the middle band gives resolve instead, and the trait
  // gives it even on a low draw. The windows keep clear of the borders.
  for (Case c : {Case{0.0f, 0.39f, 2, false, 48, -10, 2}, Case{0.41f, 0.69f, 2, false, 47, 0, 1},
                 Case{0.41f, 0.69f, 0, false, 49, 30, 0}, Case{0.71f, 1.0f, 2, false, 49, 30, 2},
                 Case{0.0f, 0.39f, 2, true, 49, 30, 2}}) {
    person& p = add();
    person& father = add(2, c.stage);
    if (c.trait4) father.addtag(Trait::Lucky);
    p.setfather(sect, father.id);
    // The seed is set last, so whatever making the people may draw cannot shift the roll for
    // grief.
    seedwhere([&](sc::Random& r) { return within(r.value(), c.lo, c.hi); });
    p.dead(sect, -1);
    // The middle number is the tie: 5 where a father mourns his child, 3 where a partner mourns.
    EXPECT_EQ(own(father).back(), (std::vector<int>{c.code, 5, p.id}));
    EXPECT_TRUE(sectwrote({c.code, father.id, 5, p.id}));
    EXPECT_EQ(father.feel(), c.feel);
    EXPECT_EQ(father.level_s(), c.stage_after);
  }
}

// The third apprentice's master reacts with chance 1/3, at a death and at a leaving alike.
class ThirdApprentice : public Sect, public testing::WithParamInterface<bool> {
 protected:
  void part(person& p) {
    if (GetParam())
      p.dead(sect, -1);
    else
      p.leavec(sect, -1);
  }
};

TEST_P(ThirdApprentice, MasterReactsWithChanceOneThird) {
  // The two windows lie on either side of 1/3 and leave a small gap around it.
  for (auto [lo, hi, reacts] : {std::tuple{0.0f, 0.33f, true}, std::tuple{0.34f, 1.0f, false}}) {
    person& master = add(3, 0);
    // Two apprentices come first, so that `p` is the third and the master's reaction depends on a
    // roll.
    for (int i = 0; i < 2; ++i) add().setmaster(sect, master.id);
    person& p = add();
    p.setmaster(sect, master.id);
    seedwhere([lo, hi](sc::Random& r) { return within(r.value(), lo, hi); });
    part(p);
    // A death leaves one of the grief codes and a departure leaves 68, so either counts as a
    // reaction.
    EXPECT_EQ(grieved(master) || ownhas(master, 68), reacts) << lo;
  }
}

INSTANTIATE_TEST_SUITE_P(DeathAndLeaving, ThirdApprentice, testing::Bool());

TEST_F(Departure, LeavingSaddensRelativesAndTakesWornArtifactsAlong) {
  person& p = add();
  person& partner = add();
  person& child = add();
  person& led = add();  // the one who led the member away: no reaction
  p.setpartner(sect, partner.id);
  child.setfather(sect, p.id);
  led.setfriends(sect, p.id);
  equip& worn = wear(p, 0, 1);
  equip& spare = artifact(2, 1, p.id);
  p.set_job(line_leader_post(2, 5));
  sect.ints["work2tar5boss"] = p.id;

  p.leavec(sect, led.id);
  // An owner of -2 marks an artifact taken out of the sect. The slot still names it, which lets a
  // later return find it again.
  EXPECT_EQ(worn.owner(), -2);
  EXPECT_EQ(p.equip[0], worn.id);
  EXPECT_EQ(spare.owner(), -1);
  EXPECT_EQ(sect.ints["work2tar5boss"], -1);
  EXPECT_EQ(p.job(), Post::None);
  EXPECT_EQ(partner.feel(), -10);
  EXPECT_EQ(own(partner).back(), (std::vector<int>{68, 3, p.id}));
  // The chronicle puts the one who left first and the one who reacts last, while a person's own
  // record needs only the tie and the other's id.
  EXPECT_TRUE(sectwrote({68, p.id, 3, partner.id}));
  EXPECT_EQ(own(child).back(), (std::vector<int>{68, 1, p.id}));
  // `led` admires the member and would count among those who react, but is passed as the one who
  // led him away.
  EXPECT_TRUE(led.history.empty());
}

TEST_F(Departure, ExpulsionWithTrait10AlwaysMakesTheLeaderAnEnemy) {
  person& leader = add(3, 0);
  leader.set_job(Post::Leader);
  sect.ints["job1"] = leader.id;
  person& p = add();
  p.addtag(Trait::HotTempered);
  person& partner = add();
  p.setpartner(sect, partner.id);
  equip& worn = wear(p, 3, 1);
  equip& spare = artifact(3, 0, p.id);
  seedwhere([](sc::Random& r) { return r.value() < 0.5f; });  // would leave in peace

  members::exile(sect, p.id);
  // Unlike a member who leaves, an expelled one stays alive in the state, as a guest who is away.
  EXPECT_TRUE(p.live());
  EXPECT_TRUE(p.guest());
  EXPECT_TRUE(p.leave());
  EXPECT_EQ(worn.owner(), -2);
  EXPECT_EQ(spare.owner(), -1);
  EXPECT_TRUE(sectwrote({106, p.id}));
  EXPECT_EQ(own(p).back(), std::vector<int>{106});
  EXPECT_NE(std::find(p.enemy.begin(), p.enemy.end(), leader.id), p.enemy.end());
  EXPECT_TRUE(sect.marks.info);
  // Expulsion costs the partner 5 mood and is recorded as 125, against 10 and 68 when a member
  // leaves.
  EXPECT_EQ(partner.feel(), -5);
  EXPECT_EQ(own(partner).back(), (std::vector<int>{125, 3, p.id}));
  const Origin f = p.fami();
  // The new origin is one of four, and which one comes up is left to the draw. Only the evil path
  // has to bring the trait with it.
  EXPECT_TRUE(f == Origin::EvilPath
                  ? p.hastag(Trait::Fallen)
                  : f == Origin::Charmer || f == Origin::Protector || f == Origin::TalismanMaker);
  EXPECT_GE(p.eventtime(), 360);
}

TEST_F(Departure, ExpulsionOfNobodyDoesNothing) {
  // The sect is empty, so id 5 names nobody. The call must return before it writes a record or a
  // mark.
  members::exile(sect, 5);
  EXPECT_TRUE(sect.marks.chronicle.empty());
  EXPECT_TRUE(sect.marks.empty());
}

// A return due now: the countdown's last tick.
class Return : public Sect {
 protected:
  person& away(int code) {
    person& p = add();
    // An absent member is neither living nor at home. `eventnum` holds the kind of return and the
    // countdown holds the ticks left until it.
    p.set_live(false);
    p.set_leave(true);
    p.eventnum = code;
    p.set_eventtime(1);
    return p;
  }
};

TEST_F(Return, ComingBackAloneTakesBackOnlyTheArtifactsStillThere) {
  person& p = away(69);
  equip& kept = wear(p, 0, 1);
  kept.set_owner(sect, -2);
  // No artifact 77 exists, so the slot must end at -1 and not go on naming something that is gone.
  p.equip[1] = 77;  // sold meanwhile
  p.leaveevent(sect);
  EXPECT_TRUE(p.live());
  EXPECT_FALSE(p.leave());
  EXPECT_EQ(p.feel(), -50);
  EXPECT_EQ(kept.owner(), p.id);
  EXPECT_EQ(p.equip[0], kept.id);
  EXPECT_EQ(p.equip[1], -1);
  EXPECT_TRUE(sectwrote({69, p.id}));
}

TEST_F(Return, AReturnWhileTheMastersPlacesAreTakenIsLost) {
  person& master = add(1, 0);  // one apprentice place
  add().setmaster(sect, master.id);
  person& p = away(69);
  p.setmaster(sect, master.id);
  p.leaveevent(sect);
  EXPECT_FALSE(p.live());
  EXPECT_EQ(p.eventtime(), 0);
  // A countdown at 0 means that no return is due, so a further tick must not try again.
  p.leaveevent(sect);
  EXPECT_FALSE(p.live());
}

TEST_F(Return, NobodyToBringTheMemberBackLosesTheReturn) {
  person& p = away(70);
  p.set_level_l(3);
  add(1, 0);  // too weak to bring a realm-3 member back
  // Helpers are looked for among the active members, which the tick lists before its pass. A test
  // that calls the return directly has to fill that list itself.
  listactive();
  p.leaveevent(sect);
  EXPECT_FALSE(p.live());
  EXPECT_EQ(p.eventtime(), 0);
}

TEST_F(Return, BroughtBackByTheFirstWillingMember) {
  person& p = away(70);
  person& helper = add(2, 0);
  listactive();
  // A draw below 0.3 makes the only candidate willing.
  seedwhere([](sc::Random& r) { return r.value() < 0.3f; });
  p.leaveevent(sect);
  EXPECT_TRUE(p.live());
  EXPECT_EQ(p.feel(), 10);
  EXPECT_TRUE(sectwrote({70, helper.id, p.id}));
}

TEST_F(Return, ACompanionWhoIsTheOneLeftWithIsLost) {
  person& p = away(85);
  person& companion = add();
  p.set_partner0(companion.id);
  listactive();
  // The draw passes the roll of 0.1, so the return fails because of who the companion is and not
  // because of the chance.
  seedwhere([](sc::Random& r) { return r.value() < 0.1f; });
  p.leaveevent(sect);
  EXPECT_FALSE(p.live());
  EXPECT_FALSE(companion.guest());
}

TEST_F(Return, BackWithAMemberWhileTheOldCompanionTurnsEvil) {
  person& p = away(85);
  person& old = add();
  person& other = add();
  p.set_partner0(old.id);
  listactive();
  // The old companion fails its roll, the other passes.
  seedwhere([](sc::Random& r) { return r.value() >= 0.1f && r.value() < 0.1f; });
  p.leaveevent(sect);
  EXPECT_TRUE(p.live());
  EXPECT_TRUE(old.guest());
  EXPECT_TRUE(old.leave());
  EXPECT_EQ(old.fami(), Origin::EvilPath);
  EXPECT_TRUE(old.hastag(Trait::Fallen));
  // The old companion is left with one friend, the member who went back.
  EXPECT_EQ(old.friends, std::vector<int>{p.id});
  EXPECT_TRUE(sectwrote({86, other.id, p.id, old.id}));
  EXPECT_TRUE(ownwrote(old, {86, other.id, p.id, old.id}));
}

TEST_F(Return, AChildBornAwayWaitsForThePlayer) {
  person& mother = away(71);
  mother.face.set("type", 4);
  mother.set_level_l(2);
  mother.namel = "林";
  person& father = add();
  mother.set_partner0(father.id);
  std::size_t before = sect.persons.size();
  mother.leaveevent(sect);
  ASSERT_EQ(sect.persons.size(), before + 1);
  // Ids only grow and the map is ordered by them, so the last entry is the newborn.
  person& child = *sect.persons.rbegin()->second;
  EXPECT_TRUE(child.guest());
  EXPECT_FALSE(child.live());
  EXPECT_TRUE(child.onevent);
  EXPECT_EQ(child.mother, mother.id);
  EXPECT_EQ(child.namel, mother.namel);
  EXPECT_TRUE(mother.onevent);
  EXPECT_EQ(mother.partner0(), -1);
  EXPECT_FALSE(mother.live());
  // The birth is queued as an event with both ids. Until it is settled mother and child both carry
  // `onevent`, and neither is living in the sect.
  EXPECT_EQ(sect.events.back(), (std::vector<std::string>{"event71", std::to_string(mother.id),
                                                          std::to_string(child.id)}));
}

TEST_F(Return, SchedulingAReturn) {
  struct Case {
    int type;
    Sex sex;
    int realm;
    float lo, hi;
    int code;
  };
  // With type 0 a low draw gives 69, or 71 for a woman whose realm has room for an apprentice, and
  // a draw from 0.61 to 0.89 gives 70. The one case of type 1 gives 85.
  for (Case c : {Case{1, Sex::Male, 0, 0.0f, 0.89f, 85}, Case{0, Sex::Female, 2, 0.0f, 0.49f, 71},
                 Case{0, Sex::Female, 0, 0.0f, 0.49f, 69},  // no apprentice place at realm 0
                 Case{0, Sex::Male, 2, 0.0f, 0.49f, 69}, Case{0, Sex::Male, 2, 0.61f, 0.89f, 70}}) {
    person& p = add(c.realm, 0, c.sex);
    seedwhere([&](sc::Random& r) { return within(r.value(), c.lo, c.hi); });
    members::leaveevent(sect, c.type, p);
    EXPECT_EQ(p.eventnum, c.code) << c.type << " " << to_int(c.sex);
    // At 36 ticks a year the wait is at least 10 years and less than 200.
    EXPECT_GE(p.eventtime(), 360);
    EXPECT_LT(p.eventtime(), 7200);
  }
  person& p = add();
  p.eventnum = 69;
  p.set_eventtime(5);
  // A draw of 0.9 or more means no return. The countdown left from before must then be cleared, or
  // the old return would still come. The old code may stay, as it does nothing at 0.
  seedwhere([](sc::Random& r) { return r.value() >= 0.9f; });
  members::leaveevent(sect, 0, p);
  EXPECT_EQ(p.eventtime(), 0);
  EXPECT_EQ(p.eventnum, 69);
}

}  // namespace
