// The equipment slots of the person panel on the real scene: what the picker offers and in
// which order, what a choice does for the leader and for anyone else, and the ten stable sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panel_fixture.h"
#include "platform/scroll_view.h"

namespace {

class EquipmentSlotsTest : public PanelScene {
 protected:
  EquipmentSlots& slots() { return screens().equipment_slots; }
  void open(const person& p) {
    root->showinfo(p.id);
    engine.run_frames(1);
  }
  // The candidate rows' artifact ids, in the order shown (the empty row and the worn row left
  // out), after the batches settled.
  std::vector<int> offered() {
    engine.run_frames(3);
    std::vector<int> ids;
    for (const auto& c : at("Canvas1/info/listsolo/rect/content").children()) {
      if (c->destroy_pending() || !c->name().starts_with("bt") || c->name() == "btblank") continue;
      ids.push_back(std::stoi(c->name().substr(2)));
    }
    return ids;
  }
  static constexpr int kRing = 2;
};

TEST_F(EquipmentSlotsTest, ThePickerOffersTheStorehouseAndThePersonsOwnWholeArtifacts) {
  person& p = member();
  person& other = member({}, "他");
  equip& stored = artifact(kRing, 1);
  equip& own = artifact(kRing, 2, p.id);
  equip& others = artifact(kRing, 3, other.id);
  equip& broken = artifact(kRing, 4);
  broken.mar = true;
  equip& on = worn(p, kRing, 5);
  equip& barred = artifact(kRing, 0);
  barred.cond = cond{};
  barred.cond.c0 = {0, 0};  // for nobody
  stored.cond = own.cond = cond{};
  open(p);
  press("Canvas1/info/rect/content/equibt2");
  ASSERT_TRUE(shown("Canvas1/info/listsolo"));
  // Usable ones first, each group by id from the highest; the worn row second, after the
  // empty one.
  EXPECT_EQ(offered(), (std::vector<int>{on.id, own.id, stored.id, barred.id}));
  const std::string c = "Canvas1/info/listsolo/rect/content/";
  EXPECT_EQ(at(c).child(0)->name(), "btblank");
  EXPECT_TRUE(shown(c + "bt" + std::to_string(on.id) + "/text3"));
  EXPECT_TRUE(shown(c + "bt" + std::to_string(own.id) + "/text2_0"));
  EXPECT_TRUE(shown(c + "bt" + std::to_string(barred.id) + "/text2_1"));
  EXPECT_FALSE(shown(c + "bt" + std::to_string(barred.id) + "/bt"));
  (void)others;

  // The unusable one can still be worn; it gives nothing.
  at("Canvas1/info/listsolo/rect").get<sc::ScrollView>()->set_normalized_position({0, 0});
  press(c + "bt" + std::to_string(barred.id));
  EXPECT_FALSE(shown("Canvas1/info/listsolo"));
  EXPECT_EQ(p.equip[kRing], barred.id);
  EXPECT_EQ(barred.owner(), p.id);
  EXPECT_EQ(on.owner(), p.id) << "a member keeps what was taken off";
  for (float v : p._effect1) EXPECT_EQ(v, 0);
  EXPECT_EQ(text("Canvas1/info/rect/content/equibt2/text7"), barred.name());
}

TEST_F(EquipmentSlotsTest, TheLeadersArtifactsGoBackToTheStorehouse) {
  person& head = leader();
  equip& on = worn(head, kRing, 3);
  open(head);
  slots().disequiplist(head.id, kRing, -1);
  EXPECT_EQ(head.equip[kRing], -1);
  EXPECT_EQ(on.owner(), -1);
  EXPECT_EQ(text("Canvas1/info/rect/content/equibt2/text7"), dns::af["pblank1"]);

  // The worn row chosen: through the storehouse and back on.
  head.setequip(sect(), kRing, on.id);
  on.set_owner(sect(), head.id);
  press("Canvas1/info/rect/content/equibt2");
  press("Canvas1/info/listsolo/rect/content/bt" + std::to_string(on.id));
  EXPECT_EQ(head.equip[kRing], on.id);
  EXPECT_EQ(on.owner(), head.id);

  person& p = member();
  equip& kept = worn(p, kRing, 2);
  slots().disequiplist(p.id, kRing, -1);
  EXPECT_EQ(kept.owner(), p.id) << "in the member's item list still";
}

TEST_F(EquipmentSlotsTest, SortsAreStableOverTheOrderShown) {
  person& p = member();
  // Effect 9 (death risk) and effect 0 (experience) of five artifacts, ids ascending.
  const std::vector<std::pair<float, float>> effects = {{-1, 5}, {-3, 5}, {0, 7}, {-3, 2}, {2, 7}};
  std::vector<int> ids;
  for (auto [risk, expspeed] : effects) {
    equip& e = artifact(kRing, 1);
    e.cond = cond{};
    e.effect = {};
    e.effect[9] = risk;
    e.effect[0] = expspeed;
    ids.push_back(e.id);
  }
  open(p);
  press("Canvas1/info/rect/content/equibt2");
  EXPECT_EQ(offered(), (std::vector<int>{ids[4], ids[3], ids[2], ids[1], ids[0]})) << "by id";
  press("Canvas1/info/listsolo/Text/bt4");
  // The most negative risk first; the two at -3 keep the order shown before.
  EXPECT_EQ(offered(), (std::vector<int>{ids[3], ids[1], ids[0], ids[2], ids[4]}));
  press("Canvas1/info/listsolo/Text/bt1");
  EXPECT_EQ(offered(), (std::vector<int>{ids[2], ids[4], ids[1], ids[0], ids[3]}));
  EXPECT_EQ(text("Canvas1/info/listsolo/Text/bt9/Text"), dns::af["equipsolo9"]);
}

TEST_F(EquipmentSlotsTest, NothingBeforeAnyPanelOrForSomeoneUnknown) {
  sect().infonum = -1;
  slots().flashinfoequip(0);
  DebugLines debug;
  slots().showequiplist(0, 777);
  slots().disequiplist(777, 0, -1);
  EXPECT_FALSE(shown("Canvas1/info/listsolo"));
  EXPECT_EQ(debug.lines.size(), 2u);
}

}  // namespace
