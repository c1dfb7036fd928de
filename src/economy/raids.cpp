// The protection test: an attack against the sect's defence pool. A raid that breaks
// through loots money and up to three kinds of herbs and ore; any attack that breaks
// through costs the leader and the fight team strength, and lives.
#include "economy/raids.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/store_keys.h"
#include "members/relations.h"
#include "platform/random.h"

using dns::textkey;

namespace {

constexpr int kLootTries = 3;

// What a raid takes of a stock: its share, whole, at least 1 and within 32 bits.
std::int32_t lootof(double stock, float ratio) {
  return std::max<std::int32_t>(1, trunc_cast<std::int32_t>(stock * static_cast<double>(ratio)));
}

void loot(SectState& sect, int tar, float ratio) {
  std::vector<int> record = {to_int(Chronicle::RaidLooted), tar, 0};
  std::int32_t money = lootof(sect.floats["money"], ratio);
  record.push_back(money);
  sect.floats["money"] -= money;

  std::vector<int> kinds;  // herb 0, ore 0, herb 1, ore 1, ...
  for (int g = 0; g < 8; ++g) {
    if (sect.floats[textkey("grass", g)] > 0) kinds.push_back(g + 2);
    if (sect.floats[textkey("rock", g)] > 0) kinds.push_back(g + 10);
  }
  if (!kinds.empty()) {
    std::vector<int> taken;
    for (int i = 0; i < kLootTries; ++i) {
      float pick = sc::random_source().range(0.0f, static_cast<float>(kinds.size()) - 0.01f);
      int code = kinds[std::min(trunc_cast<std::size_t>(pick), kinds.size() - 1)];
      if (std::find(taken.begin(), taken.end(), code) != taken.end()) continue;
      taken.push_back(code);
      const std::string stock = econ::rescodekey(code);
      std::int32_t amount = lootof(sect.floats[stock], ratio);
      sect.floats[stock] -= amount;
      record.push_back(code);
      record.push_back(amount);
    }
  }
  chronicle::addhistory(sect, record);
}

}  // namespace

namespace econ {

bool checkprot(SectState& sect, float taratk, int type, int tar) {
  // The hall's defence row follows the points the test spends, whatever its outcome.
  sect.marks.defence = true;
  float power = taratk * (static_cast<float>(sc::random_source().range(80, 120)) / 100.0f);
  int def = sect.ints["def"];
  if (power <= static_cast<float>(def)) {
    sect.ints["def"] = def - trunc_cast<int>(power);
    if (type == 1) chronicle::addhistory(sect, Chronicle::AttackRepelled, {tar});
    return true;
  }

  float excess = power - static_cast<float>(def);
  sect.ints["def"] = 0;
  // Without a fight team the attack meets nobody: it takes everything it reaches.
  int team = sect.ints["atk"];
  float ratio = team <= 0 ? 1.0f : std::min(excess / static_cast<float>(team), 1.0f);
  if (type == 0) loot(sect, tar, ratio);

  float factor = 1.0f - ratio;
  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id) {
    if (!members::checklive(sect, id)) continue;
    person& p = *sect.persons.at(id);
    if (p.job() != Post::Leader && p.job() != Post::FightTeam) continue;
    int left = trunc_cast<int>(factor * static_cast<float>(p.atk()));
    if (left > 0) {
      p.set_atk(left);
      continue;
    }
    p.set_atk(0);
    p.set_live(false);
    chronicle::addhistory(sect, Chronicle::DiedInFight, {id});
    p.addhistory(sect, Chronicle::DiedInFight);
    p.dead(sect, -1);
  }
  return false;
}

}  // namespace econ
