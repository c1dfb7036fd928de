// One pass over the people of a tick: the day's rates and one day of life for every living
// member of a sect of a thousand.
#include <benchmark/benchmark.h>

#include "adventure/artifacts.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/generation.h"
#include "members/relations.h"
#include "platform/random.h"
#include "support/texts.h"

namespace {

constexpr int kMembers = 1000;

struct Sect {
  Sect() {
    texts.init(state.sf);
    sc::Random& random = sc::random_source();
    random.seed(7);
    for (int i = 0; i < kMembers; ++i) {
      person& p = members::creatperson(
          state, from_int<Sex>(random.range(to_int(Sex::Male), to_int(Sex::Female) + 1)),
          random.range(0, 8));
      p.set_age(random.range(15, 40));
      p.set_agedrug(100);  // nobody dies of age while the benchmark runs
      p.set_level_l(random.range(0, 6));
      p.set_job(from_int<Post>(random.range(to_int(Post::FightTeam), to_int(Post::None) + 1)));
      if (i > 0 && random.value() < 0.5f) p.setmaster(state, random.range(0, i));
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (random.value() < 0.5f) continue;
        equip& e = adventure::createquip(state, p.level_l(), -1, slot);
        e.set_owner(state, p.id);
        p.setequip(state, slot, e.id);
      }
    }
    state.ints["job1"] = 0;
    state.ints["writer"] = -1;
  }
  ~Sect() { texts.restore(); }

  // The marks the pass leaves go undrawn.
  void pass() {
    const members::PeoplePass pass(state);
    for (person* p : pass.people()) {
      if (p->ispet || !p->live() || (p->leave() && !p->guest())) continue;
      p->cday(state);
      p->addday(state);
    }
    state.marks = SectMarks{};
  }

  support::ShippedTexts texts;
  SectState state;
};

void BM_PeoplePass(benchmark::State& state) {
  Sect sect;
  for (auto _ : state) sect.pass();
  state.counters["living"] = static_cast<double>(sect.state.persons0.size());
}
BENCHMARK(BM_PeoplePass)->Unit(benchmark::kMicrosecond);

// The floor the pass stands on: every member's cascade draws all 47 of its rolls each tick.
void BM_CascadeDrawsAlone(benchmark::State& state) {
  sc::Random& random = sc::random_source();
  float sum = 0;
  for (auto _ : state)
    for (int i = 0; i < kMembers * 47; ++i) sum += random.value();
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CascadeDrawsAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
