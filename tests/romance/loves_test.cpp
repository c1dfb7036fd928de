// Admirers and loves: gifts, meetings, unanswered and forbidden loves, proposals and
// matchmaking waiting for the player, elopement, breakup, rivals and tokens.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

using Loves = Romance;

TEST_F(Loves, AGiftFromAnAwayAdmirerFailsEvenWhenAnotherCouldGive) {
  person& p = add(1, 0, Sex::Female);
  person& away = add(1, 0);
  person& giver = add(1, 0);
  away.setfriends(sect, p.id);
  giver.setfriends(sect, p.id);
  away.set_leave(true);
  away.set_live(false);
  // The gift comes from the second admirer's belongings, so its owner shows whether the call went
  // on to him after the first one failed.
  equip& a = artifact(2, 1, giver.id);
  // The pick below 3 falls on the first admirer.
  seedwhere([](sc::Random& r) { return r.range(0.0f, 2.99f) < 1.0f; });
  EXPECT_FALSE(life::admirergift(sect, p));
  EXPECT_EQ(a.owner(), giver.id);
  EXPECT_TRUE(p.history.empty());

  seedwhere([](sc::Random& r) { return within(r.range(0.0f, 2.99f), 1, 2); });
  ASSERT_TRUE(life::admirergift(sect, p));
  EXPECT_EQ(a.owner(), p.id);
  EXPECT_EQ(p.equip[2], a.id) << "worn in its empty slot";
  // The -1 stands where a guest's record has the origin, as in 55,5 for a protector in the next
  // test.
  std::vector<int> record = {55, -1, p.id, giver.id, 2, a.id};
  EXPECT_TRUE(sectwrote(record));
  EXPECT_EQ(own(p).back(), record);
  EXPECT_EQ(own(giver).back(), record);
}

TEST_F(Loves, AGuestAdmirerBringsANewArtifactNearItsRealm) {
  person& p = add(1, 0, Sex::Female);
  person& g = visitor(3, Origin::Protector);
  g.setfriends(sect, p.id);
  seedwhere([](sc::Random& r) { return r.range(0.0f, 1.99f) < 1.0f; });
  ASSERT_TRUE(life::admirergift(sect, p));
  std::vector<int> r = own(p).back();
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{55, 5, p.id, g.id}));
  equip& a = *sect.equips[r[4]].at(r[5]);
  EXPECT_EQ(a.owner(), p.id);
  // The guest is of realm 3 and the new artifact may be one level off either way, so 2 to 4.
  EXPECT_GE(a.level, 2);
  EXPECT_LE(a.level, 4);
  EXPECT_TRUE(g.history.empty()) << "a guest keeps no chronicle";
}

TEST_F(Loves, WithNoAdmirerAVisitorGivesOnlyToThoseWhoGoOut) {
  // The pick lands past the (empty) list of admirers and the scan is passed over.
  auto nomember = [](sc::Random& r) {
    // With no admirers the first draw has nothing to pick but must still be consumed; the second
    // then decides between the scan of members, below 0.7, and a visitor from outside.
    r.range(0.0f, 0.99f);
    return r.value() >= 0.7f;
  };
  person& worker = add(2, 0);
  worker.set_job(supervisor_post(3));
  // The size shows that the refusal comes before a visitor is made. The post is what keeps this
  // member in; the next one has none and gets the gift under the same seed condition.
  std::size_t before = sect.persons.size();
  seedwhere(nomember);
  EXPECT_FALSE(life::admirergift(sect, worker));
  EXPECT_EQ(sect.persons.size(), before);

  person& p = add(2, 0);
  seedwhere(nomember);
  ASSERT_TRUE(life::admirergift(sect, p));
  person& v = newest();
  EXPECT_TRUE(v.guest());
  EXPECT_EQ(v.sex(), Sex::Female);
  EXPECT_TRUE(among(v.fami(), Origin::Charmer, Origin::EvilPath));
  // Trait::Fallen and the evil path must come together: neither may appear on the new visitor
  // without the other.
  EXPECT_EQ(v.hastag(Trait::Fallen), v.fami() == Origin::EvilPath);
  EXPECT_TRUE(holds(v.friends, p.id));
  EXPECT_GE(v.eventtime(), kWaitTicksMin);
  EXPECT_LT(v.eventtime(), kWaitTicksEnd);
  std::vector<int> r = own(p).back();
  EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}),
            (std::vector<int>{55, to_int(v.fami()), p.id, v.id}));
}

