// The game's save in the real window backend: a sect saved through the frame loop, read back
// by a second launch in the same data directory, and a damaged save that offers the backups.
// The busy message and the loader's dialog are kept as screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "core/save_files.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "save/save_sect.h"

namespace {

// One run of the game in the window backend, up to where start-up would load the save.
struct launch {
  launch() {
    std::string error;
    EXPECT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    EXPECT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    // The device identifier is the test's, and the load comes when the test asks for it.
    root->playonstart = false;
    root->state()._uuid = kUuid;
    engine.run_frames(1);
  }

  sc::Node& at(const std::string& path) { return *engine.root().find(path); }
  void shot(const std::string& name) {
    engine.run_frames(1);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string()));
  }

  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST(SaveRun, ASecondLaunchLoadsTheSectAndADamagedSaveOffersTheBackups) {
  sc::e2e::use_offscreen_drivers();
  sc::e2e::play_dir("save");
  sc::set_data_dir(sc::default_data_dir());
  const std::filesystem::path dir = sc::data_dir();

  {
    auto first = std::make_unique<launch>();
    buildsect(first->root->state(), 12, 8);
    first->root->start_routine(first->root->savegame0());
    first->engine.run_frames(20);
    ASSERT_FALSE(first->root->state().onsave);
    first->root->state().ints["zeta"] = 20;
    first->root->start_routine(first->root->savegame0());
    first->engine.run_frames(6);
    ASSERT_TRUE(first->at("Canvas1/helps1").active_self());
    EXPECT_GT(first->at("Canvas1/savebar").rect.size.x, 0);
    first->shot("save_busy.png");
    first->engine.run_frames(12);
    ASSERT_FALSE(first->root->state().onsave);
  }
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(std::filesystem::exists(dir / livefile(base))) << base;
    EXPECT_TRUE(std::filesystem::exists(dir / backupfile(base))) << base;
  }

  {
    launch second;
    second.root->loadgame(0);
    EXPECT_EQ(second.root->state().ints["zeta"], 20);
    ASSERT_EQ(second.root->state().persons.size(), 12u);
    EXPECT_EQ(second.root->state().persons[7]->history.size(), 8u);
    EXPECT_EQ(second.root->state().helps["sectname"], "青云宗");
  }

  std::ofstream(dir / livefile("persons_value"), std::ios::trunc) << "{\"re\":[";
  launch third;
  third.root->loadgame(0);
  ASSERT_TRUE(third.at("Canvas1/enter").active_self());
  EXPECT_EQ(third.at("Canvas1/enter/Image/Text").get<sc::Text>()->text(), dns::af["nosavedate0"]);
  third.shot("save_damaged.png");
  const sc::Rect& bt = third.at("Canvas1/enter/Image/bt").world_rect();
  third.engine.tap({bt.x + bt.w / 2, bt.y + bt.h / 2});
  third.engine.run_frames(2);
  EXPECT_FALSE(third.at("Canvas1/enter").active_self());
  EXPECT_EQ(third.root->state().ints["zeta"], -5);  // the save before
  EXPECT_EQ(third.root->state().persons.size(), 12u);
}

}  // namespace
