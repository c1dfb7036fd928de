// Cultivation: daily rates, breakthroughs, the failure roads, ascension and the ladder.
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"

namespace {

using Progress = Sect;

// `result` is what the attempt returns: 0 for a failure, 1 for a success, 2 for an ascension.
// `record` names the level aimed at and not the one reached, so a failure at realm 1 stage 8
// writes 21 with 2 and 0.
struct StepCase {
  int realm, stage;
  bool success;
  float risk;  // death chance of a failure, percent
  int realm_after, stage_after, result;
  std::vector<int> record;  // own record of the attempt
};

class BreakthroughStep : public Sect, public testing::WithParamInterface<StepCase> {};

TEST_P(BreakthroughStep, MovesToTheLevelItShould) {
  const StepCase& c = GetParam();
  person& p = add(c.realm, c.stage);
  // A chance of 100 or 0 settles the outcome whatever is drawn, so these cases need no seed.
  p._lvupsrate = c.success ? 100 : 0;
  p._lvupdrate = c.risk;
  p.set_exp(1e6f);
  p.set_feel(7);
  p.set_dan(2);

  EXPECT_EQ(p.lvup(sect), c.result);
  EXPECT_TRUE(p.live());
  EXPECT_EQ(p.level_l(), c.realm_after);
  EXPECT_EQ(p.level_s(), c.stage_after);
  ASSERT_FALSE(p.history.empty());
  EXPECT_EQ(own(p).back(), c.record);
  // This local list hides the fixture's `sect` from here on, while `sectwrote` still reads the
  // fixture's. The chronicle puts the person's id after the code: 22, 0, 4 becomes 22, id, 0, 4.
  std::vector<int> sect = c.record;
  sect.insert(sect.begin() + 1, p.id);
  EXPECT_TRUE(sectwrote(sect));
  EXPECT_EQ(p.exp(), 0);
  EXPECT_EQ(p.feel(), 0);
  // Elixirs taken are spent by a success only.
  EXPECT_EQ(p.dan(), c.success ? 0 : 2);
}

// The last regular stage is 8 in realms 0 and 1 and 2 in the higher ones. One stage more, 9 or 3,
// marks a failed step to the next realm, and a success from either one opens that realm at stage
// 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, BreakthroughStep,
    testing::Values(
        StepCase{0, 3, true, 0, 0, 4, 1, {22, 0, 4}}, StepCase{0, 8, true, 0, 1, 0, 1, {22, 1, 0}},
        StepCase{2, 2, true, 0, 3, 0, 1, {22, 3, 0}}, StepCase{2, 3, true, 0, 3, 0, 1, {22, 3, 0}},
        StepCase{1, 9, true, 0, 2, 0, 1, {22, 2, 0}}, StepCase{1, 8, false, 0, 1, 9, 0, {21, 2, 0}},
        StepCase{2, 1, false, 0, 2, 1, 0, {21, 2, 2}},
        StepCase{7, 2, false, 0, 7, 3, 0, {21, 8, 0}},
        // The ascension attempt never kills, even with a certain death risk.
        StepCase{8, 2, false, 100, 8, 3, 0, {21, 9, 0}},
        // Below the top stage a failure cannot kill either.
        StepCase{1, 7, false, 100, 1, 7, 0, {21, 1, 8}}));

TEST_F(Progress, FailureAtTheTopLeavesTheMarkerAndTheNextSuccessOpensTheRealm) {
  person& p = add(1, 8);
  p._lvupsrate = 0;
  EXPECT_EQ(p.lvup(sect), 0);
  EXPECT_EQ(p.level_s(), 9);
  EXPECT_EQ(own(p).back(), (std::vector<int>{21, 2, 0}));
  // The marker is no stage to climb from: the level after realm 1 stage 9 is realm 2 stage 0, just
  // as it is after stage 8.
  EXPECT_EQ(person::renextlv(1, 9), (std::array<int, 2>{2, 0}));
  p._lvupsrate = 100;
  EXPECT_EQ(p.lvup(sect), 1);
  EXPECT_EQ(p.level_l(), 2);
  EXPECT_EQ(p.level_s(), 0);
}