TEST_F(Loves, ANewAcquaintanceThatIsTheMemberItselfIsNoAcquaintance) {
  person& p = add(1, 0);
  listactive();
  // Past the admirers, into the scan, and the member passes its own roll of 0.1.
  seedwhere([](sc::Random& r) {
    r.range(0.0f, 0.99f);
    // The draws follow the order of the call: the pick among admirers, the choice of the scan,
    // then one roll for each listed member. The member comes first in the list, and meeting itself
    // ends the call with false instead of moving on.
    return r.value() < 0.7f && r.value() < 0.1f;
  });
  EXPECT_FALSE(life::newacquaintance(sect, p));
  EXPECT_TRUE(p.history.empty());

  person& q = add(1, 0, Sex::Female);
  person& x = add(2, 0, Sex::Female);
  // Listed again, because the two women were added after the first listing and the scan would not
  // see them.
  listactive();
  // The member fails its roll, the next one passes.
  seedwhere([](sc::Random& r) {
    r.range(0.0f, 0.99f);
    // The last two comparisons look contradictory but are separate draws: the member's own roll
    // fails and the next woman's passes. The scan stops there, so the third person is never
    // written about.
    return r.value() < 0.7f && r.value() >= 0.1f && r.value() < 0.1f;
  });
  ASSERT_TRUE(life::newacquaintance(sect, p));
  EXPECT_EQ(p.friends, std::vector<int>{q.id});
  EXPECT_EQ(own(p).back(), (std::vector<int>{65, -1, q.id}));
  EXPECT_EQ(own(q).back(), (std::vector<int>{66, -1, p.id}));
  EXPECT_TRUE(sectwrote({65, p.id, -1, q.id}));
  EXPECT_TRUE(x.history.empty());
}

TEST_F(Loves, TheUnansweredLove) {
  person& p = add(1, 0);
  person& evil = visitor(1, Origin::EvilPath, Sex::Female);
  person& fond = add(1, 0, Sex::Female);
  person& g = visitor(1, Origin::Protector, Sex::Female);
  struct Case {
    const char* what;
    person& love;
    bool lovesback;
    bool happens;
  };
  for (const Case& c : {Case{"one of the evil path", evil, false, false},
                        Case{"loved back", fond, true, false}, Case{"a guest", g, false, true}}) {
    // Both lists are overwritten for each row, so a love from the row before cannot linger and
    // change the result.
    p.friends = {c.love.id};
    c.love.friends = c.lovesback ? std::vector<int>{p.id} : std::vector<int>{};
    // Read anew in each row, since the loss of 5 is checked against the current value and not
    // against zero.
    int feel = p.feel();
    EXPECT_EQ(life::unansweredlove(sect, p), c.happens) << c.what;
    EXPECT_EQ(p.feel(), feel - (c.happens ? 5 : 0));
  }
  EXPECT_EQ(own(p).back(), (std::vector<int>{58, p.id, 5, g.id}));
  EXPECT_TRUE(sectwrote({58, p.id, 5, g.id}));

  p.friends = {g.id};
  // The love is the same as in the row that just happened, so the vow is the only thing that can
  // stop it.
  p.addtag(Trait::Celibate);
  EXPECT_FALSE(life::unansweredlove(sect, p)) << "the vowed feel no such love";
}

