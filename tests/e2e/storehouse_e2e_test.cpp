// The storehouse tab as a player meets it, in the real window backend: the elixir stock, a
// page of one artifact type, the damaged page with a repair, and the page chooser. Kept as
// build/screens/store_03_elixirs.png, store_04_artifacts.png, store_05_damaged.png and
// store_06_chooser.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "adventure/artifacts.h"
#include "core/boot.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/live_labels.h"
#include "screens/screens.h"
#include "support/sect_builder.h"

namespace {

constexpr const char* kPage = "Canvas/crect3";
constexpr const char* kBlocks = "Canvas/crect3/rect/content/block";

// Members are built in declaration order before SetUp runs, so the window backend and the engine
// bound to it already exist when the scene is loaded. A test therefore starts with a loaded scene
// and fills root->state() itself.
class StorehouseRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("storehouse"));
    // Seeded before the scene loads, so draws made from this source during loading or by the test
    // repeat from run to run.
    sc::random_source().seed(4242);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    root->playonstart = false;
    engine.run_frames(1);
    // Replaces the network check with a fixed answer, so the shop tap at the end takes its offline
    // path whatever the machine's connection.
    root->screens().game_server.reachability = [] { return sc::Reachability::NotReachable; };
  }

  // A missing path is recorded as a failure but doesn't stop the test; the root stands in because
  // a reference has to be returned.
  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine.root();
  }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  void tapnode(sc::Node& n) {
    engine.run_frames(1);  // laid out as the player sees it
    const sc::Rect& r = n.world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
  }
  void tap(const std::string& path) { tapnode(at(path)); }
  // The title button opens the chooser and bt<page> picks from it. The same number names the block
  // that rows() counts. The chooser has to be closed again, or it would still be up for the next
  // step.
  void choose(int page) {
    tap(std::string(kPage) + "/title/titlebt");
    ASSERT_TRUE(at(std::string(kPage) + "/listsolo").active_self());
    tap(std::string(kPage) + "/listsolo/rect/content/bt" + std::to_string(page));
    ASSERT_FALSE(at(std::string(kPage) + "/listsolo").active_self());
  }
  // A row marked for destruction can still be among the children, so it is left out; otherwise a
  // repaired piece could be counted after it has gone.
  std::size_t rows(int block) {
    std::size_t n = 0;
    for (const auto& c : at(kBlocks + std::to_string(block)).children())
      n += c->get<updateequip>() && !c->destroy_pending();
    return n;
  }
  void shot(const std::string& name) {
    engine.run_frames(3);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string())) << name;
  }

  // The comma expression is there for its side effect: the drivers are chosen while this member is
  // initialised. It must stay above backend, which opens the window, and engine must stay below
  // backend because it is built from it.
  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(StorehouseRun, ElixirsArtifactsADamagedRepairAndTheChooser) {
  SectState& sect = root->state();
  support::build_running_sect(sect, 24);
  sect.helps["homename"] = "天衍宗";
  sect.savetime = 1 << 30;  // no autosave in the way
  // Gives stocks of 0, 6, 12, 3 and 9, then repeats: for i = 2, 14 % 5 is 4, times 3 is 12. Entry
  // 0 is overwritten just below.
  for (int i = 0; i < 11; ++i) sect.floats[dns::textkey("dan", i)] = (i * 7) % 5 * 3;
  sect.floats["dan0"] = 128;
  // Robes of several grades in store and worn, and two damaged pieces.
  int wearer = -1;
  // There is no break, so the last match in the map is kept; the holder of job1, the dead and
  // guests are passed over.
  for (const auto& [id, p] : sect.persons)
    if (id != sect.ints["job1"] && p->live() && !p->guest()) wearer = id;
  ASSERT_NE(wearer, -1);
  for (int level : {1, 4, 2, 6}) adventure::createquip(sect, level, -1, 1);
  equip& robe = adventure::createquip(sect, 5, -1, 1);
  // Wearing is recorded on both sides, the owner on the artifact and the slot on the person, so
  // both calls are needed.
  robe.set_owner(sect, wearer);
  sect.persons.at(wearer)->setequip(sect, 1, robe.id);
  equip& cracked = adventure::createquip(sect, 3, -1, 4);
  cracked.set_mar(true);
  equip& torn = adventure::createquip(sect, 2, -1, 0);
  torn.set_mar(true);
  torn.set_owner(sect, wearer);
  sect.floats["rock3"] = 100;
  root->preloopgame();
  engine.run_frames(2);
  root->set_onloop(false);  // the player paused: nothing moves under the screenshots

  tap("Canvas/tabs/tabbt3");
  ASSERT_TRUE(at(kPage).active_self());
  EXPECT_EQ(text(std::string(kPage) + "/title/titlebt/Text"), dns::af["dan"]);
  EXPECT_EQ(text(std::string(kBlocks) + "0/danbt0/text2"), "128");
  shot("store_03_elixirs.png");
  // The stock label follows a use elsewhere.
  sect.floats["dan0"] = 127;
  // The label is refreshed by a frame, not by the write to the stock.
  engine.run_frames(1);
  EXPECT_EQ(text(std::string(kBlocks) + "0/danbt0/text2"), "127");

  choose(2);  // the robes
  EXPECT_EQ(text(std::string(kPage) + "/title/titlebt/Text"), dns::af["equip1"]);
  // Four robes in store and the worn one; the two damaged pieces are of other types.
  EXPECT_EQ(rows(2), 5u);
  shot("store_04_artifacts.png");

  choose(6);
  EXPECT_EQ(text(std::string(kPage) + "/title/titlebt/Text"), dns::af["marequip"]);
  // The torn hat has an owner and is still listed, so this page covers worn pieces too.
  ASSERT_EQ(rows(6), 2u);
  sc::Node& first = *at(kBlocks + std::string("6")).child(0);
  EXPECT_EQ(first.get<updateequip>()->type, 4) << "the grade-3 weapon before the grade-2 hat";
  tapnode(*first.find("bt1"));
  ASSERT_TRUE(at("Canvas1/yesorno").active_self());
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_FALSE(cracked.mar);
  // The grade-3 repair takes 36 of rock3, leaving 64.
  EXPECT_EQ(sect.floats["rock3"], 100 - 36);
  EXPECT_EQ(rows(6), 1u);
  shot("store_05_damaged.png");

  tap(std::string(kPage) + "/title/titlebt");
  ASSERT_TRUE(at(std::string(kPage) + "/listsolo").active_self());
  shot("store_06_chooser.png");
  // The shop without a network: the tip, the damaged page still in view.
  tap(std::string(kPage) + "/listsolo/rect/content/bt7");
  EXPECT_TRUE(at("Canvas1/helps").active_self());
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["helpnonet"]);
  EXPECT_TRUE(at(kBlocks + std::string("6")).active_self());
}

}  // namespace