TEST_F(Progress, TheStepKindFollowsRealmAndStage) {
  struct Case {
    int realm, stage, kind;
  };
  // Kind 0 is a step within the realm, 1 a step to the next realm and 2 the ascension. The marker
  // stage counts the same as the last regular stage below it.
  for (Case c : {Case{0, 7, 0}, Case{0, 8, 1}, Case{1, 9, 1}, Case{2, 1, 0}, Case{2, 2, 1},
                 Case{7, 3, 1}, Case{8, 1, 0}, Case{8, 2, 2}, Case{8, 3, 2}}) {
    person& p = add(c.realm, c.stage);
    EXPECT_EQ(p.lvupl(), c.kind) << c.realm << "/" << c.stage;
  }
}

// The home tab shows the leader's attempts only, success or failure.
TEST_F(Progress, TheLeadersAttemptIsMarkedForTheHomeTab) {
  struct Case {
    Post job;
    bool success;
    int mark;
  };
  for (Case c : {Case{Post::Leader, true, 1}, Case{Post::Leader, false, 0},
                 Case{Post::None, true, -1}, Case{supervisor_post(3), false, -1}}) {
    // Fresh marks for each case, or the leader's result would still stand when the others are
    // checked. Without an attempt by the leader the mark is -1.
    sect.marks = SectMarks{};
    person& p = add(0, 3);
    p.set_job(c.job);
    p._lvupsrate = c.success ? 100 : 0;
    p.lvup(sect);
    EXPECT_EQ(sect.marks.leader_breakthrough, c.mark) << to_int(c.job) << " " << c.success;
  }
}

// A failed major breakthrough with a death risk of 10 % and a second draw near 0.05.
class FatalFailure : public Sect, public testing::WithParamInterface<bool> {};

TEST_P(FatalFailure, KillsUnlessTheMemberIsUndying) {
  bool lucky = GetParam();
  person& p = add(1, 8);
  if (lucky) p.addtag(Trait::Undying);
  p.set_atk(50);
  p._lvupsrate = 0;
  p._lvupdrate = 10;
  seedwhere([](sc::Random& r) {
    // The first draw decides the attempt and may be anything, since the chance is 0. The second is
    // held against the death risk, and about 0.05 lies below 10 percent.
    r.value();
    return within(r.value(), 0.04f, 0.06f);
  });
  EXPECT_EQ(p.lvup(sect), 0);
  if (!lucky) {
    EXPECT_FALSE(p.live());
    EXPECT_EQ(own(p)[0], std::vector<int>{4});
    EXPECT_TRUE(sectwrote({4, p.id}));
    EXPECT_TRUE(sectwrote({20, p.id}));  // passed on: no heir
    // Death takes the place of the failure: no record 21 is written and the stage stays at 8
    // instead of moving to the marker.
    EXPECT_FALSE(ownhas(p, 21));
    EXPECT_EQ(p.level_s(), 8);
  } else {
    EXPECT_TRUE(p.live());
    // The trait turns the death into a strength of 1 and a record 97. The attempt then ends as a
    // common failure, with record 21 and the marker stage.
    EXPECT_EQ(p.atk(), 1);
    EXPECT_EQ(own(p), (std::vector<std::vector<int>>{{97}, {21, 2, 0}}));
    EXPECT_TRUE(sectwrote({97, p.id}));
    EXPECT_EQ(p.level_s(), 9);
  }
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutUndying, FatalFailure, testing::Bool());

TEST_F(Progress, ASecondDrawAboveTheRiskIsAPlainFailure) {
  person& p = add(1, 8);
  p.set_atk(50);
  p._lvupsrate = 0;
  p._lvupdrate = 10;
  seedwhere([](sc::Random& r) {
    r.value();
    return within(r.value(), 0.11f, 0.2f);
  });
  EXPECT_EQ(p.lvup(sect), 0);
  EXPECT_TRUE(p.live());
  // Surviving by the draw costs no strength and writes no 97, so this road differs from being
  // saved by the trait.
  EXPECT_EQ(p.atk(), 50);
  EXPECT_EQ(own(p), (std::vector<std::vector<int>>{{21, 2, 0}}));
}

