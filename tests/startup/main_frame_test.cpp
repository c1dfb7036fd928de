// The main screen's frame in play: the calendar, the resource rows and what reveals them,
// the trend marks, the suffixes placed after their values, the help buttons, the pause
// button and the tab bar.
#include "core/formatters.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "startup_fixture.h"

namespace {

// Tests write values into the sect's store, redraw with refresh() and read the labels back. The
// run switch is off after SetUp, so a test that needs ticks must turn it on itself.
class MainFrame : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    toplay();
    root->set_onloop(false);  // no tick between a test's writes and its reads
  }
  std::string row(const std::string& rest) { return std::string(kRows) + rest; }
  // A refresh as the tick makes it, without the day step.
  void refresh() {
    // showlrect0() rewrites the rows, and the frames after it let the live labels and the layout
    // catch up before a test reads them.
    root->showlrect0();
    frames(2);
  }
};

// Three ticks make a month and 36 a year, with year and month counted from 1. Time 719 is 19 full
// years and 35 ticks: year 20, month 12, last third.
TEST_F(MainFrame, TheCalendarCountsThirdsOfMonthsAndWritesTheYear) {
  struct Case {
    int time, year, month;
    const char* third;
  };
  for (const Case c : {Case{0, 1, 1, "date3"}, Case{35, 1, 12, "date5"}, Case{36, 2, 1, "date3"},
                       Case{37, 2, 1, "date4"}, Case{719, 20, 12, "date5"}}) {
    sect().ints["time"] = c.time;
    // Cleared so that the year checked below can only come from the refresh.
    sect().ints["year"] = 0;
    refresh();
    EXPECT_EQ(text(row("text1")), dns::af["date0"] + std::to_string(c.year) + dns::af["date1"] +
                                      std::to_string(c.month) + dns::af["date2"] + dns::af[c.third])
        << c.time;
    EXPECT_EQ(sect().ints["year"], c.year) << c.time;
  }
}

TEST_F(MainFrame, MoneyDrivenBelowZeroIsZeroAfterTheRefresh) {
  sect().floats["money"] = -12.5;
  refresh();
  // The refresh corrects the stored money itself, not just the label.
  EXPECT_EQ(sect().floats["money"], 0.0);
  EXPECT_EQ(text(row("text2/Text")), "0.00");
}

TEST_F(MainFrame, TrendMarksFollowTheSignOfTheRate) {
  const std::vector<std::pair<double, std::string>> marks = {
      {0, ""}, {-0.01, "  ▼▼"}, {0.01, "  ▲▲"}, {-300, "  ▼▼"}};
  // The grass row stays hidden until its stock has been written, whatever its rate.
  sect().floats["grass2"] = 5;
  for (const auto& [rate, mark] : marks) {
    sect().floats["moneyspeed"] = rate;
    sect().floats["grass2speed"] = rate;
    sect().floats["rock0speed"] = rate;
    refresh();
    EXPECT_EQ(text(row("text2/textbt/Text")), mark) << rate;
    EXPECT_EQ(text(row("gtext2/textbt/Text")), mark) << rate;
    // The rock mark is asked for directly, as no rock stock has been written here to reveal a row.
    EXPECT_EQ(root->screens().main_frame.rockspeeds(0), mark) << rate;
  }
  sect().floats["peoplespeed"] = -1.5;
  EXPECT_EQ(root->screens().main_frame.peoplespeeds(), "+-1.50/" + dns::af["s"]);
}

TEST_F(MainFrame, ARowShowsOnceItsStockWasEverWritten) {
  sect().floats["grass3speed"] = 4;
  refresh();
  EXPECT_FALSE(shown(row("gtext3"))) << "a rate alone does not reveal the row";
  // Zero is enough: the row depends on the key being present, not on the amount.
  sect().floats["grass3"] = 0;
  refresh();
  EXPECT_TRUE(shown(row("gtext3")));
  EXPECT_FALSE(shown(row("rtext3")));

  // The value alone reveals neither row; both wait for the fly flag set below.
  sect().ints["tianti"] = 7;
  refresh();
  EXPECT_FALSE(shown(row("text8")));
  EXPECT_FALSE(shown(row("text9")));
  sect().ints["fly"] = 1;
  refresh();
  EXPECT_TRUE(shown(row("text8")) && shown(row("text9")));
  EXPECT_EQ(text(row("text9/Text")), "7/100");
  // Only a build hides rows again.
  root->screens().main_frame.showlrect();
  frames(1);
  EXPECT_TRUE(shown(row("gtext3")));
}

