// The save and the load of a large sect: 1,000 persons with 50 chronicle records each and
// 2,000 artifacts. The save is stepped routine step by routine step, so each step's CPU time
// is its own and not the frame's; the longest step is reported as step_max.
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/boot.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "portraits/face.h"

namespace {

constexpr int kPersons = 1000;
constexpr int kRecords = 50;
constexpr int kArtifacts = 2000;

double cpuseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void fillsect(Root& root) {
  sc::random_source().seed(5);
  for (int id = 0; id < kPersons; ++id) {
    auto p = std::make_unique<person>();
    p->id = id;
    p->namel = "欧阳";
    p->namef = "明月" + std::to_string(id);
    p->face = randomface(id % 2 ? 4 : 3);
    p->_level_l = id % 9;
    p->_linggen = id % 8;
    p->tags = {id % 25, (id + 3) % 25, (id + 9) % 25};
    if (id > 0) {
      p->master = id / 2;
      p->friends = {id - 1, id / 3};
      p->enemy = {id / 5};
    }
    for (int r = 0; r < kRecords; ++r)
      p->history.push_back({r + 1, 100 + r % 40, id, r * 7, id / 2});
    root.persons[id] = std::move(p);
  }
  for (int n = 0; n < kArtifacts; ++n) {
    const int type = n % 5, id = n / 5;
    auto e = std::make_unique<equip>();
    e->id = id;
    e->type = type;
    e->type1 = id % (type == 4 ? 6 : 4);
    e->level = id % 8;
    e->_name = "青锋" + std::to_string(n);
    e->effect[static_cast<std::size_t>(type)] = 2.5f;
    if (e->level > 5) e->soulface = randomsoulface(3 + id % 2);
    root.equips[static_cast<std::size_t>(type)][id] = std::move(e);
  }
  for (int i = 0; i < 2000; ++i)
    root.ints["work" + std::to_string(i % 7) + "lv" + std::to_string(i)] = i;
  for (int i = 0; i < 500; ++i) root.floats["grass" + std::to_string(i)] = i * 0.25;
  for (int i = 0; i < 500; ++i) root.flags["flag" + std::to_string(i)] = i % 2 == 0;
  root.ints["job1"] = 0;
  root.helps["sectname"] = "太虚宗";
  root.sf["savetime"] = 0;
}

// The real scene headless, its controller holding the large sect, saves in a directory of
// their own.
class Sect {
 public:
  Sect() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sc-bench-save-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data()) ? pattern : "";
    sc::set_data_dir(dir_);
    std::string error;
    if (!load_game_scene(engine_, scene_, &error)) std::abort();
    root = Root::scene_controller();
    dns::init(root, root->sf, engine_.resources());
    engine_.run_frames(1);
    root->_uuid = "5c1e9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";
    fillsect(*root);
  }
  ~Sect() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // One whole save, routine step by routine step; the longest step's CPU seconds. `frames`
  // counts its steps.
  double save() {
    sc::RoutineScheduler& routines = engine_.routines();
    double longest = 0;
    double start = cpuseconds();
    root->start_routine(root->savegame0());
    longest = cpuseconds() - start;
    frames = 1;
    while (root->onsave) {
      ++frames;
      routines.set_clock(routines.frame() + 1, routines.time() + sc::Engine::kFixedStep);
      start = cpuseconds();
      routines.run_due();
      longest = std::max(longest, cpuseconds() - start);
    }
    return longest;
  }

  // Marks every person and artifact changed, as after a load of an old text or a new game.
  void changeall() {
    for (auto& [id, p] : root->persons) p->onchange = true;
    for (auto& type : root->equips)
      for (auto& [id, e] : type) e->onchange = true;
  }
  void changesome(int every) {
    for (auto& [id, p] : root->persons)
      if (id % every == 0) p->set_age(p->age() + 1);
    for (auto& type : root->equips)
      for (auto& [id, e] : type)
        if (id % every == 0) e->set_name(e->_name);
  }

  Root* root = nullptr;
  int frames = 0;

 private:
  std::unique_ptr<sc::HeadlessBackend> backend_ = sc::make_headless_backend();
  sc::Engine engine_{*backend_};
  sc::Scene scene_;
  std::filesystem::path dir_;
};

void BM_SaveEveryRecordChanged(benchmark::State& state) {
  Sect sect;
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sect.changeall();
    state.ResumeTiming();
    longest = std::max(longest, sect.save());
  }
  state.counters["step_max"] = benchmark::Counter(longest);
  state.counters["frames"] = sect.frames;
}
BENCHMARK(BM_SaveEveryRecordChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SaveOneInTenChanged(benchmark::State& state) {
  Sect sect;
  sect.save();
  double longest = 0;
  for (auto _ : state) {
    state.PauseTiming();
    sect.changesome(10);
    state.ResumeTiming();
    longest = std::max(longest, sect.save());
  }
  state.counters["step_max"] = benchmark::Counter(longest);
  state.counters["frames"] = sect.frames;
}
BENCHMARK(BM_SaveOneInTenChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LoadWholeSave(benchmark::State& state) {
  Sect sect;
  sect.save();
  for (auto _ : state) {
    state.PauseTiming();
    sect.root->varinit();
    sect.root->sf.clear();
    state.ResumeTiming();
    sect.root->loadgame(0);
    if (sect.root->persons.size() != kPersons) state.SkipWithError("the save did not load");
  }
}
BENCHMARK(BM_LoadWholeSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