TEST_F(Progress, DeathRiskFloorsTrait5BeforeTheEvilPathDoubles) {
  struct Case {
    int realm, fu;
    bool blessed;
    Origin fami;
    float risk;
  };
  // At realm 3 the evil path alone gives 6, twice a risk of 3. With the trait the risk is already
  // 0 before doubling and stays 0. At realm 7 the 20 expected is a remaining 10 doubled.
  for (Case c : {Case{3, 0, true, Origin::Wanderer, 0}, Case{3, 0, true, Origin::EvilPath, 0},
                 Case{3, 0, false, Origin::EvilPath, 6}, Case{3, 2, false, Origin::Wanderer, 1},
                 Case{7, 0, true, Origin::EvilPath, 20}}) {
    person& p = add(c.realm, 0);
    if (c.blessed) p.addtag(Trait::Blessed);
    p.set_fami(c.fami);
    p.set_fu(c.fu);
    p.cday(sect);
    EXPECT_EQ(p._lvupdrate, c.risk) << c.realm << " " << to_int(c.fami);
  }
}

TEST_F(Progress, BreakthroughChanceIsCappedAt100AndHasNoFloor) {
  person& p = add(0, 0);
  p.set_feel(80);
  p.getlvupsrate(sect);
  EXPECT_EQ(p._lvupsrate, 100);

  person& q = add(0, 0);
  // A mood of -200 takes the chance down to -100. It is stored as it is, and an attempt then fails
  // just as it does at 0.
  q.set_feel(-200);
  q.getlvupsrate(sect);
  EXPECT_EQ(q._lvupsrate, -100);
  for (int i = 0; i < 20; ++i) EXPECT_NE(q.lvup(sect), 1);
}

TEST_F(Progress, ALivingPartnerAndElixirsAddToTheChance) {
  person& p = add(2, 0);  // 40
  person& partner = add(2, 0);
  p.setpartner(sect, partner.id);
  p.set_dan(2);
  p.addtag(Trait::Ruthless);
  p.addtag(Trait::Ambitious);
  p.getlvupsrate(sect);
  EXPECT_EQ(p._lvupsrate, 40 + 5 + 2 * 5 + 10);
  // The link to the dead partner remains, but its 5 points go. The 10 for two elixirs and the 10
  // from the traits stay.
  partner.set_live(false);
  p.getlvupsrate(sect);
  EXPECT_EQ(p._lvupsrate, 40 + 2 * 5 + 10);
}

TEST_F(Progress, ElementsShareTheirWorkBonus) {
  person& p = add();
  p.lgs[1] = true;  // favours kind 2
  p.lgs[0] = true;  // favours kind 6
  p.cday(sect);
  // Each element adds 15 to the kind of work it favours, on top of the usual 100. Kind 3 is
  // favoured by neither and stays at 100.
  EXPECT_EQ(p._lg_work[2], 15);
  EXPECT_FLOAT_EQ(p._work[2], 115);
  EXPECT_EQ(p._lg_work[6], 15);
  EXPECT_FLOAT_EQ(p._work[6], 115);
  EXPECT_EQ(p._lg_work[3], 0);
  EXPECT_FLOAT_EQ(p._work[3], 100);
}

TEST_F(Progress, WorkTraitsAndBonuses) {
  person& p = add();
  p.addtag(Trait::Diligent);
  p.addtag(Trait::AlchemyProdigy);
  p._effect1[4] = 20;
  p.cday(sect);
  // Kind 3 stands 20 above kind 4, which is the size of the bonus set at index 4 of `_effect1`.
  // That index is therefore not the kind of work.
  EXPECT_FLOAT_EQ(p._work[3], 130);
  EXPECT_FLOAT_EQ(p._work[4], 110);
  EXPECT_FLOAT_EQ(p._work[5], 200);
}

