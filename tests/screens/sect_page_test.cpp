// The sect page on the real scene: each block built from a seeded sect, its buttons' effects
// on the stores, and the refresh after a tick. Buttons are pressed through their click
// (which a disabled button ignores), so a press stands for a tap.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/raids.h"
#include "economy/staffing.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/random.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/members.h"
#include "support/sect_builder.h"

using dns::af;
using dns::textkey;

namespace {

// Fixture for the sect page. A test writes the stores first, then calls open to build the page,
// tick to let the buttons catch up with the stores, and press to act on them. A store changed
// after the last tick leaves the buttons as they were, and several tests below use exactly that
// gap.
class SectPageScene : public GameScene {
 protected:
  void SetUp() override {
    // A failed base SetUp leaves no usable scene, and this macro returns here instead of letting
    // the lines below go on with it.
    ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
    // The folder carries the running test's name, so no test finds saves that another one wrote.
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    sc::random_source().seed(777);
    sect().savetime = 1 << 30;
    // -1 marks a post that nobody holds. Zero would not do, because member ids start at 0 and the
    // first member added would seem to hold every post.
    for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n)
      sect().ints[textkey("work", n, "boss")] = -1;
    sect().ints["writer"] = -1;
  }

  SectState& sect() { return root->state(); }
  SectPage& page() { return root->screens().sect_page; }

  // A grown member whose skills all have the same value, so it doesn't matter which one a post
  // looks at. The tests keep the returned reference while they add more members, so the sect's
  // storage must not move a person.
  person& worker(float skill, int realm = 0) {
    person& p = support::add_member(sect(), {.realm = realm, .age = 20});
    p._work.fill(skill);
    return p;
  }

  // The page built and block p shown, as opening the tab does.
  void open(int p) {
    at("Canvas/crect1").set_active(true);
    sect().ints["page0"] = 1;
    page().showcrect1();
    // The block number has to be in place before showcrect1title, which shows the block and the
    // title that belong to it. Tests that change block later repeat these two lines without
    // building the page again.
    page().crect1page = p;
    page().showcrect1title();
    engine.run_frames(1);
  }

  // One tick with the loop on; its refresh of the open page comes with it.
  void tick() {
    root->set_onloop(true);
    root->mainloop0();
    engine.run_frames(1);
  }

  sc::Node& block(int i) { return at(textkey("Canvas/crect1/rect/content/block", i)); }
  // blockpath(3, "c0/") ends in "block3/c0/"; tests keep such a prefix and append the part they
  // want.
  std::string blockpath(int i, const std::string& rest) {
    return textkey("Canvas/crect1/rect/content/block", i, "/", rest);
  }
  // A press on a disabled button passes silently, so a test that needs the press to act asserts
  // enabled first. The frame run afterwards lets the scene settle before anything is read.
  void press(const std::string& path) {
    at(path).get<sc::Button>()->click();
    engine.run_frames(1);
  }
  // This reads the button's own state and not whether it can be seen: block 1's build button can
  // be checked while block 0 is the one on show.
  bool enabled(const std::string& path) { return at(path).get<sc::Button>()->interactable(); }
  // True only if every parent is active too. Where a test asks about a part's own switch, whatever
  // block is open, it reads active_self instead.
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
};

