// The game's scene files: they load whole, in the drawing order their "order" fields give,
// lay the main frame out on the 1280 by 720 canvas without overlaps, keep their labels
// readable, and a missing object is reported with its file before the game starts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_scene.h"
#include "platform/component_registry.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "screens/game_components.h"

namespace {

bool overlap(const sc::Rect& a, const sc::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class SceneFiles : public GameScene {};

// Later siblings draw on top: the founding screen and the opening fight over the pages, the
// tab bar last, the popups in their layer over everything (the home tab's panels under the
// person panel, its cards and the rename panel, all under the dialogs they open), the fade
// over the popups.
TEST_F(SceneFiles, LayersAndPanelsKeepTheirDrawingOrder) {
  struct Case {
    std::string parent;
    std::vector<std::string> children;
  };
  const Case cases[] = {
      {"", {"Canvas", "Canvas1", "Canvas2", "canvas3", "portraits"}},
      {"Canvas",
       {"space0", "audio", "crect0", "crect1", "crect2", "crect3", "crect4", "lrect", "rrect",
        "rrect1", "startgame", "startgame1", "tabs"}},
      {"Canvas1",
       {"fightteam", "listmult", "prizelist", "getdisciple", "info", "tempperson", "petinfo",
        "rename", "enter", "listchoose", "shop", "helps", "helps1", "p1", "savebar", "yesorno"}},
  };
  for (const Case& c : cases) {
    sc::Node& parent = c.parent.empty() ? engine.root() : at(c.parent);
    std::vector<std::string> names;
    for (const auto& child : parent.children())
      if (names.size() < c.children.size()) names.push_back(child->name());
    EXPECT_EQ(names, c.children) << c.parent;
  }
}

TEST_F(SceneFiles, TheFrameFillsTheCanvasWithoutOverlaps) {
  const char* panels[] = {"lrect", "crect0", "tabs", "rrect", "rrect1"};
  for (const char* a : panels) {
    const sc::Rect r = at(std::string("Canvas/") + a).world_rect();
    EXPECT_GE(r.x, 8) << a;
    EXPECT_GE(r.y, 8) << a;
    EXPECT_LE(r.x + r.w, sc::kCanvasWidth - 8) << a;
    EXPECT_LE(r.y + r.h, sc::kCanvasHeight - 8) << a;
    for (const char* b : panels) {
      if (a == b) continue;
      EXPECT_FALSE(overlap(r, at(std::string("Canvas/") + b).world_rect())) << a << " and " << b;
    }
  }
  // The resource panel on the left, the chronicles on the right, the tabs under the pages.
  const sc::Rect left = at("Canvas/lrect").world_rect(), page = at("Canvas/crect0").world_rect();
  EXPECT_LT(left.x, page.x);
  EXPECT_GT(at("Canvas/rrect").world_rect().x, page.x + page.w);
  EXPECT_GT(at("Canvas/tabs").world_rect().y, page.y + page.h);
}

TEST_F(SceneFiles, EveryPageOpensInTheSamePlace) {
  root->showall(true);
  engine.run_frames(1);
  for (int i = 1; i < 5; ++i)
    EXPECT_EQ(at("Canvas/crect" + std::to_string(i)).world_rect(), at("Canvas/crect0").world_rect())
        << i;
}

TEST_F(SceneFiles, TabsShareTheBarEvenly) {
  float width = at("Canvas/tabs/tabbt0").world_rect().w;
  EXPECT_GT(width, 100);
  for (int i = 1; i < 5; ++i) {
    const sc::Rect tab = at("Canvas/tabs/tabbt" + std::to_string(i)).world_rect();
    const sc::Rect before = at("Canvas/tabs/tabbt" + std::to_string(i - 1)).world_rect();
    EXPECT_FLOAT_EQ(tab.w, width);
    EXPECT_GT(tab.x, before.x + before.w);
  }
}

// Every label of the files, shown or not, at a size that reads well on the phone screen.
void expect_readable(const sc::Node& n) {
  if (const auto* text = n.get<sc::Text>()) {
    EXPECT_GE(text->font_size(), 20) << n.path();
    EXPECT_LE(text->font_size(), 26) << n.path();
  }
  for (const auto& child : n.children()) expect_readable(*child);
}

TEST_F(SceneFiles, LabelsAreReadable) {
  for (const char* layer : {"Canvas", "Canvas1", "canvas3"}) expect_readable(at(layer));
}

TEST_F(SceneFiles, OnlyThePageFrameShowsAtStart) {
  for (const char* shown : {"Canvas/lrect", "Canvas/tabs", "Canvas/crect0", "Canvas/rrect"})
    EXPECT_TRUE(at(shown).active_self()) << shown;
  for (const char* hidden : {"Canvas/crect1", "Canvas/startgame", "Canvas/startgame1", "canvas3"})
    EXPECT_FALSE(at(hidden).active_self()) << hidden;
}

class BrokenScene : public testing::Test {
 protected:
  void SetUp() override {
    // Each test its own copy, so that tests run side by side do not meet.
    dir /= testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy(game_scene_dir(), dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  std::string load() {
    std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
    sc::Engine engine(*backend);
    sc::Scene scene;
    std::string error;
    EXPECT_FALSE(load_game_scene(engine, scene, &error, dir));
    return error;
  }

  std::filesystem::path dir = std::filesystem::path(SC_BUILD_DIR) / "test_screens" / "broken_scene";
};

TEST_F(BrokenScene, AMissingPopupIsNamedWithTheFileThatLacksIt) {
  std::filesystem::remove(dir / "save_bar.json");
  std::string error = load();
  EXPECT_NE(error.find("savebar"), std::string::npos) << error;
  EXPECT_NE(error.find("popup_layer.json:"), std::string::npos) << error;
}

TEST_F(BrokenScene, ACanvasWithoutTheControllerIsRefused) {
  std::ifstream in(dir / "main_canvas.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  text.replace(text.find(", \"Root\": {}"), 12, "");
  std::ofstream(dir / "main_canvas.json") << text;
  EXPECT_NE(load().find("Root"), std::string::npos);
}

}  // namespace

namespace {

// The scene files' auto-size components: a content as high (or as wide) as its layout asks.
TEST(AutoSize, ResizecFollowsItsLayoutsHeightAndResizewItsWidth) {
  register_game_components();
  auto backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  struct Case {
    const char* type;
    sc::LayoutGroup::Kind kind;
    bool width;
  };
  for (const Case& c : {Case{"resizec", sc::LayoutGroup::Kind::Vertical, false},
                        Case{"resizec1", sc::LayoutGroup::Kind::Grid, false},
                        Case{"resizew", sc::LayoutGroup::Kind::Horizontal, true}}) {
    SCOPED_TRACE(c.type);
    sc::Node& content = *engine.root().create_child(c.type);
    auto& layout = content.add<sc::LayoutGroup>();
    layout.kind = c.kind;
    layout.cell_size = {40, 40};
    layout.columns = 1;
    content.add_component(sc::make_component(c.type));
    for (int i = 0; i < 3; ++i) content.create_child("row")->rect.size = {40, 40};
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(c.width ? content.rect.size.x : content.rect.size.y, 120);
  }
}

}  // namespace