TEST_F(Progress, ExperienceSpeed) {
  struct Case {
    std::vector<Trait> tags;
    bool nomoney;
    Post job;
    float speed;
  };
  // Missing money halves the speed, but not for a supervisor. An ordinary post such as the fight
  // team is not spared.
  for (const Case& c :
       {Case{{}, false, Post::None, 1.0f}, Case{{Trait::Perceptive}, false, Post::None, 1.05f},
        Case{{Trait::Prodigy, Trait::DaoBody, Trait::FoxBlood, Trait::CatBlood},
             false,
             Post::None,
             4.0f},
        Case{{Trait::Fallen}, false, Post::None, 2.0f}, Case{{}, true, Post::None, 0.5f},
        Case{{}, true, supervisor_post(3), 1.0f}, Case{{}, true, Post::FightTeam, 0.5f}}) {
    person& p = add();
    for (Trait t : c.tags) p.addtag(t);
    p.nomoney = c.nomoney;
    p.set_job(c.job);
    p.cday(sect);
    EXPECT_FLOAT_EQ(p._expspeed, c.speed);
  }
  person& p = add();
  p.set_linggen(0);  // 180
  person& pet = add();
  pet.ispet = true;
  p.setpartner(sect, pet.id);
  p.cday(sect);
  // A pet as partner multiplies the speed and does not add to it: 1.8 times 1.1 is 1.98, where
  // adding would give 1.9.
  EXPECT_FLOAT_EQ(p._expspeed, 1.8f * 1.1f);
}

TEST_F(Progress, StrengthCap) {
  struct Case {
    std::vector<Trait> tags;
    float flat;
    int cap;
  };
  // The plain cap at realm 2 is 160: one trait takes a tenth off and leaves 144, another doubles
  // it to 320. However large the loss, the cap never falls below 1.
  for (const Case& c :
       {Case{{}, 0, 160}, Case{{Trait::HotTempered}, 0, 144}, Case{{Trait::InbornStrength}, 0, 320},
        Case{{Trait::FoxCompanion, Trait::CatCompanion}, 0, 320}, Case{{Trait::Robust}, 5, 181},
        Case{{}, -1000, 1}}) {
    person& p = add(2, 0);
    for (Trait t : c.tags) p.addtag(t);
    p._effect1[3] = c.flat;
    p.set_atk(5000);
    p.getatkmax(sect);
    EXPECT_EQ(p.atkmax, c.cap);
    // Lowering the cap also cuts the present strength, here from 5000.
    EXPECT_EQ(p.atk(), c.cap);
  }
}

TEST_F(Progress, TheFirstDayFillsANewPersonsStrength) {
  person& p = add(2, 0);
  // The helper makes members with this flag off, so it is set here. The first day fills the
  // strength and clears the flag, and a later day must leave a strength of 3 as it is.
  p.born = true;
  p.cday(sect);
  EXPECT_FALSE(p.born);
  EXPECT_EQ(p.atk(), 160);
  p.set_atk(3);
  p.cday(sect);
  EXPECT_EQ(p.atk(), 3);
}

TEST_F(Progress, AStageBeyondTheTopOfRealm8ForcesTheAscension) {
  person& p = add(8, 4);
  p.cday(sect);
  EXPECT_TRUE(p.fly());
  EXPECT_EQ(p.level_l(), 9);
  // Stage 3 is the marker of a failed ascension and a regular state to be in, so only stage 4
  // sends a person up.
  person& q = add(8, 3);
  q.cday(sect);
  EXPECT_FALSE(q.fly());
}

TEST_F(Progress, AStoredLevelOutsideTheTablesReadsTheNearestCell) {
  person& p = add(3, 0);
  // Written straight to the field, as a load might leave it. The tables are then read at stage 3,
  // the nearest one they have, and not past their end.
  p._level_s = 7;  // a damaged save: realm 3 has stages 0..3
  p.cday(sect);
  EXPECT_EQ(p.atkmax, 2200);
  EXPECT_EQ(p.agemax(), 500);
}

