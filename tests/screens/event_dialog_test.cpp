// The day events' decision dialog on the real scene: the question with its persons' links,
// the answers by tap and by the countdown on the no button, and a countdown that never
// answers a dialog it does not belong to.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "game_scene.h"
#include "platform/text.h"
#include "support/members.h"

namespace {

constexpr const char* kPanel = "Canvas1/yesornowithbt";
constexpr const char* kTime = "Canvas1/yesornowithbt/Image/nobt/timetext";

struct Call {
  std::string method;
  std::vector<int> arg;
  double at;  // seconds since the fixture's first opening
};

class EventDialogTest : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    if (HasFatalFailure()) return;
    for (const char* name : {"yesprobe", "noprobe"})
      root->calls().add(name, [this, name](Root&, const CallArg& arg) {
        calls.push_back({name, std::any_cast<std::vector<int>>(arg), engine.time() - opened});
      });
  }

  EventDialog& dialog() { return root->screens().event_dialog; }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  // A question whose answers reach the probes with {1, n} and {2, n}.
  void ask(int n) {
    dialog().showaskwhitname({"问", "name0", "?"}, "yesprobe", std::vector<int>{1, n}, "noprobe",
                             std::vector<int>{2, n});
  }
  void open(int n, int autoselect) {
    root->state().sf["autoselect"] = autoselect;
    opened = engine.time();
    ask(n);
    engine.run_frames(1);
  }

  // The clock moved on in frames of at most a second: the countdown's own pace.
  void wait(double s) {
    for (; s > 1; s -= 1) engine.frame(1);
    engine.frame(s);
  }

  std::vector<Call> calls;
  double opened = 0;
};

// The buttons and labels the question was laid out as, in order.
std::vector<std::string> pieces(sc::Node& area, bool buttons) {
  std::vector<std::string> out;
  for (const auto& child : area.children()) {
    if (child->destroy_pending()) continue;
    if (buttons && child->name() == "namebt0")
      out.push_back(child->find("Text")->get<sc::Text>()->text());
    if (!buttons && child->name() == "text0") out.push_back(child->get<sc::Text>()->text());
  }
  return out;
}

TEST_F(EventDialogTest, TheQueuesQuestionShowsItsPersonsAsLinksAndTheAnswerGoesOn) {
  SectState& sect = root->state();
  person& a = support::add_member(sect);
  person& b = support::add_member(sect);
  a.namel = "李";
  a.namef = "逍遥";
  b.namel = "赵";
  b.namef = "灵儿";
  a.onevent = b.onevent = true;
  sect.sf["autoselect"] = 1;
  sect.savetime = 5;  // no autosave: it would hold the loop
  sect._onloop = false;
  sect.events = {{"event81", std::to_string(a.id), std::to_string(b.id)}};
  econ::dayevent(sect);
  root->showmarks();
  engine.run_frames(1);

  ASSERT_TRUE(shown(kPanel));
  sc::Node& area = at(std::string(kPanel) + "/Image/Text");
  EXPECT_EQ(pieces(area, true), (std::vector<std::string>{"李逍遥", "赵灵儿"}));
  EXPECT_FALSE(pieces(area, false).empty());
  EXPECT_EQ(text(std::string(kPanel) + "/Image/yesbt/Text"), dns::af["yesbt"]);
  EXPECT_EQ(text(std::string(kPanel) + "/Image/nobt/Text"), dns::af["nobt"]);
  EXPECT_FALSE(shown(kTime)) << "no countdown while the player answers himself";
  EXPECT_EQ(played(), std::vector<std::string>{"se/ask.wav"});
  EXPECT_FALSE(sect.onloop());

  tap(std::string(kPanel) + "/Image/nobt");
  EXPECT_FALSE(shown(kPanel));
  EXPECT_FALSE(a.onevent) << "the answer was applied";
  EXPECT_TRUE(sect.onloop()) << "the emptied queue resumed the loop";
  EXPECT_EQ(sect.savetime, 4);
  EXPECT_EQ(played(), (std::vector<std::string>{"se/ask.wav", "se/bt.wav"}));
}

TEST_F(EventDialogTest, EachButtonAnswersOnceWithItsOwnAnswer) {
  for (const char* button : {"yesbt", "nobt"}) {
    SCOPED_TRACE(button);
    calls.clear();
    open(7, 1);
    tap(std::string(kPanel) + "/Image/" + button);
    tap(std::string(kPanel) + "/Image/" + button);  // the panel is gone: nothing more
    ASSERT_EQ(calls.size(), 1u);
    const bool yes = std::string(button) == "yesbt";
    EXPECT_EQ(calls[0].method, yes ? "yesprobe" : "noprobe");
    EXPECT_EQ(calls[0].arg, (std::vector<int>{yes ? 1 : 2, 7}));
    EXPECT_FALSE(shown(kPanel));
    EXPECT_FALSE(dialog().waiting());
  }
}

TEST_F(EventDialogTest, TheCountdownRunsFromSixtyToOneAndAnswersNoAtZero) {
  open(3, 0);
  ASSERT_TRUE(shown(kTime));
  EXPECT_EQ(text(kTime), "(60s)");
  for (int left = 59; left >= 1; --left) {
    wait(1);
    ASSERT_EQ(text(kTime), "(" + std::to_string(left) + "s)");
    ASSERT_TRUE(calls.empty()) << left;
  }
  wait(1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "noprobe");
  EXPECT_EQ(calls[0].arg, (std::vector<int>{2, 3}));
  EXPECT_NEAR(calls[0].at, 60, 0.05);
  EXPECT_FALSE(shown(kPanel));
  wait(120);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(EventDialogTest, AYesAtTwentySecondsLeavesTheNextDialogItsFullMinute) {
  // The yes answer opens the next question at once, as the queue does.
  root->calls().add("yesprobe", [this](Root&, const CallArg& arg) {
    calls.push_back({"yesprobe", std::any_cast<std::vector<int>>(arg), engine.time() - opened});
    opened = engine.time();
    ask(2);
  });
  open(1, 0);
  wait(20);
  tap(std::string(kPanel) + "/Image/yesbt");
  ASSERT_EQ(calls.size(), 1u);
  ASSERT_TRUE(shown(kPanel));
  EXPECT_EQ(text(kTime), "(60s)");
  for (int left = 59; left >= 1; --left) {
    wait(1);
    ASSERT_EQ(text(kTime), "(" + std::to_string(left) + "s)") << "the old countdown stays out";
    ASSERT_EQ(calls.size(), 1u) << left;
  }
  wait(1);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].method, "noprobe");
  EXPECT_EQ(calls[1].arg, (std::vector<int>{2, 2}));
  EXPECT_NEAR(calls[1].at, 60, 0.05);
}

TEST_F(EventDialogTest, AReplacedDialogsCountdownNeverAnswers) {
  open(1, 0);
  wait(10);
  open(2, 1);  // replaced by one the player answers himself
  EXPECT_FALSE(shown(kTime));
  wait(120);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(shown(kPanel));
  EXPECT_TRUE(dialog().waiting());
}

TEST_F(EventDialogTest, AnAnswerInTheLastSecondIsTheOnlyOne) {
  open(4, 0);
  wait(59.5);
  tap(std::string(kPanel) + "/Image/yesbt");
  wait(5);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "yesprobe");
}

}  // namespace
