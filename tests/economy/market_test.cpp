// The market: prices from the day's roll, purchases cut to the money and sales to the
// stock, and nothing traded from a debt or a stock below 0.
#include <string>

#include <gtest/gtest.h>

#include "core/action.h"
#include "economy/market.h"
#include "economy_fixture.h"

namespace {

using econ::Ware;

// Checks the quoted prices first and then whole orders. Past the first test, each day price is
// written straight into nsaleg (herbs) or nsaler (ore), so the expected sums do not depend on a
// random roll. A unit costs ten times its day price to buy and brings the day price plus merit
// when sold. An order goes through perform(), which changes money and stock together and tells
// through ok() whether anything was traded.
class Market : public EconomyTest {};

TEST_F(Market, BeforeTheFirstRollThePricesAreTheTables) {
  EXPECT_EQ(econ::buyprice(sect, Ware::Herb, 0), 40);
  EXPECT_EQ(econ::buyprice(sect, Ware::Ore, 0), 40);
  EXPECT_EQ(econ::saleprice(sect, Ware::Herb, 7), 40000000);
}

struct SalePriceCase {
  Ware ware;
  int grade;
  int day;
  int gd11;
  int price;
};

class SalePrices : public EconomyTest, public testing::WithParamInterface<SalePriceCase> {};

TEST_P(SalePrices, MeritRaisesTheDaysPriceBySixPercentALevel) {
  const SalePriceCase& c = GetParam();
  (c.ware == Ware::Herb ? sect.nsaleg : sect.nsaler)[static_cast<std::size_t>(c.grade)] = c.day;
  sect.sf["gd11"] = c.gd11;
  // Level 2 gives 400 * 1.12 = 448 and level 5 gives 400 * 1.30 = 520. The fraction is dropped, so
  // 3 * 1.06 = 3.18 still sells for 3.
  EXPECT_EQ(econ::saleprice(sect, c.ware, c.grade), c.price);
  EXPECT_EQ(econ::buyprice(sect, c.ware, c.grade), c.day * 10) << "merit leaves buying alone";
}

INSTANTIATE_TEST_SUITE_P(Cases, SalePrices,
                         testing::Values(SalePriceCase{Ware::Herb, 2, 400, 2, 448},
                                         SalePriceCase{Ware::Herb, 2, 400, 0, 400},
                                         SalePriceCase{Ware::Ore, 2, 400, 5, 520},
                                         SalePriceCase{Ware::Herb, 0, 3, 1, 3}));

struct TradeCase {
  const char* name;
  bool sale;
  Ware ware;
  int count;
  double money, stock;
  bool ok;
  double money_after, stock_after;
};

class Trades : public EconomyTest, public testing::WithParamInterface<TradeCase> {};

TEST_P(Trades, CutToWhatTheMoneyOrTheStockCovers) {
  const TradeCase& c = GetParam();
  const std::string stock = c.ware == Ware::Herb ? "grass0" : "rock0";
  // With a day price of 4 for both wares, every case buys at 40 and sells at 4.
  sect.nsaleg[0] = 4;
  sect.nsaler[0] = 4;
  sect.floats["money"] = c.money;
  sect.floats[stock] = c.stock;
  const bool done = c.sale ? perform(sect, econ::MarketSale{c.ware, 0, c.count}).ok()
                           : perform(sect, econ::MarketBuy{c.ware, 0, c.count}).ok();
  EXPECT_EQ(done, c.ok);
  EXPECT_NEAR(sect.floats["money"], c.money_after, 1e-9);
  EXPECT_NEAR(sect.floats[stock], c.stock_after, 1e-9);
}

// Only whole units change hands: 95 money buys 2 at 40 and keeps 15, and a stock of 37.6 sells 37
// for 148 and keeps 0.6. An order that cannot cover one unit fails and leaves both amounts as they
// were.
INSTANTIATE_TEST_SUITE_P(
    Cases, Trades,
    testing::Values(TradeCase{"BuyCutToTheMoney", false, Ware::Herb, 100, 1000, 0, true, 0, 25},
                    TradeCase{"BuyLeavesTheChange", false, Ware::Ore, 100, 95, 0, true, 15, 2},
                    TradeCase{"BuyWhole", false, Ware::Ore, 1, 95, 3, true, 55, 4},
                    TradeCase{"BuyBelowOnePrice", false, Ware::Herb, 10000, 39, 0, false, 39, 0},
                    TradeCase{"BuyFromADebt", false, Ware::Herb, 100, -500, 0, false, -500, 0},
                    TradeCase{"SaleCutToTheStock", true, Ware::Herb, 100, 0, 2.5, true, 8, 0.5},
                    TradeCase{"SaleOfPart", true, Ware::Ore, 100, 0, 37.6, true, 148, 0.6},
                    TradeCase{"SaleWhole", true, Ware::Ore, 1, 10, 37.6, true, 14, 36.6},
                    TradeCase{"SaleBelowOneUnit", true, Ware::Herb, 100, 0, 0.7, false, 0, 0.7},
                    TradeCase{"SaleOfADebt", true, Ware::Ore, 100, 50, -3.5, false, 50, -3.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Market, HoldingABuyButtonSpendsTheMoneyDownToNothing) {
  sect.nsaleg[3] = 4000;
  sect.floats["money"] = 100000;
  int bought = 0;
  for (int frame = 0; frame < 5; ++frame)
    if (perform(sect, econ::MarketBuy{Ware::Herb, 3, 1}).ok()) ++bought;
  // One unit costs 4000 * 10 = 40000, so the money falls to 60000, then 20000, and the remaining
  // three orders are refused.
  EXPECT_EQ(bought, 2);
  EXPECT_DOUBLE_EQ(sect.floats["money"], 20000);
  EXPECT_DOUBLE_EQ(sect.floats["grass3"], 2);
}

}  // namespace
