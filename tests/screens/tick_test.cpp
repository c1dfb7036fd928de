// The controller's tick on the real scene: the loop's timing and run switch, the order of the
// tick's steps with the refreshes of the left panel and the open page between them, the marks
// shown right after, and the panel start; the home tab's fight marks and the labels of a
// work place's block on the sect page.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/line_speeds.h"
#include "economy/timers.h"
#include "game_scene.h"
#include "platform/random.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/members.h"
#include "support/sect_builder.h"

using dns::textkey;

namespace {

class TickScene : public GameScene {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            testing::UnitTest::GetInstance()->current_test_info()->name());
    sc::random_source().seed(20240611);
    // No autosave unless a test asks for one.
    sect().savetime = 1 << 30;
  }

  SectState& sect() { return root->state(); }

  // A present member of realm `level` stored under the next id.
  person& add(int level = 0, Post job = Post::None, int age = 20) {
    return support::add_member(sect(), {.realm = level, .sex = Sex::Male, .age = age, .job = job});
  }
  // A child member (no rare events of its own yet) of realm `level`.
  person& child(int level = 0, Post job = Post::None) { return add(level, job, 10); }
  // A present member with work skill `skill` at every work place.
  person& worker(float skill) {
    person& p = add();
    p._work.fill(skill);
    return p;
  }

  // One tick with the loop switched on.
  void tick() {
    root->set_onloop(true);
    root->mainloop0();
  }

  // The label at `path` from the scene root, with the nodes the scene does not have yet made
  // on the way: the blocks these pages fill in are still empty in the scene files.
  sc::Text& labelat(const std::string& path) {
    sc::Node* n = &engine.root();
    std::size_t start = 0;
    while (start <= path.size()) {
      std::size_t end = path.find('/', start);
      if (end == std::string::npos) end = path.size();
      const std::string name = path.substr(start, end - start);
      sc::Node* next = n->find(name);
      n = next ? next : n->create_child(name);
      start = end + 1;
    }
    sc::Text* text = n->get<sc::Text>();
    return text ? *text : n->add<sc::Text>();
  }
};

class Tick : public TickScene {};

TEST_F(Tick, WhileTheLoopIsOffATickChangesNothing) {
  sect().ints["w2"] = 5;
  root->mainloop0();
  EXPECT_EQ(sect().ints["time"], 0);
  EXPECT_EQ(sect().floats["money"], 0);
  EXPECT_FALSE(sect().onloop());
}

// Each assertion pins one step of the tick before or after another.
TEST_F(Tick, OneTickRunsItsStepsInOrder) {
  SectState& s = sect();
  s.ints["time"] = 35;  // this tick turns the year
  s.ints["year"] = 7;   // as the last refresh left it
  s.ints["page0"] = 0;
  s.helps["moneyspeed"] = "stale";
  s.ints["w6"] = 10;
  s.floats["rock0"] = 100;
  s.floats["people"] = 2500;
  person& member = child();
  person& fighter = child(0, Post::FightTeam);
  fighter.addtag(Trait::Undying);
  fighter.born = false;
  fighter.set_atk(1);
  s.ints["fightbar"] = 1;  // lost at once: nobody on the team at the last pass
  s.ints["atk"] = 0;
  s.sf["gd2"] = 10;  // merit: +30 % strength cap from the end of this tick's step
  support::build_workplace(s, 3, 1);
  s.ints["work3tar0"] = 0;
  s.floats["work3tar0speed"] = 1;
  s.flags["work3tar0speed"] = true;  // left by the last tick, though the line is locked
  s.savetime = 5;

  tick();
  // The rates are cleared before production writes them.
  EXPECT_EQ(s.helps["moneyspeed"].get().find("stale"), std::string::npos);
  // Production comes before the upkeep: place 6 earned the money the member was paid with.
  EXPECT_FALSE(member.nomoney);
  EXPECT_NEAR(s.floats["money"], 1.6 - 2 * 0.1, 1e-6);
  // The lines ran on the last tick's flags; the flags were rewritten after the day step.
  EXPECT_NEAR(s.floats["grass0"], 0.1, 1e-6);
  EXPECT_FALSE(s.flags["work3tar0speed"]);
  // The fight's records carry the year of before the refresh, which then rewrote it from
  // the time of before the calendar step.
  EXPECT_EQ(fighter.history.back(), (std::vector<int>{7, 102}));
  EXPECT_EQ(s.ints["year"], 1);
  EXPECT_EQ(s.ints["time"], 36);
  // The home tab's refresh after the timers closed the finished fight.
  EXPECT_EQ(s.ints["fightbar"], -1);
  // The population cap of the pass, then the intake the refresh computed from it, then the
  // calendar's yearly intake.
  EXPECT_EQ(s.floats["people"], 200);
  EXPECT_EQ(s.ints["waimenspeed"], 1);
  EXPECT_EQ(s.ints["waimen"], 1);
  // The merit effects come after the pass: this tick's strength caps were without them.
  EXPECT_FLOAT_EQ(s.rooteffect[2], 30);
  const int capbefore = member.atkmax;
  // The queue was empty: the loop is on again and the autosave took one step.
  EXPECT_TRUE(s.onloop());
  EXPECT_EQ(s.savetime, 4);

  root->mainloop0();
  EXPECT_GT(member.atkmax, capbefore);
}

