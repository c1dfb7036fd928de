// The home tab on the real scene: the tournament button's rule, the fight block's target row,
// bar and reward tip, the gather buttons, the workshop's arrows and start buttons, the
// fight-team panel, the elixir list and the tournament's card.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/random.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/data_dir.h"
#include "support/members.h"

using dns::textkey;

namespace {

// Writes the sect's numbers, flags and stocks straight into the shared SectState, has the home tab
// or a popup redraw, and then reads back the scene's nodes or taps them. The fixture builds a sect
// with one leader, and each test adds the members and artifacts it needs. State written by hand
// shows up only after a redraw such as showcrect00, and a test that taps or measures a freshly
// shown node usually runs a frame first. Popups hang under Canvas1, while the tab's own blocks sit
// in a scroll view under Canvas.
class HomeTabScene : public GameScene {
 protected:
  // The macro leaves SetUp at once if the base set-up failed fatally, so root is not used half
  // built. The data directory carries the test's name, which keeps one test's saves away from
  // another's, and the fixed seed makes the random draws repeat from run to run.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    sc::random_source().seed(7);
    sect().savetime = 1 << 30;
    // The first member added gets id 0, which later tests rely on in row names such as "bt0" and
    // in persons.at(0). Strength equals its maximum, 60 of 60, so the leader starts with nothing
    // to heal.
    person& leader = add(2, Post::Leader);
    leader.atkmax = 60;
    leader.set_atk(60);
    leader._work.fill(100);
    sect().ints["job1"] = leader.id;
    tab().showcrect0();
    engine.run_frames(1);
  }

  SectState& sect() { return root->state(); }
  HomeTab& tab() { return root->screens().home_tab; }
  person& add(int level = 0, Post job = Post::None, int age = 20) {
    return support::add_member(sect(), {.realm = level, .sex = Sex::Male, .age = age, .job = job});
  }
  sc::Node& home(const std::string& path) { return at("Canvas/crect0/content/" + path); }
  sc::Node& popup(const std::string& path) { return at("Canvas1/" + path); }
  // Reads only the node's own active flag. A node that is scrolled out of view, or sits under an
  // inactive parent, still counts as shown.
  bool shown(const std::string& path) { return home(path).active_self(); }
  // The node must itself carry a Button, since the result of get is dereferenced unchecked; text
  // below asks the same of a Text.
  bool pressable(sc::Node& n) { return n.get<sc::Button>()->interactable(); }
  std::string text(sc::Node& n) { return n.get<sc::Text>()->text(); }
  // The home tab scrolled to its end, where the gathering and the workshop are.
  void scrolldown() {
    // Position 0 is the bottom of the content. The frame after it moves the blocks to their new
    // places, without which a tap would aim at the old ones.
    at("Canvas/crect0").get<sc::ScrollView>()->set_normalized_position({0, 0});
    engine.run_frames(1);
  }
  // Runs one pass of the main loop by hand, switching the loop on first so that a paused state
  // does not swallow it.
  void tick() {
    root->set_onloop(true);
    root->mainloop0();
  }
  // The reference is taken before the pointer is moved into the sect; the move hands over
  // ownership but leaves the object where it is, so the reference stays good. Storing a second
  // artifact under the same type and id would destroy the first and leave its reference dangling.
  equip& storeartifact(int type, int id, int level = 0) {
    auto e = std::make_unique<equip>();
    e->type = type;
    e->type1 = 2;
    e->id = id;
    e->level = level;
    equip& ref = *e;
    sect().equips[type][id] = std::move(e);
    return ref;
  }
};

