// The paged artifact list on the real scene: batches of ten examined entries as the list is
// scrolled to its end, never a batch in a frame that changed the list's height, and the rows
// prepared for the picker, the item list and the prize list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_fixture.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "screens/paged_lists.h"

namespace {

class ArtifactListTest : public PanelScene {
 protected:
  // A member holding `count` artifacts.
  person& holder(int count) {
    person& p = member();
    for (int i = 0; i < count; ++i)
      held.push_back({i % kSlotCount, artifact(i % kSlotCount, i % 8, p.id).id});
    return p;
  }
  std::vector<ArtifactList::Entry> held;
  sc::Node& list() { return at("Canvas1/info/listread/rect/content"); }
  // The artifact rows shown (the layout refresh's spacer passes through the list too).
  std::size_t rows() {
    std::size_t n = 0;
    for (const std::string& name : names("Canvas1/info/listread/rect/content"))
      n += name.starts_with("bt");
    return n;
  }
  void toend() { list().parent()->get<sc::ScrollView>()->set_normalized_position({0, 0}); }
};

TEST_F(ArtifactListTest, NinetyFiveArtifactsComeInBatchesAsTheListIsScrolled) {
  person& p = holder(95);
  root->showinfo(p.id);
  engine.run_frames(1);
  screens().equipment_slots.showitemlist(p.id);
  auto* paging = list().get<resizec2>();
  ASSERT_TRUE(paging);
  // Every batch asked for, with the frame it came in and whether the height had settled.
  struct Asked {
    int frame;
    bool settled;
  };
  std::vector<Asked> asked;
  int frame = 0;
  auto batch = paging->nextbatch;
  paging->nextbatch = [&, batch] {
    asked.push_back({frame, list().rect.size.y == sc::Layout::preferred_height(list())});
    batch();
  };
  EXPECT_EQ(rows(), 10u);
  engine.run_frames(3);
  EXPECT_EQ(rows(), 10u) << "no batch while the view is at its top";
  std::vector<std::size_t> seen = {rows()};
  for (frame = 1; frame < 120 && rows() < 95; ++frame) {
    toend();
    engine.run_frames(1);
    if (rows() != seen.back()) seen.push_back(rows());
  }
  EXPECT_EQ(seen, (std::vector<std::size_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 95}));
  ASSERT_EQ(asked.size(), 9u);
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_TRUE(asked[i].settled) << i;
    if (i > 0) {
      EXPECT_GE(asked[i].frame - asked[i - 1].frame, 2) << "armed a frame after each";
    }
  }
}

TEST_F(ArtifactListTest, SoldEntriesCountTowardTheTenAndTheNextBatchFollows) {
  person& p = holder(25);
  root->showinfo(p.id);
  engine.run_frames(1);
  press("Canvas1/info/rect/content/itembt");
  EXPECT_EQ(rows(), 10u);
  // The list started again on candidates of which the first ten were sold meanwhile.
  for (int i = 0; i < 10; ++i) sect().equips[held[i].type].at(held[i].id)->set_owner(sect(), -2);
  for (const auto& child : list().children()) child->destroy();
  engine.run_frames(1);
  screens().artifact_list.setequipbts(list(), held, ArtifactList::Items, p.id);
  // Ten entries examined, every one sold: nothing shown, and the list pages on by itself.
  EXPECT_EQ(rows(), 0u);
  EXPECT_EQ(screens().artifact_list.left(ArtifactList::Items), 15u);
  engine.run_frames(6);
  EXPECT_EQ(rows(), 10u) << "an empty list is at its end and pages on by itself, until full";
  EXPECT_EQ(screens().artifact_list.left(ArtifactList::Items), 5u);
  for (int frame = 0; frame < 6; ++frame) {
    toend();
    engine.run_frames(1);
  }
  EXPECT_EQ(rows(), 15u);
  EXPECT_EQ(screens().artifact_list.left(ArtifactList::Items), 0u);
}

