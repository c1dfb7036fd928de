// A member's own rare events, each tried as its passed roll leaves it: conditions, effects
// and records.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"
#include "members/rare_events.h"

namespace {

using RareEvents = Sect;

// Linear search for an id. The tests use it on enemy lists, where only the presence of the id
// matters and not its position.
bool holds(const std::vector<int>& list, int id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

// A member's own record is {code, number, feeling}; the sect's record has the member's id put in
// after the code, which the table can't know beforehand.
TEST_F(RareEvents, JoyAtWorkByWorkPlace) {
  struct Case {
    Post job;
    bool happens;
    int feel;
    std::vector<int> own, sect;  // sect without the id after the code
  };
  // Place 3 brings code 29 and feeling 5, the other passing posts code 30 and feeling 10. The
  // leader's row is the one where the two records differ: 1 in his own, 0 in the sect's. That is
  // why each case holds both lists.
  for (const Case& c : {Case{Post::FightTeam, false, 0, {}, {}},
                        Case{line_leader_post(3, 1), true, 5, {29, 3, 5}, {29, 3, 5}},
                        Case{Post::None, true, 10, {30, 0, 10}, {30, 0, 10}},
                        Case{line_leader_post(2, 5), true, 10, {30, 2, 10}, {30, 2, 10}},
                        Case{Post::Leader, true, 10, {30, 1, 10}, {30, 0, 10}}}) {
    // A new member for each case, so that feeling starts at 0 and the gain can be compared as an
    // absolute value.
    person& p = add();
    p.set_job(c.job);
    EXPECT_EQ(life::joyatwork(sect, p), c.happens) << to_int(c.job);
    EXPECT_EQ(p.feel(), c.feel);
    // A refused event has no record to compare, and back() on an empty list would be undefined.
    if (!c.happens) continue;
    EXPECT_EQ(own(p).back(), c.own);
    // From here to the end of the loop body this name hides the fixture's sect, so calls on the
    // game state must come before it. With id 7, {29, 3, 5} becomes {29, 7, 3, 5}.
    std::vector<int> sect = c.sect;
    sect.insert(sect.begin() + 1, p.id);
    EXPECT_TRUE(sectwrote(sect)) << to_int(c.job);
  }
}

TEST_F(RareEvents, InsightNeverForTheFightTeam) {
  person& team = add();
  team.set_job(Post::FightTeam);
  EXPECT_FALSE(life::insight(sect, team));
  person& p = add();
  EXPECT_TRUE(life::insight(sect, p));
  EXPECT_GE(p.feel(), 10);
  EXPECT_LE(p.feel(), 20);
  // The gain may be anything from 10 to 20, so the record is held against the feeling itself. That
  // equals the gain only because the member is new.
  EXPECT_EQ(own(p).back(), (std::vector<int>{31, 0, p.feel()}));
}

TEST_F(RareEvents, OnlyWorkPlace2AndTheLeaderFoundAnInheritanceAndOnlyOnce) {
  person& idle = add();
  EXPECT_FALSE(life::foundinheritance(sect, idle));
  // Both holders of a fitting post get a first inheritance, then ask again in an otherwise
  // unchanged state, so only the inheritance now held can explain the second refusal.
  for (Post job : {line_leader_post(2, 0), Post::Leader}) {
    person& p = add(2, 0);
    p.set_job(job);
    EXPECT_TRUE(life::foundinheritance(sect, p));
    // -1 means that no inheritance is held.
    EXPECT_NE(p.legacy(), -1);
    EXPECT_EQ(own(p).back(), (std::vector<int>{32, p.legacy()}));
    EXPECT_FALSE(life::foundinheritance(sect, p));
  }
}

TEST_F(RareEvents, AFoundArtifactIsOwnedAndWornWhenItsSlotIsFree) {
  person& worker = add();
  worker.set_job(line_leader_post(3, 0));
  EXPECT_FALSE(life::foundartifact(sect, worker));
  // The code depends on the post: 40 for the fight team and the leader, 39 without a post, 41 for
  // work place 2. Place 3 was refused above.
  for (auto [job, code] : {std::pair{Post::FightTeam, 40}, std::pair{Post::Leader, 40},
                           std::pair{Post::None, 39}, std::pair{line_leader_post(2, 2), 41}}) {
    person& p = add(1, 0);
    p.set_job(job);
    ASSERT_TRUE(life::foundartifact(sect, p));
    std::vector<int> r = own(p).back();
    // The record is {code, slot, artifact id}. The size must be certain before the entries are
    // used as indexes below.
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[0], code);
    // The record is followed back to the artifact itself; at() throws if it names an id that the
    // slot's map lacks.
    equip& a = *sect.equips[r[1]].at(r[2]);
    EXPECT_EQ(a.owner(), p.id);
    // A new member has nothing in the slot, so the find is put on at once as well as owned.
    EXPECT_EQ(p.equip[a.type], a.id);
    EXPECT_GE(a.level, 0);
    EXPECT_LE(a.level, 2);
  }
}

TEST_F(RareEvents, MishapsOnlyForTheFightTeamAndThoseWithoutAPost) {
  person& worker = add();
  worker.set_job(line_leader_post(4, 0));
  EXPECT_FALSE(life::mishap(sect, worker));
  person& leader = add();
  leader.set_job(Post::Leader);
  EXPECT_FALSE(life::mishap(sect, leader));

  person& bare = add();
  // The lambda states what the event's next roll must be. Keep the event directly after seedwhere:
  // a draw in between would use up the roll that was checked.
  seedwhere([](sc::Random& r) { return within(r.value(), 0.3f, 0.9f); });
  EXPECT_FALSE(life::mishap(sect, bare));  // nothing worn to break

  person& p = add();
  // The artifact is put on before seeding. The roll range is the same as for the member above, so
  // the worn artifact alone makes the difference.
  equip& a = wear(p, 2, 1);
  seedwhere([](sc::Random& r) { return within(r.value(), 0.3f, 0.9f); });
  EXPECT_TRUE(life::mishap(sect, p));
  EXPECT_TRUE(a.mar);
  // Breaking empties the slot but leaves the ownership: the artifact is damaged and taken off, not
  // lost.
  EXPECT_EQ(p.equip[2], -1);
  EXPECT_EQ(a.owner(), p.id);
  EXPECT_EQ(own(p).back(), (std::vector<int>{45, 2, a.id}));

  person& hurt = add();
  // A low roll injures instead. This test and the next one cover three separate stretches of the
  // first roll: below 0.2, 0.3 to 0.9, and from 0.95 up.
  seedwhere([](sc::Random& r) { return r.value() < 0.2f; });
  EXPECT_TRUE(life::mishap(sect, hurt));
  EXPECT_TRUE(hurt.hastag(Trait::Injured));
  EXPECT_EQ(own(hurt).back(), std::vector<int>{42});
}

TEST_F(RareEvents, SuddenDeathUnlessAnUndyingRelativeRescues) {
  person& master = add(3, 0);
  master.addtag(Trait::Undying);
  person& saved = add();
  // The link to the master must exist before the roll, since the rescuer is looked for among the
  // relatives.
  saved.setmaster(sect, master.id);
  seedwhere([](sc::Random& r) { return r.value() >= 0.95f; });
  EXPECT_TRUE(life::mishap(sect, saved));
  EXPECT_TRUE(saved.live());
  EXPECT_EQ(own(saved).back(), (std::vector<int>{50, 0, master.id}));

  person& p = add();
  person& father = add();
  // A relative alone is not enough: the father lacks Undying, so the same roll that the first
  // member survived kills this one.
  p.setfather(sect, father.id);
  seedwhere([](sc::Random& r) { return r.value() >= 0.95f; });
  EXPECT_TRUE(life::mishap(sect, p));
  EXPECT_FALSE(p.live());
  // Taken from the front, so the check holds whatever else the death writes into the history
  // afterwards.
  EXPECT_EQ(own(p)[0], std::vector<int>{46});
}

TEST_F(RareEvents, ARecruitNeedsAFreeApprenticePlace) {
  person& full = add(1, 0);
  // One apprentice already fills the places of this master, who was created with 1; the member
  // created with 2 further down still has room.
  add().setmaster(sect, full.id);
  listactive();
  std::size_t before = sect.persons.size();
  EXPECT_FALSE(life::recruitbrought(sect, full));
  // A refusal must not leave a half-made person behind in the sect.
  EXPECT_EQ(sect.persons.size(), before);

  person& p = add(2, 0);
  listactive();  // ten or fewer: the second roll always passes
  seedwhere([](sc::Random& r) { return r.value() > 0.99f; });
  ASSERT_TRUE(life::recruitbrought(sect, p));
  // The map is ordered by id, so its last entry is the newest person, provided that new ids are
  // higher than all the old ones.
  person& c = *sect.persons.rbegin()->second;
  // The recruit is already stored but not yet live, and is marked as taken up by an event. The
  // queued event51 carries both ids as text.
  EXPECT_FALSE(c.live());
  EXPECT_TRUE(c.onevent);
  EXPECT_EQ(c.level_l(), 0);
  EXPECT_GE(c.age(), 15);
  EXPECT_LE(c.age(), 29);
  EXPECT_TRUE(among(c.fami(), Origin::Commoner, Origin::GreatClan));
  EXPECT_EQ(sect.events.back(),
            (std::vector<std::string>{"event51", std::to_string(p.id), std::to_string(c.id)}));
}

TEST_F(RareEvents, AnOutsideEnemyIsANewArmedVisitor) {
  person& p = add(2, 0);
  seedwhere([](sc::Random& r) { return r.value() < 0.8f; });
  ASSERT_TRUE(life::newenemy(sect, p));
  // Must hold before the first enemy is read below.
  ASSERT_EQ(p.enemy.size(), 1u);
  person& v = life::at(sect, p.enemy[0]);
  EXPECT_TRUE(v.guest());
  EXPECT_TRUE(v.live());
  EXPECT_EQ(v.level_l(), 2);
  EXPECT_EQ(v.level_s(), 2);
  EXPECT_TRUE(among(v.fami(), Origin::Charmer, Origin::TalismanMaker));
  // The enmity runs both ways: each has the other in the enemy list.
  EXPECT_TRUE(holds(v.enemy, p.id));
  EXPECT_EQ(own(p).back(), (std::vector<int>{54, to_int(v.fami()), v.id}));
  for (int slot = 0; slot < 5; ++slot) {
    if (v.equip[slot] != -1) {
      // A visitor's artifacts carry the owner -2, not his own id, although he wears them. Empty
      // slots hold -1 and are skipped.
      EXPECT_EQ(sect.equips[slot].at(v.equip[slot])->owner(), -2);
    }
  }
  EXPECT_GE(v.eventtime(), 360);
}

TEST_F(RareEvents, AnEvilEnemysFirstVisitIsNeverABeatingOrAnAttack) {
  std::set<int> kinds;
  // Which visit comes first is left to chance, so many rounds are needed: enough for kinds 0 and
  // 61 to turn up, and for 56 and 57 to show themselves if they could.
  for (int i = 0; i < 200; ++i) {
    person& p = add(1, 0);
    p.set_job(Post::FightTeam);
    ASSERT_TRUE(life::evilenemy(sect, p));
    // The member is new in each round, so the last enemy is the one just made.
    person& v = life::at(sect, p.enemy.back());
    EXPECT_EQ(v.fami(), Origin::EvilPath);
    EXPECT_TRUE(v.hastag(Trait::Fallen));
    kinds.insert(v.eventnum);
  }
  EXPECT_FALSE(kinds.contains(56));
  EXPECT_FALSE(kinds.contains(57));
  EXPECT_TRUE(kinds.contains(0));
  EXPECT_TRUE(kinds.contains(61));
}

TEST_F(RareEvents, AnAbsentEnemyBeatsNobody) {
  person& p = add();
  person& e = add();
  p.setenemy(sect, e.id);
  // The enmity is made first and stays in the list; only the enemy's presence changes. The refusal
  // therefore can't come from a lack of enemies.
  e.set_live(false);
  EXPECT_FALSE(life::beatenbyenemy(sect, p));
  EXPECT_TRUE(p.history.empty());
}

TEST_F(RareEvents, ABeatingLeavesStrength1) {
  person& p = add();
  person& e = add();
  p.setenemy(sect, e.id);
  p.set_atk(500);
  EXPECT_TRUE(life::beatenbyenemy(sect, p));
  // Strength ends at 1, not 0, even from 500.
  EXPECT_EQ(p.atk(), 1);
  EXPECT_EQ(own(p).back(), (std::vector<int>{56, p.id, -1, e.id}));
  // Both sides get the identical record, with the beaten member first and the enemy last.
  EXPECT_EQ(own(e).back(), (std::vector<int>{56, p.id, -1, e.id}));
}

TEST_F(RareEvents, AnArtifactAboveTheEnemysRealmWithstandsTheAttack) {
  person& p = add();
  person& e = add(1, 0);
  p.setenemy(sect, e.id);
  equip& strong = wear(p, 1, 3);
  EXPECT_TRUE(life::artifactattacked(sect, p));
  EXPECT_FALSE(strong.mar);
  EXPECT_EQ(own(p).back(), (std::vector<int>{73, p.id, -1, e.id, 1, strong.id}));

  // The same kind of artifact, made with 3, now faces an enemy created with 4 instead of 1. It
  // breaks and comes off, and the code changes from 73 to 57.
  person& q = add();
  person& f = add(4, 0);
  q.setenemy(sect, f.id);
  equip& weak = wear(q, 1, 3);
  EXPECT_TRUE(life::artifactattacked(sect, q));
  EXPECT_TRUE(weak.mar);
  EXPECT_EQ(q.equip[1], -1);
  EXPECT_EQ(own(q).back(), (std::vector<int>{57, q.id, -1, f.id, 1, weak.id}));
}

TEST_F(RareEvents, MurderNeedsAPresentRelativeAndFailsOnTheUndying) {
  // Builds a member ready for the murder: Fallen and with five enemies. It returns a pointer
  // because a plain return of the reference would deduce a value and hand back a copy, cut off
  // from the sect.
  auto murderer = [&] {
    person& p = add();
    p.addtag(Trait::Fallen);
    for (int i = 0; i < 5; ++i) p.setenemy(sect, add().id);
    return &p;
  };
  person& lonely = *murderer();
  person& gone = add();
  lonely.setfather(sect, gone.id);
  // The father stays a relative but is no longer present, so there is nobody to strike at.
  gone.set_live(false);
  EXPECT_FALSE(life::murderofrelative(sect, lonely));

  person& p = *murderer();
  person& tough = add();
  tough.addtag(Trait::Undying);
  p.setmaster(sect, tough.id);
  // True means that the event took place, not that the murder succeeded: the victim lives, the
  // murderer stays a member, and each gets a record of the attempt.
  EXPECT_TRUE(life::murderofrelative(sect, p));
  EXPECT_TRUE(tough.live());
  EXPECT_FALSE(p.guest());
  EXPECT_EQ(own(p).back(), (std::vector<int>{95, 0, tough.id}));
  EXPECT_EQ(own(tough).back(), (std::vector<int>{96, p.id}));

  person& k = *murderer();
  person& victim = add();
  k.setmaster(sect, victim.id);
  EXPECT_TRUE(life::murderofrelative(sect, k));
  EXPECT_FALSE(victim.live());
  // A successful murder turns the killer into a guest who leaves and changes his origin to
  // EvilPath.
  EXPECT_TRUE(k.guest());
  EXPECT_TRUE(k.leave());
  EXPECT_EQ(k.fami(), Origin::EvilPath);
  EXPECT_TRUE(sectwrote({76, k.id, 0, victim.id}));
  // The killer does not grieve the master he killed.
  EXPECT_FALSE(grieved(k));
}

TEST_F(RareEvents, FightingApprenticesLoseStrengthDownTo1) {
  person& m = add(3, 0);
  person& a = add();
  person& b = add();
  a.setmaster(sect, m.id);
  b.setmaster(sect, m.id);
  a.set_atk(60);
  b.set_atk(60);
  // a first, then b; no lasting enmity.
  seedwhere([](sc::Random& r) {
    // The operands draw from left to right, so their order is the order of the event's rolls. Cut
    // to whole numbers, 0.4 picks apprentice 0 and 1.2 picks apprentice 1; the third roll decides
    // the enmity.
    return r.range(0.0f, 1.99f) < 1 && r.range(0.0f, 1.99f) >= 1 && r.value() >= 0.1f;
  });
  EXPECT_TRUE(life::apprenticesfight(sect, m));
  // Here a loses and drops from 60 to the floor of 1, while b keeps all 60. Both records name b
  // first.
  EXPECT_EQ(a.atk(), 1);
  EXPECT_EQ(b.atk(), 60);
  EXPECT_TRUE(a.enemy.empty());
  EXPECT_EQ(own(a).back(), (std::vector<int>{119, b.id, a.id}));
  EXPECT_EQ(own(b).back(), (std::vector<int>{119, b.id, a.id}));
}

TEST_F(RareEvents, TheInnerDemonsStates) {
  person& p = add();
  // The steps depend on each other: the demon can't rise before it has stirred, and it can't stir
  // twice. Flags 11 and 12 mark how far it has come.
  EXPECT_FALSE(life::demonrises(sect, p));
  EXPECT_TRUE(life::demonstirs(sect, p));
  EXPECT_FALSE(life::demonstirs(sect, p));
  seedwhere([](sc::Random& r) { return r.value() >= 0.5f; });
  EXPECT_TRUE(life::demonrises(sect, p));
  EXPECT_EQ(p.flags, (std::vector<int>{11, 12}));
  EXPECT_EQ(own(p).back(), (std::vector<int>{128, p.id}));
  EXPECT_TRUE(life::demonfeeds(sect, p));
  EXPECT_EQ(p.feel(), 10);

  person& master = add(2, 0);
  // The master is linked only now, so the earlier steps run without him. With his help the fight
  // clears both flags.
  p.setmaster(sect, master.id);
  EXPECT_TRUE(life::demonfought(sect, p));
  EXPECT_TRUE(p.flags.empty());
  EXPECT_EQ(own(p).back(), (std::vector<int>{130, p.id, master.id}));

  person& q = add();
  q.addtag(Trait::Undying);
  // Flag 11 is set directly in place of the stirring. The roll is the same as for the first
  // member, but an Undying one throws the demon off, and no flag is left.
  q.addflag(11);
  seedwhere([](sc::Random& r) { return r.value() >= 0.5f; });
  EXPECT_TRUE(life::demonrises(sect, q));
  EXPECT_TRUE(q.flags.empty());
  EXPECT_EQ(own(q).back(), (std::vector<int>{134, q.id}));
}

TEST_F(RareEvents, LostToTheInnerDemon) {
  person& p = add();
  p.addflag(11);
  p.addflag(12);
  // These are two separate draws, not two tests of one number: the first must reach 0.3 and the
  // second 0.5. Merging them would leave the second roll unchecked.
  seedwhere([](sc::Random& r) { return r.value() >= 0.3f && r.value() >= 0.5f; });
  EXPECT_TRUE(life::demonfought(sect, p));
  EXPECT_TRUE(p.guest());
  EXPECT_TRUE(p.leave());
  EXPECT_TRUE(p.hastag(Trait::InnerDemon));
  EXPECT_EQ(p.fami(), Origin::EvilPath);
  EXPECT_TRUE(sectwrote({133, p.id}));
}

TEST_F(RareEvents, AnInjuryHealsOnlyWhenThereIsOne) {
  person& p = add();
  EXPECT_FALSE(life::injuryheals(sect, p));
  p.addtag(Trait::Injured);
  // Added twice to show that one healing takes away one injury and leaves the other in the list.
  p.addtag(Trait::Injured);
  EXPECT_TRUE(life::injuryheals(sect, p));
  EXPECT_EQ(p.tags, std::vector<int>{11});
}

TEST_F(RareEvents, MutationOfTheWorstRoot) {
  person& p = add();
  EXPECT_FALSE(life::mutation(sect, p));
  // The worst case is built by hand: root 7 with all the elements set. A new member without it was
  // refused just before.
  p.set_linggen(7);
  p.lgs.fill(true);
  seedwhere([](sc::Random& r) { return r.value() < 0.4f; });
  EXPECT_TRUE(life::mutation(sect, p));
  EXPECT_EQ(p.linggen(), 3);
  EXPECT_TRUE(p.hastag(Trait::Prodigy));
  // Exactly one element may remain. This count also gives the position check below its meaning,
  // since find would return end() if none were left.
  EXPECT_EQ(std::count(p.lgs.begin(), p.lgs.end(), true), 1);
  EXPECT_LT(std::find(p.lgs.begin(), p.lgs.end(), true) - p.lgs.begin(), 5);  // a common one
  EXPECT_EQ(own(p).back(), std::vector<int>{99});
}

TEST_F(RareEvents, AFeudWithAWeakerSupervisor) {
  person& boss = add(1, 0);
  boss.set_job(supervisor_post(3));
  // The supervisor is set up in two places, his own post and the id stored under the key for work
  // place 3. Keep the two in step.
  sect.ints["work3boss"] = boss.id;
  person& p = add(2, 0);
  p.set_job(line_leader_post(3, 1));
  EXPECT_TRUE(life::feudwithsupervisor(sect, p));
  EXPECT_TRUE(holds(p.enemy, boss.id));
  EXPECT_EQ(own(boss).back(), (std::vector<int>{75, p.id, boss.id, 3}));

  // Same supervisor and same work place, but this member was created with 0 against the
  // supervisor's 1.
  person& q = add(0, 0);
  q.set_job(line_leader_post(3, 2));
  EXPECT_FALSE(life::feudwithsupervisor(sect, q));  // the supervisor is not weaker
}

}  // namespace
