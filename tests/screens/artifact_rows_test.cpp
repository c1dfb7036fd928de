// The artifact rows on the real scene: the button as made for each kind of artifact, the
// storehouse rows kept in step with their artifacts on a small storehouse page of the test's
// own, and every action a row offers with its prices, costs and questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/root.h"
#include "panel_fixture.h"
#include "platform/input_field.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "screens/live_labels.h"
#include "screens/paged_lists.h"

namespace {

using dns::af;

// Rows are tried in two places: alone under a bare scratch node, where a test makes them itself,
// and on the storehouse page, where they appear and go as frames run.
class ArtifactRowsTest : public PanelScene {
 protected:
  void SetUp() override {
    PanelScene::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // code would go on to use a scene that may not be there.
    if (HasFatalFailure()) return;
    scratch = at("Canvas").create_child("scratch");
  }

  // The storehouse page's list: a scroll view whose content holds the blocks 1 to 6.
  sc::Node& storehouse() {
    // The page has to be active, with a frame run, before its blocks are used; tests that look up
    // storehouse rows call this first.
    at("Canvas/crect3").set_active(true);
    engine.run_frames(1);
    return at("Canvas/crect3/rect/content");
  }
  // Blocks count from 1 and types from 0, so an artifact of type 1 is looked for in block2. The
  // result is null when the artifact has no row, which the tests use to see that a row has gone.
  sc::Node* row(int type, int id) {
    return at("Canvas/crect3/rect/content/block" + std::to_string(type + 1))
        .find(std::to_string(id));
  }
  ArtifactRows& rows() { return screens().artifact_rows; }
  // The question asked, answered yes.
  void yes() { press("Canvas1/yesorno/Image/yesbt"); }