// Ascension: one success at realm 8 stage 2 with the wanted ladder points.
class Ascension : public Sect {
 protected:
  person& ascend(int points) {
    person& p = add(8, 2);
    p._lvupsrate = 100;
    seedwhere([points](sc::Random& r) {
      r.value();
      // The first draw is the attempt's own roll and the second gives the points, from 7 to 13
      // because the upper bound is left out.
      return r.range(7, 14) == points;
    });
    EXPECT_EQ(p.lvup(sect), 2);
    return p;
  }
};

TEST_F(Ascension, FullLadderFrom88GrantsNothingAndEndsTheGameOnce) {
  sect.ints["tianti"] = 88;
  // The first eight grants count as made, so that only the ninth could still come. Passing 90 on
  // the way to 100 must not give it.
  for (int k = 1; k <= 8; ++k) sect.flags[dns::textkey("tianti", k)] = true;
  sect.ints["fly"] = 3;
  person& p = ascend(13);
  // 88 and 13 would make 101, so the ladder stops at 100. The record still writes the 13 drawn.
  EXPECT_EQ(sect.ints["tianti"], 100);
  EXPECT_FALSE(sect.flags["tianti9"]);
  for (const auto& dict : sect.equips) EXPECT_TRUE(dict.empty());
  EXPECT_TRUE(sect.flags["gameend"]);
  EXPECT_EQ(sect.events, (std::vector<std::vector<std::string>>{{"gameend"}}));
  EXPECT_TRUE(p.fly());
  EXPECT_FALSE(p.live());
  EXPECT_EQ(sect.ints["fly"], 4);
  EXPECT_TRUE(sectwrote({25, 13}));

  // A further ascension on a full ladder adds no points and must not queue the end of the game
  // again.
  ascend(9);
  EXPECT_EQ(sect.ints["tianti"], 100);
  EXPECT_EQ(sect.events.size(), 1u);
}

TEST_F(Ascension, EveryTenReachedGrantsItsHeavenlyArtifact) {
  // The ladder already stands above 10 while the first grant is missing. Going from 15 to 22
  // therefore makes up for the one at 10 and gives the one at 20, but not yet the one at 30.
  sect.ints["tianti"] = 15;
  sect.ints["fly"] = 1;
  ascend(7);
  EXPECT_EQ(sect.ints["tianti"], 22);
  EXPECT_TRUE(sect.flags["tianti1"]);
  EXPECT_TRUE(sect.flags["tianti2"]);
  EXPECT_FALSE(sect.flags["tianti3"]);
  ASSERT_TRUE(sect.equips[3].contains(99999));
  ASSERT_TRUE(sect.equips[4].contains(99999));
  EXPECT_EQ(sect.equips[3].at(99999)->owner(), -1);
  EXPECT_TRUE(sectwrote({44, 10, 3, 99999}));
  EXPECT_TRUE(sectwrote({44, 20, 4, 99999}));
  EXPECT_TRUE(sect.events.empty());
}

TEST_F(Ascension, TheFirstAscensionOfTheSectHasItsOwnRecord) {
  person& p = ascend(10);
  EXPECT_TRUE(sectwrote({24}));
  EXPECT_TRUE(sectwrote({23, p.id}));
  EXPECT_EQ(own(p)[0], std::vector<int>{23});
  EXPECT_EQ(sect.ints["fly"], 1);
  // Exactly 10 points are enough for the first grant, as the border counts as reached.
  EXPECT_EQ(sect.ints["tianti"], 10);
  EXPECT_TRUE(sect.flags["tianti1"]);
  EXPECT_TRUE(sect.marks.ascension);
}