TEST_F(SectPageScene, OnlyBuiltBlocksShowTheirContentAndTheListHoldsEightRows) {
  sect().flags["work0build"] = true;
  open(0);
  EXPECT_TRUE(at(blockpath(0, "c0")).active_self());
  EXPECT_FALSE(at(blockpath(0, "bt")).active_self());
  for (int i = 1; i < 8; ++i) {
    EXPECT_FALSE(at(blockpath(i, "c0")).active_self()) << i;
    // The expected price comes from the same table the game uses, so a change of balance there
    // needs no change here.
    EXPECT_EQ(text(blockpath(i, "bt/Text")),
              textkey(af["cost0"], " ", af["r0"], "X", dns::workunlock[i][1], " ", af["cost1"]));
  }
  EXPECT_FALSE(block(1).active_self()) << "one block at a time";
  EXPECT_EQ(text("Canvas/crect1/title/titlebt/Text"), af["w0"]);
  EXPECT_FALSE(at("Canvas/crect1/title/text0").active_self()) << "merit shows on block 7 only";

  // Pressed twice on purpose: a second press must leave eight rows in the list, not add another
  // eight.
  press("Canvas/crect1/title/titlebt");
  press("Canvas/crect1/title/titlebt");
  const sc::Node& rows = at("Canvas/crect1/listsolo/rect/content");
  EXPECT_EQ(rows.child_count(), 8u);
  EXPECT_EQ(text("Canvas/crect1/listsolo/rect/content/bt0/Text"), af["w0"]);
  EXPECT_EQ(text("Canvas/crect1/listsolo/rect/content/bt7/Text"), af["w7"] + "  " + af["notbuilt"]);
  // Choosing a row does three things checked below: it closes the list, swaps the visible block
  // and changes the help text to the new block's.
  press("Canvas/crect1/listsolo/rect/content/bt7");
  EXPECT_FALSE(at("Canvas/crect1/listsolo").active_self());
  EXPECT_TRUE(block(7).active_self());
  EXPECT_FALSE(block(0).active_self());
  EXPECT_TRUE(at("Canvas/crect1/title/text0").active_self());
  EXPECT_EQ(sect().helps["crect1title"].get(), af["helpw7"]);
}

TEST_F(SectPageScene, TheHallIsBuiltForOreOnceTheRefreshSeesIt) {
  // One short of the hall's price of 100. The tick is needed after each change of stock, since the
  // build button is only enabled or disabled by the refresh.
  sect().floats["rock0"] = 99;
  open(0);
  tick();
  EXPECT_FALSE(enabled(blockpath(0, "bt")));
  EXPECT_EQ(at(blockpath(0, "bt/Text")).get<sc::Text>()->color(), dns::colorr);
  sect().floats["rock0"] = 100;
  tick();
  ASSERT_TRUE(enabled(blockpath(0, "bt")));
  EXPECT_NE(at(blockpath(0, "bt/Text")).get<sc::Text>()->color(), dns::colorr);
  press(blockpath(0, "bt"));
  EXPECT_TRUE(sect().flags["work0build"]);
  EXPECT_EQ(sect().ints["work0lv"], 1);
  // Exactly 100 was in stock and 100 is the price, so nothing may remain. This also relies on the
  // ticks adding no ore in a sect without gatherers.
  EXPECT_DOUBLE_EQ(sect().floats["rock0"], 0);
  EXPECT_TRUE(shown(blockpath(0, "c0")));
  EXPECT_FALSE(at(blockpath(0, "bt")).active_self());
  EXPECT_EQ(text(blockpath(0, "c0/text0/Text")), "0/10");
  EXPECT_EQ(text(blockpath(0, "c0/text1/Text")), "0/10");
}

