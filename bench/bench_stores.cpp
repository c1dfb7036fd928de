// Mixed reads and writes on the two busiest stores, as a tick makes them.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/stores.h"

namespace {

constexpr int kKeys = 5000;
constexpr int kCalls = 1000000;

void BM_StoresMixedGetSet(benchmark::State& state) {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i)
    keys.push_back("work" + std::to_string(i % 7) + "tar" + std::to_string(i / 7) + "p" +
                   std::to_string(i % 10));
  mydicint ints;
  mydicfloat floats;
  for (const std::string& key : keys) {
    ints[key] = 1;
    floats[key] = 1.0;
  }
  std::mt19937 rng(12345);
  std::vector<std::uint32_t> picks(kCalls);
  for (std::uint32_t& k : picks) k = rng() % kKeys;

  for (auto _ : state) {
    std::int64_t sum = 0;
    double fsum = 0;
    // Random keys; the calls take turns as game code does: read ints, write ints, read
    // floats, write floats.
    for (std::size_t i = 0; i + 3 < picks.size(); i += 4) {
      sum += ints[keys[picks[i]]];
      ints[keys[picks[i + 1]]] = static_cast<std::int32_t>(i);
      fsum += floats[keys[picks[i + 2]]];
      floats[keys[picks[i + 3]]] = static_cast<double>(i) * 0.5;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(fsum);
  }
  state.SetItemsProcessed(state.iterations() * kCalls);
  // Seconds per call, printed with its SI prefix ("25n" is 25 ns).
  state.counters["per_call"] = benchmark::Counter(
      kCalls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StoresMixedGetSet)->Unit(benchmark::kMillisecond);

}  // namespace
