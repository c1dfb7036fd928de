// The premium shop and the writer chooser as a player meets them, in the real window backend
// against a game server on loopback: the shop with the balance the server reported, a purchase,
// a fallen member brought back from the chronicle's revival button, and a writer chosen on
// the sect page. Kept as build/screens/store_01_shop.png and store_02_writer.png.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "chronicle/records.h"
#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/loopback_server.h"
#include "support/sect_builder.h"

namespace {

constexpr const char* kUuid = "0d6f3b2a-9c41-4e7b-8a55-3f1c2d4e6a70";
constexpr const char* kWriterRow = "Canvas/crect1/rect/content/block0/c0/bt1";

class StoreRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    ASSERT_TRUE(server.running());
    sc::set_data_dir(sc::e2e::play_dir("store"));
    sc::random_source().seed(777);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    root->playonstart = false;
    engine.run_frames(1);
    SectState& sect = root->state();
    sect.myurl = server.base();
    sect._uuid = kUuid;
    root->screens().game_server.reachability = [] { return sc::Reachability::ViaLocalNetwork; };
  }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine.root();
  }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  void tap(const std::string& path) {
    engine.run_frames(1);  // laid out as the player sees it
    const sc::Rect& r = at(path).world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
  }
  // Frames until the replies are in.
  void settle() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (root->screens().game_server.under_way() > 0 &&
           std::chrono::steady_clock::now() < deadline) {
      engine.run_frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(root->screens().game_server.under_way(), 0);
    engine.run_frames(2);
  }
  void shot(const std::string& name) {
    engine.run_frames(2);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string())) << name;
  }

  support::LoopbackGameServer server;
  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(StoreRun, TheShopShowsTheServersBalanceAndAWriterIsChosen) {
  SectState& sect = root->state();
  support::build_running_sect(sect, 24);
  sect.helps["homename"] = "天衍宗";
  sect.savetime = 1 << 30;  // no autosave in the way
  sect.ints["writer"] = -1;
  root->preloopgame();
  engine.run_frames(2);
  root->set_onloop(false);  // the player paused: nothing moves under the screenshots
  ASSERT_TRUE(server.seed(kUuid, {25, 0, 1}));

  // A member fell; the chronicle offers the elixir, there is none, the shop is offered.
  int fallen = -1;
  for (const auto& [id, p] : sect.persons)
    if (id != sect.ints["job1"] && p->live() && !p->guest()) fallen = id;
  ASSERT_NE(fallen, -1);
  person& p = *sect.persons.at(fallen);
  p.set_live(false);
  chronicle::addhistory(sect, Chronicle::DiedInFight, {fallen});
  engine.run_frames(2);
  root->screens().game_server.getv(false);  // as at start-up
  settle();
  ASSERT_EQ(sect.fishes, 25);
  const std::string entry =
      "Canvas/rrect/content/entry" + std::to_string(to_int(Chronicle::DiedInFight));
  tap(entry + "/eventbt");
  ASSERT_TRUE(at("Canvas1/yesorno").active_self());
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["asknodrug0"]);
  tap("Canvas1/yesorno/Image/yesbt");
  ASSERT_TRUE(at("Canvas1/shop").active_self());
  settle();
  EXPECT_EQ(text("Canvas1/shop/line/text0"), dns::af["fish"] + "25" + dns::af["mei"]);
  shot("store_01_shop.png");
  // What the herb pack holds, in a tip over the shop.
  tap("Canvas1/shop/rect/content/bt2/textbt");
  ASSERT_TRUE(at("Canvas1/helps").active_self());
  EXPECT_EQ(text("Canvas1/helps/Image/Text").rfind(dns::af["shopma"], 0), 0u);
  shot("store_01_shop_pack.png");
  tap("Canvas1/helps");
  EXPECT_FALSE(at("Canvas1/helps").active_self());

  // Elixir 0 bought (3 of the 25), the shop closed, the offer taken again: he is back.
  tap("Canvas1/shop/rect/content/bt0");
  settle();
  EXPECT_EQ(sect.fishes, 22);
  EXPECT_EQ(sect.drugs[0], 1);
  EXPECT_EQ(text("Canvas1/shop/rect/content/bt0/text0"),
            dns::af["drug0"] + "(" + dns::af["shopbt1"] + "1" + dns::af["mei"] + ")");
  tap("Canvas1/shop/enterbt");
  EXPECT_FALSE(at("Canvas1/shop").active_self());
  tap("Canvas1/info/rect/content/closeinfo");  // the member's panel the offer opened
  EXPECT_FALSE(at("Canvas1/info").active_self());
  tap(entry + "/eventbt");
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["askuseitem0"] + "1" + dns::af["mei"]);
  tap("Canvas1/yesorno/Image/yesbt");
  settle();
  EXPECT_TRUE(p.live());
  EXPECT_EQ(sect.drugs[0], 0);
  EXPECT_EQ(server.stock(kUuid), (support::LoopbackGameServer::Stock{22, 0, 1}));
  while (sect.onsave) engine.run_frames(1);  // the save the use started
  tap("Canvas1/info/rect/content/closeinfo");

  // The sect page's writer row: the chooser, then a pick.
  tap("Canvas/tabs/tabbt1");
  ASSERT_TRUE(at("Canvas/crect1").active_self());
  tap(kWriterRow + std::string("/Text"));
  ASSERT_TRUE(at("Canvas1/listsolo").active_self());
  sc::Node& rows = at("Canvas1/listsolo/rect/content");
  ASSERT_GT(rows.child_count(), 2u) << "the blank row and the candidates";
  shot("store_02_writer.png");
  const std::string pick = rows.child(1)->name();
  const int id = std::stoi(pick.substr(2));
  tap("Canvas1/listsolo/rect/content/" + pick);
  EXPECT_EQ(sect.ints["writer"], id);
  EXPECT_FALSE(at("Canvas1/listsolo").active_self());
  const person& w = *sect.persons.at(id);
  EXPECT_EQ(text(kWriterRow + std::string("/namebt/Text")), w.namel + w.namef);
}

}  // namespace