TEST_F(HomeTabScene, TheTournamentButtonShowsAndOpensByItsRule) {
  struct Case {
    int waimen, championtime, freeequip, neimen, allneimen;
    bool shown, pressable;
  };
  // The first case meets every condition. The second has no free artifact and the third has neimen
  // at its limit, 5 of 5; both keep the button visible but dead. In the fourth waimen is 2 instead
  // of 3, so the button gives way to the text although the other numbers would allow it.
  for (Case c : {Case{3, 1, 1, 1, 5, true, true}, Case{3, 1, 0, 1, 5, true, false},
                 Case{3, 1, 1, 5, 5, true, false}, Case{2, 1, 1, 1, 5, false, false}}) {
    sect().ints["waimen"] = c.waimen;
    sect().ints["championtime"] = c.championtime;
    sect().ints["freeequip"] = c.freeequip;
    sect().ints["neimen"] = c.neimen;
    sect().ints["allneimen"] = c.allneimen;
    tab().showcrect00();
    EXPECT_EQ(shown("block1/gamebt"), c.shown) << c.waimen << c.freeequip << c.neimen;
    EXPECT_EQ(shown("block1/gametext"), !c.shown);
    if (c.shown) {
      EXPECT_EQ(pressable(home("block1/gamebt")), c.pressable);
      // It leaves the block's help button whole, to be pressed all over.
      engine.run_frames(1);
      sc::Node& help = home("block1/helpbt");
      const sc::Rect& r = help.world_rect();
      // World y grows downwards, so 0.8 of the height probes the lower part of the help button,
      // where an overlapping neighbour would take the hit instead.
      EXPECT_EQ(engine.hit_test({r.x + r.w / 2, r.y + r.h * 0.8f}), &help);
    } else {
      EXPECT_EQ(text(home("block1/gametext")), dns::af["championtime"] + "1" + dns::af["s"]);
    }
  }
}

TEST_F(HomeTabScene, TheFightBarFollowsTheCountdownAfterABuildAndARefresh) {
  sect().ints["fightbar"] = 5;
  tab().showcrect0();
  sc::Node& bar = home("block2/fightbar");
  EXPECT_TRUE(bar.active_self());
  EXPECT_FALSE(shown("block2/fightbt"));
  EXPECT_FALSE(shown("block2/bt0"));
  // At a countdown of 5 the fill is a sixth of the bar's width. The same width is asked for again
  // after showcrect00, because the full build and the refresh must agree.
  EXPECT_NEAR(bar.find("Image")->rect.size.x, bar.resolved_size().x / 6, 0.01);
  tab().showcrect00();
  EXPECT_NEAR(bar.find("Image")->rect.size.x, bar.resolved_size().x / 6, 0.01);
  sect().ints["fightbar"] = 0;  // decided in the day step
  tab().showcrect00();
  // The refresh turns a finished countdown of 0 into -1, the idle value at which the fight button
  // comes back and the bar goes.
  EXPECT_EQ(sect().ints["fightbar"], -1);
  EXPECT_TRUE(shown("block2/fightbt"));
  EXPECT_FALSE(bar.active_self());
}

TEST_F(HomeTabScene, TheTargetRowOpensTheNextTargetOnlyOnceBeaten) {
  // 9 lies past the last target, so showfighttar pulls it back to 7 and writes that into the
  // state. Target 7 is marked beaten to show that the right arrow stays hidden at the end of the
  // row even then.
  sect().ints["fighttar"] = 9;
  sect().flags["fighttar7"] = true;
  tab().showfighttar();
  EXPECT_EQ(sect().ints["fighttar"], 7);
  EXPECT_EQ(text(home("block2/tarname")), dns::af["fighttar7"]);
  EXPECT_FALSE(shown("block2/rbt"));
  EXPECT_TRUE(shown("block2/lbt"));
  sect().ints["fighttar"] = 0;
  tab().showfighttar();
  EXPECT_FALSE(shown("block2/lbt"));
  EXPECT_FALSE(shown("block2/rbt"));
  // At target 0 the left arrow has nowhere to go, and the right one waits for this flag, the one
  // of the target on display.
  sect().flags["fighttar0"] = true;
  tab().showfighttar();
  EXPECT_TRUE(shown("block2/rbt"));
  engine.run_frames(1);
  tap("Canvas/crect0/content/block2/rbt");
  EXPECT_EQ(sect().ints["fighttar"], 1);
}

TEST_F(HomeTabScene, TheRewardTipNamesTheRewardsWithoutAmounts) {
  tab().showfighttar();
  tap("Canvas/crect0/content/block2/tarname/helpbt");
  const std::string tip = text(popup("helps/Image/Text"));
  // The whole string is compared, trailing space included, so an amount slipped in between the
  // names would fail the test.
  EXPECT_EQ(tip, dns::af["fighttar0c"] + dns::af["money"] + " " + dns::af["people"] + " " +
                     dns::relvcolors(0) + dns::af["g0"] + dns::af["color"] + " " +
                     dns::relvcolors(0) + dns::af["r0"] + dns::af["color"] + " ");
}

