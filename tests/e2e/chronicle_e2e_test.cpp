// The sect chronicle lists on the main screen after some years of a seeded sect, in the real
// window backend: both lists full and held to their bounds, the newest entry in view at the
// bottom of each, the fallen of a lost fight with their revival buttons and the rewards of
// a won one. Kept as build/screens/chronicle_01_sect_lists.png for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "economy/day_loop.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "screens/sect_chronicle.h"
#include "support/sect_builder.h"

namespace {

// Long enough for a hundred members to fill the sect list.
constexpr int kYears = 14;
constexpr int kMembers = 100;
constexpr int kEasyTarget = 0;
constexpr int kHopelessTarget = 6;
// What a tick at the fastest speed leaves the trimmer: half a second of frames.
constexpr int kFramesPerTick = 30;

std::size_t liveentries(const sc::Node& view) {
  const auto& entries = view.find("content")->children();
  return static_cast<std::size_t>(std::count_if(
      entries.begin(), entries.end(), [](const auto& c) { return !c->destroy_pending(); }));
}

bool holds(const sc::Node& view, const std::string& entry) {
  return view.find("content/" + entry) != nullptr;
}

// The view shows its content's last entry whole, at the bottom of the list.
void expectnewestinview(const sc::Node& view) {
  const sc::Node& content = *view.find("content");
  ASSERT_GT(content.child_count(), 0u) << view.name();
  const sc::Rect& shown = view.world_rect();
  const sc::Rect& newest = content.child(content.child_count() - 1)->world_rect();
  EXPECT_GE(newest.y, shown.y) << view.name();
  EXPECT_LE(newest.y + newest.h, shown.y + shown.h + 0.5f) << view.name();
  EXPECT_FLOAT_EQ(view.get<sc::ScrollView>()->normalized_position().y, 0) << view.name();
}

class ChronicleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("chronicle"));
    sc::random_source().seed(4242);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root && dns::init(root->state().sf, engine.resources()));
    root->playonstart = false;
    engine.run_frames(1);
  }

  // One tick of the game loop; every decision is answered as the countdown would, without
  // a dialog, so that the next tick runs.
  void tick(int frames) {
    SectState& sect = root->state();
    root->mainloop0();
    for (const auto& entry : sect.events)
      for (std::size_t i = 1; i < entry.size(); ++i)
        if (auto it = sect.persons.find(std::stoi(entry[i])); it != sect.persons.end())
          it->second->onevent = false;
    sect.events.clear();
    econ::dayevent(sect);
    engine.run_frames(frames);
  }

  // The fight team against `target`, ticks at the game's pace until it is over.
  void fight(int target) {
    SectState& sect = root->state();
    while (sect.ints["fightbar"] > 0) tick(kFramesPerTick);
    sect.ints["fighttar"] = target;
    sect.ints["fightbar"] = dns::fighttime;
    while (sect.ints["fightbar"] > 0) tick(kFramesPerTick);
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend =
      sc::make_window_backend("宗门志 (Sect Chronicle)");
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(ChronicleRun, AfterSomeYearsBothListsAreFullWithTheNewestInView) {
  SectState& sect = root->state();
  support::build_running_sect(sect, kMembers);
  sect.helps["homename"] = "天衍宗";
  sect.savetime = 1 << 30;  // no autosave in the way
  root->preloopgame();      // as after a load: every panel, the home tab, play a frame later
  engine.run_frames(2);
  ASSERT_TRUE(sect.onloop());
  const sc::Node& sectview = *engine.root().find("Canvas/rrect");
  const sc::Node& shortview = *engine.root().find("Canvas/rrect1");

  // The years pass at one frame a tick, with the player's orders now and then: a fight, an
  // elixir brewed. The trimmer then catches up, one entry a frame.
  for (int t = 0; t < kYears * kTicksPerYear; ++t) {
    if (t % 97 == 0 && sect.ints["fightbar"] <= 0) {
      sect.ints["fighttar"] = kEasyTarget;
      sect.ints["fightbar"] = dns::fighttime;
    }
    if (t % 53 == 0 && sect.ints["makeworktime5"] == 0) sect.ints["makeworktime5"] = 3;
    tick(1);
  }
  const std::size_t backlog = liveentries(shortview);
  ASSERT_GT(backlog, SectChronicle::kShortListBound);
  engine.run_frames(static_cast<int>(backlog - SectChronicle::kShortListBound));
  EXPECT_EQ(liveentries(sectview), SectChronicle::kSectListBound);
  EXPECT_EQ(liveentries(shortview), SectChronicle::kShortListBound);

  // Then at the game's pace: a fight the team wins, and one it cannot win.
  fight(kEasyTarget);
  EXPECT_TRUE(holds(shortview, "entry1")) << "the won fight and its rewards";
  fight(kHopelessTarget);
  EXPECT_TRUE(holds(shortview, "entry0")) << "the lost fight";
  EXPECT_TRUE(holds(sectview, "entry2")) << "the fallen, with their revival buttons";
  EXPECT_TRUE(holds(sectview, "entry2/eventbt"));

  EXPECT_EQ(liveentries(sectview), SectChronicle::kSectListBound);
  EXPECT_EQ(liveentries(shortview), SectChronicle::kShortListBound);
  expectnewestinview(sectview);
  expectnewestinview(shortview);
  EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / "chronicle_01_sect_lists.png").string()));
}

}  // namespace
