// The portrait page as a player browses it, in the real window backend: a seeded sect of 300
// members in 5 generations, its lineage tree opened down three levels and zoomed out, one
// subtree folded again, a gallery by realm and one by spiritual roots, each kept under
// build/screens/ (portraits_01_tree.png, portraits_02_folded.png, portraits_03_by_realm.png,
// portraits_04_by_roots.png, with the two choosers as portraits_03a_realm_chooser.png and
// portraits_04a_root_dialog.png) to look at.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/slider.h"
#include "portraits/lineage.h"
#include "screens/portrait_page.h"
#include "screens/screens.h"
#include "support/lineage_sect.h"

namespace {

constexpr const char* kTree = "Canvas/crect2/rect/content";
constexpr const char* kList = "Canvas/crect2/rect1/content";

class PortraitsScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::e2e::play_dir("portraits");
    sc::set_data_dir(sc::default_data_dir());
    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    ASSERT_TRUE(dns::init(root->state().sf, engine->resources()));
    engine->run_frames(1);

    SectState& sect = root->state();
    support::build_lineage_sect(sect, 300, 5, 20261229);
    sect.helps["homename"] = "青云宗";
    sect.savetime = 1 << 30;
    root->showrect();
    sect.ints["page0"] = 2;
    root->screens().main_frame.showtabs();
    root->start_routine(root->loadsceen());
    engine->run_frames(6);
  }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine->root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine->root();
  }
  void tap(const std::string& path) {
    const sc::Rect& r = at(path).world_rect();
    engine->tap({r.x + r.w / 2, r.y + r.h / 2});
    engine->run_frames(1);
  }
  void tapnode(int id, const char* button) {
    tap(std::string(kTree) + "/facebt" + std::to_string(id) + "/" + button);
  }
  // The live tiles of a content, each with its portrait on.
  int drawn(const char* content) {
    int n = 0;
    for (const auto& c : at(content).children()) {
      if (c->destroy_pending()) continue;
      EXPECT_TRUE(c->find("Image")->get<sc::Image>()->sprite.texture) << c->name();
      ++n;
    }
    return n;
  }
  void shot(const char* name) {
    engine->run_frames(1);
    EXPECT_TRUE(engine->screenshot((sc::e2e::screens_dir() / name).string())) << name;
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  std::unique_ptr<sc::Engine> engine = backend ? std::make_unique<sc::Engine>(*backend) : nullptr;
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(PortraitsScreen, TheTreeFoldedTheRealmsAndTheRoots) {
  ASSERT_TRUE(at("Canvas/crect2").active_in_hierarchy());
  tapnode(0, "addbt");
  engine->run_frames(4);
  tapnode(3, "addbt");
  engine->run_frames(4);
  tapnode(7, "addbt");
  at("Canvas/crect2/Slider").get<sc::Slider>()->set_value(0.4f);
  engine->run_frames(8);
  const int tree = drawn(kTree);
  EXPECT_EQ(tree, 6 + 4 + 4);
  shot("portraits_01_tree.png");

  // Folding 3 takes its apprentices and theirs away; the founder's row closes up.
  tapnode(3, "subbt");
  engine->run_frames(2);
  EXPECT_EQ(drawn(kTree), 6);
  EXPECT_EQ(at(std::string(kTree) + "/facebt4").rect.pos.x, 560);
  shot("portraits_02_folded.png");

  tap("Canvas/crect2/bt1");
  shot("portraits_03a_realm_chooser.png");
  tap("Canvas/crect2/listsolo/rect/content/bt3");
  engine->run_frames(6);
  EXPECT_EQ(drawn(kList), static_cast<int>(gallery::realmlist(root->state(), 3).size()));
  EXPECT_GT(drawn(kList), 8);
  shot("portraits_03_by_realm.png");

  tap("Canvas/crect2/bt2");
  tap("Canvas1/listchoose/rect/content/bt1");
  tap("Canvas1/listchoose/rect/content/bt3");
  shot("portraits_04a_root_dialog.png");
  tap("Canvas1/listchoose/enterbt");
  engine->run_frames(8);
  std::array<bool, 8> chosen{};
  chosen[1] = chosen[3] = true;
  EXPECT_EQ(drawn(kList), static_cast<int>(gallery::rootlist(root->state(), chosen).size()));
  EXPECT_GT(drawn(kList), 4);
  shot("portraits_04_by_roots.png");
}

}  // namespace