TEST_F(HomeTabScene, ASentFightHidesItsButtonsUntilItIsDecided) {
  // The countdown starts at the full dns::fighttime, and the arrow is hidden along with the
  // button, so the target cannot be changed from this row while the fight is out.
  tap("Canvas/crect0/content/block2/fightbt");
  EXPECT_EQ(sect().ints["fightbar"], dns::fighttime);
  EXPECT_FALSE(shown("block2/fightbt"));
  EXPECT_FALSE(shown("block2/lbt"));
  EXPECT_TRUE(shown("block2/fightbar"));
}

TEST_F(HomeTabScene, GatheringAddsOneOnlyWhileTheLoopRuns) {
  scrolldown();
  root->set_onloop(true);
  engine.run_frames(1);
  tap("Canvas/crect0/content/block3/workbt1");
  EXPECT_DOUBLE_EQ(sect().floats["grass0"], 1);
  // The second tap lands on the same button with the loop stopped, and the stock has to stay at 1.
  root->set_onloop(false);
  engine.run_frames(1);
  tap("Canvas/crect0/content/block3/workbt1");
  EXPECT_DOUBLE_EQ(sect().floats["grass0"], 1);
}

TEST_F(HomeTabScene, TheWorkshopArrowsStopAtTheEndsAndABrewLocksOnlyItsHalf) {
  scrolldown();
  EXPECT_FALSE(shown("block4/lbt"));
  // Ten taps lead from recipe 0 to 10, the last one. The arrow is tested before each tap, so one
  // that vanishes early is reported with its step.
  for (int step = 0; step < 10; ++step) {
    ASSERT_TRUE(shown("block4/rbt")) << step;
    tap("Canvas/crect0/content/block4/rbt");
  }
  EXPECT_EQ(sect().ints["makedan"], 10);
  EXPECT_FALSE(shown("block4/rbt"));
  // The artifact half ends at 7 rather than 10, and its nodes carry the suffix 1: lbt1, rbt1,
  // enterbt1.
  sect().ints["makeequip"] = 7;
  tab().showmakeequip();
  EXPECT_FALSE(shown("block4/rbt1"));
  EXPECT_TRUE(shown("block4/lbt1"));

  // A locked recipe shows its unlock price; paying it unlocks without a brew.
  sect().ints["makedan"] = 1;
  // No stock is added between the two taps below, so these 60 have to see both the unlock and the
  // brew through.
  sect().floats["grass0"] = 60;
  tab().showmakedan();
  tab().showmakedan0();
  engine.run_frames(1);
  EXPECT_EQ(text(home("block4/enterbt/Text")), dns::af["unlock"]);
  ASSERT_TRUE(pressable(home("block4/enterbt")));
  tap("Canvas/crect0/content/block4/enterbt");
  EXPECT_TRUE(sect().flags["makedan1"]);
  EXPECT_EQ(sect().ints["makeworktime5"], 0);
  EXPECT_EQ(text(home("block4/enterbt/Text")), dns::af["output1"]);
  tap("Canvas/crect0/content/block4/enterbt");
  // Only the second tap starts the work time. The elixir half then swaps its arrow and button for
  // a bar, while the artifact half keeps its own.
  EXPECT_EQ(sect().ints["makeworktime5"], 10);
  EXPECT_FALSE(shown("block4/rbt"));
  EXPECT_FALSE(shown("block4/enterbt"));
  EXPECT_TRUE(shown("block4/fightbar"));
  EXPECT_TRUE(shown("block4/lbt1"));
  EXPECT_TRUE(shown("block4/enterbt1"));
}