TEST_F(Ascension, WornArtifactsPassToTheHeir) {
  person& p = add(8, 2);
  person& heir = add();
  heir.setmaster(sect, p.id);
  equip& sword = wear(p, 4, 3);
  p._lvupsrate = 100;
  EXPECT_EQ(p.lvup(sect), 2);
  // An ascension empties the slots and hands on what was worn, whereas a dead member keeps it.
  EXPECT_EQ(p.equip[4], -1);
  EXPECT_EQ(sword.owner(), heir.id);
  EXPECT_TRUE(sectwrote({19, p.id, heir.id}));
}

TEST_F(Ascension, AGuestAscendsQuietly) {
  person& g = add(8, 2);
  g.set_guest(true);
  equip& sword = wear(g, 4, 3);
  g._lvupsrate = 100;
  EXPECT_EQ(g.lvup(sect), 2);
  EXPECT_TRUE(g.fly());
  EXPECT_EQ(g.level_l(), 9);
  EXPECT_TRUE(g.history.empty());
  EXPECT_TRUE(sect.marks.chronicle.empty());
  // A guest goes up without points for the ladder and without a record, and keeps the sword in its
  // slot.
  EXPECT_EQ(sect.ints["tianti"], 0);
  EXPECT_EQ(g.equip[4], sword.id);
  EXPECT_FALSE(sect.marks.ascension);
}

TEST_F(Progress, ANewRealmReequipsFromOwnThenMasterThenPartner) {
  person& master = add(3, 0);
  person& partner = add(2, 0);
  person& p = add(0, 8);
  p.setmaster(sect, master.id);
  p.setpartner(sect, partner.id);
  equip& spare = artifact(0, 1, p.id);   // own, kept in store: worn now
  // Of the higher level, so a choice by level alone would take it. The damage has to rule it out.
  equip& broken = artifact(0, 2, p.id);  // own but damaged: never
  broken.mar = true;
  equip& outgrown = wear(p, 1, 0);  // no longer allowed at realm 1
  outgrown.cond.c3[1] = 0;
  equip& gift = artifact(2, 1, master.id);       // the master's spare
  equip& masters = wear(master, 3, 1);           // worn by the master: not given
  equip& partners = artifact(3, 0, partner.id);  // the partner's spare
  p._lvupsrate = 100;

  EXPECT_EQ(p.lvup(sect), 1);
  EXPECT_EQ(p.level_l(), 1);
  EXPECT_EQ(p.equip[0], spare.id);
  EXPECT_EQ(p.equip[1], -1);
  // The artifact comes off because its condition no longer fits, but it still belongs to the
  // member.
  EXPECT_EQ(outgrown.owner(), p.id);
  EXPECT_EQ(p.equip[2], gift.id);
  EXPECT_EQ(gift.owner(), p.id);
  // The master has an artifact for slot 3 but wears it, so the search goes on to the partner. The
  // record names the slot and the giver.
  EXPECT_EQ(p.equip[3], partners.id);
  EXPECT_EQ(partners.owner(), p.id);
  EXPECT_EQ(masters.owner(), master.id);
  EXPECT_EQ(master.equip[3], masters.id);
  EXPECT_TRUE(ownwrote(p, {43, 0, master.id}));
  EXPECT_TRUE(ownwrote(p, {43, 3, partner.id}));
  EXPECT_TRUE(sectwrote({43, p.id, 0, master.id}));
}

TEST_F(Progress, LifespanAndPetAgeing) {
  person& p = add(2, 3);
  EXPECT_EQ(p.agemax(), 300);
  p.set_agedrug(2);
  // Each of the two drugs adds 100 years to the realm's 300.
  EXPECT_EQ(p.agemax(), 500);

  person& pet = add();
  pet.ispet = true;
  pet.set_age(0);
  // Pets age through this call alone and not through a full day. The 36th call brings the birthday
  // and sets the count back to 36.
  for (int i = 0; i < 35; ++i) pet.addage();
  EXPECT_EQ(pet.age(), 0);
  pet.addage();
  EXPECT_EQ(pet.age(), 1);
  EXPECT_EQ(pet.agecount(), 36);
}

}  // namespace
