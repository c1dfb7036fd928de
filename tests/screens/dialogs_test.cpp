// The tip, the yes/no question and the confirmation on the real scene: opened by code,
// answered by taps on their buttons, continuing through methods called by name.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/root.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/particle_effect.h"
#include "platform/text.h"

namespace {

// What a method called by name saw.
struct Call {
  std::string method;
  // The argument is copied into the record, so its type and value can still be checked after the
  // call has returned. A call made without an argument leaves this without a value.
  std::any arg;
  bool dialog_open;      // the asking dialog was still shown when the method ran
  // Compared with a count taken just before the tap, this shows whether the click came before or
  // after the method.
  size_t sounds_before;  // clips started before it ran
};

class Dialogs : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    // Both probes record alike. The name is captured by value, as a pointer to a literal, so it
    // stays valid when the lambda runs long after this loop.
    for (const char* name : {"probe", "other"})
      root->calls().add(name, [this, name](Root&, const CallArg& arg) {
        // The dialog's state and the clip count are read inside the call, because reading them
        // after the tap could not tell which step came first.
        calls.push_back({name, arg, at("Canvas1/yesorno").active_self(), played().size()});
      });
  }

  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  // The yes side is fixed to "probe"; only the no side's method varies. The frame at the end lets
  // the dialog be laid out before a test reads its rectangles or taps it.
  void ask(const std::string& question, CallArg yeselm, const std::string& nofunc, CallArg noelm) {
    root->screens().dialogs.showask(question, "probe", std::move(yeselm), nofunc, std::move(noelm));
    engine.run_frames(1);
  }

  std::vector<Call> calls;
};

TEST_F(Dialogs, QuestionShowsItsTextAndTheTableCaptions) {
  ask("收徒否？", {}, "", {});
  EXPECT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), "收徒否？");
  EXPECT_EQ(text("Canvas1/yesorno/Image/yesbt/Text"), dns::af["yesbt"]);
  EXPECT_EQ(text("Canvas1/yesorno/Image/nobt/Text"), dns::af["nobt"]);
  // Without this check, a missing caption would let the two comparisons above pass with blank text
  // on both sides.
  EXPECT_FALSE(dns::af["yesbt"].empty());
  EXPECT_EQ(played(), std::vector<std::string>{}) << "opening a question is silent";
}

TEST_F(Dialogs, NoWithoutAMethodClicksClosesAndRunsNothing) {
  // The no side carries the argument 2 but no method, so an argument alone must not cause a call.
  ask("?", 1, "", 2);
  tap("Canvas1/yesorno/Image/nobt");
  EXPECT_FALSE(shown("Canvas1/yesorno"));
  EXPECT_EQ(played(), std::vector<std::string>{"se/bt.wav"});
  EXPECT_TRUE(calls.empty());
}

TEST_F(Dialogs, AnswerClicksHidesAndThenCallsWithExactlyItsArgument) {
  struct Case {
    const char* button;
    CallArg yeselm, noelm;
    std::string method;
  };
  const std::vector<int> list{3, 1, 4};
  // The two sides carry different arguments wherever one is set, so a mix-up shows. In the third
  // case yes sends the list and no holds 9: swapped, the type check would fail. In the last, no
  // sends nothing although yes holds 7.
  const Case cases[] = {
      {"yesbt", {}, {}, "probe"}, {"yesbt", 7, {}, "probe"}, {"yesbt", list, 9, "probe"},
      {"nobt", 7, list, "other"}, {"nobt", 7, {}, "other"},
  };
  for (const Case& c : cases) {
    calls.clear();
    root->screens().dialogs.showask("?", "probe", c.yeselm, "other", c.noelm);
    engine.run_frames(1);
    // The clip list grows over the whole test and is not cleared with the calls, so each case
    // counts from here. In the third case two clicks have already sounded, and the method must see
    // three.
    size_t sounds = played().size();
    tap(std::string("Canvas1/yesorno/Image/") + c.button);
    ASSERT_EQ(calls.size(), 1u) << c.button;
    const Call& call = calls[0];
    EXPECT_EQ(call.method, c.method);
    EXPECT_FALSE(call.dialog_open) << "hidden before the method runs";
    EXPECT_EQ(call.sounds_before, sounds + 1) << "the click sounds before the method runs";
    const CallArg& sent = c.method == "probe" ? c.yeselm : c.noelm;
    // Presence and type are compared before any cast, because std::any_cast to a value throws on
    // an empty or differently typed std::any.
    ASSERT_EQ(call.arg.has_value(), sent.has_value()) << c.button;
    if (!sent.has_value()) continue;
    ASSERT_EQ(call.arg.type(), sent.type());
    if (sent.type() == typeid(int))
      EXPECT_EQ(std::any_cast<int>(call.arg), std::any_cast<int>(sent));
    else
      EXPECT_EQ(std::any_cast<std::vector<int>>(call.arg), list);
  }
}

