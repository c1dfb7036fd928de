// A new sect's economy grown on the sect page in the real window backend, by taps: the hall
// built and raised with herb gatherers placed, protection raised and refilled, the herb garden
// built and its first grade opened, the elixir place built and raised, a second line opened
// and its product changed, its leader and a member chosen from the post chooser, production
// watched over some ticks, herbs bought and ore sold at the market, and merit upgrades. Kept as
// build/screens/sect_01_blocks.png .. sect_05_merit.png.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "economy/day_loop.h"
#include "members/generation.h"
#include "platform/button.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/screens.h"

using dns::textkey;

namespace {

constexpr const char* kBlocks = "Canvas/crect1/rect/content/";

class SectPageRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("sect_page"));
    sc::random_source().seed(31337);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    root->playonstart = false;
    engine.run_frames(1);
  }

  SectState& sect() { return root->state(); }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine.root();
  }

  // A new sect: its founder and a dozen grown members, some stock to start with.
  void foundsect() {
    SectState& s = sect();
    person& leader = members::creatperson(s, Sex::Male, 0);
    leader.set_age(30);
    leader.set_level_l(2);
    leader.set_job(Post::Leader);
    s.ints["job1"] = leader.id;
    for (int i = 0; i < 12; ++i) {
      person& p = members::creatperson(s, i % 2 ? Sex::Female : Sex::Male, 0);
      p.set_age(18 + i);
      p.set_level_l(i % 4 == 0 ? 1 : 0);
    }
    for (auto& [id, p] : s.persons) p->cday(s);
    for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) s.ints[textkey("work", n, "boss")] = -1;
    s.ints["writer"] = -1;
    s.ints["waimen"] = 30;
    s.floats["money"] = 3000;
    s.floats["rock0"] = 9000;
    s.floats["grass0"] = 400;
    s.sf["gongde"] = 4;
    s.helps["homename"] = "青岚宗";
    s.savetime = 1 << 30;  // no autosave in the way
  }

  // One tick of the game loop, then a few frames.
  void tick(int frames = 2) {
    root->mainloop0();
    sect().events.clear();
    econ::dayevent(sect());
    engine.run_frames(frames);
  }

  // Scrolls the sect page until the node shows, then taps it at (fx, fy) of its size: its
  // centre unless told, away from a name button inside it.
  void tap(const std::string& path, float fx = 0.5f, float fy = 0.5f) {
    engine.run_frames(1);
    sc::Node& n = at(path);
    sc::Node& view = at("Canvas/crect1/rect");
    if (path.rfind(kBlocks, 0) == 0) {
      const sc::Rect& shown = view.world_rect();
      const sc::Rect& r = n.world_rect();
      if (r.y < shown.y || r.y + r.h > shown.y + shown.h) {
        view.get<sc::ScrollView>()->scroll_by({0, -(r.y - shown.y - 40)});
        engine.run_frames(2);
      }
    }
    const sc::Rect& r = n.world_rect();
    engine.tap({r.x + r.w * fx, r.y + r.h * fy});
    engine.run_frames(1);
  }

  bool enabled(const std::string& path) { return at(path).get<sc::Button>()->interactable(); }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }

  void showblock(int i) {
    tap("Canvas/crect1/title/titlebt");
    tap(textkey("Canvas/crect1/listsolo/rect/content/bt", i));
    ASSERT_EQ(root->screens().sect_page.crect1page, i);
  }

  void shoot(const std::string& name) {
    engine.run_frames(3);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string()));
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend = sc::make_window_backend("宗门志 (Sect Page)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(SectPageRun, ANewSectGrowsItsEconomyOnTheSectPage) {
  foundsect();
  SectState& s = sect();
  root->preloopgame();
  engine.run_frames(2);
  ASSERT_TRUE(s.onloop());
  tap("Canvas/tabs/tabbt1");
  ASSERT_EQ(s.ints["page0"], 1);

  // The hall: built for ore, gatherers placed, raised, protection raised and refilled.
  const std::string hall = std::string(kBlocks) + "block0/";
  tick();
  ASSERT_TRUE(enabled(hall + "bt"));
  tap(hall + "bt");
  EXPECT_TRUE(s.flags["work0build"]);
  EXPECT_DOUBLE_EQ(s.floats["rock0"], 8900);
  for (int i = 0; i < 6; ++i) tap(hall + "c0/text0/addbt");
  for (int i = 0; i < 4; ++i) tap(hall + "c0/text1/addbt");
  EXPECT_EQ(s.ints["w3"], 6);
  EXPECT_EQ(s.ints["w4"], 4);
  EXPECT_EQ(text(hall + "c0/text0/Text"), "6/10");
  tick();
  tap(hall + "c0/text2/lvupbt");
  EXPECT_EQ(s.ints["work0lv"], 2);
  EXPECT_FALSE(enabled(hall + "c0/text2/lvupbt")) << "until the next refresh";
  tap(hall + "c0/text3/lvupbt");
  EXPECT_EQ(s.ints["work01lv"], 1);
  tick();
  ASSERT_TRUE(enabled(hall + "c0/text3/bt"));
  tap(hall + "c0/text3/bt");
  EXPECT_EQ(s.ints["def"], 10);
  EXPECT_EQ(text(hall + "c0/text3/text0"), dns::af["def"] + " 10/10");
  tick();
  shoot("sect_01_hall.png");
  tap("Canvas/crect1/title/titlebt");
  shoot("sect_01_blocks.png");
  tap("Canvas/crect1/listsolo/rect/content/bt3");

  // The herb garden: built, its first grade opened with one herb.
  const std::string garden = std::string(kBlocks) + "block3/";
  tick();
  tap(garden + "bt");
  ASSERT_TRUE(s.flags["work3build"]);
  tick();
  ASSERT_TRUE(enabled(garden + "c0/p0/tarname/bt1"));
  tap(garden + "c0/p0/tarname/bt1");
  EXPECT_TRUE(s.flags["grass0"]);
  EXPECT_TRUE(at(garden + "c0/p0/tarname/text0").active_self());
  showblock(5);

  // The elixir place: built and raised, a second line opened, its product changed, a leader
  // and a member chosen.
  const std::string elixirs = std::string(kBlocks) + "block5/";
  s.flags["makedan0"] = true;  // learned in the workshop
  s.flags["makedan1"] = true;
  tick();
  tap(elixirs + "bt");
  ASSERT_TRUE(s.flags["work5build"]);
  EXPECT_EQ(s.ints["work51lv"], 1);
  tick();
  tap(elixirs + "c0/b0/text2/lvupbt");
  EXPECT_EQ(s.ints["work5lv"], 2);
  EXPECT_EQ(text(elixirs + "c0/b0/text0/Text"), "0/20");
  tick();
  tap(elixirs + "c0/b1/bt0");
  EXPECT_EQ(s.ints["work51lv"], 2);
  tap(elixirs + "c0/p1/tarname/rbt");
  EXPECT_EQ(s.ints["work5tar1"], 1);
  EXPECT_EQ(text(elixirs + "c0/p1/tarname"), dns::af["dan1"]);
  tap(elixirs + "c0/p1/tarname/lbt");
  EXPECT_EQ(s.ints["work5tar1"], 0);
  EXPECT_FALSE(at(elixirs + "c0/p1/tarname/lbt").active_self());
  tap(elixirs + "c0/p0/bt1", 0.1f);
  ASSERT_TRUE(at("Canvas1/listsolo0").active_self());
  shoot("sect_03_chooser.png");
  const sc::Node& rows = at("Canvas1/listsolo0/rect/content");
  ASSERT_GT(rows.child_count(), 1u);
  const std::string first = rows.child(1)->name();  // after the blank row
  const int chosen = std::stoi(first.substr(2));
  tap("Canvas1/listsolo0/rect/content/" + first);
  EXPECT_FALSE(at("Canvas1/listsolo0").active_self());
  EXPECT_EQ(s.ints["work5tar0boss"], chosen);
  EXPECT_EQ(s.persons.at(chosen)->job(), line_leader_post(5, 0));
  EXPECT_EQ(text(elixirs + "c0/p0/bt1/namebt/Text"),
            s.persons.at(chosen)->namel + s.persons.at(chosen)->namef);
  // A member slot bought and staffed from the chooser too.
  tick();
  tap(elixirs + "c0/n00/p99/bt");
  EXPECT_EQ(s.ints["work5tar0lv"], 1);
  tap(elixirs + "c0/n00/p0/bt", 0.5f, 0.15f);
  std::string member;
  for (const auto& row : at("Canvas1/listsolo0/rect/content").children())
    if (row->name() != "btblank" && row->name() != first) {
      member = row->name();
      break;
    }
  ASSERT_FALSE(member.empty());
  tap("Canvas1/listsolo0/rect/content/" + member);
  EXPECT_EQ(s.ints["work5tar0p0"], std::stoi(member.substr(2)));
  EXPECT_EQ(s.ints["work5tar0boss"], chosen);
  const double herbs = s.floats["grass0"];
  for (int i = 0; i < 4; ++i) tick();
  EXPECT_GT(s.floats["work5tar0time0"], 0) << "line 0 brews";
  EXPECT_LT(s.floats["grass0"], herbs);
  // Line 0 with its staff in view, line 1 below it.
  sc::ScrollView& view = *at("Canvas/crect1/rect").get<sc::ScrollView>();
  view.set_normalized_position({0, 1});
  engine.run_frames(1);
  view.scroll_by({0, -180});
  shoot("sect_02_workplace.png");

  // The market: built, herbs bought and ore sold at the day's prices.
  showblock(1);
  tick();
  tap(std::string(kBlocks) + "block1/bt");
  ASSERT_TRUE(s.flags["work1build"]);
  const double money = s.floats["money"];
  const int price = s.nsaleg[1] * 10;
  tap(std::string(kBlocks) + "block1/c0/b1/g1/bt1");
  EXPECT_DOUBLE_EQ(s.floats["grass1"], 1);
  EXPECT_DOUBLE_EQ(s.floats["money"], money - price);
  tap(std::string(kBlocks) + "block1/c0/bts/salebt");
  EXPECT_EQ(s.ints["onsale"], 1);
  EXPECT_EQ(text(std::string(kBlocks) + "block1/c0/b1/r0/bt100/Text"), "-100");
  const double ore = s.floats["rock0"];
  tap(std::string(kBlocks) + "block1/c0/b1/r0/bt100");
  EXPECT_DOUBLE_EQ(s.floats["rock0"], ore - 100);
  tick();
  at("Canvas/crect1/rect").get<sc::ScrollView>()->set_normalized_position({0, 1});
  shoot("sect_04_market.png");

  // Merit: built, one upgrade bought, its next cost shown.
  showblock(7);
  tick();
  tap(std::string(kBlocks) + "block7/bt");
  ASSERT_TRUE(s.flags["work7build"]);
  tap(std::string(kBlocks) + "block7/c0/p0/lvupbt");
  tap(std::string(kBlocks) + "block7/c0/p0/lvupbt");
  EXPECT_EQ(s.sf["gd0"], 2);
  EXPECT_EQ(s.sf["gongde"], 4 - dns::gongdecost(0) - dns::gongdecost(1));
  EXPECT_FALSE(enabled(std::string(kBlocks) + "block7/c0/p0/lvupbt")) << "its next level costs 3";
  EXPECT_TRUE(enabled(std::string(kBlocks) + "block7/c0/p2/lvupbt"));
  EXPECT_EQ(text("Canvas/crect1/title/text0"), dns::af["gongde"] + std::to_string(s.sf["gongde"]));
  at("Canvas/crect1/rect").get<sc::ScrollView>()->set_normalized_position({0, 1});
  shoot("sect_05_merit.png");
}

}  // namespace