TEST_F(HomeTabScene, TheFightTeamPanelListsLeaderTeamIdleAndHidesTheDead) {
  person& fighter = add(1, Post::FightTeam);
  fighter.atkmax = 30;
  fighter.set_atk(10);
  person& idle = add(1);
  idle.atkmax = 30;
  idle.set_atk(20);
  // The fighter lacks 20 strength, 10 of 30, but the stock of 5 runs out first: strength ends at
  // 15 and the panel shows 0 left.
  sect().floats["dan0"] = 5;
  tap("Canvas/crect0/content/block2/bt0");
  EXPECT_EQ(sect().ints["multpagenum"], 1);
  sc::Node& content = popup("fightteam/rect/content");
  ASSERT_EQ(content.child_count(), 3u);
  EXPECT_EQ(content.child(0)->name(), "bt0");
  EXPECT_EQ(content.child(1)->name(), textkey("bt", fighter.id));
  EXPECT_EQ(content.child(2)->name(), textkey("bt", idle.id));
  EXPECT_FALSE(pressable(*content.child(0)->find("bt"))) << "the leader is at full strength";
  // The inner button heals the member, whereas a tap on the row itself, as with the idle one
  // below, moves the member into the team.
  tap(textkey("Canvas1/fightteam/rect/content/bt", fighter.id, "/bt"));
  EXPECT_EQ(fighter.atk(), 15);
  EXPECT_EQ(text(popup("fightteam/Text")), dns::af["healt"] + "0" + dns::af["mei"]);
  tap(textkey("Canvas1/fightteam/rect/content/bt", idle.id));
  EXPECT_EQ(idle.job(), Post::FightTeam);
  fighter.set_live(false);
  tick();
  // The dead fighter's row is switched off rather than removed, so it can still be reached as
  // child 1.
  EXPECT_FALSE(content.child(1)->active_self());
  tap("Canvas1/fightteam/enterbt");
  EXPECT_EQ(sect().ints["multpagenum"], -1);
}

TEST_F(HomeTabScene, TheElixirListDropsARowOnceTheRateIsFull) {
  person& a = add(0);
  a._lvupsrate = 95;
  person& b = add(0);
  b._lvupsrate = 50;
  sect().floats["dan1"] = 3;
  root->screens().elixir_list.chooseusedan(1);
  engine.run_frames(1);
  sc::Node& content = popup("listmult/rect/content");
  // Two rows for three members: the leader, of realm 2, is not offered this elixir.
  ASSERT_EQ(content.child_count(), 2u);
  tap(textkey("Canvas1/listmult/rect/content/bt", a.id));
  // One elixir adds 5 to the rate. This member goes from 95 to 100 and loses the row, while the
  // other goes from 50 to 55 and stays; the stock falls from 3 to 1.
  EXPECT_FLOAT_EQ(a._lvupsrate, 100);
  EXPECT_EQ(content.find(textkey("bt", a.id)), nullptr);
  tap(textkey("Canvas1/listmult/rect/content/bt", b.id));
  EXPECT_FLOAT_EQ(b._lvupsrate, 55);
  EXPECT_NE(content.find(textkey("bt", b.id)), nullptr);
  EXPECT_EQ(text(popup("listmult/Text")),
            dns::af["shopbt1"] + dns::af["dan1"] + "1" + dns::af["mei"]);
  // Stocks are fractional, and 0.6 is less than one whole elixir, so the tap changes nothing but
  // the tip.
  sect().floats["dan1"] = 0.6;
  tap(textkey("Canvas1/listmult/rect/content/bt", b.id));
  EXPECT_FLOAT_EQ(b._lvupsrate, 55);
  EXPECT_EQ(text(popup("helps/Image/Text")), dns::af["nodan0"] + dns::af["dan1"]);
}

TEST_F(HomeTabScene, TheLeadersOfferTestsTheStockAgainAtTheAnswer) {
  sect().floats["dan3"] = 1;
  tap("Canvas/crect0/content/block0/lvupratetext/bt");
  ASSERT_TRUE(popup("yesorno").active_self());
  // The question was opened with one elixir in stock. The answer must look again instead of
  // relying on that, or the leader would gain from an elixir that is no longer there.
  sect().floats["dan3"] = 0;  // spent meanwhile
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_EQ(sect().persons.at(0)->dan(), 0);
  EXPECT_EQ(text(popup("helps/Image/Text")), dns::af["nodan"] + dns::af["dan3"]);
}

