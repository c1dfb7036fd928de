// The sect page of a sect with every block built and nine lines of ten members at each work
// place, on the game's real scene, headless: the whole page built (as after a load or a
// language change) and its refresh of one tick with the elixir place shown. Goals: the build
// under 15 ms, the refresh under 1 ms.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "screens/screens.h"
#include "support/members.h"
#include "support/sect_builder.h"

namespace {

constexpr int kLines = 9;
constexpr int kSlots = 10;

struct FullSectPage {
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
    SectState& sect = root->state();
    sect.ints["writer"] = -1;
    for (int i = 0; i < 8; ++i) sect.flags[dns::textkey("work", i, "build")] = true;
    for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) {
      support::build_workplace(sect, n, kLines, 3, kSlots);
      support::post(sect, supervisor_post(n), support::add_member(sect).id);
      for (int t = 0; t < kLines; ++t) {
        support::post(sect, line_leader_post(n, t), support::add_member(sect).id);
        for (int s = 0; s < kSlots; ++s)
          support::post(sect, line_member_post(n, t, s), support::add_member(sect).id);
      }
    }
    sect.marks = SectMarks{};
    sect.floats["money"] = 1e6;
    sect.floats["rock0"] = 1e6;
    root->find("crect1")->set_active(true);
    return true;
  }
};

void BM_BuildSectPage(benchmark::State& state) {
  FullSectPage page;
  if (!page.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  for (auto _ : state) page.root->screens().sect_page.showcrect1();
}
BENCHMARK(BM_BuildSectPage)->Unit(benchmark::kMillisecond);

void BM_RefreshSectPage(benchmark::State& state) {
  FullSectPage page;
  if (!page.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  SectPage& sectpage = page.root->screens().sect_page;
  sectpage.showcrect1();
  sectpage.crect1page = 5;
  sectpage.showcrect1title();
  page.engine.run_frames(1);
  for (auto _ : state) sectpage.showcrect10();
}
BENCHMARK(BM_RefreshSectPage)->Unit(benchmark::kMicrosecond);

}  // namespace
