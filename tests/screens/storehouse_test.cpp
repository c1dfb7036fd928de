// The storehouse tab on the real scene: the elixir rows that follow the stock, the artifact
// pages of each type and the damaged page with their order, the chooser, and the shop page
// that needs the network. Buttons are pressed as a player taps them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "panel_fixture.h"
#include "platform/scroll_view.h"
#include "screens/live_labels.h"
#include "support/data_dir.h"
#include "support/loopback_server.h"

using dns::af;
using dns::textkey;

namespace {

constexpr const char* kUuid = "7e21c4d0-5a3b-4f6e-8c9d-0b1a2c3d4e5f";

class StorehouseScene : public PanelScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(PanelScene::SetUp());
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    sect().savetime = 1 << 30;
    screens().game_server.reachability = [] { return sc::Reachability::NotReachable; };
  }

  Storehouse& store() { return screens().storehouse; }
  // The tab opened from the tab bar, with its page built as the panel build does.
  void opentab() {
    store().showcrect3();
    sect().ints["page0"] = 3;
    screens().main_frame.showtabs();
    engine.run_frames(1);
  }
  // Sub-page p chosen from the title's list.
  void choose(int p) {
    press("Canvas/crect3/title/titlebt");
    ASSERT_TRUE(shown("Canvas/crect3/listsolo"));
    press(textkey("Canvas/crect3/listsolo/rect/content/bt", p));
  }
  static std::string block(int i) { return textkey("Canvas/crect3/rect/content/block", i); }
  // The rows of a block, as (type, id) of the artifacts they show.
  std::vector<std::pair<int, int>> rowsof(int i) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : at(block(i)).children())
      if (auto* label = c->get<updateequip>(); label && !c->destroy_pending())
        out.emplace_back(label->type, label->id);
    return out;
  }
  std::vector<bool> visibleblocks() {
    std::vector<bool> out;
    for (int i = 0; i < Storehouse::kPages; ++i) out.push_back(shown(block(i)));
    return out;
  }
  std::string title() { return text("Canvas/crect3/title/titlebt/Text"); }
  std::string tip() {
    return shown("Canvas1/helps") ? text("Canvas1/helps/Image/Text") : std::string();
  }
  void yes() { press("Canvas1/yesorno/Image/yesbt"); }
};

TEST_F(StorehouseScene, TheElixirRowsFollowTheStockAndOpenTheirLists) {
  sect().floats["dan3"] = 12;
  opentab();
  EXPECT_EQ(store().crect3page, 0);
  EXPECT_EQ(title(), af["dan"]);
  EXPECT_FALSE(shown("Canvas/crect3/title/text0"));
  ASSERT_EQ(names(block(0)).size(), dns::danunlock.size());
  for (int i = 0; i < static_cast<int>(dns::danunlock.size()); ++i) {
    const std::string row = block(0) + textkey("/danbt", i);
    EXPECT_EQ(text(row + "/text0"), af[textkey("dan", i)]);
    EXPECT_EQ(text(row + "/text1"), af["shopbt1"]);
    EXPECT_EQ(text(row + "/text3"),
              af[textkey("dan", i, "c")] + (i >= 1 && i <= 9 ? textkey(dns::danbuff, "%") : ""));
    EXPECT_EQ(text(row + "/bt/Text"), af["use"]);
    EXPECT_EQ(text(row + "/text2"), i == 3 ? "12" : "0") << i;
  }
  // Another page and back: the same rows, their labels still reading the store.
  const sc::Node* row3 = &at(block(0) + "/danbt3");
  choose(1);
  sect().floats["dan3"] = 5;
  choose(0);
  EXPECT_EQ(&at(block(0) + "/danbt3"), row3) << "page 0 rebuilds nothing";
  EXPECT_EQ(text(block(0) + "/danbt3/text2"), "5");
  sect().floats["dan3"] = 25000;
  engine.run_frames(1);
  EXPECT_EQ(text(block(0) + "/danbt3/text2"), showfloatstoint::format(25000));

  press(block(0) + "/danbt2/bt");
  EXPECT_TRUE(shown("Canvas1/listmult"));
  EXPECT_EQ(sect().ints["multpagenum"], 2 + 2) << "the list of elixir 2";
}