TEST_F(HomeTabScene, ATournamentHoldsTheTicksUntilItsCardCloses) {
  sect().ints["waimen"] = 3;
  sect().ints["championtime"] = 1;
  // This count is set by hand and has to match the single artifact stored below, whose id 5 gives
  // the prize row its name, bt5.
  sect().ints["freeequip"] = 1;
  sect().ints["allneimen"] = 5;
  storeartifact(2, 5);
  tab().showcrect00();
  root->set_onloop(true);
  engine.run_frames(1);
  tap("Canvas/crect0/content/block1/gamebt");
  ASSERT_TRUE(popup("prizelist").active_self());
  EXPECT_FALSE(pressable(popup("prizelist/enterbt")));
  tap("Canvas1/prizelist/rect/content/bt5");
  ASSERT_TRUE(pressable(popup("prizelist/enterbt")));
  tap("Canvas1/prizelist/enterbt");
  // From here the tournament is under way. The loop is switched on and stepped, yet the time must
  // not move, so the hold works apart from the pause state.
  const int time = sect().ints["time"];
  root->set_onloop(true);  // the pause button
  root->mainloop0();
  EXPECT_EQ(sect().ints["time"], time);
  // The card comes up after a delay, which 2.1 seconds of engine time outlast.
  engine.advance(2.1);
  engine.run_frames(2);
  ASSERT_TRUE(popup("getdisciple").active_self());
  const int winner = sect().champion;
  // Ids run from 0 without gaps, so the newest member's id is the number of members less one.
  ASSERT_EQ(winner, static_cast<int>(sect().persons.size()) - 1);
  EXPECT_EQ(text(popup("getdisciple/Image/text2")),
            dns::af["name"] + sect().persons.at(winner)->namel + sect().persons.at(winner)->namef);
  tap("Canvas1/getdisciple/Image/enterbt");
  ASSERT_TRUE(popup("yesorno").active_self());
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_FALSE(popup("getdisciple").active_self());
  // Confirming without a chosen master removes the winner from the sect. The prize keeps its entry
  // in equips and is marked with owner -2, and the day loop is free again.
  EXPECT_FALSE(sect().persons.contains(winner));
  EXPECT_EQ(sect().equips[2].at(5)->owner(), -2);
  EXPECT_TRUE(sect().dayloopruns());
}

TEST_F(HomeTabScene, TheTickRetestsTheOpenElixirListByItsOwnCondition) {
  person& a = add(0);
  person& b = add(0);
  for (person* p : {&a, &b}) p->_lvupsrate = 50;
  sect().floats["dan1"] = 3;
  root->screens().elixir_list.chooseusedan(1);
  EXPECT_EQ(sect().ints["multpagenum"], 3);
  engine.run_frames(1);
  sc::Node& content = popup("listmult/rect/content");
  a.set_level_l(1);  // a breakthrough: elixir 1 no longer serves
  // Called directly, without a pass of the main loop. The member whose level changed loses the row
  // and the other keeps it, so the retest weighs members one by one.
  root->screens().elixir_list.chooseusedan0(1);
  EXPECT_EQ(content.find(textkey("bt", a.id)), nullptr);
  EXPECT_NE(content.find(textkey("bt", b.id)), nullptr);
  tap("Canvas1/listmult/enterbt");
  EXPECT_EQ(sect().ints["multpagenum"], -1);
}