TEST_F(Dialogs, ASecondQuestionReplacesTheFirstBeforeAnyAnswer) {
  // Both questions open before a frame runs. The first uses another method and another argument,
  // so an answer left over from it would show up as a second call or as the wrong one.
  root->screens().dialogs.showask("first", "other", 1, "other", 1);
  root->screens().dialogs.showask("second", "probe", 2, "", {});
  engine.run_frames(1);
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), "second");
  tap("Canvas1/yesorno/Image/yesbt");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "probe");
  EXPECT_EQ(std::any_cast<int>(calls[0].arg), 2);
}

TEST_F(Dialogs, AnAnswerMayAskTheNextQuestion) {
  // This method opens a question while the first one's tap is still being handled. It works only
  // because the dialog is hidden before the method runs; hiding it afterwards would close the new
  // question.
  root->calls().add("asknext", [](Root& r, const CallArg&) {
    r.screens().dialogs.showask("next", "probe", 5, "", {});
  });
  root->screens().dialogs.showask("first", "asknext", {}, "", {});
  engine.run_frames(1);
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), "next");
  tap("Canvas1/yesorno/Image/yesbt");
  // "asknext" records nothing, so the single call belongs to the second tap, on the same button
  // with its new answer.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(calls[0].arg), 5);
  EXPECT_FALSE(shown("Canvas1/yesorno"));
}

TEST_F(Dialogs, QuestionPanelGrowsWithItsText) {
  ask("一行", {}, "", {});
  float one = at("Canvas1/yesorno/Image").world_rect().h;
  ask("第一行\n第二行\n第三行\n第四行", {}, "", {});
  float four = at("Canvas1/yesorno/Image").world_rect().h;
  float line = at("Canvas1/yesorno/Image/Text").get<sc::Text>()->layout_for(0).line_height;
  // Going from one line to four adds three line heights. Taking the difference cancels the panel's
  // fixed margins, so the test needs no number for them.
  EXPECT_NEAR(four - one, 3 * line, 0.5f);
  // The buttons stay inside the panel, under the text.
  const sc::Rect panel = at("Canvas1/yesorno/Image").world_rect();
  const sc::Rect words = at("Canvas1/yesorno/Image/Text").world_rect();
  for (const char* bt : {"yesbt", "nobt"}) {
    const sc::Rect b = at(std::string("Canvas1/yesorno/Image/") + bt).world_rect();
    // y grows downwards here, so a button lies under the text when its top edge is at or beyond
    // the text's bottom edge.
    EXPECT_GE(b.y, words.y + words.h) << bt;
    EXPECT_LE(b.y + b.h, panel.y + panel.h) << bt;
  }
}

TEST_F(Dialogs, ConfirmationSoundsAskThenAnswersByName) {
  root->screens().dialogs.showenter("未找到存档。", "probe", 11);
  engine.run_frames(1);
  EXPECT_TRUE(shown("Canvas1/enter"));
  EXPECT_EQ(text("Canvas1/enter/Image/Text"), "未找到存档。");
  EXPECT_EQ(text("Canvas1/enter/Image/bt/Text"), dns::af["enterbt"]);
  EXPECT_EQ(played(), std::vector<std::string>{"se/ask.wav"});
  tap("Canvas1/enter/Image/bt");
  EXPECT_FALSE(shown("Canvas1/enter"));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(calls[0].arg), 11);
  // The whole list is compared, so the answer must add exactly one click and must not repeat the
  // opening clip.
  EXPECT_EQ(played(), (std::vector<std::string>{"se/ask.wav", "se/bt.wav"}));
}

