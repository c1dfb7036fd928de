// One pass over the people of a tick: the day's rates and one day of life for every living
// member of a sect of a thousand.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/node.h"
#include "platform/particle_effect.h"
#include "platform/random.h"

namespace {

constexpr int kMembers = 1000;

struct Sect {
  Sect() {
    root = &canvas.add<Root>();
    dns::root0 = root;
    popups.create_child("p1")->add<sc::ParticleEffect>();
    root->this1 = &popups;
    std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
    texts = nlohmann::ordered_json::parse(in);
    lan = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
    dns::init(root, root->sf, [&](std::string_view name) { return name == "lan" ? &lan : &texts; });

    sc::Random& random = sc::random_source();
    random.seed(7);
    for (int i = 0; i < kMembers; ++i) {
      person& p = root->creatperson(random.range(3, 5), random.range(0, 8));
      p.set_age(random.range(15, 40));
      p.set_agedrug(100);  // nobody dies of age while the benchmark runs
      p.set_level_l(random.range(0, 6));
      p.set_job(random.range(-1, 1));
      if (i > 0 && random.value() < 0.5f) p.setmaster(random.range(0, i));
      for (int slot = 0; slot < 5; ++slot) {
        if (random.value() < 0.5f) continue;
        equip& e = root->createquip(p.level_l(), -1, slot);
        e.set_owner(p.id);
        p.setequip(slot, e.id);
      }
    }
    root->ints["job1"] = 0;
    root->ints["writer"] = -1;
  }

  void pass() {
    root->persons0.clear();
    people.clear();
    for (const auto& [id, p] : root->persons) {
      people.push_back(p.get());
      if (root->checklive(id)) root->persons0.emplace_hint(root->persons0.end(), id, p.get());
    }
    for (person* p : people) {
      if (p->ispet || !p->live() || (p->leave() && !p->guest())) continue;
      p->cday();
      p->addday();
    }
  }

  sc::Node canvas{"Canvas"};
  sc::Node popups{"Canvas1"};
  Root* root = nullptr;
  nlohmann::ordered_json texts, lan;
  std::vector<person*> people;
};

void BM_PeoplePass(benchmark::State& state) {
  Sect sect;
  for (auto _ : state) sect.pass();
  state.counters["living"] = static_cast<double>(sect.root->persons0.size());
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
