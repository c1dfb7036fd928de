// The road a new player takes, in the real window backend: the language chooser, the no-save
// confirmation, the founding screen, the opening fight, the first years on the main screen,
// the settings, a save, and a second launch that finds the same sect. Every step is kept as
// a screenshot under build/screens/, numbered in order.
#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "members/founding_actions.h"
#include "platform/button.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"

namespace sc {
namespace {

// Path prefixes into the scene, each ending in a slash so that a child's path can follow. They are
// plain character pointers, so one must become a std::string before a literal is added to it.
constexpr const char* kFounding = "Canvas/startgame/content/";
constexpr const char* kRows = "Canvas/lrect/content/";
constexpr const char* kSettings = "Canvas/crect4/content/";

// Keeps one window backend for the whole test while the engine and scene on it come and go:
// launch() builds them and quit() drops them. The path helpers look nodes up through the current
// engine, so they work only between those two calls.
class FirstRun : public ::testing::Test {
 protected:
  // Sets the data directory and seeds the random source once per test, not per launch. The second
  // launch therefore reads the directory the first one wrote to.
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(e2e::play_dir("first_run"));
    sc::random_source().seed(7);
  }

  // Call quit() before launching again: assigning to engine builds the new one before the old one
  // is destroyed, and both would sit on the same backend. A failed ASSERT here returns from this
  // helper only, not from the test.
  void launch() {
    root = nullptr;
    engine = std::make_unique<Engine>(*backend);
    scene = std::make_unique<Scene>();
    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, *scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    // Set before any frame runs, so the first frames already see it.
    root->playonstart = true;
    engine->run_frames(3);
  }
  // Ends the game as its window does: the engine goes, the window stays for the next launch.
  void quit() {
    // Cleared first so that no pointer into the old scene outlives it; the engine then goes before
    // the scene.
    root = nullptr;
    engine.reset();
    scene.reset();
  }

  // A missing path is recorded as a failure and the root node is returned in its place, so callers
  // always get a valid reference and the test can carry on.
  Node& at(const std::string& path) {
    Node* n = engine->root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine->root();
  }
  // True only if the node and all its ancestors are active, so a button inside a closed panel
  // counts as not shown.
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  std::string text(const std::string& path) { return at(path).get<Text>()->text(); }
  // Taps the middle of a node as a player would, after checking that the hit test there returns
  // this very node. A popup lying over it, or a child that takes the hit, fails the click instead
  // of letting it pass unnoticed.
  void click(const std::string& path) {
    engine->run_frames(1);
    ASSERT_TRUE(shown(path)) << path;
    const Rect& r = at(path).world_rect();
    const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    ASSERT_EQ(engine->hit_test(centre), &at(path)) << path << " is covered";
    engine->tap(centre);
    engine->run_frames(2);
  }
  // Replaces the field's content: the click gives it focus, Backspace empties it, then the text
  // arrives as one event and Return follows. Both events are only queued until the frame at the
  // end runs.
  void type(const std::string& field, const std::string& utf8) {
    click(field);
    auto& f = *at(field).get<InputField>();
    ASSERT_TRUE(f.focused()) << field;
    while (!f.text().empty()) f.key("Backspace");
    engine->post_event({InputEvent::Kind::Text, {}, 0, utf8});
    engine->post_event({InputEvent::Kind::KeyDown, {}, 0, "Return"});
    engine->run_frames(1);
  }
  // The next numbered screenshot, after the frames that finish what is animating.
  void screenshot(const std::string& what, int frames = 80) {
    engine->run_frames(frames);
    std::ostringstream name;
    // The width applies only to the number, which is raised before it is printed, so the first
    // picture is first_run_01_chooser.png.
    name << "first_run_" << std::setw(2) << std::setfill('0') << ++shot << "_" << what << ".png";
    EXPECT_TRUE(engine->screenshot((e2e::screens_dir() / name.str()).string())) << name.str();
  }

