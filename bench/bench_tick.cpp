// The mechanisms of one whole tick (the day step, the running flags and the intake the
// refreshes leave, the calendar and the empty queue) of a staffed sect of growing size. The
// goal is linear growth: 0.2 ms at 100 members, 1 ms at 1,000, 10 ms at 10,000.
#include <string>

#include <benchmark/benchmark.h>

#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "economy/line_speeds.h"
#include "platform/random.h"
#include "support/sect_builder.h"
#include "support/texts.h"

namespace {

constexpr int kWorkPlaces[] = {2, 3, 4, 5, 6};

class SectUnderTest {
 public:
  explicit SectUnderTest(int members) {
    texts_.init(sect.sf);
    sc::random_source().seed(99);
    support::build_running_sect(sect, members);
    sect.savetime = 1 << 30;  // the save has its own benchmark
  }
  ~SectUnderTest() { texts_.restore(); }

  // One tick; the decisions it queued are dropped so that the next one runs, and the marks
  // it left go undrawn.
  void tick() {
    econ::ctoday(sect);
    for (int n : kWorkPlaces) econ::checkworkspeedflag(sect, n);
    econ::waimenspeeds(sect);
    econ::addday(sect);
    econ::dayevent(sect);
    for (const auto& entry : sect.events)
      for (std::size_t i = 1; i < entry.size(); ++i)
        if (auto it = sect.persons.find(std::stoi(entry[i])); it != sect.persons.end())
          it->second->onevent = false;
    sect.events.clear();
    sect.marks = SectMarks{};
  }

  SectState sect;

 private:
  support::ShippedTexts texts_;
};

void BM_Tick(benchmark::State& state) {
  const int members = static_cast<int>(state.range(0));
  SectUnderTest sect(members);
  for (auto _ : state) sect.tick();
  state.counters["persons"] = static_cast<double>(sect.sect.persons.size());
  // Seconds per member and tick, printed with its SI prefix: flat when growth is linear.
  state.counters["per_member"] = benchmark::Counter(
      members, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The sect grows as it ticks, so every run ticks the same ten years: each then measures the
// same sect, whatever the machine.
constexpr int kTicks = 10 * kTicksPerYear;
BENCHMARK(BM_Tick)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(kTicks)->Unit(
    benchmark::kMillisecond);

}  // namespace