TEST_F(ArtifactListTest, AHolderWithoutArtifactsSeesOnePlaceholder) {
  person& p = member();
  root->showinfo(p.id);
  engine.run_frames(1);
  screens().equipment_slots.showitemlist(p.id);
  EXPECT_EQ(names("Canvas1/info/listread/rect/content"), std::vector<std::string>{"bt0"});
  EXPECT_EQ(text("Canvas1/info/listread/rect/content/bt0/Text"), dns::af["pblank1"]);
}

TEST_F(ArtifactListTest, ItemRowsShowRepairUsabilityAndWhatIsWorn) {
  person& p = member();
  equip& broken = artifact(1, 2, p.id);
  broken.mar = true;
  equip& ring = worn(p, 2, 3);
  ring.cond = cond{};
  equip& barred = artifact(3, 1, p.id);
  barred.cond = cond{};
  barred.cond.c3[0] = 0;  // not for the first realm
  root->showinfo(p.id);
  engine.run_frames(1);
  press("Canvas1/info/rect/content/itembt");
  const std::string c = "Canvas1/info/listread/rect/content/";
  const std::string b = c + itemrowname(1, broken.id) + "/";
  const std::string r = c + itemrowname(2, ring.id) + "/";
  const std::string u = c + itemrowname(3, barred.id) + "/";
  EXPECT_TRUE(shown(b + "bt1"));
  EXPECT_FALSE(shown(b + "text2_0"));
  EXPECT_TRUE(shown(r + "text2_0"));
  EXPECT_TRUE(shown(r + "text3"));
  EXPECT_TRUE(shown(u + "text2_1"));
  EXPECT_FALSE(shown(u + "text3"));
  EXPECT_EQ(text(r + "bt/Text"), dns::af["expr"]);
  // Repaired from its row: the repair button goes.
  sect().floats["rock2"] = 36;
  press(b + "bt1");
  press("Canvas1/yesorno/Image/yesbt");
  EXPECT_FALSE(shown(b + "bt1"));
}

TEST_F(ArtifactListTest, APrizeClickMovesTheTintAndEnablesTheChoice) {
  // The prize list's panel: a scroll view beside its "enterbt".
  sc::Node& panel = *at("Canvas").create_child("prizes");
  panel.rect.size = {600, 500};
  sc::Node& enter = *panel.create_child("enterbt");
  enter.add<sc::Image>();
  enter.add<sc::Button>().set_interactable(false);
  sc::Node& view = *panel.create_child("rect");
  view.rect.size = {560, 400};
  view.add<sc::ScrollView>();
  sc::Node& content = *view.create_child("content");
  content.rect.anchor_min = {0, 1};
  content.rect.anchor_max = {1, 1};
  content.rect.pivot = {0.5f, 1};
  content.rect.size = {0, 0};
  content.add<sc::LayoutGroup>().child_control_width = true;
  content.add<resizec2>();
  equip& a = artifact(0, 1);
  equip& b = artifact(1, 2);
  screens().artifact_list.setequipbts(content, {{0, a.id}, {1, b.id}}, ArtifactList::Prize, -1);
  engine.run_frames(2);
  ASSERT_EQ(content.child_count(), 2u);
  for (const char* hidden : {"text2_0", "text3", "bt", "text5"})
    EXPECT_FALSE(content.child(0)->find(hidden)->active_self()) << hidden;
  for (int pick : {1, 0}) {
    press("Canvas/prizes/rect/content/" + content.child(pick)->name());
    EXPECT_EQ(sect().ints["tempnum"], pick == 0 ? a.id : b.id);
    EXPECT_EQ(sect().ints["temptype"], pick);
    EXPECT_EQ(content.child(pick)->get<sc::Image>()->tint, dns::colorr);
    EXPECT_EQ(content.child(1 - pick)->get<sc::Image>()->tint, dns::colorw);
    EXPECT_TRUE(enter.get<sc::Button>()->interactable());
  }
}

}  // namespace