TEST_F(Loves, LoveForTheMasterOrAnApprentice) {
  person& master = add(3, 0, Sex::Female);
  person& p = add(1, 0);
  p.setmaster(sect, master.id);
  // At first the love is one-sided, costing the apprentice 10 under record 120. Once the master
  // loves back, it becomes record 77 and the master loses 10 as well.
  p.setfriends(sect, master.id);
  ASSERT_TRUE(life::masterlove(sect, p));
  EXPECT_EQ(p.feel(), -10);
  EXPECT_EQ(own(p).back(), (std::vector<int>{120, p.id, master.id}));

  master.setfriends(sect, p.id);
  ASSERT_TRUE(life::masterlove(sect, p));
  EXPECT_EQ(master.feel(), -10);
  EXPECT_EQ(own(p).back(), (std::vector<int>{77, 0, master.id}));
  EXPECT_EQ(own(master).back(), (std::vector<int>{77, 4, p.id}));
  EXPECT_TRUE(sectwrote({77, p.id, 0, master.id}));

  person& a = add(0, 0, Sex::Female);
  a.setmaster(sect, master.id);
  person& other = add();
  // The apprentice is second in the list of loves, so the search must pass over a love who is no
  // apprentice and not judge by the first entry.
  master.friends = {other.id, a.id};
  ASSERT_TRUE(life::masterlove(sect, master));
  EXPECT_EQ(own(master).back(), (std::vector<int>{121, master.id, a.id}));

  // A partner ends this for the master, although the love for the apprentice is still there.
  master.setpartner(sect, add().id);
  EXPECT_FALSE(life::masterlove(sect, master));
}

TEST_F(Loves, LoveForOneOfTheEvilPath) {
  for (auto [below, feel, code] : {std::tuple{true, -5, 122}, std::tuple{false, 30, 123}}) {
    person& p = add(1, 0);
    person& plain = add(1, 0, Sex::Female);
    person& evil = visitor(1, Origin::EvilPath, Sex::Female);
    // An ordinary love is put first, so the call has to look through the list for one of the evil
    // path.
    p.setfriends(sect, plain.id);
    p.setfriends(sect, evil.id);
    // Below 0.9 the love stays and costs 5 feel under record 122; otherwise the member gets over
    // it, gains 30 and the love is removed under record 123.
    seedwhere([below](sc::Random& r) { return (r.value() < 0.9f) == below; });
    ASSERT_TRUE(life::evillove(sect, p));
    EXPECT_EQ(p.feel(), feel);
    EXPECT_EQ(own(p).back(), (std::vector<int>{code, p.id, evil.id}));
    EXPECT_EQ(holds(p.friends, evil.id), below);
  }
}

TEST_F(Loves, AProposalWaitsForThePlayer) {
  person& p = add(2, 0);
  person& g = visitor(2, Origin::TalismanMaker, Sex::Female);
  p.setfriends(sect, g.id);
  g.setfriends(sect, p.id);
  ASSERT_TRUE(life::proposal(sect, p));
  EXPECT_TRUE(p.onevent);
  EXPECT_TRUE(g.onevent);
  // Spelled out as text to fix the form of the queued entry: the name, then the numbers. The
  // guest's origin, 6, stands before the guest's id; for a member of the sect it is -1, as below.
  EXPECT_EQ(sect.events.back(),
            (std::vector<std::string>{"event78", std::to_string(p.id), "6", std::to_string(g.id)}));

  person& q = add(2, 0);
  person& m = add(2, 0, Sex::Female);
  q.setfriends(sect, m.id);
  m.setfriends(sect, q.id);
  ASSERT_TRUE(life::proposal(sect, q));
  EXPECT_EQ(sect.events.back(), entry("event78", {q.id, -1, m.id}));
}

TEST_F(Loves, NoProposalWhenItCannotBe) {
  struct Case {
    const char* what;
    int realm;
    bool vowed, evil, related;
  };
  // In every row the two love each other, so the named obstacle alone prevents the proposal. The
  // queue is checked once at the end, as none of the rows may add to it.
  for (const Case& c :
       {Case{"realm 1", 1, false, false, false}, Case{"vowed", 2, true, false, false},
        Case{"of the evil path", 2, false, true, false},
        Case{"her mother", 2, false, false, true}}) {
    person& p = add(c.realm, 0);
    person& x = c.evil ? visitor(2, Origin::EvilPath, Sex::Female) : add(2, 0, Sex::Female);
    if (c.vowed) p.addtag(Trait::Celibate);
    if (c.related) p.setmother(sect, x.id);
    p.setfriends(sect, x.id);
    x.setfriends(sect, p.id);
    EXPECT_FALSE(life::proposal(sect, p)) << c.what;
    EXPECT_FALSE(p.onevent);
  }
  EXPECT_TRUE(sect.events.empty());
}

