// The timers of the day step: the tournament countdown, the fight team's fight, brewing,
// forging and manual writing. Each countdown is lowered before its completion test, so the
// tick that brings it to 0 completes it.
#include "economy/timers.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "adventure/artifacts.h"
#include "adventure/manuals.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "members/relations.h"
#include "platform/random.h"

using dns::textkey;

namespace {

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
void resolvefight(SectState& sect, int tar) {
  sc::Random& random = sc::random_source();
  int form = random.range(80, 120);
  float u = random.value();
  float b = fightshare(tar, sect.ints["atk"], form);
  // A fight shown as easy is lost only when the opponent outweighs the whole team.
  bool lost = b > (sect.fightmark == econ::kEasy ? 1.0f : u);

  if (lost) {
    chronicle::addhistory(sect, Chronicle::FightLost, {tar});
  } else {
    sect.flags[textkey("fighttar", tar)] = true;
    std::span<const int> reward = dns::fightreward[tar];
    std::vector<int> record = {to_int(Chronicle::FightWon), tar};
    record.insert(record.end(), reward.begin(), reward.end());
    for (std::size_t i = 0; i + 1 < reward.size(); i += 2) {
      int amount = trunc_cast<int>(random.range(0.0f, 2.0f) * static_cast<float>(reward[i + 1]));
      record[i + 3] = amount;
      const std::string stock = econ::rescodekey(reward[i]);
      if (!stock.empty()) sect.floats[stock] += amount;
    }
    chronicle::addhistory(sect, record);
  }

  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id) {
    if (!members::checklive(sect, id)) continue;
    person& p = *sect.persons.at(id);
    if (p.job() != Post::Leader && p.job() != Post::FightTeam) continue;
    p.set_atk(fightleft(b, p.atk()));
    if (p.atk() > 0) continue;
    // Trait::Undying saves a member from dying of a lost fight.
    if (!lost || p.hastag(Trait::Undying)) {
      p.set_atk(1);
      if (lost) p.addhistory(sect, Chronicle::SurvivedLostFight);
      continue;
    }
    p.set_live(false);
    chronicle::addhistory(sect, Chronicle::DiedInFight, {id});
    p.addhistory(sect, Chronicle::DiedInFight);
    p.dead(sect, -1);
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

void ccrect0(SectState& sect) {
  if (sect.ints["waimen"] < 3 || sect.ints["championtime"] > 1) {
    sect.ints["championtime"] -= 1;
    if (sect.ints["championtime"] <= 0) sect.ints["championtime"] = 1;
  }

  if (sect.ints["fightbar"] >= 1) {
    sect.ints["fightbar"] -= 1;
    if (sect.ints["fightbar"] == 0)
      resolvefight(sect, clampindex(sect.ints["fighttar"], dns::fightatk));
  }

  if (sect.ints["makeworktime5"] >= 1) {
    sect.ints["makeworktime5"] -= 1;
    if (sect.ints["makeworktime5"] <= 0) {
      sect.ints["makeworktime5"] = 0;
      int n = sect.ints["makedan"];
      sect.floats[textkey("dan", n)] += 1;
      if (n > 0) chronicle::addhistory(sect, Chronicle::ElixirBrewed, {n});
      sect.marks.brewed = true;
    }
  }

  if (sect.ints["makeworktime6"] >= 1) {
    sect.marks.forging = true;
    sect.ints["makeworktime6"] -= 1;
    if (sect.ints["makeworktime6"] <= 0) {
      sect.ints["makeworktime6"] = 0;
      equip& e = adventure::createquip(sect, sect.ints["makeequip"], sect.ints["job1"], -1);
      sect.marks.equips.emplace_back(e.type, e.id);
      chronicle::addhistory(sect, Chronicle::ArtifactForged, {e.type, e.id});
    }
  }
}

void ccrect1(SectState& sect) {
  int id = sect.ints["writer"];
  person* w = id == -1 ? nullptr : personat(sect, id);
  if (!w) return;
  w->set_writenum(w->writenum() + 1);
  if (w->writenum() < dns::writetime) return;

  w->set_writenum(0);
  int b = adventure::creatbook(sect, id);
  w->books.push_back(b);
  w->onchange = true;
  chronicle::addhistory(sect, Chronicle::ManualWritten, {id, b});
  w->addhistory(sect, Chronicle::ManualWritten, {b});
  if (static_cast<int>(w->books.size()) >= dns::book[w->level_l()]) {
    sect.ints["writer"] = -1;
    sect.marks.writer = true;
  }
}

}  // namespace econ
