/*
 * Checks and carries out the sect page's orders directly on the keyed stores of SectState. Each
 * action pairs a test, which changes nothing and returns either a refusal tip with 0 or an empty
 * tip with the price, with an apply that works the price out again and takes it. An apply repeats
 * none of the test's refusals, so it must run only after its test has passed on the same state.
 * Hiring, dismissing and stepping a product have no such pair and check for themselves. In the
 * staff slots written here, -1 stands for nobody.
 */
#include "economy/sect_actions.h"

#include <algorithm>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/sect_state.h"
#include "economy/production.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"

using dns::textkey;

namespace econ {

namespace {

// The stock a buildcode names: herb grades below 8, ore grades from 8.
std::string buildstock(int code) {
  // Build costs number the stocks differently from rescodekey: buildcode 9 is "rock1" here, while
  // resource code 9 is "grass7", so the two must not be mixed.
  return code < kFirstOreBuildcode ? textkey("grass", code)
                                   : textkey("rock", code - kFirstOreBuildcode);
}

bool isblock(int block) {
  return block >= 0 && block < kBlocks;
}

bool isworkplace(int n) {
  return n >= kFirstWorkPlace && n <= kLastWorkPlace;
}

// The buildings with a level bought for money: the hall and places 2, 5 and 6.
bool haslevel(int building) {
  return building == 0 || building == 2 || building == 5 || building == 6;
}

std::string levelkey(int building) {
  return textkey("work", building, "lv");
}

}  // namespace

bool checkcost(const SectState& sect, std::span<const int> list) {
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    const int code = list[i];
    if (code == 1) continue;  // people are no stock
    const std::string key = rescodekey(code);
    if (key.empty()) continue;
    if (sect.floats[key] < list[i + 1]) return false;
  }
  return true;
}

bool checkbuildcost(const SectState& sect, int block) {
  if (!isblock(block)) return false;
  const dns::int2& cost = dns::workunlock[block];
  return sect.floats[buildstock(cost[0])] >= cost[1];
}

int protectionlevel(const SectState& sect) {
  return std::clamp<int>(sect.ints["work01lv"], 0, kTopProtection);
}

int defencecap(const SectState& sect) {
  return dns::protdef[protectionlevel(sect)];
}

int waimencapacity(const SectState& sect, int place) {
  // Herb gatherers and miners each get the hall's full figure, not a share of it; their counts lie
  // under separate keys, "w3" and "w4".
  const int building = place == 3 || place == 4 ? 0 : place;
  return sect.ints[levelkey(building)] * dns::houselvup;
}

int topproduct(int n) {
  return isworkplace(n) ? static_cast<int>(dns::worklock[n].size()) - 1 : 0;
}

ActionResult BuildBlock::test(const SectState& sect) const {
  if (!isblock(block_) || sect.flags[textkey("work", block_, "build")]) return {"built", 0};
  if (!checkbuildcost(sect, block_)) return {"nostock", 0};
  return {"", static_cast<double>(dns::workunlock[block_][1])};
}

void BuildBlock::apply(SectState& sect) const {
  const dns::int2& cost = dns::workunlock[block_];
  sect.floats[buildstock(cost[0])] -= cost[1];
  sect.flags[textkey("work", block_, "build")] = true;
  sect.ints[levelkey(block_)] = 1;
  // The hall must stop here: for block 0 the line count key below would be "work01lv", which holds
  // the protection level.
  if (!isworkplace(block_)) return;
  sect.ints[textkey("work", block_, "1lv")] = 1;
  sect.ints[textkey("work", block_, "tar0boss")] = -1;
}

ActionResult LevelUpBuilding::test(const SectState& sect) const {
  if (!haslevel(building_)) return {"built", 0};
  const double price = static_cast<double>(dns::housecost(sect.ints[levelkey(building_)]));
  if (sect.floats["money"] < price) return {"nomoney", 0};
  return {"", price};
}

void LevelUpBuilding::apply(SectState& sect) const {
  // The price depends on the present level, so it is taken before the level rises; the other way
  // round, the next level's price would be charged.
  sect.floats["money"] -= static_cast<double>(dns::housecost(sect.ints[levelkey(building_)]));
  sect.ints[levelkey(building_)] += 1;
}

ActionResult RaiseProtection::test(const SectState& sect) const {
  // Checked before the cost is looked up, because protectionlevel can return 16 while the rows of
  // protcost end at 15.
  if (sect.ints["work01lv"] >= kTopProtection) return {"maxlevel", 0};
  const dns::int2& cost = dns::protcost[protectionlevel(sect)];
  if (!checkcost(sect, cost)) return {"nostock", 0};
  return {"", static_cast<double>(cost[1])};
}