TEST_F(Loves, ASharedFatherCallsOffAProposalFourTimesInFive) {
  for (bool cancels : {true, false}) {
    person& father = add(3, 0);
    person& p = add(2, 0);
    person& x = add(2, 0, Sex::Female);
    p.setfather(sect, father.id);
    x.setfather(sect, father.id);
    p.setfriends(sect, x.id);
    x.setfriends(sect, p.id);
    // The shared father makes the proposal draw a number: below 0.8 it is dropped, otherwise it
    // goes on and both wait for the player.
    seedwhere([cancels](sc::Random& r) { return (r.value() < 0.8f) == cancels; });
    EXPECT_EQ(life::proposal(sect, p), !cancels);
    EXPECT_EQ(x.onevent, !cancels);
  }
}

TEST_F(Loves, MatchmakingTakesTheFirstSuitableMemberWithoutARoll) {
  person& p = add(2, 0);
  // The list begins with three who do not fit: the same sex, a lower realm and one who has a
  // partner. The first woman who fits is taken with no roll of her own, unlike a new acquaintance.
  person& sameSex = add(2, 0);
  person& lower = add(1, 0, Sex::Female);
  person& taken = add(2, 0, Sex::Female);
  taken.setpartner(sect, add().id);
  person& first = add(2, 0, Sex::Female);
  person& second = add(2, 0, Sex::Female);
  listactive();
  seedwhere([](sc::Random& r) { return r.value() < 0.7f; });
  ASSERT_TRUE(life::matchmaking(sect, p));
  // The love is set on both sides as soon as the match is queued, before the player has answered.
  EXPECT_EQ(p.friends, std::vector<int>{first.id});
  EXPECT_EQ(first.friends, std::vector<int>{p.id});
  EXPECT_TRUE(p.onevent && first.onevent);
  EXPECT_FALSE(second.onevent || sameSex.onevent || lower.onevent);
  EXPECT_EQ(sect.events.back(), entry("event81", {p.id, first.id}));
}

TEST_F(Loves, MatchmakingFromOutsideOnlyForThoseWhoGoOut) {
  person& worker = add(2, 0, Sex::Female);
  worker.set_job(supervisor_post(4));
  listactive();
  // A draw of 0.7 or more looks outside the sect. The post rules that out, and the call ends there
  // instead of falling back to the members.
  seedwhere([](sc::Random& r) { return r.value() >= 0.7f; });
  EXPECT_FALSE(life::matchmaking(sect, worker));
  EXPECT_TRUE(sect.events.empty());

  person& p = add(2, 0, Sex::Female);
  listactive();
  seedwhere([](sc::Random& r) { return r.value() >= 0.7f; });
  ASSERT_TRUE(life::matchmaking(sect, p));
  person& v = newest();
  EXPECT_TRUE(v.guest());
  EXPECT_EQ(v.sex(), Sex::Male);
  EXPECT_TRUE(among(v.fami(), Origin::Charmer, Origin::TalismanMaker));
  EXPECT_GE(v.age(), 15);
  EXPECT_TRUE(v.level_l() >= 1 && v.level_l() <= 3);
  EXPECT_EQ(v.level_s(), 2);
  EXPECT_TRUE(v.onevent);
  // The match with an outsider asks the same question as a guest's courtship, event34, with the
  // member first and the visitor second.
  EXPECT_EQ(sect.events.back(), entry("event34", {p.id, v.id}));
}

TEST_F(Loves, TheVowedAreNeverMatched) {
  person& p = add(2, 0);
  p.addtag(Trait::Celibate);
  add(2, 0, Sex::Female);
  listactive();
  // A fitting woman is listed and no seed is set, so the refusal must hold for any draw.
  EXPECT_FALSE(life::matchmaking(sect, p));
}

