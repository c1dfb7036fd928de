// Labels bound to the game state: what they show, and that they write only on a change.
#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/sect_state.h"
#include "platform/scene_test_support.h"
#include "platform/text.h"
#include "screens/live_labels.h"

namespace {

// Drives the label components through real engine frames: a test binds a label to a key in a
// SectState, changes the stored value, runs a frame and reads back the text the label drew. Labels
// compare the state with what they last saw, so tests overwrite the text by hand to detect an
// unwanted redraw. ArtifactRow builds on the same setup with a whole row of nodes that follows one
// equip.
class LiveLabels : public sc::test::SceneTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dns::init(sect.sf, engine.resources()));
    // The suffix for shortened numbers comes from the loaded tables, so init must run first. An
    // empty one would let a label that omits the suffix pass.
    wan = dns::af["wan"];
    ASSERT_FALSE(wan.empty());
  }

  template <class Label>
  Label& label(const std::string& key) {
    sc::Node* n = sc::test::box(&canvas, key, 10, 10, 200, 30);
    // The label draws into a Text on its own node, reached in the tests as t1.
    n->add<sc::Text>();
    auto& l = n->add<Label>();
    l.setid(sect, key);
    return l;
  }

  SectState sect;
  std::string wan;
};

TEST_F(LiveLabels, ValuesAsEachLabelShowsThem) {
  struct Case {
    double value;
    std::string floats, floatstoint;
  };
  // Shortening starts at exactly 10000 and divides by 10000: 123456 gives 12.3456, shown as 12.35.
  // Large negatives stay in full. The whole-number label truncates instead of rounding, so 9999.9
  // gives 9999 and -0.5 gives 0 without a sign.
  const Case cases[] = {
      {0, "0.00", "0"},
      {12.5, "12.50", "12"},
      {9999.9, "9999.90", "9999"},
      {-0.5, "-0.50", "0"},
      {-20000, "-20000.00", "-20000"},
      {10000, "1.00" + wan, "1.00" + wan},
      {123456, "12.35" + wan, "12.35" + wan},
  };
  for (const Case& c : cases) {
    auto& f = label<showfloats>("f");
    auto& i = label<showfloatstoint>("i");
    sect.floats["f"] = c.value;
    sect.floats["i"] = c.value;
    engine.run_frames(1);
    EXPECT_EQ(f.t1->text(), c.floats) << c.value;
    EXPECT_EQ(i.t1->text(), c.floatstoint) << c.value;
    // Each case gets a fresh label, so no remembered value carries over from the case before.
    f.node()->destroy();
    i.node()->destroy();
  }
  const std::pair<int, std::string> ints[] = {
      {9999, "9999"}, {10000, "1.00" + wan}, {-50000, "-50000"}};
  for (const auto& [value, shown] : ints) {
    auto& l = label<showints>("n");
    sect.ints["n"] = value;
    engine.run_frames(1);
    EXPECT_EQ(l.t1->text(), shown);
    l.node()->destroy();
  }
}

TEST_F(LiveLabels, AnUnchangedValueIsWrittenOnce) {
  auto& f = label<showfloats>("money");
  sect.floats["money"] = 5;
  engine.run_frames(1);
  ASSERT_EQ(f.t1->text(), "5.00");
  // A marker text: it survives as long as the label does not write.
  f.t1->set_text("drawn by someone else");
  sect.floats["money"] = 5;
  engine.run_frames(3);
  EXPECT_EQ(f.t1->text(), "drawn by someone else");
  sect.floats["money"] = 6;
  engine.run_frames(1);
  EXPECT_EQ(f.t1->text(), "6.00");
}

TEST_F(LiveLabels, TheStartValueItselfIsNotDrawnUntilItChanges) {
  auto& f = label<showfloats>("money");
  auto& n = label<showints>("count");
  // These equal the values the labels start out remembering, -999 for floats and -989 for ints, so
  // the first frames see no change and the text stays empty.
  sect.floats["money"] = -999.0;
  sect.ints["count"] = -989;
  engine.run_frames(2);
  EXPECT_EQ(f.t1->text(), "");
  EXPECT_EQ(n.t1->text(), "");
  sect.floats["money"] = 1;
  sect.ints["count"] = 1;
  engine.run_frames(1);
  EXPECT_EQ(f.t1->text(), "1.00");
  EXPECT_EQ(n.t1->text(), "1");
}