TEST_F(HomeTabScene, TheMasterChooserOffersOnlyMastersWithRoomAndClearsTheChoice) {
  person& elder = add(3);
  add(0);  // realm 0 takes no apprentice
  // The elder holds an inheritance whose name is built on first use, as a loaded one is.
  sect().legacys[0] = std::make_unique<legacy>();
  // This is the key into legacys, so the entry stored under 0 above is the one the elder's row has
  // to name.
  elder._legacy = 0;
  sect().ints["waimen"] = 3;
  sect().ints["championtime"] = 1;
  sect().ints["freeequip"] = 1;
  sect().ints["allneimen"] = 9;
  storeartifact(0, 3);
  root->screens().tournament.showchampion();
  // Type 0 and id 3 name the artifact stored above, in place of a tap on its prize row;
  // showchampion1 is then called directly to bring up the winner's card without the wait.
  sect().ints["temptype"] = 0;
  sect().ints["tempnum"] = 3;
  root->screens().tournament.showchampion1();
  engine.run_frames(1);
  tap("Canvas1/getdisciple/Image/choosebt");
  sc::Node& content = popup("listsolo/rect/content");
  // Only children whose names start with "bt" are gathered, since the content may hold other
  // nodes, such as a layout spacer.
  std::vector<std::string> rows;
  for (const auto& row : content.children())
    if (row->name().starts_with("bt")) rows.push_back(row->name());
  // The leader (realm 2) and the elder have room; the novice and the winner have none.
  EXPECT_EQ(rows, (std::vector<std::string>{"btblank", "bt0", textkey("bt", elder.id)}));
  const std::string row = text(popup(textkey("listsolo/rect/content/bt", elder.id, "/Text")));
  EXPECT_TRUE(row.ends_with(dns::af["infot19"] + " " + dns::af["legacyname"])) << row;
  tap(textkey("Canvas1/listsolo/rect/content/bt", elder.id));
  EXPECT_EQ(sect().persons.at(sect().champion)->master, elder.id);
  tap("Canvas1/getdisciple/Image/choosebt");
  // The blank row undoes the earlier choice: the master goes from the elder's id back to -1 and
  // the button shows its blank text again.
  tap("Canvas1/listsolo/rect/content/btblank");
  EXPECT_EQ(sect().persons.at(sect().champion)->master, -1);
  EXPECT_EQ(text(popup("getdisciple/Image/choosebt/text0")), dns::af["pblank1"]);
}

TEST_F(HomeTabScene, ThePrizeListPagesTenRowsAtATime) {
  sect().ints["waimen"] = 3;
  sect().ints["championtime"] = 1;
  sect().ints["freeequip"] = 25;
  sect().ints["allneimen"] = 9;
  // The ids 100 to 124 are spread over the slots in turn, so finding bt124 on the first page shows
  // that the order goes by id across all slots, not slot by slot.
  for (int id = 0; id < 25; ++id) storeartifact(id % kSlotCount, 100 + id);
  root->screens().tournament.showchampion();
  engine.run_frames(3);
  // Looks the content up afresh at each call and counts the rows alone; adding the bool adds 1 for
  // a match.
  auto rows = [this] {
    int n = 0;
    for (const auto& row : popup("prizelist/rect/content").children())
      n += row->name().starts_with("bt");
    return n;
  };
  EXPECT_EQ(rows(), 10);
  EXPECT_NE(popup("prizelist/rect/content").find("bt124"), nullptr) << "the highest id first";
  // Reaching the bottom loads the next ten rows beneath the first ten: 20 of the 25, not all at
  // once.
  popup("prizelist/rect").get<sc::ScrollView>()->set_normalized_position({0, 0});
  engine.run_frames(3);
  EXPECT_EQ(rows(), 20);
  root->screens().tournament.cancelchampion();
  EXPECT_TRUE(sect().dayloopruns()) << "a cancelled tournament lets the ticks run";
}

TEST_F(HomeTabScene, ReopeningAPagedListKeepsTheLayoutSpacer) {
  person& p = add(0);
  p._lvupsrate = 50;
  sect().floats["dan1"] = 1;
  root->screens().elixir_list.chooseusedan(1);
  // No frame has run yet, so the first refresh is still under way with the spacer sitting among
  // the rows. The second call then clears the list at the moment when the spacer could be
  // destroyed along with them.
  ASSERT_EQ(root->space0->parent(), &popup("listmult/rect/content")) << "the refresh starts here";
  root->screens().elixir_list.chooseusedan(1);
  engine.run_frames(4);
  // Destruction can be deferred, so a live reference alone proves little; the spacer must not be
  // marked for it either. The row check shows that the restarted refresh also ran to its end.
  ASSERT_TRUE(root->space0);
  EXPECT_FALSE(root->space0->destroy_pending());
  EXPECT_NE(popup("listmult/rect/content").find(textkey("bt", p.id)), nullptr);
}

}  // namespace