TEST_F(MainFrame, EachSuffixStartsWhereItsValueEnds) {
  sect().ints["neimen"] = 1234;
  sect().ints["allneimen"] = 56789;
  refresh();
  frames(1);
  const sc::Rect value = at(row("text3/Text")).world_rect();
  const sc::Rect suffix = at(row("text3/textbt")).world_rect();
  const float width = at(row("text3/Text")).get<sc::Text>()->preferred_width();
  // The suffix begins after the drawn width of the value, not at the edge of its box, and must
  // follow every change of length.
  EXPECT_NEAR(suffix.x, value.x + width, 0.5);
  // The right edges agree, so the suffix takes exactly the space the value leaves free.
  EXPECT_NEAR(suffix.x + suffix.w, value.x + value.w, 0.5);
  EXPECT_EQ(text(row("text3/textbt/Text")), "/" + shownum(56789));
}

// The money row's value is a live label: it changes between ticks (a purchase, a paused game),
// and its suffix follows it in the same frame.
TEST_F(MainFrame, ASuffixFollowsALiveValueBetweenTicks) {
  sect().floats["money"] = 12;
  refresh();
  // First much longer than 12, then shorter, so a suffix left at its old place is caught in both
  // directions.
  for (double money : {1234567.0, 3.0}) {
    sect().floats["money"] = money;
    frames(2);  // no tick: only the live label and the frame run
    const sc::Rect value = at(row("text2/Text")).world_rect();
    const sc::Rect suffix = at(row("text2/textbt")).world_rect();
    const float width = at(row("text2/Text")).get<sc::Text>()->preferred_width();
    EXPECT_NEAR(suffix.x, value.x + width, 0.5) << money;
  }
}

TEST_F(MainFrame, AFullOuterCourtTakesNoIntake) {
  sect().ints["waimen"] = 10;
  sect().ints["waimenmax"] = 10;
  refresh();
  // At 10 of 10 the intake shows as zero, and the tap below explains it with a tip of its own.
  EXPECT_EQ(text(row("text5/textbt/Text")), "+0/" + dns::af["y"]);
  tap(row("text5/textbt"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["nowaimenspeed"]);
}

TEST_F(MainFrame, HelpButtonsShowTheirBreakdownsAndOnlyTheOuterCountIsSilent) {
  sect().helps["waimenmax"] = "大殿一级：十人";
  sect().helps["moneyspeed"] = "";
  // Counted before the tap, because silence can only be shown by the list of played sounds not
  // growing.
  const size_t before = played().size();
  tap(row("text4/textbt"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), "大殿一级：十人");
  EXPECT_EQ(played().size(), before);
  tap("Canvas1/helps");
  tap(row("text2/textbt"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["nomoneyspeed"]);
  EXPECT_EQ(played().back(), "se/bt.wav");
}

TEST_F(MainFrame, ThePauseButtonFlipsTheRunSwitch) {
  int time = sect().ints["time"];
  tap(row("text1/pausebt"));
  EXPECT_TRUE(sect().onloop());
  EXPECT_TRUE(shown(row("text1/pausebt/Image0")));
  // Slightly over two seconds, so that the second tick does not fall on the very edge of the
  // interval.
  engine->advance(2.05);
  EXPECT_GE(sect().ints["time"], time + 2);

  tap(row("text1/pausebt"));
  EXPECT_FALSE(sect().onloop());
  EXPECT_TRUE(shown(row("text1/pausebt/Image1")));
  // Read again after the pause, as ticks ran in between; three seconds would then be ample for the
  // time to move.
  time = sect().ints["time"];
  engine->advance(3);
  EXPECT_EQ(sect().ints["time"], time);
}

TEST_F(MainFrame, TheTabOfTheOpenPageCannotBePressed) {
  // Page 0 is open when play begins, so its tab is the closed one.
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(pressable("Canvas/tabs/tabbt" + std::to_string(i)), i != 0) << i;
  tap("Canvas/tabs/tabbt4");
  EXPECT_EQ(sect().ints["page0"], 4);
  for (int i = 0; i < 5; ++i) {
    // Exactly one page is visible after the switch; the previous one has to be hidden.
    EXPECT_EQ(shown("Canvas/crect" + std::to_string(i)), i == 4) << i;
    EXPECT_EQ(pressable("Canvas/tabs/tabbt" + std::to_string(i)), i != 4) << i;
    EXPECT_EQ(text("Canvas/tabs/tabbt" + std::to_string(i) + "/Text"),
              dns::af["tabbt" + std::to_string(i)]);
  }
  // Opening the settings redraws its controls from the store.
  sect().sf["gamespeed"] = 2;
  tap("Canvas/tabs/tabbt0");
  // The settings page was already drawn with the earlier speed, so it is left and opened again to
  // pick up the stored 2.
  tap("Canvas/tabs/tabbt4");
  EXPECT_EQ(at(std::string(kSettings) + "text7/bt2").get<sc::Animator>()->current_state(),
            "Normal");
  // The button of the speed in force is the disabled one, as with the tabs. Speed 2 belongs to
  // bt1, so the suffix is one below the stored value.
  EXPECT_EQ(at(std::string(kSettings) + "text7/bt1").get<sc::Animator>()->current_state(),
            "Disabled");
}

}  // namespace
