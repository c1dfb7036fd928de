// Making people and artifacts in bulk: 10,000 persons with faces, names, traits and the
// sect's manuals, and 10,000 random artifacts, each into a fresh controller.
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/random.h"

namespace {

constexpr int kCount = 10000;

// The shipped texts and a few manuals, as a running sect has them.
class Sect {
 public:
  Sect() {
    std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
    texts_ = nlohmann::ordered_json::parse(in);
    lan_ = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
  }

  std::unique_ptr<Root> fresh() {
    auto root = std::make_unique<Root>();
    dns::init(root.get(), {},
              [&](std::string_view name) { return name == "lan" ? &lan_ : &texts_; });
    for (int i = 0; i < 8; ++i) {
      auto b = std::make_unique<book>();
      b->id = i;
      b->cond.c3[i] = 2;
      b->effect[0] = 5;
      root->books[i] = std::move(b);
    }
    return root;
  }

 private:
  nlohmann::ordered_json texts_, lan_;
};

// kCount of `make(root, i)` into a fresh controller per iteration; only the making is timed.
template <class Make>
void time_making(benchmark::State& state, Make make) {
  Sect sect;
  sc::random_source().seed(1);
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Root> root = sect.fresh();
    state.ResumeTiming();
    for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(make(*root, i));
    state.PauseTiming();
    root.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}

void BM_CreatePersons(benchmark::State& state) {
  time_making(state, [](Root& root, int i) { return &root.creatperson(3 + i % 2, i % 8); });
}
BENCHMARK(BM_CreatePersons)->Unit(benchmark::kMillisecond);

void BM_CreateArtifacts(benchmark::State& state) {
  time_making(state, [](Root& root, int i) { return &root.createquip(i % 8, -1, -1); });
}
BENCHMARK(BM_CreateArtifacts)->Unit(benchmark::kMillisecond);

}  // namespace
