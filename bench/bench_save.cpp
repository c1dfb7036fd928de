// The save and the load of a large sect: 1,000 persons with 50 chronicle records each and
// 2,000 artifacts, on a plain state. The save is stepped as the controller steps it, a step a
// frame, so each step's CPU time is its own; the longest step is reported as step_max.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "core/items.h"
#include "core/person.h"
#include "core/save_reader.h"
#include "core/save_writer.h"
#include "core/sect_state.h"
#include "platform/data_dir.h"
#include "platform/random.h"
#include "portraits/face.h"

namespace {

constexpr int kPersons = 1000;
constexpr int kRecords = 50;
constexpr int kArtifacts = 2000;
constexpr const char* kUuid = "5c1e9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";

double cpuseconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void fillsect(SectState& sect) {
  sc::random_source().seed(5);
  for (int id = 0; id < kPersons; ++id) {
    auto p = std::make_unique<person>();
    p->id = id;
    p->namel = "欧阳";
    p->namef = "明月" + std::to_string(id);
    p->face = randomface(id % 2 ? Sex::Female : Sex::Male);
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
    sect.persons[id] = std::move(p);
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
    if (e->level > 5) e->soulface = randomsoulface(id % 2 ? Sex::Female : Sex::Male);
    sect.equips[static_cast<std::size_t>(type)][id] = std::move(e);
  }
  for (int i = 0; i < 2000; ++i)
    sect.ints["work" + std::to_string(i % 7) + "lv" + std::to_string(i)] = i;
  for (int i = 0; i < 500; ++i) sect.floats["grass" + std::to_string(i)] = i * 0.25;
  for (int i = 0; i < 500; ++i) sect.flags["flag" + std::to_string(i)] = i % 2 == 0;
  sect.ints["job1"] = 0;
  sect.helps["sectname"] = "太虚宗";
  sect.sf["savetime"] = 0;
}

// The large sect, saved in a directory of its own.
class Sect {
 public:
  Sect() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "sc-bench-save-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data()) ? pattern : "";
    sc::set_data_dir(dir_);
    state._uuid = kUuid;
    fillsect(state);
  }
  ~Sect() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // One whole save, step by step; the longest step's CPU seconds. `frames` counts its steps
  // and the frame that starts it, as the controller runs it.
  double save() {
    SaveWriter writer(state);
    double longest = 0;
    frames = 1;
    for (bool done = false; !done;) {
      ++frames;
      const double start = cpuseconds();
      done = writer.step();
      longest = std::max(longest, cpuseconds() - start);
    }
    if (!writer.written()) std::abort();
    return longest;
  }

  // Marks every person and artifact changed, as after a load of an old text or a new game.
  void changeall() {
    for (auto& [id, p] : state.persons) p->onchange = true;
    for (auto& type : state.equips)
      for (auto& [id, e] : type) e->onchange = true;
  }
  void changesome(int every) {
    for (auto& [id, p] : state.persons)
      if (id % every == 0) p->set_age(p->age() + 1);
    for (auto& type : state.equips)
      for (auto& [id, e] : type)
        if (id % every == 0) e->set_name(e->_name);
  }

  SectState state;
  int frames = 0;

 private:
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
    auto read = std::make_unique<SectState>();
    read->_uuid = kUuid;
    state.ResumeTiming();
    if (!readsave(*read) || read->persons.size() != kPersons)
      state.SkipWithError("the save did not load");
    state.PauseTiming();
    read.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadWholeSave)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