TEST_F(LiveLabels, AnUnboundLabelDoesNothing) {
  sc::Node* n = sc::test::box(&canvas, "free", 0, 0, 100, 30);
  auto& text = n->add<sc::Text>();
  // No setid call follows, so the label has no state to read and its frames must pass without a
  // write.
  n->add<showfloats>();
  sect.floats[""] = 3;
  engine.run_frames(2);
  EXPECT_EQ(text.text(), "");
}

TEST_F(LiveLabels, ALabelReadsTheSectItIsBoundTo) {
  SectState other;
  auto& mine = label<showints>("count");
  sc::Node* n = sc::test::box(&canvas, "theirs", 10, 50, 200, 30);
  n->add<sc::Text>();
  auto& theirs = n->add<showints>();
  theirs.setid(other, "count");
  // The same key holds different numbers in the two states, so a label reading the wrong one would
  // show it.
  sect.ints["count"] = 3;
  other.ints["count"] = 4;
  engine.run_frames(1);
  EXPECT_EQ(mine.t1->text(), "3");
  EXPECT_EQ(theirs.t1->text(), "4");
}

// An artifact row as the storehouse builds it: name, soul bar and spirit name.
class ArtifactRow : public LiveLabels {
 protected:
  void SetUp() override {
    LiveLabels::SetUp();
    sc::Node* row = sc::test::box(&canvas, "bt4_60001", 0, 0, 600, 80);
    name = &row->create_child("text0")->add<sc::Text>();
    bar = row->create_child("bar");
    // Starts at full width, so a width of 0 after the first frame proves that the row resized it.
    bar->create_child("Image")->rect.size = {433, 10};
    spirit = row->create_child("text6");
    spirit->set_active(false);
    spirit_name = &spirit->create_child("namebt")->create_child("Text")->add<sc::Text>();
    auto a = std::make_unique<equip>();
    a->id = 60001;
    a->type = 4;
    a->level = 6;
    a->_name = "青霜剑";
    artifact = a.get();
    // The state owns the equip from here on; the raw pointer kept above is valid only while this
    // entry exists.
    sect.equips[4][60001] = std::move(a);
    label = &row->add<updateequip>();
    label->setequip(sect, 4, 60001);
  }
  float bar_width() const { return bar->find("Image")->rect.size.x; }

  sc::Text* name = nullptr;
  sc::Node* bar = nullptr;
  sc::Node* spirit = nullptr;
  sc::Text* spirit_name = nullptr;
  equip* artifact = nullptr;
  // This name hides the base fixture's label() template inside ArtifactRow tests.
  updateequip* label = nullptr;
};

TEST_F(ArtifactRow, FollowsNameSoulAndSpirit) {
  engine.run_frames(1);
  EXPECT_EQ(name->text(), "青霜剑");
  EXPECT_TRUE(bar->active_self());
  EXPECT_FLOAT_EQ(bar_width(), 0);

  artifact->soul = 60000;
  engine.run_frames(1);
  // Half of 120000 fills half of the 433 wide bar, 216.5.
  EXPECT_FLOAT_EQ(bar_width(), 60000.f * 433 / 120000);

  artifact->_name = "霜魂剑";
  engine.run_frames(1);
  EXPECT_EQ(name->text(), "霜魂剑");

  artifact->soulface = facemap{};
  artifact->soulname = "凝霜";
  // Face, name and soul all change before one frame, so the checks cover their joint effect: the
  // bar gives way to the spirit node.
  artifact->soul = 60001;
  engine.run_frames(1);
  EXPECT_FALSE(bar->active_self());
  EXPECT_TRUE(spirit->active_self());
  EXPECT_EQ(spirit_name->text(), "凝霜");
}

TEST_F(ArtifactRow, WritesOnlyOnAChangeAndKeepsItsTextWhenTheArtifactIsGone) {
  engine.run_frames(1);
  name->set_text("drawn by someone else");
  engine.run_frames(2);
  EXPECT_EQ(name->text(), "drawn by someone else");

  // Destroys the equip while the row is still bound to its key, so artifact dangles afterwards.
  // The row must cope with the missing entry and leave its text as it was.
  sect.equips[4].clear();
  engine.run_frames(1);
  EXPECT_EQ(name->text(), "drawn by someone else");

  label->setequip(sect, 4, 99999);  // never present
  engine.run_frames(1);
  EXPECT_EQ(name->text(), "drawn by someone else");
}

TEST_F(ArtifactRow, AnUnboundRowIsLeftAlone) {
  // Cleared before the first frame, so the name stays empty even though setequip has run and the
  // artifact has a name.
  label->set = false;
  engine.run_frames(1);
  EXPECT_EQ(name->text(), "");
}

}  // namespace
