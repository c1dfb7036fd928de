// The person panel on the game's own scene, the scene's own work without the rasteriser's
// pixels: opened for a member with 200 chronicle
// records and five worn artifacts, the portrait included; and a paged artifact list of 2,000
// rows scrolled to its end frame after frame, with the slowest frame kept as a counter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "adventure/artifacts.h"
#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "portraits/face.h"
#include "screens/screens.h"
#include "support/members.h"
#include "no_draw_backend.h"

namespace {

struct PanelScene {
  std::unique_ptr<sc::HeadlessBackend> headless = sc::make_headless_backend();
  NoDrawBackend backend{*headless};
  sc::Engine engine{backend};
  sc::Scene scene;
  Root* root = nullptr;

  PanelScene() {
    std::string error;
    if (!load_game_scene(engine, scene, &error)) return;
    root = Root::scene_controller();
    dns::init(root->state().sf, engine.resources());
    engine.run_frames(1);
    root->state().loadsc = true;
  }
  // A member with a long life: 200 records and an artifact in every slot.
  person& member(int records) {
    SectState& sect = root->state();
    person& p = support::add_member(sect, {.realm = 3, .sex = Sex::Female, .age = 200});
    p.namel = "林";
    p.namef = "青";
    p.face = randomface(Sex::Female);
    for (int year = 1; year <= records; ++year) {
      sect.ints["year"] = year;
      p.addhistory(sect, Chronicle::LevelReached, {year % 9, year % 3});
    }
    for (int type = 0; type < kSlotCount; ++type) {
      equip& e = adventure::createquip(sect, 5, -1, type);
      e.set_owner(sect, p.id);
      p.setequip(sect, type, e.id);
    }
    engine.run_frames(1);
    return p;
  }
};

void BM_OpenPersonPanel(benchmark::State& state) {
  PanelScene s;
  if (!s.root) {
    state.SkipWithError("no game scene");
    return;
  }
  const person& p = s.member(200);
  for (auto _ : state) {
    s.root->showinfo(p.id);
    s.engine.run_frames(3);  // the portrait's three steps
  }
  const sc::Node* face = s.engine.root().find("Canvas1/info/rect/content/face");
  if (!face || !face->get<sc::Image>()->sprite.texture) state.SkipWithError("no portrait drawn");
  state.SetLabel("200 records, 5 worn artifacts, the portrait rendered");
}
BENCHMARK(BM_OpenPersonPanel)->Unit(benchmark::kMillisecond);

void BM_ScrollPagedArtifactList(benchmark::State& state) {
  PanelScene s;
  if (!s.root) {
    state.SkipWithError("no game scene");
    return;
  }
  person& p = s.member(0);
  SectState& sect = s.root->state();
  for (int i = 0; i < 2000; ++i)
    adventure::createquip(sect, i % 8, -1, i % kSlotCount).set_owner(sect, p.id);
  s.root->showinfo(p.id);
  s.engine.run_frames(3);
  s.root->screens().equipment_slots.showitemlist(p.id);
  sc::Node* list = s.engine.root().find("Canvas1/info/listread/rect");
  auto* view = list ? list->get<sc::ScrollView>() : nullptr;
  double slowest = 0;
  for (auto _ : state) {
    if (view) view->set_normalized_position({0, 0});
    const auto start = std::chrono::steady_clock::now();
    s.engine.run_frames(1);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  state.counters["slowest_frame_ms"] = slowest;
  state.SetLabel("2000 artifacts, scrolled to the end each frame");
}
BENCHMARK(BM_ScrollPagedArtifactList)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