TEST_F(SectPageScene, HallGatherersLevelProtectionAndRefill) {
  sect().flags["work0build"] = true;
  sect().ints["work0lv"] = 1;
  sect().ints["waimen"] = 12;
  sect().floats["money"] = 300;
  sect().floats["rock0"] = 100;
  open(0);
  const std::string c0 = blockpath(0, "c0/");
  // Eleven presses for ten places: the last one is stopped by the limit of the hall's level, while
  // two of the twelve outer disciples are still idle.
  for (int i = 0; i < 11; ++i) press(c0 + "text0/addbt");
  EXPECT_EQ(sect().ints["w3"], 10) << "ten places at hall level 1";
  // Here the other limit stops the third press. Ten places are free, but after the first ten
  // disciples only 12 - 10 = 2 are left to send.
  press(c0 + "text1/addbt");
  press(c0 + "text1/addbt");
  press(c0 + "text1/addbt");
  EXPECT_EQ(sect().ints["w4"], 2) << "two outer disciples were idle";
  EXPECT_EQ(text(c0 + "text1/Text"), "2/10");
  EXPECT_EQ(text("Canvas/lrect/content/text5/Text"), "0");
  press(c0 + "text1/subbt");
  press(c0 + "text1/subbt");
  press(c0 + "text1/subbt");
  EXPECT_EQ(sect().ints["w4"], 0) << "and no lower";

  // The level button depends on money as the refresh saw it, so a tick comes before the press. The
  // press disables the button again until the next refresh works out the higher price.
  tick();
  ASSERT_TRUE(enabled(c0 + "text2/lvupbt"));
  press(c0 + "text2/lvupbt");
  EXPECT_EQ(sect().ints["work0lv"], 2);
  EXPECT_EQ(text(c0 + "text2"), af["work0t2"] + "2");
  EXPECT_EQ(text(c0 + "text0/Text"), "10/20");
  EXPECT_FALSE(enabled(c0 + "text2/lvupbt")) << "until the next refresh";
  EXPECT_EQ(text(c0 + "text2/lvupbt/Text"),
            textkey(af["cost0"], dns::housecost(2), af["money"], af["cost2"]));

  ASSERT_TRUE(enabled(c0 + "text3/lvupbt"));
  EXPECT_FALSE(enabled(c0 + "text3/bt")) << "level 0 holds no defence";
  // The first protection level takes the whole 100 ore, and the next one is offered at 1000. The
  // level also sets how much defence can be held: 10 at level 1.
  press(c0 + "text3/lvupbt");
  EXPECT_EQ(sect().ints["work01lv"], 1);
  EXPECT_DOUBLE_EQ(sect().floats["rock0"], 0);
  EXPECT_EQ(text(c0 + "text3"), af["work0t3"] + "1");
  EXPECT_EQ(text(c0 + "text3/text0"), af["def"] + " 0/10");
  EXPECT_EQ(text(c0 + "text3/lvupbt/Text"), af["cost0"] + af["r0"] + "x1000 " + af["cost2"]);
  ASSERT_TRUE(enabled(c0 + "text3/bt")) << "the defence text follows at once";
  // Read at this point because the tick and the hall's new level have already changed the starting
  // 300. The refill then takes 10 money for 10 points of defence.
  const double money = sect().floats["money"];
  press(c0 + "text3/bt");
  EXPECT_EQ(sect().ints["def"], 10);
  EXPECT_DOUBLE_EQ(sect().floats["money"], money - 10);
  // Full: the button stays enabled by the defence text, a press only disables it, and the
  // refresh keeps it so.
  ASSERT_TRUE(enabled(c0 + "text3/bt"));
  press(c0 + "text3/bt");
  EXPECT_FALSE(enabled(c0 + "text3/bt"));
  tick();
  EXPECT_FALSE(enabled(c0 + "text3/bt"));
}

// The buttons show the last refresh; what was spent since must not be paid again.
TEST_F(SectPageScene, OreGoneSinceTheRefreshPaysNothing) {
  sect().flags["work0build"] = true;
  sect().ints["work0lv"] = 1;
  // Enough for either purchase tested here: 100 for the hall's first protection level, or 1000 for
  // block 1.
  sect().floats["rock0"] = 1100;
  open(0);
  tick();
  ASSERT_TRUE(enabled(blockpath(0, "c0/text3/lvupbt")));
  ASSERT_TRUE(enabled(blockpath(1, "bt")));
  // No tick follows, so the button is still enabled and the press reaches its handler. The handler
  // must compare the price with the store itself: 50 is below 100, so neither the level nor the
  // ore may change.
  sect().floats["rock0"] = 50;
  press(blockpath(0, "c0/text3/lvupbt"));
  EXPECT_EQ(sect().ints["work01lv"], 0);
  EXPECT_DOUBLE_EQ(sect().floats["rock0"], 50);

  page().crect1page = 1;
  page().showcrect1title();
  sect().floats["rock0"] = 1100;
  tick();
  ASSERT_TRUE(enabled(blockpath(1, "bt")));
  // One below the price of 1000, again without a refresh, so the handler's own check decides.
  sect().floats["rock0"] = 999;
  press(blockpath(1, "bt"));
  EXPECT_FALSE(sect().flags["work1build"]);
  EXPECT_DOUBLE_EQ(sect().floats["rock0"], 999);
  EXPECT_TRUE(at(blockpath(1, "bt")).active_self());
}

TEST_F(SectPageScene, OreGoneSinceTheRefreshOpensNoLine) {
  support::build_workplace(sect(), 6, 1);
  // Exactly the price of a second line, so taking away a single ore after the tick is enough to
  // make the press fail.
  sect().floats["rock0"] = dns::officecost(1);
  open(6);
  tick();
  ASSERT_TRUE(enabled(blockpath(6, "c0/b1/bt0")));
  sect().floats["rock0"] -= 1;
  press(blockpath(6, "c0/b1/bt0"));
  EXPECT_EQ(sect().ints["work61lv"], 1);
  EXPECT_FALSE(at(blockpath(6, "c0/p1")).active_self());
}

