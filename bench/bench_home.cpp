// The home tab's refresh each tick and the fight-team panel's opening, for a sect of 1,000
// members, on the real scene, headless.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "adventure/fight_team.h"
#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "screens/screens.h"
#include "support/sect_builder.h"

namespace {

constexpr int kMembers = 1000;

struct HomeScene {
  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;

  bool load() {
    std::string error;
    if (!load_game_scene(engine, scene, &error)) return false;
    root = Root::scene_controller();
    if (!root || !dns::init(root->state().sf, engine.resources())) return false;
    engine.run_frames(1);
    support::build_running_sect(root->state(), kMembers);
    // Half the sect idle and half on the team, so that the panel lists every member.
    for (auto& [id, p] : root->state().persons)
      if (p->job() == Post::None && id % 2) p->set_job(Post::FightTeam);
    root->screens().home_tab.showcrect0();
    engine.run_frames(1);
    return true;
  }
};

void BM_HomeTabRefresh(benchmark::State& state) {
  HomeScene s;
  if (!s.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  for (auto _ : state) s.root->screens().home_tab.showcrect00();
}
BENCHMARK(BM_HomeTabRefresh)->Unit(benchmark::kMicrosecond);

void BM_FightTeamSets(benchmark::State& state) {
  HomeScene s;
  if (!s.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(adventure::fightteamsets(s.root->state()));
}
BENCHMARK(BM_FightTeamSets)->Unit(benchmark::kMicrosecond);

// The whole panel: its sets and one row cloned and filled per member.
void BM_FightTeamPanel(benchmark::State& state) {
  HomeScene s;
  if (!s.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  for (auto _ : state) {
    s.root->screens().fight_team.showfightteam();
    state.PauseTiming();
    sc::flush_destroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FightTeamPanel)->Unit(benchmark::kMillisecond);

}  // namespace