TEST_F(Tick, ADebtStaysThroughTheNextUpkeepAndIsClearedByTheRefresh) {
  person& a = child();
  sect().floats["money"] = -5;
  tick();
  EXPECT_TRUE(a.nomoney);
  EXPECT_EQ(sect().floats["money"], 0);
}

TEST_F(Tick, YearlyIntakeEvery36TicksUpToTheCapacity) {
  std::vector<int> grew;
  for (int i = 0; i < 80; ++i) {
    int before = sect().ints["waimen"];
    tick();
    if (sect().ints["waimen"] != before) grew.push_back(sect().ints["time"]);
  }
  EXPECT_EQ(grew, (std::vector<int>{36, 72}));
  EXPECT_EQ(sect().ints["waimen"], 2);

  sect().ints["waimen"] = 9;  // capacity 10
  sect().floats["people"] = 5000;
  while (sect().ints["time"] % 36 != 0) tick();
  EXPECT_EQ(sect().ints["waimen"], 10);
}

TEST_F(Tick, AnAutosaveFallingDueStartsRightAfterTheTickThatMarkedIt) {
  const std::string pause = "Canvas/lrect/content/text1/pausebt/";
  sect().savetime = 0;
  tick();
  EXPECT_TRUE(sect().onsave);
  EXPECT_FALSE(sect().marks.save);
  // The save holds the loop, and the pause icons show it.
  EXPECT_FALSE(sect().onloop());
  EXPECT_FALSE(at(pause + "Image0").active_self());
  EXPECT_TRUE(at(pause + "Image1").active_self());
}

class Loop : public TickScene {};

TEST_F(Loop, TheFirstTickRunsAtOnceThenEveryWaitOfTheGameSpeed) {
  sect().sf["gamespeed"] = 3;  // 4 seconds
  root->set_onloop(true);
  root->start_routine(root->mainloop());
  EXPECT_EQ(sect().ints["time"], 1);
  engine.advance(3.9);
  EXPECT_EQ(sect().ints["time"], 1);
  engine.advance(0.2);
  EXPECT_EQ(sect().ints["time"], 2);
  // A change during a wait applies from the wait after the next tick.
  sect().sf["gamespeed"] = 0;
  engine.advance(3.8);
  EXPECT_EQ(sect().ints["time"], 2);
  engine.advance(0.3);
  EXPECT_EQ(sect().ints["time"], 3);
  engine.advance(0.5);
  EXPECT_EQ(sect().ints["time"], 4);
  // Paused, the loop's steps change nothing.
  root->set_onloop(false);
  engine.advance(5);
  EXPECT_EQ(sect().ints["time"], 4);
}

TEST_F(Loop, ThePanelStartShowsThePanelsAFrameLaterAndLetsTheLoopRun) {
  const char* panels[] = {"Canvas/lrect", "Canvas/rrect", "Canvas/rrect1", "Canvas/tabs"};
  for (const char* panel : panels) at(panel).set_active(false);
  root->start_routine(root->loadsceen());
  EXPECT_FALSE(sect().onloop());
  engine.run_frames(1);
  for (const char* panel : panels) EXPECT_TRUE(at(panel).active_self()) << panel;
  EXPECT_TRUE(sect().onloop());
  EXPECT_TRUE(sect().loadsc);
}

// The fight block's three danger marks, made where the home tab will have them.
class HomeTabFight : public TickScene {
 protected:
  sc::Node& mark(int m) {
    const std::string path = textkey("Canvas/crect0/content/block2/text0/ftre", m);
    labelat(path + "/Text");
    return at(path);
  }
  HomeTab& tab() { return root->screens().home_tab; }
};

TEST_F(HomeTabFight, ShowsExactlyOneDangerMarkAndLeavesItForTheFight) {
  for (int m = 0; m < 3; ++m) mark(m);
  sect().ints["fighttar"] = 0;
  sect().ints["atk"] = 21;
  tab().showfightatk();
  EXPECT_FALSE(mark(econ::kHard).active_self());
  EXPECT_FALSE(mark(econ::kNormal).active_self());
  EXPECT_TRUE(mark(econ::kEasy).active_self());
  EXPECT_EQ(sect().fightmark, econ::kEasy);
  sect().ints["atk"] = 20;
  tab().showfightatk();
  EXPECT_TRUE(mark(econ::kNormal).active_self());
  EXPECT_FALSE(mark(econ::kEasy).active_self());
  EXPECT_EQ(sect().fightmark, econ::kNormal);
}