TEST_F(SectPageScene, AStoredProtectionPastTheTopIsTheTop) {
  sect().flags["work0build"] = true;
  // Three levels past the top of 16. Building the page corrects the stored value itself and not
  // just the text, and hides the level button because nothing is left to buy.
  sect().ints["work01lv"] = 19;
  open(0);
  EXPECT_EQ(sect().ints["work01lv"], 16);
  EXPECT_FALSE(at(blockpath(0, "c0/text3/lvupbt")).active_self());
  EXPECT_EQ(text(blockpath(0, "c0/text3/text0")), af["def"] + " 0/7000000");
}

TEST_F(SectPageScene, ARaidsTestRedrawsTheDefence) {
  sect().flags["work0build"] = true;
  sect().ints["work01lv"] = 3;
  sect().ints["def"] = 80;
  open(0);
  // The raid check is given only the sect's state and does not touch the page. The new text
  // appears through showmarks, which is why that call must come before the text is read.
  econ::checkprot(sect(), 20, 1, 0);
  root->showmarks();
  EXPECT_LT(sect().ints["def"], 80);
  EXPECT_EQ(text(blockpath(0, "c0/text3/text0")),
            textkey(af["def"], " ", sect().ints["def"].get(), "/80"));
}

TEST_F(SectPageScene, BuildingAWorkPlaceOpensItsFirstLine) {
  sect().floats["rock0"] = 1000;
  open(3);
  tick();
  press(blockpath(3, "bt"));
  EXPECT_EQ(sect().ints["work31lv"], 1);
  // The new line's leader post must be written as -1 at once; a plain 0 would name the member with
  // id 0 as leader.
  EXPECT_EQ(sect().ints["work3tar0boss"], -1);
  const std::string c0 = blockpath(3, "c0/");
  EXPECT_TRUE(shown(c0 + "p0"));
  EXPECT_FALSE(at(c0 + "p1").active_self());
  EXPECT_TRUE(shown(c0 + "n00"));
  EXPECT_FALSE(at(c0 + "n01").active_self());
  // The parts of the lines are cloned into the same parent, so the add-line row has to be moved
  // behind them to stay at the bottom.
  EXPECT_EQ(at(c0).child(at(c0).child_count() - 1)->name(), "b1") << "the add-line row stays last";
  // A rebuild (a language change) finds its clones again.
  const std::size_t parts = at(c0).child_count();
  // That makes 1 + 18 + 9 + 1 = 29 children. All nine lines exist from the start, and the lines
  // not yet opened are merely inactive.
  EXPECT_EQ(parts, 1u + 2u * 9u + 9u + 1u) << "header, two rows and a panel a line, add-line";
  page().showcrect1();
  EXPECT_EQ(at(c0).child_count(), parts);
  EXPECT_EQ(at(c0).child(parts - 1)->name(), "b1");
  EXPECT_TRUE(shown(c0 + "p0"));
  // Herb grade 0 is not yet gathered: the unlock button, enabled with one herb in stock.
  EXPECT_TRUE(shown(c0 + "p0/tarname/bt1"));
  EXPECT_FALSE(enabled(c0 + "p0/tarname/bt1"));
  EXPECT_EQ(text(c0 + "n00/p99/bt/Text"),
            textkey(af["officecost0"], dns::office0cost(0), af["money"], af["officecost1"]));
  // The same key serves two stores: floats holds the stock of the herb, flags whether it has been
  // unlocked. One herb in stock enables the button, and the press sets the flag.
  sect().floats["grass0"] = 1;
  tick();
  ASSERT_TRUE(enabled(c0 + "p0/tarname/bt1"));
  press(c0 + "p0/tarname/bt1");
  EXPECT_TRUE(sect().flags["grass0"]);
  EXPECT_FALSE(at(c0 + "p0/tarname/bt1").active_self());
  EXPECT_EQ(text(c0 + "p0/tarname/text0"), af["lock1"]) << "unlocked, still without a leader";
}

