/*
 * Prices and carries out trades of herbs and ore against the sect's money and stocks. Both prices
 * start from the day's price that clearspeed draws into nsaleg and nsaler, so they change with
 * each day step. In either trade class test and apply both recount the units from the current
 * state. Run test first, as apply looks up the price without checking the grade itself.
 */
#include "economy/market.h"

#include <algorithm>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/sect_state.h"

namespace econ {

namespace {

constexpr int kBuyFactor = 10;

bool isgrade(int grade) {
  return grade >= 0 && grade < kMarketGrades;
}

int dayprice(const SectState& sect, Ware ware, int grade) {
  return ware == Ware::Herb ? sect.nsaleg[grade] : sect.nsaler[grade];
}

std::string stockkey(Ware ware, int grade) {
  return dns::textkey(ware == Ware::Herb ? "grass" : "rock", grade);
}

}  // namespace

int buyprice(const SectState& sect, Ware ware, int grade) {
  return dayprice(sect, ware, grade) * kBuyFactor;
}

// The merit bonus adds to 100 percent and the result is cut to whole money: a bonus of 10 on a
// price of 15 gives 16.5, so 16.
int saleprice(const SectState& sect, Ware ware, int grade) {
  const float bonus = 100.0f + dns::gongdeeffect[11] * static_cast<float>(sect.sf["gd11"]);
  return trunc_cast<int>(bonus * static_cast<float>(dayprice(sect, ware, grade)) / 100.0f);
}

int MarketBuy::units(const SectState& sect) const {
  if (!isgrade(grade_) || count_ <= 0) return 0;
  const float unit = static_cast<float>(buyprice(sect, ware_, grade_));
  const double money = sect.floats["money"];
  // With 250 money and a unit price of 100, an order of 5 fails this test and falls to 250 / 100,
  // cut to 2.
  if (money >= static_cast<double>(static_cast<float>(count_) * unit)) return count_;
  // A debt buys nothing rather than a negative count.
  return std::clamp(trunc_cast<int>(std::max(0.0, money / static_cast<double>(unit))), 0, count_);
}

ActionResult MarketBuy::test(const SectState& sect) const {
  const int n = units(sect);
  if (n <= 0) return {"nomoney", 0};
  return {"", static_cast<double>(static_cast<float>(n) *
                                  static_cast<float>(buyprice(sect, ware_, grade_)))};
}

void MarketBuy::apply(SectState& sect) const {
  const int n = units(sect);
  const float unit = static_cast<float>(buyprice(sect, ware_, grade_));
  sect.floats["money"] -= static_cast<double>(unit * static_cast<float>(n));
  sect.floats[stockkey(ware_, grade_)] += n;
}

int MarketSale::units(const SectState& sect) const {
  if (!isgrade(grade_) || count_ <= 0) return 0;
  const double stock = sect.floats[stockkey(ware_, grade_)];
  // Stocks hold fractions, so 3.7 in stock against an order of 5 sells 3 and leaves 0.7.
  if (stock >= count_) return count_;
  // A stock below 0 sells nothing rather than buying back.
  return std::max(0, trunc_cast<int>(std::max(0.0, stock)));
}

ActionResult MarketSale::test(const SectState& sect) const {
  const int n = units(sect);
  if (n <= 0) return {"nostock", 0};
  return {"", 0};
}

void MarketSale::apply(SectState& sect) const {
  const int n = units(sect);
  const float unit = static_cast<float>(saleprice(sect, ware_, grade_));
  sect.floats["money"] += static_cast<double>(unit * static_cast<float>(n));
  sect.floats[stockkey(ware_, grade_)] -= n;
}

}  // namespace econ
