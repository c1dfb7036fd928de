// The portrait page with a sect of 1,000 members in 5 generations, every node open: laying the
// tree out (the positions alone, then on the scene with its tiles), and the frames in which
// the render queue draws a gallery of all of them, twenty tiles a frame, in the headless
// engine. Goals: a layout under 20 ms, no frame of the queue over 16 ms (the counter
// "slowest_ms").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "portraits/lineage.h"
#include "screens/portrait_page.h"
#include "screens/screens.h"
#include "support/lineage_sect.h"
#include "support/texts.h"

namespace {

constexpr int kMembers = 1000;
constexpr int kGenerations = 5;

void openall(SectState& sect) {
  for (const auto& [id, p] : sect.persons) sect.showadd[id] = true;
}

void BM_LineageLayout(benchmark::State& state) {
  support::ShippedTexts texts;
  texts.init();
  SectState sect;
  support::build_lineage_sect(sect, kMembers, kGenerations, 7);
  openall(sect);
  for (auto _ : state) {
    gallery::LineageLayout layout = gallery::layoutlineage(sect, sect.showadd, 0, 80, -40);
    benchmark::DoNotOptimize(layout.tiles.data());
  }
  state.counters["tiles"] =
      static_cast<double>(gallery::layoutlineage(sect, sect.showadd, 0, 80, -40).tiles.size());
}
BENCHMARK(BM_LineageLayout)->Unit(benchmark::kMillisecond);

// The game's scene in the headless engine with the page open on the big sect.
struct PageScene {
  PageScene() {
    std::string error;
    ok = load_game_scene(engine, scene, &error);
    root = ok ? Root::scene_controller() : nullptr;
    ok = root && dns::init(root->state().sf, engine.resources());
    if (!ok) return;
    engine.run_frames(1);
    support::build_lineage_sect(root->state(), kMembers, kGenerations, 7);
    root->state().ints["page0"] = 2;
    root->screens().main_frame.showtabs();
    page().showcrect2();
    engine.run_frames(5);
  }
  PortraitPage& page() { return root->screens().portrait_page; }
  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
  bool ok = false;
};

// Opening one more node when every other one is open: all tiles are there and move.
void BM_TreeRelayoutOnScene(benchmark::State& state) {
  PageScene s;
  if (!s.ok) {
    state.SkipWithError("no game scene");
    return;
  }
  openall(s.root->state());
  s.page().showallface();
  s.engine.run_frames(80);
  for (auto _ : state) s.page().showallface();
}
BENCHMARK(BM_TreeRelayoutOnScene)->Unit(benchmark::kMillisecond);

// Opening the whole tree at once from the founder alone: every tile made and placed.
void BM_TreeFirstLayoutOnScene(benchmark::State& state) {
  PageScene s;
  if (!s.ok) {
    state.SkipWithError("no game scene");
    return;
  }
  openall(s.root->state());
  for (auto _ : state) {
    state.PauseTiming();
    s.page().showpage2page0();
    s.engine.run_frames(1);  // the old tiles gone
    state.ResumeTiming();
    s.page().showallface();
  }
}
BENCHMARK(BM_TreeFirstLayoutOnScene)->Unit(benchmark::kMillisecond);

// One frame of the engine while the queue draws a gallery of the first n members; a new
// gallery is put up (untimed) whenever the last one is drawn.
void BM_RenderQueueFrame(benchmark::State& state) {
  PageScene s;
  if (!s.ok) {
    state.SkipWithError("no game scene");
    return;
  }
  std::vector<int> everyone(static_cast<size_t>(state.range(0)));
  std::iota(everyone.begin(), everyone.end(), 0);
  int left = 0;
  double slowest = 0;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      s.page().showcrect2page(PortraitPage::kListPage, everyone);
      // Every tile's frame, and the last renders' two steps.
      left = static_cast<int>(everyone.size()) / PortraitPage::kTilesPerFrame + 3;
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    s.engine.run_frames(1);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
    --left;
  }
  state.counters["slowest_ms"] = slowest;
}
// A gallery of a hundred (a realm of a big sect) and one of everyone.
BENCHMARK(BM_RenderQueueFrame)
    ->Unit(benchmark::kMillisecond)
    ->Arg(100)
    ->Arg(kMembers)
    ->Iterations(300);

// The gallery of everyone once every portrait is on: what a frame costs without the queue.
void BM_GalleryFrameDrawn(benchmark::State& state) {
  PageScene s;
  if (!s.ok) {
    state.SkipWithError("no game scene");
    return;
  }
  std::vector<int> everyone(kMembers);
  std::iota(everyone.begin(), everyone.end(), 0);
  s.page().showcrect2page(PortraitPage::kListPage, everyone);
  s.engine.run_frames(kMembers / PortraitPage::kTilesPerFrame + 4);
  for (auto _ : state) s.engine.run_frames(1);
}
BENCHMARK(BM_GalleryFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