TEST_F(SectPageScene, LinesProductsAndMemberSlots) {
  support::build_workplace(sect(), 5, 8);
  // Far more than the test can spend, so every refusal below comes from a limit on lines, products
  // or slots and not from a price.
  sect().floats["rock0"] = 1e9;
  sect().floats["money"] = 1e12;
  open(5);
  tick();
  const std::string c0 = blockpath(5, "c0/");
  ASSERT_TRUE(enabled(c0 + "b1/bt0"));
  press(c0 + "b1/bt0");
  EXPECT_EQ(sect().ints["work51lv"], 9);
  EXPECT_TRUE(shown(c0 + "p8"));
  EXPECT_FALSE(at(c0 + "b1").active_self()) << "nine lines at most";

  // More presses than there are steps: the product stops at 10, its last index, and the right
  // arrow disappears. One step back to 9 must bring the arrow back.
  for (int i = 0; i < 12; ++i) press(c0 + "p8/tarname/rbt");
  EXPECT_EQ(sect().ints["work5tar8"], 10);
  EXPECT_FALSE(at(c0 + "p8/tarname/rbt").active_self());
  EXPECT_EQ(text(c0 + "p8/tarname"), af["dan10"]);
  press(c0 + "p8/tarname/lbt");
  EXPECT_EQ(sect().ints["work5tar8"], 9);
  EXPECT_TRUE(at(c0 + "p8/tarname/rbt").active_self());

  // Slots come in two rows of five. The fifth purchase fills the first row, so its buy button goes
  // and the second row opens with a buy button of its own.
  for (int i = 0; i < 5; ++i) press(c0 + "n80/p99/bt");
  EXPECT_EQ(sect().ints["work5tar8lv"], 5);
  EXPECT_FALSE(at(c0 + "n80/p99").active_self());
  EXPECT_TRUE(shown(c0 + "n81"));
  EXPECT_TRUE(shown(c0 + "n81/p99"));
  EXPECT_FALSE(at(c0 + "n81/p0").active_self());
  // Six presses for the five slots left; the level must stop at 10.
  for (int i = 0; i < 6; ++i) press(c0 + "n81/p99/bt");
  EXPECT_EQ(sect().ints["work5tar8lv"], 10);
  EXPECT_FALSE(at(c0 + "n81/p99").active_self());
  EXPECT_TRUE(shown(c0 + "n81/p4"));
  EXPECT_EQ(text(c0 + "n81/p4/bt/namebt/Text"), af["pblank1"]);
}

TEST_F(SectPageScene, ASlotWithoutTheMoneyShowsTheTip) {
  support::build_workplace(sect(), 6, 1);
  sect().floats["money"] = 1e9;
  open(6);
  tick();
  // The button was enabled with 1e9 in hand, so the press gets through and the handler refuses it.
  // Unlike a press with too little ore, this one is expected to open the tip.
  sect().floats["money"] = 10;  // spent elsewhere since the refresh
  press(blockpath(6, "c0/n00/p99/bt"));
  EXPECT_EQ(sect().ints["work6tar0lv"], 0);
  EXPECT_TRUE(at("Canvas1/helps").active_self());
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), af["nomoney"]);
}

