// The leader's absence and the end of the game on the real scene: the successor list paged
// in batches of adults only, a successor tapped, the list closed without a choice, the
// revival question's no-network road, the pause button held while a question is open, and
// the end panel's merit.
#include <gtest/gtest.h>

#include <string>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "economy/staffing.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/text.h"
#include "support/members.h"

namespace {

constexpr const char* kList = "Canvas1/listsolo";
constexpr const char* kContent = "Canvas1/listsolo/rect/content";
constexpr const char* kPause = "Canvas/lrect/content/text1/pausebt";

class SuccessionScreen : public GameScene {
 protected:
  void SetUp() override {
    GameScene::SetUp();
    if (HasFatalFailure()) return;
    leader = &support::add_member(sect(), {.realm = 3, .job = Post::Leader});
    sect().ints["job1"] = leader->id;
    sect().helps["homename"] = "天衍宗";
    sect().savetime = 1 << 30;               // no autosave in the way
    root->screens().main_frame.showlrect();  // the pause button's handler
  }

  SectState& sect() { return root->state(); }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  // The rows of the list, the blank one first, leaving out those on their way out.
  int rows() {
    int n = 0;
    for (const auto& child : at(kContent).children()) n += !child->destroy_pending();
    return n;
  }
  // The tick's end: the leader found gone and the queue worked off, the marks shown.
  void leadergone(int residents) {
    leader->set_live(false);
    sect().ints["neimen"] = residents;
    sect().events.push_back({"job1dead"});
    econ::dayevent(sect());
    root->showmarks();
    engine.run_frames(1);
  }
  // The list scrolled to its end, then the frames its component needs to ask for more.
  void scrolltoend() {
    sc::Node& content = at(kContent);
    content.rect.pos.y = content.rect.size.y;
    engine.run_frames(3);
  }

  // The pause button's handler, run as a press runs it (the panels under a question cannot
  // be reached by a tap).
  sc::Button& pausebutton() { return *at(kPause).get<sc::Button>(); }

  person* leader = nullptr;
};

TEST_F(SuccessionScreen, TheListShowsAdultMembersInBatchesOfThirtyAsThePlayerScrolls) {
  for (int i = 0; i < 70; ++i) support::add_member(sect(), {.age = 16 + i % 30});
  support::add_member(sect(), {.age = 14});  // too young
  support::add_member(sect()).set_leave(true);
  leader->set_fly(true);
  leadergone(70);
  ASSERT_TRUE(shown(kList)) << "an ascended leader's successor is asked for at once";
  EXPECT_EQ(text(std::string(kContent) + "/btblank/Text"), dns::af["notchoosejob1"]);
  engine.run_frames(3);
  EXPECT_EQ(rows(), 1 + 30) << "a full view asks for no more by itself";
  scrolltoend();
  EXPECT_EQ(rows(), 1 + 60);
  scrolltoend();
  EXPECT_EQ(rows(), 1 + 70);
  scrolltoend();
  EXPECT_EQ(rows(), 1 + 70) << "the child and the departed never show";
  // A row: the person's post, level and roots beside the name button.
  const person& first = *sect().persons.at(1);
  EXPECT_EQ(text(std::string(kContent) + "/bt1/Text"),
            econ::rejob(first.job()) + " " + relevel(first.level_l(), first._level_s) + " " +
                relinggen(first));
  EXPECT_EQ(text(std::string(kContent) + "/bt1/namebt/Text"), first.namel + first.namef);
}

TEST_F(SuccessionScreen, ATappedSuccessorLeadsAndTheLoopRunsAgain) {
  person& heir = support::add_member(sect(), {.realm = 2});
  leader->set_fly(true);
  leadergone(1);
  tap(std::string(kContent) + "/bt" + std::to_string(heir.id));
  EXPECT_FALSE(shown(kList));
  EXPECT_EQ(sect().ints["job1"], heir.id);
  EXPECT_EQ(heir.job(), Post::Leader);
  EXPECT_TRUE(sect().onloop());
}

TEST_F(SuccessionScreen, TheBlankRowClosesTheListAndLeavesThePauseButtonToThePlayer) {
  support::add_member(sect());
  leader->set_fly(true);
  leadergone(1);
  tap(std::string(kContent) + "/btblank");
  EXPECT_FALSE(shown(kList));
  EXPECT_FALSE(sect().onloop());
  EXPECT_EQ(sect().ints["job1"], leader->id);
  pausebutton().on_click.emit();
  EXPECT_TRUE(sect().onloop()) << "the next tick asks again";
}

TEST_F(SuccessionScreen, ThePauseButtonDoesNothingWhileAQuestionIsOpen) {
  support::add_member(sect());
  leadergone(1);
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  // Pressed as the player would if the button were in reach: its handler holds the loop.
  pausebutton().on_click.emit();
  EXPECT_FALSE(sect().onloop());
}

TEST_F(SuccessionScreen, TheRevivalQuestionFitsTheDeathAndItsNoNetworkRoadGoesOn) {
  support::add_member(sect());
  leader->set_age(leader->agemax());
  leadergone(1);
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["job1dead1"]);
  root->screens().game_server.reachability = [] { return sc::Reachability::NotReachable; };
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["helpnonet"]);
  EXPECT_TRUE(sect().onloop()) << "the queue went on";
  EXPECT_FALSE(sect().flags["ondayevent"]);
}

TEST_F(SuccessionScreen, TheLastMembersDeathOffersARevivalOrANewSect) {
  leadergone(0);
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["gameover0"]);
  tap("Canvas1/yesorno/Image/nobt");
  EXPECT_TRUE(shown("Canvas/startgame")) << "the founding of a new sect";
}

TEST_F(SuccessionScreen, TheEndPanelAwardsItsMeritOnceAndPlayGoesOn) {
  sect().sf["gongde"] = 5;
  sect().events.push_back({"gameend"});
  econ::dayevent(sect());
  root->showmarks();
  engine.run_frames(1);
  ASSERT_TRUE(shown("Canvas1/gameend"));
  EXPECT_NE(text("Canvas1/gameend/Image/Text").find("天衍宗"), std::string::npos);
  tap("Canvas1/gameend/Image/bt");
  EXPECT_FALSE(shown("Canvas1/gameend"));
  EXPECT_EQ(sect().sf["gongde"], 5 + 1000);
  EXPECT_TRUE(sect().onloop());
}

}  // namespace

namespace {

// The layout refresh's spacer climbs through the list's content for a few frames after each
// batch; a list opened again meanwhile must not take it down with its rows.
TEST_F(SuccessionScreen, ReopeningTheListKeepsTheLayoutSpacer) {
  for (int i = 0; i < 3; ++i) support::add_member(sect());
  Succession& list = root->screens().succession;
  list.showchoosejob1();
  ASSERT_TRUE(root->space0);
  ASSERT_EQ(root->space0->parent(), &at(kContent)) << "the climb starts at the rows";
  list.showchoosejob1();
  engine.run_frames(10);
  EXPECT_TRUE(root->space0) << "the spacer survived the rows";
  EXPECT_EQ(rows(), 1 + 4) << "the blank row, the three and the living leader";
}

}  // namespace
