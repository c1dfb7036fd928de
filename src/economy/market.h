#pragma once
// The market: herbs and ore of the eight grades for money at the day's prices. Buying costs
// ten times the day's price; selling earns the day's price raised by merit upgrade 11.
#include "core/action.h"

class SectState;

namespace econ {

inline constexpr int kMarketGrades = 8;
enum class Ware { Herb = 0, Ore = 1 };

int buyprice(const SectState& sect, Ware ware, int grade);
int saleprice(const SectState& sect, Ware ware, int grade);

// Up to `count` units, cut to what the money pays; refused ("nomoney") when it pays none,
// a debt included.
class MarketBuy final : public GameAction {
 public:
  MarketBuy(Ware ware, int grade, int count) : ware_(ware), grade_(grade), count_(count) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;
  // The units the money pays for now, never below 0.
  int units(const SectState& sect) const;

 private:
  Ware ware_;
  int grade_, count_;
};

// Up to `count` units, cut to the whole units in stock; refused ("nostock") when there is
// no whole unit, a stock below 0 included.
class MarketSale final : public GameAction {
 public:
  MarketSale(Ware ware, int grade, int count) : ware_(ware), grade_(grade), count_(count) {}
  ActionResult test(const SectState& sect) const override;
  void apply(SectState& sect) const override;
  int units(const SectState& sect) const;

 private:
  Ware ware_;
  int grade_, count_;
};

}  // namespace econ