TEST_F(SectPageScene, ThePostChooserFillsAndEmptiesAPost) {
  support::build_workplace(sect(), 3, 1);
  person& low = worker(105);
  person& high = worker(140);
  person& young = worker(200);
  // At 200 this member would head the list by skill, but at twelve years of age must not appear in
  // it at all.
  young.set_age(12);
  open(3);
  press(blockpath(3, "c0/b0/bt1"));
  sc::Node& chooser = at("Canvas1/listsolo0");
  ASSERT_TRUE(chooser.active_self());
  EXPECT_EQ(text("Canvas1/listsolo0/Text/bt0/Text"), af["sort1"]);
  EXPECT_EQ(text("Canvas1/listsolo0/Text/bt1/Text"), af["sort0"]);
  const sc::Node& rows = at("Canvas1/listsolo0/rect/content");
  ASSERT_EQ(rows.child_count(), 3u) << "the blank row and the two grown members";
  EXPECT_EQ(rows.child(0)->name(), "btblank");
  // The better member was added second and is listed first, so the rows follow skill and not the
  // order of joining.
  EXPECT_EQ(rows.child(1)->name(), textkey("bt", high.id));
  EXPECT_EQ(rows.child(2)->name(), textkey("bt", low.id));

  press(textkey("Canvas1/listsolo0/rect/content/bt", high.id));
  EXPECT_FALSE(chooser.active_self());
  EXPECT_EQ(sect().ints["work3boss"], high.id);
  EXPECT_EQ(high.job(), supervisor_post(3));
  EXPECT_EQ(text(blockpath(3, "c0/b0/bt1/namebt/Text")), high.namel + high.namef);
  EXPECT_TRUE(enabled(blockpath(3, "c0/b0/bt1/namebt")));
  // A skill of 140 is shown as what it adds above 100.
  EXPECT_EQ(text(blockpath(3, "c0/b0/bt1/text0")), "+40%");

  // The line leader from the chooser, then the blank row empties the supervisor's post.
  press(blockpath(3, "c0/p0/bt1"));
  press(textkey("Canvas1/listsolo0/rect/content/bt", high.id));
  // A member holds one post at a time, so taking the line clears the supervisor's entry in the
  // store and its label on the page.
  EXPECT_EQ(sect().ints["work3boss"], -1) << "his former post is freed";
  EXPECT_EQ(sect().ints["work3tar0boss"], high.id);
  EXPECT_EQ(text(blockpath(3, "c0/b0/bt1/namebt/Text")), af["pblank1"]);
  EXPECT_EQ(text(blockpath(3, "c0/p0/bt1/namebt/Text")), high.namel + high.namef);
  // The chooser now stands for the line leader's post, so the blank row empties that one; the
  // supervisor's post is already free.
  press(blockpath(3, "c0/p0/bt1"));
  press("Canvas1/listsolo0/rect/content/btblank");
  EXPECT_EQ(sect().ints["work3tar0boss"], -1);
  EXPECT_EQ(high.job(), Post::None);
  EXPECT_FALSE(enabled(blockpath(3, "c0/p0/bt1/namebt")));
}

TEST_F(SectPageScene, ALeavingMembersSlotIsRedrawnEmpty) {
  support::build_workplace(sect(), 4, 1, 1, 1);
  person& p = worker(110);
  support::post(sect(), line_member_post(4, 0, 0), p.id);
  open(4);
  EXPECT_EQ(text(blockpath(4, "c0/n00/p0/bt/namebt/Text")), p.namel + p.namef);
  // A post is recorded twice, in the sect's stores and on the person, and both sides are cleared.
  // The stores go first because this call still needs p.job() to know which post to empty.
  econ::setjob(sect(), p.job(), -1);  // as a departure gives the post up
  p.set_job(Post::None);
  root->showmarks();
  EXPECT_EQ(text(blockpath(4, "c0/n00/p0/bt/namebt/Text")), af["pblank1"]);
}

TEST_F(SectPageScene, TheRefreshMovesTheProgressBars) {
  support::build_workplace(sect(), 2, 1);
  person& leader = worker(100, 3);
  leader.set_atk(100);
  support::post(sect(), line_leader_post(2, 0), leader.id);
  open(2);
  sc::Node& bar = at(blockpath(2, "c0/p0/tarname/fightbar/Image"));
  EXPECT_FLOAT_EQ(bar.rect.size.x, 0);
  // Half the work time of this line's first product is written directly, which saves running all
  // the ticks that would lead there.
  sect().floats["work2tar0time0"] = dns::worktime[2][0] / 2;
  tick();
  engine.run_frames(1);
  // Half way, and the tick's own step on top.
  const double done = sect().floats["work2tar0time0"] / dns::worktime[2][0];
  EXPECT_GT(done, 0.5);
  EXPECT_NEAR(bar.rect.size.x, bar.parent()->resolved_size().x * done, 0.5);
}