TEST_F(HomeTabFight, AMarkTheBlockCannotShowIsNotLeftForTheFight) {
  // The scene holds all three marks; this block has lost its easy one.
  if (sc::Node* easy = engine.root().find("Canvas/crect0/content/block2/text0/ftre2"))
    easy->detach();
  mark(econ::kHard);
  mark(econ::kNormal);
  sect().ints["fighttar"] = 0;
  sect().ints["atk"] = 21;  // easy, but the block has no easy mark
  tab().showfightatk();
  EXPECT_FALSE(mark(econ::kHard).active_self());
  EXPECT_FALSE(mark(econ::kNormal).active_self());
  EXPECT_EQ(sect().fightmark, -1);
}

TEST_F(HomeTabFight, TheRefreshClosesOnlyAFinishedFightsBar) {
  sect().ints["fightbar"] = 3;
  tab().showcrect00();
  EXPECT_EQ(sect().ints["fightbar"], 3);
  sect().ints["fightbar"] = 0;
  tab().showcrect00();
  EXPECT_EQ(sect().ints["fightbar"], -1);
}

// The block of work place n's line 0 on the sect page, with the labels its refresh writes.
class SectPageBlock : public TickScene {
 protected:
  sc::Text& label(int n, const std::string& path) {
    return labelat(textkey("Canvas/crect1/rect/content/block", n, "/c0/", path));
  }
  void refresh(int n) { root->screens().work_places.showwork0(n); }
};

// The elixir line: 50 herbs of grade 0 over 10 ticks, under a leader of neutral skill.
class ElixirBlock : public SectPageBlock {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SectPageBlock::SetUp());
    support::build_workplace(sect(), 5, 1);
    sect().flags["makedan1"] = true;
    sect().ints["work5tar0"] = 1;
    support::post(sect(), line_leader_post(5, 0), worker(100).id);
    input = &label(5, "p0/Image/text2_0");
    runtime = &label(5, "p0/Image/text3");
    speed = &label(5, "p0/text1");
  }
  sc::Text* input = nullptr;
  sc::Text* runtime = nullptr;
  sc::Text* speed = nullptr;
};

TEST_F(ElixirBlock, RunsWhileOneTicksInputsAreInStock) {
  sect().floats["grass0"] = 5;
  refresh(5);
  EXPECT_TRUE(sect().flags["work5tar0speed"]);
  EXPECT_EQ(input->color(), dns::colorw);
  EXPECT_EQ(runtime->text(), "耗时10旬");
  EXPECT_EQ(speed->text(), "炼丹速度100%");

  sect().floats["grass0"] = 4.99;
  refresh(5);
  EXPECT_FALSE(sect().flags["work5tar0speed"]);
  EXPECT_EQ(input->color(), dns::colorr);
}

TEST_F(ElixirBlock, ALockedLineShowsNoRunTime) {
  sect().flags["makedan1"] = false;
  sect().floats["grass0"] = 100;
  refresh(5);
  EXPECT_FALSE(sect().flags["work5tar0speed"]);
  EXPECT_EQ(runtime->text(), "耗时？？？");
}

TEST_F(ElixirBlock, ALineWithNoSpeedLeftShowsNoRunTime) {
  sect().floats["grass0"] = 100;
  sect().persons.at(0)->_work.fill(0);  // its leader takes the whole percent away
  refresh(5);
  EXPECT_EQ(sect().floats["work5tar0speed"], 0);
  EXPECT_EQ(runtime->text(), "耗时？？？");
}

TEST_F(SectPageBlock, EachPostShowsItsBonusAndAnExpeditionItsTargetsStrength) {
  support::build_workplace(sect(), 2, 1, 1, 1);
  person& boss = worker(120);
  person& leader = worker(95);
  person& member = worker(100);
  support::post(sect(), supervisor_post(2), boss.id);
  support::post(sect(), line_leader_post(2, 0), leader.id);
  support::post(sect(), line_member_post(2, 0, 0), member.id);
  leader.set_level_l(3);
  leader.set_atk(15);
  member.set_atk(4);  // 19: one short of target 0's strength
  sc::Text& place = label(2, "b0/bt1/text0");
  sc::Text& lineboss = label(2, "p0/bt1/text0");
  sc::Text& first = label(2, "n00/p0/text0");
  sc::Text& line = label(2, "p0/text1");
  sc::Text& target = label(2, "p0/tarname/text0");
  root->showcrect10();
  EXPECT_EQ(place.text(), "+20%");
  EXPECT_EQ(lineboss.text(), "-5%");
  EXPECT_EQ(first.text(), "+0%");
  EXPECT_EQ(line.text(), textkey(dns::af["atk"], " 19 ", dns::af["infot12"], "115%"));
  EXPECT_EQ(target.text(), textkey(dns::af["work2atk"], dns::work2atk[0]));
  EXPECT_EQ(target.color(), dns::colorr);
  EXPECT_FALSE(sect().flags["work2tar0speed"]);

  member.set_atk(5);
  root->showwork0(2);
  EXPECT_EQ(target.color(), dns::colorw);
  EXPECT_TRUE(sect().flags["work2tar0speed"]);
  EXPECT_DOUBLE_EQ(sect().floats["work2tar0speed"], static_cast<double>(1.15f));
}

}  // namespace