TEST_F(Loves, ElopementWithAMarriedLove) {
  person& p = add(3, 0);
  auto [husband, x] = couple(2);
  p.setfriends(sect, x.id);
  // The elopement needs this rare draw below 0.01 and a love of a lower realm, here 2 against 3.
  seedwhere([](sc::Random& r) { return r.value() < 0.01f; });
  ASSERT_TRUE(life::elopement(sect, p));
  // The two end in different states: he lives on as a guest of the evil path with a wait of his
  // own, while she has left and is no longer live.
  EXPECT_TRUE(p.guest() && p.leave() && p.live());
  EXPECT_EQ(p.fami(), Origin::EvilPath);
  EXPECT_TRUE(p.hastag(Trait::Fallen));
  EXPECT_GE(p.eventtime(), 360);
  EXPECT_TRUE(x.leave());
  EXPECT_FALSE(x.live());
  EXPECT_EQ(x.partner0(), p.id);
  EXPECT_EQ(own(x).back(), (std::vector<int>{83, p.id, x.id}));
  EXPECT_EQ(own(p).back(), (std::vector<int>{83, p.id, x.id}));
  EXPECT_TRUE(sectwrote({83, p.id, x.id}));
  EXPECT_TRUE(ownhas(husband, 68)) << "her husband is sad she left";

  person& q = add(3, 0);
  auto [other, y] = couple(3);  // not below q's realm: it stays unanswered
  q.setfriends(sect, y.id);
  // No seed is needed, since equal realms rule out leaving together. The call still returns true,
  // because the failed love costs 5 feel and is recorded.
  ASSERT_TRUE(life::elopement(sect, q));
  EXPECT_EQ(q.feel(), -5);
  EXPECT_EQ(own(q).back(), (std::vector<int>{84, y.id}));
  EXPECT_TRUE(sectwrote({84, q.id, y.id}));
  EXPECT_TRUE(y.live());
}

TEST_F(Loves, ALoveLuredAwayLeavesTheLurerOutOfTheReactions) {
  person& p = add(3, 0);
  person& master = add(4, 0);
  person& x = add(1, 0, Sex::Female);
  x.setmaster(sect, master.id);
  p.setfriends(sect, x.id);
  ASSERT_TRUE(life::loveluredaway(sect, p));
  EXPECT_TRUE(x.leave());
  EXPECT_FALSE(x.live());
  EXPECT_EQ(x.partner0(), p.id);
  EXPECT_EQ(own(x).back(), std::vector<int>{67});
  EXPECT_TRUE(sectwrote({67, x.id}));
  // He is her partner by the time she leaves, so he would count among those close to her. He must
  // be left out, while her master gets the record as usual.
  EXPECT_FALSE(ownhas(p, 68));
  EXPECT_TRUE(ownhas(master, 68));
}

TEST_F(Loves, Breakup) {
  for (auto [below, code] : {std::pair{true, 104}, std::pair{false, 103}}) {
    auto [he, she] = couple(1);
    // Both need a master for the breakup, and he must not love her. Her love for him does not
    // prevent it and is ended by it.
    he.setmaster(sect, add(3, 0).id);
    she.setmaster(sect, add(3, 0).id);
    she.setfriends(sect, he.id);
    seedwhere([below](sc::Random& r) { return (r.value() < 0.3f) == below; });
    ASSERT_TRUE(life::breakup(sect, he));
    EXPECT_EQ(he.partner, -1);
    EXPECT_EQ(she.partner, -1);
    EXPECT_FALSE(holds(she.friends, he.id));
    // Below 0.3 he comes to love her just as they part, under record 104; otherwise he does not,
    // under record 103.
    EXPECT_EQ(holds(he.friends, she.id), below);
    std::vector<int> record = {code, he.id, she.id};
    EXPECT_EQ(own(he).back(), record);
    EXPECT_EQ(own(she).back(), record);
    EXPECT_TRUE(sectwrote(record));
  }
  auto [he, she] = couple(1);
  he.setmaster(sect, add(3, 0).id);
  EXPECT_FALSE(life::breakup(sect, he)) << "she has no master";
  // The missing master is supplied before the love is added, so the second refusal rests on his
  // love alone.
  she.setmaster(sect, add(3, 0).id);
  he.setfriends(sect, she.id);
  EXPECT_FALSE(life::breakup(sect, he)) << "he still loves her";
}