void RaiseProtection::apply(SectState& sect) const {
  const dns::int2& cost = dns::protcost[protectionlevel(sect)];
  const std::string key = rescodekey(cost[0]);
  if (!key.empty() && cost[0] != 1) sect.floats[key] -= cost[1];
  // Counting from the clamped level means a stored -3 is paid for as level 0 and becomes 1.
  sect.ints["work01lv"] = protectionlevel(sect) + 1;
}

namespace {

// The points a refill buys now: the room left under the cap, cut to the whole money.
int refillpoints(const SectState& sect) {
  const int need = defencecap(sect) - sect.ints["def"];
  const double money = std::max(0.0, static_cast<double>(sect.floats["money"]));
  // With 7.9 money and room for 20 this buys 7 points and leaves 0.9. The cast is reached only
  // when money is below need, so the result fits an int.
  return money < need ? trunc_cast<int>(money) : need;
}

}  // namespace

ActionResult RefillDefence::test(const SectState& sect) const {
  if (defencecap(sect) - sect.ints["def"] < 1) return {"fulldef", 0};
  const int points = refillpoints(sect);
  if (points < 1) return {"nomoney", 0};
  return {"", static_cast<double>(points)};
}

void RefillDefence::apply(SectState& sect) const {
  const int points = refillpoints(sect);
  sect.ints["def"] += points;
  sect.floats["money"] -= points;
}

ActionResult OpenLine::test(const SectState& sect) const {
  if (!isworkplace(place_) || !sect.flags[textkey("work", place_, "build")]) return {"built", 0};
  const int lines = linecount(sect, place_);
  if (lines >= dns::work1lvmax) return {"maxlevel", 0};
  if (sect.floats["rock0"] < dns::officecost(lines)) return {"nostock", 0};
  return {"", static_cast<double>(dns::officecost(lines))};
}

void OpenLine::apply(SectState& sect) const {
  // Lines are numbered from 0, so the count of open lines is also the index of the new one: with 2
  // open at place 3, the third costs officecost(2) and its leader key is "work3tar2boss".
  const int lines = linecount(sect, place_);
  sect.floats["rock0"] -= dns::officecost(lines);
  sect.ints[textkey("work", place_, "1lv")] = lines + 1;
  sect.ints[textkey("work", place_, "tar", lines, "boss")] = -1;
}

ActionResult BuySlot::test(const SectState& sect) const {
  if (!isworkplace(place_) || line_ < 0 || line_ >= linecount(sect, place_)) return {"built", 0};
  const int slots = slotcount(sect, place_, line_);
  if (slots >= kLineSlots) return {"maxlevel", 0};
  const double price = static_cast<double>(dns::office0cost(slots));
  if (sect.floats["money"] < price) return {"nomoney", 0};
  return {"", price};
}

void BuySlot::apply(SectState& sect) const {
  const int slots = slotcount(sect, place_, line_);
  sect.floats["money"] -= static_cast<double>(dns::office0cost(slots));
  // The old count is the index of the new slot, and raising the count below brings that slot into
  // the range slotcount reports.
  sect.ints[textkey("work", place_, "tar", line_, "p", slots)] = -1;
  sect.ints[textkey("work", place_, "tar", line_, "lv")] = slots + 1;
}

ActionResult MeritUpgrade::test(const SectState& sect) const {
  if (upgrade_ < 0 || upgrade_ >= kMeritUpgrades || dns::gongdeeffect[upgrade_] == 0)
    return {"maxlevel", 0};
  const int cost = dns::gongdecost(sect.sf[textkey("gd", upgrade_)]);
  if (sect.sf["gongde"] < cost) return {"nogongde", 0};
  return {"", static_cast<double>(cost)};
}

void MeritUpgrade::apply(SectState& sect) const {
  const std::string level = textkey("gd", upgrade_);
  sect.sf["gongde"] -= dns::gongdecost(sect.sf[level]);
  sect.sf[level] += 1;
}

bool hirewaimen(SectState& sect, int place) {
  const std::string key = textkey("w", place);
  // Runs before the check, which reads "xianzhiwaimen", and again after the hiring, because the
  // count at this place has then changed.
  cxianzhiwaimen(sect);
  if (sect.ints[key] >= waimencapacity(sect, place) || sect.ints["xianzhiwaimen"] <= 0)
    return false;
  sect.ints[key] += 1;
  cxianzhiwaimen(sect);
  return true;
}

bool dismisswaimen(SectState& sect, int place) {
  const std::string key = textkey("w", place);
  if (sect.ints[key] <= 0) return false;
  sect.ints[key] -= 1;
  cxianzhiwaimen(sect);
  return true;
}

void stepproduct(SectState& sect, int n, int t, int step) {
  if (!isworkplace(n)) return;
  // lineproduct has already brought the stored index into range, so the step starts from a valid
  // product: with a top of 4, a stored 9 reads as 4 and a step of -1 gives 3, while +1 stays at 4.
  sect.ints[textkey("work", n, "tar", t)] =
      std::clamp(lineproduct(sect, n, t) + step, 0, topproduct(n));
}

}  // namespace econ
