/*
 * Fills an empty sect in a fixed order: a leader and the members, then the work places with empty
 * posts, then staff, fight team and writer, and at the end stocks and unlocks. One pool of ids,
 * strongest first, feeds the posts through a single cursor, so nobody is handed two of them. With
 * too few members the later posts stay empty.
 */
#include "support/sect_builder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/staffing.h"
#include "members/generation.h"

namespace support {

using dns::textkey;

// The post is recorded twice, through setjob on the sect and on the person's own record, and the
// two must agree.
void post(SectState& sect, Post code, int id) {
  econ::setjob(sect, code, id);
  sect.persons.at(id)->set_job(code);
}

void build_workplace(SectState& sect, int n, int lines, int level, int slots) {
  sect.flags[textkey("work", n, "build")] = true;
  sect.ints[textkey("work", n, "lv")] = level;
  sect.ints[textkey("work", n, "1lv")] = lines;
  sect.ints[textkey("work", n, "boss")] = -1;
  for (int t = 0; t < lines; ++t) {
    if (slots > 0) sect.ints[textkey("work", n, "tar", t)] = 0;
    sect.ints[textkey("work", n, "tar", t, "boss")] = -1;
    // The slot count also serves as the line's level: two slots give level 2. With no slots
    // neither this key nor the line's target is written.
    if (slots > 0) sect.ints[textkey("work", n, "tar", t, "lv")] = slots;
    for (int s = 0; s < slots; ++s) sect.ints[textkey("work", n, "tar", t, "p", s)] = -1;
  }
}

void build_running_sect(SectState& sect, int members) {
  person& leader = members::creatperson(sect, Sex::Male, 0);
  leader.set_age(30);
  leader.set_level_l(2);
  leader.set_job(Post::Leader);
  sect.ints["job1"] = leader.id;
  std::vector<int> pool;
  for (int i = 0; i < members; ++i) {
    person& p = members::creatperson(sect, i % 2 ? Sex::Female : Sex::Male, 0);
    p.set_age(16 + i % 40);
    // Of 25 members, those at 0, 10 and 20 get realm 1 and the rest realm 0.
    p.set_level_l(i % 10 == 0 ? 1 : 0);
    pool.push_back(p.id);
  }
  // Their strength and work skills, which the posts' line speeds are worked out from.
  for (auto& [id, p] : sect.persons) p->cday(sect);
  // Strong hands first: the expedition lines need their targets' strength.
  std::stable_sort(pool.begin(), pool.end(), [&](int a, int b) {
    // Equal realms keep their order of creation, so the staffing is repeatable: with 20 members
    // the pool runs 0, 10, then 1 to 9 and 11 to 19.
    return sect.persons.at(a)->level_l() > sect.persons.at(b)->level_l();
  });
  std::size_t next = 0;
  auto hire = [&](Post code) {
    // Does nothing once the pool is used up. A place takes 1 supervisor and 2 lines of 1 leader
    // and 2 members, 7 in all.
    if (next < pool.size()) post(sect, code, pool[next++]);
  };

  // Building writes -1 into the posts and slots, so it must come before the hiring.
  for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n)
    build_workplace(sect, n, kBuiltLines, 3, kBuiltSlots);
  for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) {
    hire(supervisor_post(n));
    for (int t = 0; t < kBuiltLines; ++t) {
      hire(line_leader_post(n, t));
      for (int s = 0; s < kBuiltSlots; ++s) hire(line_member_post(n, t, s));
    }
  }
  for (int i = 0; i < 3 && next < pool.size(); ++i)
    sect.persons.at(pool[next++])->set_job(Post::FightTeam);
  sect.ints["writer"] = next < pool.size() ? pool[next++] : -1;

  for (const char* unlocked : {"grass0", "rock0", "makedan0", "makeequip0"})
    sect.flags[unlocked] = true;
  sect.flags["fighttar0"] = true;
  sect.flags["work0build"] = true;  // the hall
  sect.ints["work0lv"] = 3;
  sect.ints["work01lv"] = 2;
  sect.ints["def"] = 30;
  sect.ints["waimen"] = 60;
  for (const char* w : {"w2", "w3", "w4", "w5", "w6"}) sect.ints[w] = 10;
  sect.ints["championtime"] = 360;
  sect.floats["money"] = 1000;
  sect.floats["grass0"] = 300;
  sect.floats["rock0"] = 3000;
  sect.floats["people"] = 500;
  sect.sf["gamespeed"] = 0;
}

}  // namespace support