TEST_F(Loves, ARivalInLoveIsLeftWithAtLeast1) {
  // The rival loses 100 but keeps at least 1: 150 becomes 50, 100 would become 0 and is left at 1,
  // and 30 would fall below zero and also ends at 1.
  for (auto [atk, after] : {std::pair{100, 1}, std::pair{150, 50}, std::pair{30, 1}}) {
    person& p = add(1, 0);
    person& m = add(1, 0, Sex::Female);
    person& r = add(1, 0);
    p.setfriends(sect, m.id);
    m.setfriends(sect, r.id);
    r.set_atk(atk);
    ASSERT_TRUE(life::rivalinlove(sect, p));
    EXPECT_EQ(r.atk(), after) << atk;
    std::vector<int> record = {124, p.id, m.id, r.id};
    EXPECT_EQ(own(p).back(), record);
    EXPECT_EQ(own(r).back(), record);
    EXPECT_TRUE(sectwrote(record));
  }
  person& p = add(1, 0);
  person& m = add(1, 0, Sex::Female);
  p.setfriends(sect, m.id);
  m.setfriends(sect, p.id);
  EXPECT_FALSE(life::rivalinlove(sect, p)) << "she loves him: no rival";
}

TEST_F(Loves, MatchmakingBetweenApprentices) {
  person& p = add(4, 0);
  person& a = add(1, 0);
  person& away = add(1, 0, Sex::Female);
  person& fond = add(1, 0, Sex::Female);
  person& same = add(1, 0);
  // Besides the first, each apprentice has one fault: one is away, one loves somebody else and one
  // is of the same sex.
  for (person* x : {&a, &away, &fond, &same}) x->setmaster(sect, p.id);
  away.set_leave(true);
  away.set_live(false);
  fond.setfriends(sect, add().id);
  // Every roll passes, and still none fits.
  seedwhere([](sc::Random& r) { return r.value() < 0.1f && r.value() < 0.1f; });
  EXPECT_FALSE(life::apprenticematch(sect, p));
  EXPECT_TRUE(p.history.empty());

  person& b = add(1, 0, Sex::Female);
  b.setmaster(sect, p.id);
  // Now that one apprentice fits, one more roll has to pass than in the search above, which found
  // nobody. She was added last, so those who do not fit are passed over first.
  seedwhere([](sc::Random& r) { return r.value() < 0.1f && r.value() < 0.1f && r.value() < 0.1f; });
  ASSERT_TRUE(life::apprenticematch(sect, p));
  EXPECT_TRUE(holds(b.friends, a.id));
  std::vector<int> record = {118, a.id, p.id, b.id};
  EXPECT_EQ(own(a).back(), record);
  EXPECT_EQ(own(b).back(), record);
  EXPECT_TRUE(sectwrote(record));
}

TEST_F(Loves, TokensFromAdmirers) {
  person& p = add(1, 0);
  person& four = visitor(1, Origin::Charmer, Sex::Female);
  four.setfriends(sect, p.id);
  ASSERT_TRUE(life::admirertokens(sect, p));
  // A charmer's token raises feel by 1. The enmity added next blocks a second one although the
  // admirer's love is unchanged.
  EXPECT_EQ(p.feel(), 1);
  EXPECT_EQ(own(p).back(), (std::vector<int>{135, four.id, p.id}));
  p.setenemy(sect, four.id);
  EXPECT_FALSE(life::admirertokens(sect, p)) << "no token from an enemy";

  person& q = add(1, 0);
  person& six = visitor(1, Origin::TalismanMaker, Sex::Female);
  six.setfriends(sect, q.id);
  seedwhere([](sc::Random& r) {
    // The pick of the admirer takes the first draw; the second must be below 0.1 for this token,
    // which raises fu by 1 instead of feel.
    r.range(0.0f, 0.99f);
    return r.value() < 0.1f;
  });
  ASSERT_TRUE(life::admirertokens(sect, q));
  EXPECT_EQ(q.fu(), 1);
  EXPECT_TRUE(sectwrote({136, six.id, q.id}));
}

}  // namespace