TEST_F(StorehouseScene, EachTypePageListsItsArtifactsHighestLevelFirst) {
  // Per type: the levels made, which of them is sold, and the order shown (by index made).
  struct Case {
    int type;
    std::vector<int> levels;
    int gone;
    std::vector<int> shown;
  };
  const std::vector<Case> cases = {
      {0, {2, 5, 2, 0}, 3, {1, 0, 2}},  // two of grade 2 keep their stored order
      {2, {}, -1, {}},                  // nothing of this type: an empty page
      {4, {7, 1}, 0, {1}},              // the only high one sold
  };
  std::vector<std::vector<int>> ids(cases.size());
  for (std::size_t c = 0; c < cases.size(); ++c)
    for (std::size_t k = 0; k < cases[c].levels.size(); ++k) {
      equip& e = artifact(cases[c].type, cases[c].levels[k]);
      if (static_cast<int>(k) == cases[c].gone) e.set_owner(sect(), -2);
      ids[c].push_back(e.id);
    }
  opentab();
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const int page = cases[c].type + 1;
    choose(page);
    EXPECT_EQ(title(), af[textkey("equip", cases[c].type)]);
    std::vector<bool> expect(Storehouse::kPages, false);
    expect[static_cast<std::size_t>(page)] = true;
    EXPECT_EQ(visibleblocks(), expect);
    std::vector<std::pair<int, int>> want;
    for (int k : cases[c].shown)
      want.emplace_back(cases[c].type, ids[c][static_cast<std::size_t>(k)]);
    EXPECT_EQ(rowsof(page), want) << "type " << cases[c].type;
    for (const auto& [type, id] : want)
      EXPECT_EQ(text(block(page) + "/" + std::to_string(id) + "/bt/Text"), af["expr0"]);
  }
  // An empty page leaves the rows following their artifacts: a new one shows up at once.
  choose(3);
  ASSERT_TRUE(rowsof(3).empty());
  ASSERT_TRUE(sect().loadsc);
  equip& forged = artifact(2, 1);
  screens().artifact_rows.flashequipbt(2, forged.id);
  EXPECT_EQ(rowsof(3), (std::vector<std::pair<int, int>>{{2, forged.id}}));
}

TEST_F(StorehouseScene, TheDamagedPageListsWornAndStoredOnesAndRemovesTheRightRow) {
  person& p = member();
  equip& stored3 = artifact(3, 1);  // the same id as the worn one: ids repeat across types
  stored3.set_mar(true);
  equip& worn0 = worn(p, 0, 1);
  worn0.set_mar(true);
  ASSERT_EQ(stored3.id, worn0.id);
  equip& gone2 = artifact(2, 4);
  gone2.set_mar(true);
  gone2.set_owner(sect(), -2);
  equip& stored4 = artifact(4, 3);
  stored4.set_mar(true);
  artifact(1, 7);  // whole: not listed
  opentab();
  choose(6);
  EXPECT_EQ(title(), af["marequip"]);
  using Rows = std::vector<std::pair<int, int>>;
  EXPECT_EQ(rowsof(6), (Rows{{4, stored4.id}, {0, worn0.id}, {3, stored3.id}}))
      << "highest first, then type order";

  // Repairing the stored type-3 one takes its row, not the worn one of the same id.
  sect().floats["rock1"] = 36;
  sc::Node* row3 = at(block(6)).child(2);
  ASSERT_EQ(row3->get<updateequip>()->type, 3);
  row3->find("bt1")->get<sc::Button>()->click();
  yes();
  EXPECT_FALSE(stored3.mar);
  EXPECT_EQ(sect().floats["rock1"], 0);
  EXPECT_EQ(rowsof(6), (Rows{{4, stored4.id}, {0, worn0.id}}));

  // Selling the damaged weapon from this page: half its price, and its row goes.
  const double money = sect().floats["money"];
  at(block(6)).child(0)->find("bt")->get<sc::Button>()->click();
  engine.run_frames(1);
  yes();
  EXPECT_EQ(stored4.owner(), -2);
  EXPECT_EQ(sect().floats["money"], money + 50000);
  EXPECT_EQ(rowsof(6), (Rows{{0, worn0.id}}));
  EXPECT_TRUE(worn0.mar) << "the worn one untouched";

  // Taken back from this page: the row now offers the sale, as the type's page does.
  sc::Node& left = *at(block(6)).child(0);
  EXPECT_EQ(left.find("bt/Text")->get<sc::Text>()->text(), af["expr"]);
  left.find("bt")->get<sc::Button>()->click();
  engine.run_frames(1);
  yes();
  EXPECT_EQ(worn0.owner(), -1);
  EXPECT_EQ(p.equip[0], -1);
  EXPECT_EQ(left.find("bt/Text")->get<sc::Text>()->text(), af["expr0"]);
  EXPECT_FALSE(left.find("text5")->active_self()) << "no holder line";
  left.find("bt")->get<sc::Button>()->click();
  engine.run_frames(1);
  yes();
  EXPECT_EQ(worn0.owner(), -2);
  EXPECT_TRUE(rowsof(6).empty());
  EXPECT_EQ(text("Canvas/crect3/empty"), af["crect3empty"]) << "the page emptied says so";
}

