// The timers of the day step: the tournament countdown, the fight team's fight, brewing,
// forging and manual writing. Each countdown is lowered before its completion test, so the
// tick that brings it to 0 completes it.
#include "economy/timers.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/random.h"

using econ::key;

namespace {

constexpr int kSurvivorTag = 12;  // saves a member from dying of a lost fight
constexpr const char* kFightMarks = "crect0/content/block2/text0/ftre";

// The opponent's share of the team's strength, scaled by the day's form; without a team
// (strength 0) the team is overrun: no division, the share is unbounded.
float fightshare(int tar, int teamatk, int form) {
  if (teamatk <= 0) return INFINITY;
  return static_cast<float>(dns::fightatk[tar]) * 0.25f / static_cast<float>(teamatk) *
         (static_cast<float>(form) / 100.0f);
}

// What a member keeps of strength atk after a fight in which the opponent took share b;
// nothing once the share reaches the whole.
int fightleft(float b, int atk) {
  float left = (1.0f - b) * static_cast<float>(atk);
  return std::isfinite(left) && left > 0 ? trunc_cast<int>(left) : 0;
}

// The fight against target tar, its rewards and the team's losses.
void resolvefight(Root& root, int tar) {
  sc::Random& random = sc::random_source();
  int form = random.range(80, 120);
  float u = random.value();
  float b = fightshare(tar, root.ints["atk"], form);
  // A fight shown as easy is lost only when the opponent outweighs the whole team.
  sc::Node* easy = root.find(key(kFightMarks, econ::kEasy));
  bool lost = b > (easy && easy->active_self() ? 1.0f : u);

  if (lost) {
    root.addhistory({0, tar});
  } else {
    root.flags[key("fighttar", tar)] = true;
    std::span<const int> reward = dns::fightreward[tar];
    std::vector<int> record = {1, tar};
    record.insert(record.end(), reward.begin(), reward.end());
    for (std::size_t i = 0; i + 1 < reward.size(); i += 2) {
      int amount = trunc_cast<int>(random.range(0.0f, 2.0f) * static_cast<float>(reward[i + 1]));
      record[i + 3] = amount;
      const std::string stock = econ::rescodekey(reward[i]);
      if (!stock.empty()) root.floats[stock] += amount;
    }
    root.addhistory(record);
  }

  for (int id = 0, count = static_cast<int>(root.persons.size()); id < count; ++id) {
    if (!root.checklive(id)) continue;
    person& p = *root.persons.at(id);
    if (p.job() != 1 && p.job() != -1) continue;
    p.set_atk(fightleft(b, p.atk()));
    if (p.atk() > 0) continue;
    if (!lost || p.hastag(kSurvivorTag)) {
      p.set_atk(1);
      if (lost) p.addhistory({102});
      continue;
    }
    p.set_live(false);
    root.addhistory({2, id});
    p.addhistory({2});
    p.dead(-1);
  }
}

}  // namespace

namespace econ {

int fightdanger(int tar, int teamatk) {
  float x = static_cast<float>(dns::fightatk[tar]) * 1.2f * 0.25f;
  if (x > 0.7f * static_cast<float>(teamatk)) return kHard;
  if (x < 0.3f * static_cast<float>(teamatk)) return kEasy;
  return kNormal;
}

}  // namespace econ

void Root::showfightatk() {
  int mark = econ::fightdanger(econ::clampindex(ints["fighttar"], dns::fightatk), ints["atk"]);
  for (int m : {econ::kHard, econ::kNormal, econ::kEasy})
    if (sc::Node* n = find(key(kFightMarks, m))) n->set_active(m == mark);
}

void Root::ccrect0() {
  if (ints["waimen"] < 3 || ints["championtime"] > 1) {
    ints["championtime"] -= 1;
    if (ints["championtime"] <= 0) ints["championtime"] = 1;
  }

  if (ints["fightbar"] >= 1) {
    ints["fightbar"] -= 1;
    if (ints["fightbar"] == 0)
      resolvefight(*this, econ::clampindex(ints["fighttar"], dns::fightatk));
  }

  if (ints["makeworktime5"] >= 1) {
    ints["makeworktime5"] -= 1;
    if (ints["makeworktime5"] <= 0) {
      ints["makeworktime5"] = 0;
      int n = ints["makedan"];
      floats[key("dan", n)] += 1;
      if (n > 0) addhistory({5, n});
    }
  }

  if (ints["makeworktime6"] >= 1) {
    ints["makeworktime6"] -= 1;
    if (ints["makeworktime6"] <= 0) {
      ints["makeworktime6"] = 0;
      equip& e = createquip(ints["makeequip"], ints["job1"], -1);
      flashequipbt(e.type, e.id);
      addhistory({6, e.type, e.id});
    }
  }
}

void Root::ccrect1() {
  int id = ints["writer"];
  person* w = id == -1 ? nullptr : econ::personat(*this, id);
  if (!w) return;
  w->set_writenum(w->writenum() + 1);
  if (w->writenum() < dns::writetime) return;

  w->set_writenum(0);
  int b = creatbook(id);
  w->books.push_back(b);
  w->onchange = true;
  addhistory({12, id, b});
  w->addhistory({12, b});
  if (static_cast<int>(w->books.size()) >= dns::book[w->level_l()]) ints["writer"] = -1;
}
