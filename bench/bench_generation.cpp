// Making people and artifacts in bulk: 10,000 persons with faces, names, traits and the
// sect's manuals, and 10,000 random artifacts, each into a fresh sect.
#include <memory>

#include <benchmark/benchmark.h>

#include "adventure/artifacts.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/generation.h"
#include "platform/random.h"
#include "support/texts.h"

namespace {

constexpr int kCount = 10000;

// A fresh sect with a few manuals, as a running sect has them.
std::unique_ptr<SectState> fresh() {
  auto sect = std::make_unique<SectState>();
  for (int i = 0; i < 8; ++i) {
    auto b = std::make_unique<book>();
    b->id = i;
    b->cond.c3[i] = 2;
    b->effect[0] = 5;
    sect->books[i] = std::move(b);
  }
  return sect;
}

// kCount of `make(sect, i)` into a fresh sect per iteration; only the making is timed.
template <class Make>
void time_making(benchmark::State& state, Make make) {
  support::ShippedTexts texts;
  texts.init();
  sc::random_source().seed(1);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<SectState> sect = fresh();
    state.ResumeTiming();
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(make(*sect, i));
    state.PauseTiming();
    sect.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
  texts.restore();
}

void BM_CreatePersons(benchmark::State& state) {
  time_making(state, [](SectState& sect, int i) {
    return &members::creatperson(sect, i % 2 ? Sex::Female : Sex::Male, i % 8);
  });
}
BENCHMARK(BM_CreatePersons)->Unit(benchmark::kMillisecond);

void BM_CreateArtifacts(benchmark::State& state) {
  time_making(state,
              [](SectState& sect, int i) { return &adventure::createquip(sect, i % 8, -1, -1); });
}
BENCHMARK(BM_CreateArtifacts)->Unit(benchmark::kMillisecond);

}  // namespace