  // Members are initialised in the order they are declared, so this must stay above backend: the
  // comma expression selects the offscreen drivers before the window is created.
  bool offscreen = (e2e::use_offscreen_drivers(), true);
  std::unique_ptr<InjectableBackend> backend = make_window_backend("宗门志 (Sect Chronicle)");
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Scene> scene;
  Root* root = nullptr;
  // Not reset by launch(), so the numbering runs on through the second launch.
  int shot = 0;
};

TEST_F(FirstRun, ANewPlayerFoundsASectPlaysChangesSettingsAndComesBack) {
  launch();
  ASSERT_TRUE(shown("canvas3"));
  EXPECT_EQ(text("canvas3/lanchoose/bt0/Text"), "简体中文");
  EXPECT_EQ(text("canvas3/lanchoose/bt1/Text"), "繁體中文");
  screenshot("chooser");

  click("canvas3/lanchoose/bt0");
  ASSERT_TRUE(shown("Canvas1/enter"));
  EXPECT_EQ(text("Canvas1/enter/Image/Text"), dns::af["nosavedate1"]);
  screenshot("nosave");

  click("Canvas1/enter/Image/bt");
  ASSERT_TRUE(shown("Canvas/startgame"));
  EXPECT_EQ(text(std::string(kFounding) + "title/Text"), dns::af["gongde"] + " 3");
  screenshot("founding");
  click(std::string(kFounding) + "input2/helpbt");
  ASSERT_TRUE(shown("Canvas1/helps"));
  screenshot("quality_help");
  engine->tap({40, 40});  // anywhere closes a tip
  engine->run_frames(2);
  EXPECT_FALSE(shown("Canvas1/helps"));

  // Names, a woman founder with a new face, a cheaper quality and two traits.
  type(std::string(kFounding) + "input0/field", "慕容");
  type(std::string(kFounding) + "input01/field", "雪见");
  type(std::string(kFounding) + "input1/field", "天衍宗");
  click(std::string(kFounding) + "malebt1");
  EXPECT_EQ(root->state().persons.at(0)->sex(), Sex::Female);
  click(std::string(kFounding) + "changefacebt");
  click(std::string(kFounding) + "input2/bt");
  ASSERT_TRUE(shown(std::string(kFounding) + "chooselg"));
  EXPECT_FALSE(at(std::string(kFounding) + "chooselg/bt3").get<Button>()->interactable());
  screenshot("quality_chooser");
  click(std::string(kFounding) + "chooselg/bt5");  // 三灵根, merit -1
  EXPECT_EQ(root->state().persons.at(0)->linggen(), 5);
  click(std::string(kFounding) + "input2/circle/roundbt");
  // Merit runs 3 at the start, 2 after the quality, 1 after this trait and 0 after the next.
  click(std::string(kFounding) + "tagrect/content/tagbt2");  // -1
  EXPECT_FALSE(at(std::string(kFounding) + "tagrect/content/tagbt0").get<Button>()->interactable());
  click(std::string(kFounding) + "tagrect/content/tagbt3");  // -1: nothing left
  EXPECT_EQ(members::cgongde(root->state()), 0);
  EXPECT_FALSE(
      at(std::string(kFounding) + "tagrect/content/tagbt19").get<Button>()->interactable());
  screenshot("founding_chosen");

  click(std::string(kFounding) + "enterbt");
  ASSERT_TRUE(shown("Canvas/startgame1"));
  EXPECT_EQ(root->state().persons.at(0)->namel, "慕容");
  EXPECT_EQ(root->state().helps["homename"].get(), "天衍宗");
  screenshot("opening_fight");

  click("Canvas/startgame1/fightbt");
  engine->run_frames(2);
  EXPECT_FALSE(shown("Canvas/startgame1"));
  EXPECT_TRUE(root->state().flags["fighttar0"]);
  EXPECT_TRUE(root->onloop());
  EXPECT_EQ(text(std::string(kRows) + "text0"), "天衍宗");
  screenshot("main");

  // Ticks at the chosen speed: one a second at speed 1.
  const int start = root->state().ints["time"];
  const std::string date = text(std::string(kRows) + "text1");
  engine->advance(6.0);
  // Six seconds at one tick a second give 6; one tick either way is allowed because the span need
  // not begin on a tick.
  EXPECT_GE(root->state().ints["time"] - start, 5);
  EXPECT_LE(root->state().ints["time"] - start, 7);
  EXPECT_NE(text(std::string(kRows) + "text1"), date);
  screenshot("ticking");

  click(std::string(kRows) + "text1/pausebt");
  EXPECT_FALSE(root->onloop());
  // Read after the click, not before, because click() runs frames of its own in which a tick could
  // still fall. From here on the time must match exactly.
  const int paused = root->state().ints["time"];
  engine->advance(3.0);
  EXPECT_EQ(root->state().ints["time"], paused);
  screenshot("paused");
  // Resumes the loop, which the speed measurement on the settings tab depends on.
  click(std::string(kRows) + "text1/pausebt");

  click("Canvas/tabs/tabbt4");
  ASSERT_TRUE(shown("Canvas/crect4"));
  click(std::string(kSettings) + "text7/bt0");  // half a second a tick
  EXPECT_EQ(root->state().sf["gamespeed"], 0);
  click(std::string(kSettings) + "text1/bt0");  // save every year
  EXPECT_EQ(root->state().sf["savetime"], 0);
  EXPECT_GE(root->state().savetime, 35) << "a whole year away, less a tick that may have run since";
  screenshot("settings");
  const int fast = root->state().ints["time"];
  engine->advance(5.0);
  // Five seconds at half a second a tick give 10, less one for where the span begins.
  EXPECT_GE(root->state().ints["time"] - fast, 9);

  click(std::string(kSettings) + "text8/bt");
  ASSERT_TRUE(shown("canvas3"));
  screenshot("language_from_settings");
  click("canvas3/lanchoose/bt1");
  EXPECT_EQ(root->state().sf["lan"], 1);
  // Written out rather than read from the table, so it proves the text really is Traditional. The
  // two checks after it compare with dns::af and show that labels on other parts of the screen
  // follow the same table.
  EXPECT_EQ(text(std::string(kSettings) + "text0"), "背景音樂");
  EXPECT_EQ(text(std::string(kRows) + "text2"), dns::af["money"]);
  EXPECT_EQ(text("Canvas/tabs/tabbt4/Text"), dns::af["tabbt4"]);
  screenshot("traditional");

  // Pauses the game before saving. If it ran on, the time read after the save could be later than
  // the time saved, and the exact comparison after the relaunch would fail.
  click(std::string(kRows) + "text1/pausebt");
  click(std::string(kSettings) + "bt");
  // One frame instead of the usual 80, to catch the screen while the save is still under way.
  screenshot("saving", 1);
  // Bounded at 100 frames, so a save that never finishes fails the next check instead of hanging
  // the test.
  for (int i = 0; i < 100 && root->state().onsave; ++i) engine->run_frames(1);
  EXPECT_FALSE(root->state().onsave);
  const int savedtime = root->state().ints["time"];
  // A copy, since the state it comes from is gone after quit().
  const std::string uuid = root->state()._uuid;
  click(std::string(kSettings) + "quitbt");
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  screenshot("quit_question");
  click("Canvas1/yesorno/Image/yesbt");
  // Answering yes only raises a request; the test then tears the engine down itself.
  EXPECT_TRUE(engine->quit_requested());
  quit();

  launch();
  EXPECT_FALSE(shown("canvas3"));
  EXPECT_EQ(root->state()._uuid, uuid);
  EXPECT_EQ(root->state().helps["homename"].get(), "天衍宗");
  EXPECT_EQ(root->state().persons.at(0)->namel + root->state().persons.at(0)->namef, "慕容雪见");
  EXPECT_EQ(root->state().ints["time"], savedtime);
  EXPECT_EQ(text(std::string(kRows) + "text0"), "天衍宗");
  EXPECT_EQ(dns::af["config0"], "背景音樂");
  screenshot("second_launch");
}

}  // namespace
}  // namespace sc