TEST_F(Dialogs, TipBackgroundIsItsLinesHighPlusForty) {
  for (int lines : {1, 5}) {
    std::string tip = "门派灵石不足";
    // The count starts at 1 because the first sentence is already a line: one line adds no break,
    // five lines add four.
    for (int i = 1; i < lines; ++i) tip += "\n第" + std::to_string(i) + "行";
    root->screens().dialogs.showtip(tip);
    engine.run_frames(1);
    sc::Text& label = *at("Canvas1/helps/Image/Text").get<sc::Text>();
    float line = label.layout_for(0).line_height;
    EXPECT_FLOAT_EQ(at("Canvas1/helps/Image").world_rect().h, lines * line + 40) << lines;
    EXPECT_FLOAT_EQ(at("Canvas1/helps/Image").world_rect().w, 600) << "the width stays";
    EXPECT_EQ(label.text(), tip);
  }
}

TEST_F(Dialogs, TipClosesOnATapAnywhereAndStaysSilent) {
  // The first tap lands on the tip's background, the second on the node around it. The second
  // round also shows that a closed tip can be opened again.
  for (const char* where : {"Canvas1/helps/Image", "Canvas1/helps"}) {
    root->screens().dialogs.showtip("灵石不足");
    engine.run_frames(1);
    ASSERT_TRUE(shown("Canvas1/helps"));
    tap(where);
    EXPECT_FALSE(shown("Canvas1/helps")) << where;
  }
  EXPECT_EQ(played(), std::vector<std::string>{});
}

TEST_F(Dialogs, AscensionShowsItsBurstAndSoundsWin) {
  root->screens().dialogs.showfly();
  engine.run_frames(1);
  EXPECT_TRUE(shown("Canvas1/p1"));
  // An active node does not prove that the effect runs, so its playing state is checked
  // separately.
  EXPECT_TRUE(at("Canvas1/p1").get<sc::ParticleEffect>()->playing());
  EXPECT_EQ(played(), std::vector<std::string>{"se/win.wav"});
}

TEST_F(Dialogs, PopupsStartHiddenAndKeepThePageFromTaps) {
  for (const char* popup : {"helps", "helps1", "yesorno", "enter", "p1", "savebar"})
    EXPECT_FALSE(shown(std::string("Canvas1/") + popup)) << popup;
  // A question over the page: a tap where the page's gather button lies reaches nothing.
  root->set_onloop(true);
  int gathered = 0;
  // The counter is added as a further listener on the real button, so it moves only if a click
  // gets through to it.
  at("Canvas/crect0/content/block3/workbt1").get<sc::Button>()->on_click.add([&] { ++gathered; });
  ask("?", {}, "", {});
  tap("Canvas/crect0/content/block3/workbt1");
  EXPECT_EQ(gathered, 0);
  // The blocked tap must not answer the question either.
  EXPECT_TRUE(shown("Canvas1/yesorno"));
}

}  // namespace

// A controller whose scene lacks the popup layer (tests that run the tick alone, a damaged
// scene) reports the missing popup and carries on instead of crashing.
TEST(DialogsWithoutScene, OpeningsWithoutAPopupLayerDoNothing) {
  // No scene is loaded for this controller, so none of the four openings can find its popup.
  Root root;
  std::vector<std::string> lines;
  sc::set_debug_log_sink([&](std::string_view line) { lines.emplace_back(line); });
  root.screens().dialogs.showtip("tip");
  root.screens().dialogs.showask("?", "quitgame", {}, "", {});
  root.screens().dialogs.showenter("!", "quitgame", {});
  root.screens().dialogs.showfly();
  // The sink refers to the local list, so it is removed before that list goes out of scope, and
  // before the assertion that may leave the test early.
  sc::set_debug_log_sink(nullptr);
  // Each of the four openings reports one line, in call order, so the first line belongs to the
  // tip.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("helps"), std::string::npos);
}
