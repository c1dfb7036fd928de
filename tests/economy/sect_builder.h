#pragma once
// A running sect for long runs and benchmarks: a leader, `members` grown members, work
// places 2 to 6 built with two staffed lines each, outer disciples at every place, a fight
// team, a writer, and a first target beaten (so raids can come).
#include <algorithm>
#include <string>
#include <vector>

#include "core/person.h"
#include "core/root.h"
#include "economy/store_keys.h"
#include "platform/random.h"

namespace sectbuilder {

inline constexpr int kLines = 2;
inline constexpr int kSlots = 2;

// Puts id into post `code` the way the person chooser does.
inline void post(Root& root, int code, int id) {
  root.setjob(code, id);
  root.persons.at(id)->set_job(code);
}

inline void build(Root& root, int members) {
  using econ::key;
  person& leader = root.creatperson(3, 0);
  leader.set_age(30);
  leader.set_level_l(2);
  leader.set_job(1);
  root.ints["job1"] = leader.id;
  std::vector<int> pool;
  for (int i = 0; i < members; ++i) {
    person& p = root.creatperson(3 + i % 2, 0);
    p.set_age(16 + i % 40);
    p.set_level_l(i % 10 == 0 ? 1 : 0);
    pool.push_back(p.id);
  }
  // Their strength and work skills, which the posts' line speeds are worked out from.
  for (auto& [id, p] : root.persons) p->cday();
  // Strong hands first: the expedition lines need their targets' strength.
  std::stable_sort(pool.begin(), pool.end(), [&](int a, int b) {
    return root.persons.at(a)->level_l() > root.persons.at(b)->level_l();
  });
  std::size_t next = 0;
  auto hire = [&](int code) {
    if (next < pool.size()) post(root, code, pool[next++]);
  };

  for (int n = 2; n <= 6; ++n) {
    root.flags[key("work", n, "build")] = true;
    root.ints[key("work", n, "lv")] = 3;
    root.ints[key("work", n, "1lv")] = kLines;
    root.ints[key("work", n, "boss")] = -1;
    for (int t = 0; t < kLines; ++t) {
      root.ints[key("work", n, "tar", t)] = 0;
      root.ints[key("work", n, "tar", t, "boss")] = -1;
      root.ints[key("work", n, "tar", t, "lv")] = kSlots;
      for (int s = 0; s < kSlots; ++s) root.ints[key("work", n, "tar", t, "p", s)] = -1;
    }
  }
  for (int n = 2; n <= 6; ++n) {
    hire(n);
    for (int t = 0; t < kLines; ++t) {
      hire(10 * n + t);
      for (int s = 0; s < kSlots; ++s) hire(100 * n + 10 * t + s);
    }
  }
  for (int i = 0; i < 3 && next < pool.size(); ++i) root.persons.at(pool[next++])->set_job(-1);
  root.ints["writer"] = next < pool.size() ? pool[next++] : -1;

  for (const char* unlocked : {"grass0", "rock0", "makedan0", "makeequip0"})
    root.flags[unlocked] = true;
  root.flags["fighttar0"] = true;
  root.ints["work0lv"] = 3;
  root.ints["work01lv"] = 2;
  root.ints["def"] = 30;
  root.ints["waimen"] = 60;
  for (const char* w : {"w2", "w3", "w4", "w5", "w6"}) root.ints[w] = 10;
  root.ints["championtime"] = 360;
  root.floats["money"] = 1000;
  root.floats["grass0"] = 300;
  root.floats["rock0"] = 3000;
  root.floats["people"] = 500;
  root.sf["gamespeed"] = 0;
}

}  // namespace sectbuilder