  // Null until SetUp has created it.
  sc::Node* scratch = nullptr;
};

TEST_F(ArtifactRowsTest, SpiritWeaponsGetTheSoulBar) {
  struct Case {
    int type, level;
    bool bar;
  };
  // The bar needs both type 4 and a level of at least 6: type 4 at level 5 and type 0 at level 7
  // each meet one condition and get none.
  const Case cases[] = {{4, 6, true}, {4, 7, true}, {4, 5, false}, {0, 7, false}, {3, 6, false}};
  for (const Case& c : cases) {
    equip& e = artifact(c.type, c.level);
    sc::Node* bt = rows().showequipbt(*scratch, c.type, e.id);
    ASSERT_TRUE(bt);
    EXPECT_EQ(bt->name(), "bt" + std::to_string(e.id));
    EXPECT_EQ(bt->find("bar") != nullptr, c.bar) << c.type << " " << c.level;
    EXPECT_EQ(bt->find("text0")->get<sc::Text>()->color(), dns::lvcolors[c.level]);
    // The effects and conditions, the text ending at its last word.
    const std::string effects = bt->find("text1")->get<sc::Text>()->text();
    // The label may be shorter than geteffs() only by what is cut from its end, so it must be a
    // prefix that does not finish in a space or line break.
    EXPECT_TRUE(e.geteffs().starts_with(effects)) << effects;
    EXPECT_FALSE(effects.ends_with("\n") || effects.ends_with(" ")) << effects;
    EXPECT_FALSE(effects.empty());
    EXPECT_FALSE(bt->find("bt")->active_self());
  }
  // A sold artifact, an unknown id and a type beyond 4 must each give null and no row, so callers
  // have to test the result.
  equip& sold = artifact(0, 1);
  sold.set_owner(sect(), -2);
  DebugLines debug;
  EXPECT_EQ(rows().showequipbt(*scratch, 0, sold.id), nullptr);
  EXPECT_EQ(rows().showequipbt(*scratch, 0, 99999), nullptr);
  EXPECT_EQ(rows().showequipbt(*scratch, 7, sold.id), nullptr);
}

// Grade 3 sells for 100000, and the damage mark halves that to 50000. The question, the money and
// the owner must agree on the same sale.
TEST_F(ArtifactRowsTest, ASaleFetchesTheGradesPriceHalvedWhenDamaged) {
  storehouse();
  struct Case {
    bool damaged;
    double price;
  };
  for (const Case& c : {Case{false, 100000}, Case{true, 50000}}) {
    equip& e = artifact(1, 3);
    e.mar = c.damaged;
    engine.run_frames(1);  // the row made by the owner's mark
    ASSERT_TRUE(row(1, e.id));
    EXPECT_EQ(text("Canvas/crect3/rect/content/block2/" + std::to_string(e.id) + "/bt/Text"),
              af["expr0"]);
    // Starting from 10 rather than 0 shows that the price is added to the money and does not
    // replace it: 100010 after the first sale.
    sect().floats["money"] = 10;
    press("Canvas/crect3/rect/content/block2/" + std::to_string(e.id) + "/bt");
    ASSERT_TRUE(shown("Canvas1/yesorno"));
    EXPECT_EQ(text("Canvas1/yesorno/Image/Text"),
              af["saleequip0"] + std::to_string(static_cast<long long>(c.price)) +
                  af["saleequip1"] + e.name() + af["saleequip2"]);
    yes();
    EXPECT_EQ(sect().floats["money"], 10 + c.price);
    EXPECT_EQ(e.owner(), -2);
    EXPECT_FALSE(row(1, e.id)) << "a sold artifact leaves the page";
  }
  // Answered after the artifact left the storehouse: no sale.
  person& p = member();
  equip& e = artifact(1, 3);
  sect().floats["money"] = 0;
  // The question is opened while the artifact is still in the storehouse, then the owner changes
  // under it. The answer must look at the owner again, or the sect would be paid for something a
  // member now holds.
  rows().asksale(1, e.id);
  e.set_owner(sect(), p.id);
  yes();
  EXPECT_EQ(sect().floats["money"], 0);
  EXPECT_EQ(e.owner(), p.id);
}

TEST_F(ArtifactRowsTest, ARepairTakesOreOfTheArtifactsGrade) {
  struct Case {
    int level;
    int grade;
    double amount;
  };
  // The grade picks both the ore and the amount: grade 0 takes 360 of rock0, grade 3 takes 36 of
  // rock3 and grade 7 takes 18 of rock7.
  for (const Case& c : {Case{0, 0, 360}, Case{7, 7, 18}, Case{3, 3, 36}}) {
    equip& e = artifact(2, c.level);
    e.mar = true;
    // Cleared here so that the flag found set at the end can only come from the repair.
    e.onchange = false;
    const std::string ore = "rock" + std::to_string(c.grade);
    // One short of the cost: the question can still be answered yes, but the artifact stays
    // damaged and the help panel says why.
    sect().floats[ore] = c.amount - 1;
    rows().askrepair(2, e.id);
    yes();
    EXPECT_TRUE(e.mar) << "one short";
    EXPECT_EQ(text("Canvas1/helps/Image/Text"), af["norock0"]);
    at("Canvas1/helps").set_active(false);
    // With exactly the cost in store the repair goes through and leaves 0, so the limit is
    // inclusive and the ore is taken once.
    sect().floats[ore] = c.amount;
    rows().askrepair(2, e.id);
    EXPECT_NE(text("Canvas1/yesorno/Image/Text")
                  .find("x" + std::to_string(c.grade == 0 ? 360 : static_cast<int>(c.amount))),
              std::string::npos);
    yes();
    EXPECT_FALSE(e.mar) << c.level;
    EXPECT_EQ(sect().floats[ore], 0) << c.level;
    EXPECT_TRUE(e.onchange) << "the repair reaches the next save";
  }
  // A repair asked for an artifact already whole asks nothing.
  equip& whole = artifact(2, 1);
  // Hidden by hand so that a visible panel afterwards could only have been opened by this call.
  at("Canvas1/yesorno").set_active(false);
  rows().askrepair(2, whole.id);
  EXPECT_FALSE(shown("Canvas1/yesorno"));
}

TEST_F(ArtifactRowsTest, TakingBackCostsALivingMemberFeelAndAQuestion) {
  struct Case {
    const char* what;
    bool ask;
  };
  person& p = member();
  person& dead = member({}, "殁");
  dead.set_live(false);
  person& head = leader();
  head.set_job(Post::Leader);
  // The three holders differ in one respect each: a living member is asked about and loses 10
  // feel, while a dead one and the leader give the artifact up at once with feel unchanged.
  for (person* holder : {&p, &dead, &head}) {
    equip& e = worn(*holder, 3, 2);
    holder->set_feel(0);
    // The panel is hidden before each call so that an earlier question cannot be mistaken for this
    // holder's.
    at("Canvas1/yesorno").set_active(false);
    rows().takeback(3, e.id);
    const bool asked = shown("Canvas1/yesorno");
    EXPECT_EQ(asked, holder == &p) << holder->namef;
    if (asked) yes();
    EXPECT_EQ(e.owner(), -1) << holder->namef;
    // The wearer's slot must be emptied along with the owner; otherwise the person would still
    // point at an artifact that is back in the storehouse.
    EXPECT_EQ(holder->equip[3], -1) << "the slot emptied first";
    EXPECT_EQ(holder->feel(), holder == &p ? -10 : 0) << holder->namef;
  }
  // An artifact with no owner has nobody to take it back from, so there is no question and no
  // change.
  equip& stored = artifact(3, 1);
  rows().takeback(3, stored.id);
  EXPECT_FALSE(shown("Canvas1/yesorno"));
  EXPECT_EQ(stored.owner(), -1);
  DebugLines debug;
  rows().takeback(3, 424242);  // gone: nothing
  rows().doexpr(9, stored.id);
  EXPECT_EQ(stored.owner(), -1);
}

TEST_F(ArtifactRowsTest, ARenameKeepsSevenWholeCharactersAndShowsAsTyped) {
  equip& e = artifact(0, 2);
  sc::Node* bt = rows().showequipbt(*scratch, 0, e.id);
  ASSERT_TRUE(bt);
  struct Case {
    std::string typed, kept;
  };
  // The limit counts whole characters, not bytes or 16-bit units: the eight rare characters take
  // four bytes each in UTF-8 and are still cut to seven. The tag is cut the same way, since
  // "<color=" is exactly seven characters.
  const Case cases[] = {{"一二三四五六七八九十", "一二三四五六七"},
                        {"一二三四五六七", "一二三四五六七"},
                        {"𠀀𠀁𠀂𠀃𠀄𠀅𠀆𠀇", "𠀀𠀁𠀂𠀃𠀄𠀅𠀆"},  // beyond 16 bits: whole characters
                        {"<color=#FF0000FF>x", "<color="}};
  for (const Case& c : cases) {
    engine.run_frames(1);
    press("Canvas/scratch/bt" + std::to_string(e.id) + "/text0/Button");
    ASSERT_TRUE(shown("Canvas1/rename"));
    // The field opens with the present name, which from the second case on is the shortened name
    // kept by the case before.
    EXPECT_EQ(at("Canvas1/rename/Image/field").get<sc::InputField>()->text(), e.name());
    at("Canvas1/rename/Image/field").get<sc::InputField>()->set_text(c.typed);
    press("Canvas1/rename/Image/enterbt");
    EXPECT_FALSE(shown("Canvas1/rename"));
    EXPECT_EQ(e.name(), c.kept);
    engine.run_frames(1);
    // The label holds the escaped name, so markup typed by the player is shown as text and cannot
    // change the row's colour.
    EXPECT_EQ(bt->find("text0")->get<sc::Text>()->text(), sc::escape_rich_text(c.kept));
  }
}

TEST_F(ArtifactRowsTest, StorehouseRowsFollowTheirArtifacts) {
  storehouse();
  person& p = member();
  equip& a = artifact(0, 1);
  equip& b = artifact(0, 2);
  engine.run_frames(1);
  EXPECT_EQ(names("Canvas/crect3/rect/content/block1"),
            (std::vector<std::string>{std::to_string(a.id), std::to_string(b.id)}));
  // Owner and slot are set separately: the first makes the person the holder, the second makes the
  // artifact worn, and the row has to show both after one frame.
  a.set_owner(sect(), p.id);
  p.setequip(sect(), 0, a.id);
  engine.run_frames(1);
  sc::Node& held = *row(0, a.id);
  EXPECT_TRUE(held.find("text3")->active_self()) << "worn";
  EXPECT_EQ(held.find("text5/namebt/Text")->get<sc::Text>()->text(), "林青");
  EXPECT_EQ(held.find("bt/Text")->get<sc::Text>()->text(), af["expr"]);
  EXPECT_FALSE(held.get<sc::Button>()->interactable());

  // Gone: the row goes; back in the storehouse without a row: a new one at the end.
  b.set_owner(sect(), -2);
  engine.run_frames(1);
  EXPECT_FALSE(row(0, b.id));
  // The row is removed by hand to make the case of an artifact that returns to the storehouse
  // without one. Its owner is set before the next artifact is made, so its new row comes first.
  row(0, a.id)->destroy();
  engine.run_frames(1);
  a.set_owner(sect(), -1);
  equip& c = artifact(0, 3);
  engine.run_frames(1);
  EXPECT_EQ(names("Canvas/crect3/rect/content/block1"),
            (std::vector<std::string>{std::to_string(a.id), std::to_string(c.id)}));

  // Before play begins the rows stay as they were.
  sect().loadsc = false;
  c.set_owner(sect(), -2);
  engine.run_frames(1);
  EXPECT_TRUE(row(0, c.id));
}

TEST_F(ArtifactRowsTest, TheDamagedPageLosesTheRowOfTheRightType) {
  storehouse();
  // Two damaged artifacts of one id but of different types on the damaged page.
  equip& ring = artifact(2, 0);
  // Ids are counted within each type, so hats are made until one reaches the ring's id. Only then
  // do both rows carry the same id, and only the type can tell them apart.
  equip* hat = nullptr;
  while (!hat || hat->id != ring.id) hat = &artifact(0, 0);
  ring.mar = hat->mar = true;
  sc::Node& block6 = at("Canvas/crect3/rect/content/block6");
  screens().artifact_list.setequipbts(block6, {{0, hat->id}, {2, ring.id}},
                                      ArtifactList::Storehouse, -1);
  engine.run_frames(1);
  ASSERT_EQ(names("Canvas/crect3/rect/content/block6").size(), 2u);
  // Enough for a single grade 0 repair, so the hat stays damaged and keeps its place on the page.
  sect().floats["rock0"] = 360;
  rows().repair(2, ring.id);
  engine.run_frames(1);
  ASSERT_EQ(block6.child_count(), 1u);
  EXPECT_EQ(block6.child(0)->get<updateequip>()->type, 0) << "the hat's row stays";
}

TEST_F(ArtifactRowsTest, ARowWithoutTheSpiritLabelTellsOnceAndGoesOn) {
  equip& sword = artifact(4, 6);
  sc::Node* bt = rows().showequipbt(*scratch, 4, sword.id);
  ASSERT_TRUE(bt);
  engine.run_frames(1);
  // The frame after this lets the label really leave the tree before the log starts and the soul
  // changes.
  bt->find("text6")->destroy();
  engine.run_frames(1);
  DebugLines debug;
  // The new soul value makes the row refresh a label that is no longer there. Three frames must
  // give one message, not three, and the rest of the row still shows its name.
  sword.soul += 100;
  engine.run_frames(3);
  EXPECT_EQ(debug.lines.size(), 1u);
  EXPECT_EQ(bt->find("text0")->get<sc::Text>()->text(), sword.name());
}

}  // namespace
