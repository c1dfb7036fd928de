// One whole tick (the day step, the refreshes' state, the calendar and the empty queue) of a
// staffed sect of growing size. The goal is linear growth: 0.2 ms at 100 members, 1 ms at
// 1,000, 10 ms at 10,000.
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "../tests/economy/sect_builder.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"

namespace {

class SectUnderTest {
 public:
  explicit SectUnderTest(int members) {
    std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
    texts_ = nlohmann::ordered_json::parse(in, nullptr, false);
    nlohmann::ordered_json lan = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
    dns::init(&root, {}, [&](std::string_view name) { return name == "lan" ? &lan : &texts_; });
    sc::random_source().seed(99);
    sectbuilder::build(root, members);
    root.savetime = 1 << 30;  // the save has its own benchmark
  }
  ~SectUnderTest() { dns::root0 = nullptr; }

  // One tick; the decisions it queued are dropped so that the next one runs.
  void tick() {
    root.set_onloop(true);
    root.mainloop0();
    for (const auto& entry : root.events)
      for (std::size_t i = 1; i < entry.size(); ++i)
        if (auto it = root.persons.find(std::stoi(entry[i])); it != root.persons.end())
          it->second->onevent = false;
    root.events.clear();
  }

 private:
  std::unique_ptr<sc::HeadlessBackend> backend_ = sc::make_headless_backend();
  sc::Engine engine_{*backend_};
  sc::Node& canvas_ = engine_.add_canvas("Canvas", 0);

 public:
  Root& root = canvas_.add<Root>();

 private:
  nlohmann::ordered_json texts_;
};

void BM_Tick(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  SectUnderTest sect(members);
  for (auto _ : state) sect.tick();
  state.counters["persons"] = static_cast<double>(sect.root.persons.size());
  // Seconds per member and tick, printed with its SI prefix: flat when growth is linear.
  state.counters["per_member"] = benchmark::Counter(
      members, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
