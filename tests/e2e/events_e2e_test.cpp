// The day events a player meets on a seeded sect, in the real window backend and by taps: a
// proposal asked with its names and its countdown running, answered yes and read back in the
// sect chronicle; the leader's death, the successor list and a successor chosen; and the end
// panel of a full ladder, closed for its merit. Kept as build/screens/events_01_decision.png,
// events_02_successor.png and events_03_game_end.png for a person to look at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "economy/day_loop.h"
#include "members/relations.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "support/members.h"
#include "support/sect_builder.h"

namespace {

constexpr const char* kDecision = "Canvas1/yesornowithbt";
constexpr const char* kAsk = "Canvas1/yesorno";
constexpr const char* kList = "Canvas1/listsolo";
constexpr const char* kEnd = "Canvas1/gameend";

class EventsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("events"));
    sc::random_source().seed(515);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    root->playonstart = false;
    engine.run_frames(1);
    SectState& sect = root->state();
    support::build_running_sect(sect, 30);
    sect.helps["homename"] = "天衍宗";
    sect.savetime = 1 << 30;  // no autosave in the way
    root->preloopgame();
    engine.run_frames(2);
    ASSERT_TRUE(sect.onloop());
  }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    EXPECT_NE(n, nullptr) << path;
    return n ? *n : engine.root();
  }
  bool shown(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    return n && n->active_in_hierarchy();
  }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  void tap(const sc::Node& n) {
    const sc::Rect& r = n.world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(2);
  }
  void tap(const std::string& path) { tap(at(path)); }
  void shot(const char* name) {
    engine.run_frames(2);
    EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / name).string()));
  }
  // Two present members of the sect who can be asked about, named for the picture.
  person& member(const char* namel, const char* namef, Sex sex) {
    person& p = support::add_member(root->state(), {.realm = 2, .sex = sex, .age = 24});
    p.namel = namel;
    p.namef = namef;
    return p;
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(EventsRun, AProposalASuccessionAndTheEndOfTheGame) {
  SectState& sect = root->state();

  // A match between two members, asked at the end of a tick; a few seconds pass.
  person& a = member("林", "清远", Sex::Male);
  person& b = member("苏", "晚晴", Sex::Female);
  a.onevent = b.onevent = true;
  sect._onloop = false;
  sect.events.push_back({"event81", std::to_string(a.id), std::to_string(b.id)});
  econ::dayevent(sect);
  root->showmarks();
  engine.run_frames(1);
  ASSERT_TRUE(shown(kDecision));
  EXPECT_TRUE(shown(std::string(kDecision) + "/Image/Text/namebt0")) << "the names are links";
  engine.advance(3.5);
  EXPECT_EQ(text(std::string(kDecision) + "/Image/nobt/timetext"), "(57s)");
  shot("events_01_decision.png");
  tap(std::string(kDecision) + "/Image/yesbt");
  EXPECT_FALSE(shown(kDecision));
  EXPECT_EQ(a.partner, b.id);
  EXPECT_EQ(b.partner, a.id);
  EXPECT_NE(engine.root().find("Canvas/rrect/content/entry81"), nullptr)
      << "the answer is read in the sect chronicle";
  EXPECT_TRUE(sect.onloop());

  // The leader dies before his time: the revival is declined and a successor chosen.
  person& old = *sect.persons.at(sect.ints["job1"]);
  old.set_live(false);
  root->mainloop0();
  engine.run_frames(1);
  ASSERT_TRUE(shown(kAsk));
  EXPECT_EQ(text(std::string(kAsk) + "/Image/Text"), dns::af["job1dead0"]);
  tap(std::string(kAsk) + "/Image/nobt");
  ASSERT_TRUE(shown(kList));
  shot("events_02_successor.png");
  // The first member the list shows, under its blank row.
  const sc::Node& first = *at(std::string(kList) + "/rect/content").child(1);
  const int heir = std::stoi(first.name().substr(2));
  tap(first);
  EXPECT_FALSE(shown(kList));
  EXPECT_EQ(sect.ints["job1"], heir);
  EXPECT_EQ(sect.persons.at(heir)->job(), Post::Leader);
  EXPECT_NE(engine.root().find("Canvas/rrect/content/entry139"), nullptr);
  EXPECT_TRUE(sect.onloop());

  // A ladder a few points short of full, and a master at the very top of the last realm:
  // the next tick he ascends and the game reaches its end.
  sect.ints["tianti"] = 95;
  for (int k = 1; k <= 9; ++k) sect.flags[dns::textkey("tianti", k)] = true;
  support::add_member(sect, {.realm = 8, .stage = 4, .age = 900});
  const int merit = sect.sf["gongde"];
  root->mainloop0();
  engine.run_frames(1);
  ASSERT_TRUE(shown(kEnd));
  EXPECT_NE(text(std::string(kEnd) + "/Image/Text").find("天衍宗"), std::string::npos);
  shot("events_03_game_end.png");
  tap(std::string(kEnd) + "/Image/bt");
  EXPECT_FALSE(shown(kEnd));
  EXPECT_EQ(sect.sf["gongde"], merit + 1000);
  EXPECT_NE(engine.root().find("Canvas/rrect/content/entry26"), nullptr);
  EXPECT_TRUE(sect.onloop()) << "the sect plays on";
}

}  // namespace
