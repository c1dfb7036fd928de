// The home tab as a player uses it, in the real window backend, on a seeded running sect:
// the leader and the fight team sent against the first target, the fight resolved on screen,
// a tournament held and its winner given a master, an elixir used from the list, and a brew
// started and delivered. Kept as build/screens/home_01_tab.png to home_05_workshop.png.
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
#include "economy/day_loop.h"
#include "platform/button.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/sect_builder.h"

namespace {

constexpr int kMembers = 40;

class HomeRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("home"));
    sc::random_source().seed(1818);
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
  void tap(const std::string& path) {
    const sc::Rect& r = at(path).world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(2);
  }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  // One tick; a day event is answered no by itself, as its countdown would.
  void tick() {
    root->set_onloop(true);
    root->mainloop0();
    for (const auto& entry : sect().events)
      for (std::size_t i = 1; i < entry.size(); ++i)
        if (auto it = sect().persons.find(std::stoi(entry[i])); it != sect().persons.end())
          it->second->onevent = false;
    sect().events.clear();
    if (sc::Node* ask = engine.root().find("Canvas1/yesornowithbt")) ask->set_active(false);
    engine.run_frames(2);
  }
  void shoot(const std::string& name) {
    engine.run_frames(4);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string()));
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(HomeRun, FightRecruitStrengthenAndBrewFromTheHomeTab) {
  SectState& s = sect();
  support::build_running_sect(s, kMembers);
  s.helps["homename"] = "天衍宗";
  s.savetime = 1 << 30;
  s.floats["money"] = 5000;
  s.floats["grass0"] = 400;
  s.floats["grass1"] = 20;
  s.floats["rock0"] = 900;
  s.floats["dan0"] = 40;
  s.floats["dan1"] = 6;
  for (int level : {0, 1, 2}) adventure::createquip(s, level, -1, -1);  // prizes in store
  // A few strong hands among the idle, for the automatic team to take.
  int strong = 0;
  for (auto& [id, p] : s.persons)
    if (p->job() == Post::None && strong < 4) {
      p->set_level_l(1);
      p->set_level_s(2 + strong++);
      p->cday(s);
      p->set_atk(p->atkmax - strong * 5);  // some of it lost in earlier fights
    }
  root->preloopgame();
  engine.run_frames(2);
  tick();
  shoot("home_01_tab.png");
  const person& leader = *s.persons.at(s.ints["job1"]);
  EXPECT_EQ(text("Canvas/crect0/content/block0/namebt/Text"), leader.namel + leader.namef);

  // The fight team: the automatic team, then the panel; the leader healed, and the fight sent.
  tap("Canvas/crect0/content/block2/bt1");
  tap("Canvas1/helps");
  tap("Canvas/crect0/content/block2/bt0");
  ASSERT_TRUE(at("Canvas1/fightteam").active_self());
  EXPECT_GT(at("Canvas1/fightteam/rect/content").child_count(), 1u);
  shoot("home_02_fightteam.png");
  tap("Canvas1/fightteam/healbt");
  tap("Canvas1/fightteam/enterbt");
  tick();
  tap("Canvas/crect0/content/block2/fightbt");
  EXPECT_TRUE(at("Canvas/crect0/content/block2/fightbar").active_self());
  for (int t = 0; t < dns::fighttime; ++t) tick();
  EXPECT_FALSE(at("Canvas/crect0/content/block2/fightbar").active_self()) << "the fight ended";
  EXPECT_TRUE(at("Canvas/crect0/content/block2/fightbt").active_self());
  EXPECT_TRUE(s.flags["fighttar0"]);

  // A tournament: the countdown run out, an artifact offered, the winner given a master.
  s.ints["championtime"] = 1;
  s.ints["allneimen"] = s.ints["neimen"] + 5;
  tick();
  ASSERT_TRUE(at("Canvas/crect0/content/block1/gamebt").active_self());
  tap("Canvas/crect0/content/block1/gamebt");
  ASSERT_TRUE(at("Canvas1/prizelist").active_self());
  sc::Node& prizes = at("Canvas1/prizelist/rect/content");
  ASSERT_GT(prizes.child_count(), 0u);
  tap("Canvas1/prizelist/rect/content/" + prizes.child(0)->name());
  shoot("home_prize_chosen.png");
  tap("Canvas1/prizelist/enterbt");
  engine.advance(2.2);
  engine.run_frames(2);
  ASSERT_TRUE(at("Canvas1/getdisciple").active_self());
  const int winner = s.champion;
  tap("Canvas1/getdisciple/Image/choosebt");
  ASSERT_TRUE(at("Canvas1/listsolo").active_self());
  sc::Node& masters = at("Canvas1/listsolo/rect/content");
  ASSERT_GT(masters.child_count(), 1u) << "the blank row and at least one master";
  const std::string row = masters.child(1)->name();
  const int master = std::stoi(row.substr(2));
  tap("Canvas1/listsolo/rect/content/" + row);
  EXPECT_FALSE(at("Canvas1/listsolo").active_self());
  const person& m = *s.persons.at(master);
  EXPECT_EQ(text("Canvas1/getdisciple/Image/choosebt/text0"), m.namel + m.namef);
  shoot("home_03_tournament.png");
  tap("Canvas1/getdisciple/Image/enterbt");
  EXPECT_FALSE(at("Canvas1/getdisciple").active_self());
  ASSERT_TRUE(s.persons.contains(winner));
  EXPECT_EQ(s.persons.at(winner)->master, master);
  EXPECT_EQ(s.persons.at(winner)->equip[s.ints["temptype"]], s.ints["tempnum"]) << "the prize";

  // An elixir from the list of breakthrough elixir 1.
  root->screens().elixir_list.chooseusedan(1);
  engine.run_frames(2);
  sc::Node& targets = at("Canvas1/listmult/rect/content");
  ASSERT_GT(targets.child_count(), 0u);
  const std::string first = targets.child(0)->name();
  const int id = std::stoi(first.substr(2));
  const float rate = s.persons.at(id)->_lvupsrate;
  tap("Canvas1/listmult/rect/content/" + first);
  EXPECT_GT(s.persons.at(id)->_lvupsrate, rate);
  EXPECT_DOUBLE_EQ(s.floats["dan1"], 5);
  shoot("home_04_elixirs.png");
  tap("Canvas1/listmult/enterbt");

  // A brew of the healing elixir, started and delivered on the tab.
  at("Canvas/crect0").get<sc::ScrollView>()->set_normalized_position({0, 0});
  engine.run_frames(2);
  const double stock = s.floats["dan0"];
  tick();
  tap("Canvas/crect0/content/block4/enterbt");
  ASSERT_GT(s.ints["makeworktime5"], 0);
  tick();
  shoot("home_05_workshop.png");
  while (s.ints["makeworktime5"] > 0) tick();
  EXPECT_GE(s.floats["dan0"], stock + 1);  // the lines of place 5 brew too
  EXPECT_FALSE(at("Canvas/crect0/content/block4/fightbar").active_self());
  EXPECT_TRUE(at("Canvas/crect0/content/block4/enterbt").active_self());
}

}  // namespace