TEST_F(StorehouseScene, AnArtifactPageWithNoRowSaysSo) {
  artifact(1, 3);
  opentab();
  EXPECT_EQ(text("Canvas/crect3/empty"), "") << "the elixirs";
  struct Case {
    int page;
    bool empty;
  };
  for (Case c : {Case{1, true}, Case{2, false}, Case{6, true}, Case{0, false}}) {
    choose(c.page);
    EXPECT_EQ(text("Canvas/crect3/empty"), c.empty ? af["crect3empty"] : "") << c.page;
  }
}

TEST_F(StorehouseScene, TheChooserListsEveryPageAndTheOpenPageStartsAnew) {
  for (int i = 0; i < 25; ++i) artifact(1, i % 8);
  opentab();
  press("Canvas/crect3/title/titlebt");
  ASSERT_TRUE(shown("Canvas/crect3/listsolo"));
  ASSERT_EQ(names("Canvas/crect3/listsolo/rect/content").size(), 8u);
  for (int i = 0; i < Storehouse::kPages; ++i)
    EXPECT_EQ(text(textkey("Canvas/crect3/listsolo/rect/content/bt", i, "/Text")),
              Storehouse::pagetitle(i));
  press("Canvas/crect3/listsolo/rect/content/bt2");
  EXPECT_FALSE(shown("Canvas/crect3/listsolo"));
  EXPECT_EQ(store().crect3page, 2);
  EXPECT_EQ(rowsof(2).size(), 10u);
  auto* view = at("Canvas/crect3/rect").get<sc::ScrollView>();
  view->set_normalized_position({0, 0});
  engine.run_frames(4);
  EXPECT_EQ(rowsof(2).size(), 25u) << "the next batches at the end of the list";
  choose(2);
  EXPECT_EQ(rowsof(2).size(), 10u) << "the first batch again";
  EXPECT_EQ(view->normalized_position().y, 1.0f);
  // Tapping beside the list closes it and changes nothing.
  press("Canvas/crect3/title/titlebt");
  at("Canvas/crect3/listsolo").get<sc::Button>()->click();
  engine.run_frames(1);
  EXPECT_FALSE(shown("Canvas/crect3/listsolo"));
  EXPECT_EQ(store().crect3page, 2);
}

TEST_F(StorehouseScene, TheShopPageWithoutNetworkKeepsThePageShownBefore) {
  artifact(1, 3);
  opentab();
  choose(2);
  const auto before = visibleblocks();
  choose(7);
  EXPECT_EQ(tip(), af["helpnonet"]);
  EXPECT_EQ(store().crect3page, 7) << "the choice stands; the next showing tries again";
  EXPECT_EQ(title(), af["equip1"]);
  EXPECT_FALSE(shown("Canvas/crect3/title/text0"));
  EXPECT_EQ(visibleblocks(), before);
  at("Canvas1/helps").set_active(false);
  // A rebuild under another tab, as a new language makes, tells nothing there.
  sect().ints["page0"] = 4;
  screens().main_frame.showtabs();
  root->flashlan();
  engine.run_frames(1);
  EXPECT_FALSE(shown("Canvas1/helps"));
  // Shown again from the tab bar: the same test, the same tip.
  sect().ints["page0"] = 0;
  screens().main_frame.showtabs();
  sect().ints["page0"] = 3;
  screens().main_frame.showtabs();
  engine.run_frames(1);
  EXPECT_EQ(tip(), af["helpnonet"]);
}

TEST_F(StorehouseScene, TheShopPageShowsTheItemsAndTheBalanceTheServerReports) {
  support::LoopbackGameServer server;
  ASSERT_TRUE(server.running());
  sect().myurl = server.base();
  sect()._uuid = kUuid;
  ASSERT_TRUE(server.seed(kUuid, {31, 0, 2}));
  screens().game_server.reachability = [] { return sc::Reachability::ViaLocalNetwork; };
  root->showrect();  // the shop's items placed in block 7, as at every panel build
  opentab();
  choose(7);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (screens().game_server.under_way() > 0 && std::chrono::steady_clock::now() < deadline) {
    engine.run_frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(screens().game_server.under_way(), 0);
  engine.run_frames(1);
  EXPECT_EQ(tip(), "");
  EXPECT_EQ(title(), af["shop"]);
  std::vector<bool> expect(Storehouse::kPages, false);
  expect[7] = true;
  EXPECT_EQ(visibleblocks(), expect);
  EXPECT_TRUE(shown("Canvas/crect3/title/text0"));
  EXPECT_EQ(text("Canvas/crect3/title/text0"), af["fish"] + "31" + af["mei"]);
  EXPECT_EQ(text(block(7) + "/bt1/text0"),
            af["drug1"] + "(" + af["shopbt1"] + "2" + af["mei"] + ")");
}

}  // namespace
