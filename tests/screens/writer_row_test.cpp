// The writer row of the hall block and its chooser in the real scene: the empty row, the
// bar's share of its full width, the chooser's rows, a pick, and the row after a release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/timers.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/members.h"

namespace {

constexpr const char* kRow = "Canvas/crect1/rect/content/block0/c0/bt1";

class WriterScene : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
    sect().ints["writer"] = -1;
    sect().flags["work0build"] = true;  // the hall, where the row is
    root->showrect();
    at("Canvas/crect1").set_active(true);
    root->screens().sect_page.showcrect1title();  // the hall block, as the tab opens it
    engine.run_frames(1);
  }
  SectState& sect() { return root->state(); }
  WriterRow& row() { return root->screens().writer_row; }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  float bar() { return at(std::string(kRow) + "/bar/Image").rect.size.x; }
  float fullbar() { return at(std::string(kRow) + "/bar").rect.size.x; }
  person& member(int realm, int age = 30) {
    return support::add_member(sect(), {.realm = realm, .age = age});
  }
};

TEST_F(WriterScene, NoWriterShowsAnEmptyRowAndAWriterHisNameAndProgress) {
  EXPECT_EQ(text(std::string(kRow) + "/Text"), dns::af["write"]);
  EXPECT_EQ(text(std::string(kRow) + "/namebt/Text"), dns::af["pblank1"]);
  EXPECT_FALSE(at(std::string(kRow) + "/namebt").get<sc::Button>()->interactable());
  EXPECT_EQ(bar(), 0);

  person& w = member(2);
  w.set_writenum(180);
  row().dischoosewriter(w.id);
  EXPECT_EQ(text(std::string(kRow) + "/namebt/Text"), w.namel + w.namef);
  EXPECT_TRUE(at(std::string(kRow) + "/namebt").get<sc::Button>()->interactable());
  EXPECT_GT(fullbar(), 0);
  EXPECT_FLOAT_EQ(bar(), fullbar() / 2) << "180 of 360 ticks";
}

TEST_F(WriterScene, TheChooserListsWhoMayWriteAndAPickWrites) {
  member(0);      // realm 0 writes none
  member(2, 12);  // too young for the list
  person& full = member(1);
  full.books = {0};  // realm 1's one manual written
  person& a = member(2);
  person& b = member(3);
  b.books = {0};
  b.set_writenum(90);
  tap(std::string(kRow) + "/Text");  // the caption, off the name button
  engine.run_frames(2);
  ASSERT_TRUE(at("Canvas1/listsolo").active_self());
  EXPECT_EQ(text("Canvas1/listsolo/Image/title"), dns::af["choosewriter"]);
  sc::Node& content = at("Canvas1/listsolo/rect/content");
  std::vector<std::string> rows;
  for (const auto& child : content.children()) rows.push_back(child->name());
  EXPECT_EQ(rows, (std::vector<std::string>{"btblank", "bt" + std::to_string(a.id),
                                            "bt" + std::to_string(b.id)}));
  EXPECT_EQ(text("Canvas1/listsolo/rect/content/btblank/Text"), dns::af["choosewriterbt0"]);
  const std::string brow = "Canvas1/listsolo/rect/content/bt" + std::to_string(b.id);
  EXPECT_NE(text(brow + "/Text").find(dns::af["write"] + "1/3"), std::string::npos)
      << text(brow + "/Text");

  tap(brow);
  EXPECT_EQ(sect().ints["writer"], b.id);
  EXPECT_FALSE(at("Canvas1/listsolo").active_self());
  EXPECT_FLOAT_EQ(bar(), fullbar() / 4);
  // Another writer, then none: each keeps his progress.
  row().dischoosewriter(a.id);
  EXPECT_EQ(b.writenum(), 90);
  tap(std::string(kRow) + "/Text");  // the caption, off the name button
  engine.run_frames(2);
  tap("Canvas1/listsolo/rect/content/btblank");
  EXPECT_EQ(sect().ints["writer"], -1);
  EXPECT_EQ(text(std::string(kRow) + "/namebt/Text"), dns::af["pblank1"]);
}

TEST_F(WriterScene, AReleasedWriterLeavesTheRowAtOnce) {
  person& w = member(1);
  row().dischoosewriter(w.id);
  w.set_writenum(dns::writetime - 1);
  econ::ccrect1(sect());  // his one manual: released
  EXPECT_EQ(sect().ints["writer"], -1);
  root->showmarks();
  EXPECT_EQ(text(std::string(kRow) + "/namebt/Text"), dns::af["pblank1"]);
  EXPECT_EQ(bar(), 0);
}

}  // namespace
