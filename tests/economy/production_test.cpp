// Production in the tick: the day's prices, the outer disciples of each work place, the
// production lines with their completions, and the outer-disciple capacity.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "economy/line_speeds.h"
#include "economy/production.h"
#include "economy_fixture.h"

using dns::textkey;

namespace {

// Drives the production functions directly, without the game loop, on state written by hand into
// the sect's ints, floats, flags and helps. clearspeed() rolls the prices and empties the rates,
// the cwNspeed() functions let the outer disciples of a place work, and cwtime() moves the lines
// of one place on by a single tick. Stocks, rates and help texts share their keys across those
// maps, so a test can compare what was really moved with what the player is shown. Finished runs
// are read back through newrecords().
class Production : public EconomyTest {};

TEST_F(Production, DayPricesStayWithinAFifthOfTheBase) {
  for (int day = 0; day < 500; ++day) {
    econ::clearspeed(sect);
    // A base of 4 gives a range from 3.2 to 4.8, which cut to whole numbers leaves only 3 and 4.
    EXPECT_TRUE(sect.nsaleg[0] == 3 || sect.nsaleg[0] == 4) << sect.nsaleg[0];
    EXPECT_TRUE(sect.nsaler[0] == 3 || sect.nsaler[0] == 4) << sect.nsaler[0];
    for (int g = 0; g < 8; ++g) {
      EXPECT_GE(sect.nsaleg[g], static_cast<int>(0.8 * dns::saleg[g]) - 1) << g;
      EXPECT_LE(sect.nsaleg[g], static_cast<int>(1.2 * dns::saleg[g])) << g;
      EXPECT_GE(sect.nsaler[g], static_cast<int>(0.8 * dns::saler[g]) - 1) << g;
      EXPECT_LE(sect.nsaler[g], static_cast<int>(1.2 * dns::saler[g])) << g;
    }
  }
}

TEST_F(Production, ClearingEmptiesTheRatesOfTheLastTick) {
  sect.floats["moneyspeed"] = 5;
  sect.helps["grass3speed"] = "old";
  sect.floats["rock7speed"] = -2;
  econ::clearspeed(sect);
  EXPECT_EQ(sect.floats["moneyspeed"], 0);
  EXPECT_EQ(sect.helps["grass3speed"], "");
  EXPECT_EQ(sect.floats["rock7speed"], 0);
}

// Outer disciples at the converting places 5 and 6 use only what grade 0 allows.
struct Conversion {
  const char* name;
  int place, w;
  double stock;         // grass0 at place 5, rock0 at place 6
  double stock_after;   // about
  double product_gain;  // dan0 at 5, money at 6, about
  // Counts every disciple at the place, even those the stock cannot supply: ten at place 5 show
  // -0.4 although only seven convert.
  double input_rate;    // the stock's rate
};

class OuterDisciples : public EconomyTest, public testing::WithParamInterface<Conversion> {};

TEST_P(OuterDisciples, ConvertWhatTheGradeZeroStockAllows) {
  const Conversion& c = GetParam();
  const std::string stock = c.place == 5 ? "grass0" : "rock0";
  const std::string product = c.place == 5 ? "dan0" : "money";
  sect.ints[textkey("w", c.place)] = c.w;
  sect.floats[stock] = c.stock;
  if (c.place == 5)
    econ::cw5speed(sect);
  else
    econ::cw6speed(sect);
  // Each disciple takes 0.04 of the stock, and only whole disciples convert. With 0.3 herbs, 0.3 /
  // 0.04 = 7.5 lets seven work, using 0.28 and making 0.07 elixir. With 0.1 ore two work, leaving
  // 0.02 and earning 0.32.
  EXPECT_NEAR(sect.floats[stock], c.stock_after, 1e-6);
  EXPECT_NEAR(sect.floats[product], c.product_gain, 1e-6);
  EXPECT_NEAR(sect.floats[stock + "speed"], c.input_rate, 1e-6);
  if (c.place == 6) {
    // Unlike the stock's rate, the money rate follows the disciples that really converted.
    EXPECT_NEAR(sect.floats["moneyspeed"], c.product_gain, 1e-6);
  }
  EXPECT_TRUE(std::isfinite(sect.floats[stock]));
}

INSTANTIATE_TEST_SUITE_P(
    Places5And6, OuterDisciples,
    testing::Values(Conversion{"TenAtPlace5WithStockForSeven", 5, 10, 0.3, 0.02, 0.07, -0.4},
                    Conversion{"NegativeHerbsConvertNothing", 5, 5, -1, -1, 0, -0.2},
                    Conversion{"FiveAtPlace6WithStockForTwo", 6, 5, 0.1, 0.02, 0.32, -0.2},
                    Conversion{"EnoughOreConvertsAll", 6, 5, 10, 9.8, 0.8, -0.2},
                    // A debt far beyond any whole count stays as it is.
                    Conversion{"HugeDebtConvertsNothing", 6, 5, -1e12, -1e12, 0, -0.2}),
    [](const testing::TestParamInfo<Conversion>& info) { return std::string(info.param.name); });

TEST_F(Production, ANaNStockConvertsNothingAndSpreadsNowhere) {
  sect.ints["w6"] = 4;
  // A NaN fails every ordered comparison, so a plain "too little stock" test would let it through
  // and it would then spread into the money.
  sect.floats["rock0"] = std::nan("");
  econ::cw6speed(sect);
  EXPECT_EQ(sect.floats["money"], 0);
  EXPECT_EQ(sect.floats["moneyspeed"], 0);
}

TEST_F(Production, HelpLinesNameTheDisciplesAndTheShortConstant) {
  sect.ints["w5"] = 10;
  sect.floats["grass0"] = 0.3;
  econ::cw5speed(sect);
  // The text names all ten disciples although 0.3 herbs supply only seven, in line with the rate.
  EXPECT_EQ(sect.helps["grass0speed"], "丹房外门弟子10人 x -0.04\n");

  sect.ints["w2"] = 3;
  econ::cw2speed(sect);
  EXPECT_EQ(sect.helps["moneyspeed"], "历练堂外门弟子3人 x 0.02\n");
  EXPECT_EQ(sect.helps["peoplespeed"], "历练堂外门弟子3人 x 0.02");
  sect.ints["w2"] = 0;
  // With nobody at the place the people text is replaced, not appended to, so the line written for
  // three disciples is gone.
  econ::cw2speed(sect);
  EXPECT_EQ(sect.helps["peoplespeed"], dns::af["nopeoplespeed"]);
}

// A line of place n running with factor s on product p.
class Lines : public EconomyTest {
 protected:
  // Sets the product, factor and run flag that cwtime() reads, skipping the staffing and stock
  // checks of checkworkspeedflag(). The factor and the flag use the same key in two different
  // maps. The place itself must still be built, or the line does not run.
  void run(int n, int t, int p, double s) {
    sect.ints[textkey("work", n, "tar", t)] = p;
    sect.floats[textkey("work", n, "tar", t, "speed")] = s;
    sect.flags[textkey("work", n, "tar", t, "speed")] = true;
  }
};

TEST_F(Lines, HerbLineYieldsItsRateTimesTheFactor) {
  build(3);
  run(3, 0, 1, 1.5);
  econ::cwtime(sect, 3);
  // Multiplied as float and widened afterwards, because the same product taken in double could
  // differ by more than EXPECT_DOUBLE_EQ allows.
  float y = dns::worktime[3][1] * 1.5f;
  EXPECT_DOUBLE_EQ(sect.floats["grass1"], static_cast<double>(y));
  EXPECT_DOUBLE_EQ(sect.floats["grass1speed"], static_cast<double>(y));
  EXPECT_EQ(sect.helps["grass1speed"], "药园甲队采集 +0.0750\n");
}

TEST_F(Lines, AnUnbuiltPlaceRunsNoLineButItsDisciplesWork) {
  sect.ints["work31lv"] = 1;
  run(3, 0, 0, 1);
  sect.ints["w3"] = 10;
  econ::cw3speed(sect);
  EXPECT_NEAR(sect.floats["grass0"], 0.2, 1e-6);  // the disciples only
}

TEST_F(Lines, ProgressReachingTheRunTimeCompletesAndReturnsToExactlyZero) {
  build(2);
  run(2, 0, 0, 1.6);
  const std::string progress = "work2tar0time0";
  // Eighteen ticks at factor 1.6 bring the progress to 28.8, which must not complete the run yet.
  for (int tick = 1; tick < 19; ++tick) {
    econ::cwtime(sect, 2);
    ASSERT_TRUE(newrecords().empty()) << tick;
  }
  econ::cwtime(sect, 2);  // the 19th tick reaches 30.4
  // The surplus of the last tick is dropped, not carried into the next run.
  EXPECT_EQ(sect.floats[progress], 0.0);
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  const std::vector<int>& r = records[0];
  std::span<const int> reward = dns::work2reward[0];
  ASSERT_EQ(r.size(), 2 + reward.size());
  EXPECT_EQ(r[0], 9);
  EXPECT_EQ(r[1], 0);
  // After two leading values the record holds pairs of reward kind and drawn amount, in the
  // table's order. An amount can be anything from 0 to twice the table's.
  for (std::size_t i = 0; i < reward.size(); i += 2) {
    EXPECT_EQ(r[2 + i], reward[i]);
    EXPECT_GE(r[3 + i], 0);
    EXPECT_LE(r[3 + i], 2 * reward[i + 1]);
  }
  // Money is the first pair: whatever was drawn of at least 1 reached the stock.
  EXPECT_EQ(sect.floats["money"], r[3] >= 1 ? r[3] : 0);
}

TEST_F(Lines, ExactRunTimeCompletes) {
  build(5);
  sect.floats["grass0"] = 100;
  run(5, 0, 0, 1);
  for (int tick = 0; tick < 3; ++tick) econ::cwtime(sect, 5);  // elixir 0 takes 3 ticks
  EXPECT_EQ(sect.floats["dan0"], 1);
  EXPECT_EQ(sect.floats["work5tar0time0"], 0.0);
  EXPECT_TRUE(newrecords().empty());  // elixir 0 goes unrecorded

  sect.floats["grass1"] = 1000;
  run(5, 0, 3, 1);
  for (int tick = 0; tick < 60; ++tick) econ::cwtime(sect, 5);
  EXPECT_EQ(sect.floats["dan3"], 1);
  EXPECT_EQ(newrecords(), (std::vector<std::vector<int>>{{10, 0, 3}}));
}

TEST_F(Lines, InputsAreDrawnPerTickWhateverTheSpeedAndTheStock) {
  build(5, 2);
  sect.floats["grass0"] = 5;  // one tick of one line of elixir 1 (50 over 10 ticks)
  run(5, 0, 1, 2);
  run(5, 1, 1, 1);
  econ::cwtime(sect, 5);
  // Each line takes 50 / 10 = 5 herbs, whatever its factor. The first uses up the stock and the
  // second still draws, leaving -5: cwtime() does not look at the stock, only the flags stop a
  // line.
  EXPECT_NEAR(sect.floats["grass0"], -5, 1e-6);
  EXPECT_NEAR(sect.floats["grass0speed"], -10, 1e-6);
  EXPECT_EQ(sect.helps["grass0speed"], "丹房甲队炼丹耗用 -5.0000\n丹房乙队炼丹耗用 -5.0000\n");
  // The next recomputation stops both.
  add();
  post(line_leader_post(5, 0), 0);
  add();
  post(line_leader_post(5, 1), 1);
  sect.flags["makedan1"] = true;
  // Both lines have a leader and the makedan1 flag is set, so the negative herb stock is what
  // clears the flags.
  econ::checkworkspeedflag(sect, 5);
  EXPECT_FALSE(sect.flags["work5tar0speed"]);
  EXPECT_FALSE(sect.flags["work5tar1speed"]);
}

TEST_F(Lines, DoubleSpeedForgesInHalfTheTicksWithHalfTheInputs) {
  build(6);
  person& smith = add();
  sect.ints["work6tar0boss"] = smith.id;
  sect.floats["rock0"] = 1000;
  run(6, 0, 0, 2);
  for (int tick = 0; tick < 30; ++tick) econ::cwtime(sect, 6);  // 60 ticks at factor 1
  // The 3 ore are taken per tick and not per unit of progress, so 30 ticks cost 90 where factor 1
  // would need 60 ticks and 180.
  EXPECT_NEAR(sect.floats["rock0"], 1000 - 30 * 3, 1e-3);
  auto records = newrecords();
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].size(), 4u);
  EXPECT_EQ(records[0][0], 11);
  // The record's last two values locate the new piece: the first picks the map in equips, the
  // second is the key in it.
  const equip& e = *sect.equips[records[0][2]].at(records[0][3]);
  EXPECT_EQ(e.maker, smith.id);
  EXPECT_EQ(e.owner(), -1);
  EXPECT_EQ(e.level, 0);
}

TEST_F(Production, CapacityCountsTheHallTwiceAndTheIdleDisciples) {
  sect.ints["work0lv"] = 2;
  sect.ints["work2lv"] = 1;
  sect.ints["work5lv"] = 3;
  sect.ints["waimen"] = 40;
  sect.ints["w2"] = 5;
  sect.ints["w6"] = 7;
  econ::cwaimen(sect);
  // The hall's level 2 counts as 4, so the capacity is 10 + 10 * 8 = 90.
  EXPECT_EQ(sect.ints["waimenmax"], 10 + 10 * (4 + 1 + 3));
  // 40 disciples less the 5 and 7 at work.
  EXPECT_EQ(sect.ints["xianzhiwaimen"], 28);
  EXPECT_EQ(sect.helps["waimenmax"], "基础 10\n大殿 40\n历练堂 10\n丹房 30\n炼器房 0\n");
}

}  // namespace