TEST_F(SectPageScene, TheMarketTradesAndSwitchesModes) {
  sect().flags["work1build"] = true;
  sect().floats["money"] = 1000;
  open(1);
  const std::string c0 = blockpath(1, "c0/");
  EXPECT_EQ(sect().ints["onsale"], 0);
  EXPECT_EQ(text(c0 + "b1/g0/bt10000/Text"), "+1万");
  EXPECT_EQ(text(c0 + "b1/g0/Text"),
            dns::relvcolors(0) + af["g0"] + af["color"] + " " + af["sale2"] + "40" + af["money"]);
  // The button asks for 100, but 1000 money at 40 each pays for 25. The purchase is cut down to
  // that amount and not refused.
  press(c0 + "b1/g0/bt100");
  EXPECT_DOUBLE_EQ(sect().floats["grass0"], 25);
  EXPECT_DOUBLE_EQ(sect().floats["money"], 0);
  press(c0 + "bts/salebt");
  EXPECT_EQ(sect().ints["onsale"], 1);
  EXPECT_EQ(text(c0 + "b1/g0/bt100/Text"), "-100");
  // One herb sold brings 4, a tenth of the buying price of 40.
  press(c0 + "b1/g0/bt1");
  EXPECT_DOUBLE_EQ(sect().floats["grass0"], 24);
  EXPECT_DOUBLE_EQ(sect().floats["money"], 4);
  // The day's prices follow the tick; a new build of the page buys again.
  tick();
  EXPECT_EQ(text(c0 + "b1/r3/Text"), dns::relvcolors(3) + af["r3"] + af["color"] + " " +
                                         af["sale2"] + std::to_string(sect().nsaler[3]) +
                                         af["money"]);
  // Building the page again resets the mode to buying, so the captions must change back from minus
  // to plus.
  page().showcrect1();
  EXPECT_EQ(sect().ints["onsale"], 0);
  EXPECT_EQ(text(c0 + "b1/g0/bt100/Text"), "+100");
}

TEST_F(SectPageScene, MeritUpgradesAndTheNewGameQuestion) {
  sect().flags["work7build"] = true;
  sect().sf["gongde"] = 2;
  // With this upgrade at level 1 the next level costs 2, and at level 2 it costs 3: one more than
  // the level held. The 2 merit therefore pay for exactly one press.
  sect().sf["gd0"] = 1;
  open(7);
  const std::string c0 = blockpath(7, "c0/");
  EXPECT_EQ(text(c0 + "p0/lvupbt/Text"), af["cost0"] + "2" + af["gongde"] + af["cost2"]);
  EXPECT_TRUE(enabled(c0 + "p0/lvupbt"));
  EXPECT_TRUE(enabled(c0 + "p2/lvupbt"));
  press(c0 + "p0/lvupbt");
  EXPECT_EQ(sect().sf["gongde"], 0);
  EXPECT_EQ(sect().sf["gd0"], 2);
  EXPECT_EQ(text(c0 + "p0/lvupbt/Text"), af["cost0"] + "3" + af["gongde"] + af["cost2"]);
  EXPECT_EQ(text(c0 + "p0/text3"), af["gd0"] + " lv2 " + af["gd0t"]);
  EXPECT_EQ(text("Canvas/crect1/title/text0"), af["gongde"] + "0");
  EXPECT_FALSE(enabled(c0 + "p0/lvupbt"));
  EXPECT_FALSE(enabled(c0 + "p2/lvupbt"));

  // Merit spent since the buttons were drawn: the upgrade says so and changes nothing.
  sect().sf["gongde"] = 1;
  // Redraws the buttons without a tick while there is 1 merit, enough for the first level of p2.
  // Merit then drops to 0 behind the enabled button, so the handler has to refuse and show the
  // tip.
  page().flashwork7();
  sect().sf["gongde"] = 0;
  press(c0 + "p2/lvupbt");
  EXPECT_EQ(sect().sf["gd2"], 0);
  EXPECT_TRUE(at("Canvas1/helps").active_self());
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), af["nogongde"]);

  // The game's end grants merit: the buttons it pays for are enabled at once.
  sect().sf["gongde"] = 1000;
  // Writing the merit alone redraws nothing; this mark is what makes showmarks update the buttons
  // and the title.
  sect().marks.merit = true;
  root->showmarks();
  EXPECT_TRUE(enabled(c0 + "p0/lvupbt"));
  EXPECT_EQ(text("Canvas/crect1/title/text0"), af["gongde"] + "1000");

  sect().floats["people"] = 12000;
  page().showcrect10();
  EXPECT_EQ(text(c0 + "p99/lvupbt/Text"), af["newgame"] + "2" + af["gongde"]);
  // The press is expected to open a question first, so a new game needs a second answer from the
  // player.
  press(c0 + "p99/lvupbt");
  EXPECT_TRUE(at("Canvas1/yesorno").active_self());
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), af["asknewgame"]);
}

}  // namespace
