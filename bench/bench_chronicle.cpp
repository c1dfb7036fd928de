// A sect record from its writing to its entry: the text built when it is written (on the
// plain state), and the same with the entry placed in its list by the screen, on the game's
// real scene, headless. The record names three members, so the entry is a flow with three
// name buttons. The goal for the whole is under 0.2 ms.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "chronicle/records.h"
#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "screens/screens.h"
#include "support/members.h"
#include "support/texts.h"

namespace {

// A child born to two members, told with the names of all three.
const std::vector<int> kBirth = {to_int(Chronicle::ChildBorn), 0, 1, 2};

void addparents(SectState& sect) {
  for (int k = 0; k < 3; ++k) {
    person& p = support::add_member(sect);
    p.namel = k % 2 ? "司马" : "林";
    p.namef = k % 2 ? "长风" : "清远";
  }
  sect.ints["year"] = 12;
}

void BM_WriteRecord(benchmark::State& state) {
  support::ShippedTexts texts;
  SectState sect;
  texts.init(sect.sf);
  addparents(sect);
  chronicle::addhistory(sect, kBirth);
  if (!sect.marks.chronicle.back().text) {
    state.SkipWithError("the record has no text");
    return;
  }
  for (auto _ : state) {
    chronicle::addhistory(sect, kBirth);
    benchmark::DoNotOptimize(sect.marks.chronicle.back().text);
    sect.marks = SectMarks{};
  }
  texts.restore();
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMicrosecond);

// The game's scene with the sect lists built, as after a load.
struct ChronicleScene {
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
    root->screens().sect_chronicle.showrrect();
    root->screens().sect_chronicle.showrrect1();
    addparents(root->state());
    return true;
  }
};

void BM_WriteAndPlaceEntry(benchmark::State& state) {
  ChronicleScene s;
  if (!s.load()) {
    state.SkipWithError("the game's scene did not load");
    return;
  }
  sc::Node* list = s.engine.root().find("Canvas/rrect/content");
  chronicle::addhistory(s.root->state(), kBirth);
  s.root->showmarks();
  int buttons = 0;
  if (list->child_count() == 1)
    for (const auto& c : list->child(0)->children()) buttons += c->name() == "namebt0";
  if (buttons < 3) {
    state.SkipWithError("the entry is not a flow with three name buttons");
    return;
  }
  list->child(0)->destroy();
  sc::flush_destroyed();
  for (auto _ : state) {
    chronicle::addhistory(s.root->state(), kBirth);
    s.root->showmarks();
    // The entry goes again, so that every placement meets the same list.
    state.PauseTiming();
    list->child(list->child_count() - 1)->destroy();
    sc::flush_destroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WriteAndPlaceEntry)->Unit(benchmark::kMicrosecond);

}  // namespace
