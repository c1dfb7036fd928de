// The settings tab in play: the sound switches and what they do to the three sources, the
// autosave interval and the game speed, the language (every panel rebuilt at once), the
// restart and quit questions, and what the tab shows of the device.
#include "core/save_files.h"
#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/device.h"
#include "startup_fixture.h"

namespace {

class Settings : public StartupTest {
 protected:
  // Each test starts from a running sect with tab 4 open; the final assertion stops the test body
  // from running against a page that did not open.
  void SetUp() override {
    StartupTest::SetUp();
    toplay();
    tap("Canvas/tabs/tabbt4");
    ASSERT_TRUE(shown("Canvas/crect4"));
  }
  std::string row(const std::string& rest) { return std::string(kSettings) + rest; }
  float volume(const char* source) {
    return at(std::string("Canvas/audio/") + source).get<sc::AudioSource>()->volume();
  }
  // On this tab the choice in force is the button in state "Normal", and the ones not chosen are
  // "Disabled".
  std::string look(const std::string& button) {
    return at(row(button)).get<sc::Animator>()->current_state();
  }
  // Counts Play calls of every clip since launch, button clicks included, so tests compare two
  // counts rather than read one alone.
  int plays() const {
    int n = 0;
    for (const sc::AudioCall& call : backend->audio_calls())
      n += call.kind == sc::AudioCall::Kind::Play;
    return n;
  }
};

TEST_F(Settings, MusicOffKeepsTheTrackPlayingSilently) {
  EXPECT_EQ(look("text0/bt0"), "Normal");
  tap(row("text0/bt1"));
  EXPECT_EQ(sect().sf["music"], 1);
  EXPECT_EQ(volume("bgm"), 0.0f);
  EXPECT_EQ(look("text0/bt1"), "Normal");
  EXPECT_EQ(look("text0/bt0"), "Disabled");
  // Taken after the mute, so the next tap may add one Play, its own click. Starting the track
  // again would make it before + 2.
  const int before = plays();
  tap(row("text0/bt0"));
  EXPECT_EQ(volume("bgm"), 0.5f);
  EXPECT_EQ(plays(), before + 1) << "only the click: the track is not started again";
}

// The stored value runs against the button number: bt0 stores 1 for full screen, bt1 stores 0 for
// windowed.
TEST_F(Settings, FullScreenIsStoredAndShowsWhichChoiceHolds) {
  EXPECT_EQ(look("text3/bt1"), "Normal");  // windowed until chosen
  tap(row("text3/bt0"));
  EXPECT_EQ(sect().sf["fulls"], 1);
  EXPECT_EQ(look("text3/bt0"), "Normal");
  EXPECT_EQ(look("text3/bt1"), "Disabled");
  tap(row("text3/bt1"));
  EXPECT_EQ(sect().sf["fulls"], 0);
  EXPECT_EQ(look("text3/bt0"), "Disabled");
}

// One switch governs both effect sources, se and se1, while the music keeps its own level of 0.5.
TEST_F(Settings, EffectsOffSilenceTheEffectsAndTheClick) {
  tap(row("text5/bt1"));
  EXPECT_EQ(volume("se"), 0.0f);
  EXPECT_EQ(volume("se1"), 0.0f);
  EXPECT_EQ(volume("bgm"), 0.5f);
  tap(row("text5/bt0"));
  EXPECT_EQ(volume("se"), 0.5f);
  EXPECT_EQ(volume("se1"), 0.5f);
}

TEST_F(Settings, TheAutomaticAnswerIsStoredAndItsHelpShown) {
  EXPECT_EQ(look("text6/bt1"), "Normal");  // a first game waits for the player
  tap(row("text6/bt0"));
  // Here 0 means the automatic answer is on, unlike fulls, where 1 is on.
  EXPECT_EQ(sect().sf["autoselect"], 0);
  tap(row("text6/helpbt"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["helpconfig6"]);
}

TEST_F(Settings, AnIntervalChoiceRestartsTheCountdownEvenWhenChosenAgain) {
  // With the loop held, no tick can change savetime between the tap and the check.
  root->set_onloop(false);
  for (int n : {2, 0, 0}) {
    // A value put in by hand shows whether the tap wrote the countdown. The second 0 in the list
    // picks the interval already in force, and it must still replace this 3 with the table's
    // value.
    sect().savetime = 3;
    tap(row("text1/bt") + std::to_string(n));
    EXPECT_EQ(sect().sf["savetime"], n);
    EXPECT_EQ(sect().savetime, dns::savetime[n]);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(look("text1/bt" + std::to_string(i)), i == n ? "Normal" : "Disabled") << i;
  }
}

// The wait under way finishes at the old speed; the next one is at the new.
TEST_F(Settings, ASpeedChoiceAppliesFromTheNextWait) {
  engine->advance(1.5);  // past the autosave of the first tick
  ASSERT_FALSE(sect().onsave);
  const int start = sect().ints["time"];
  while (sect().ints["time"] == start) frames(1);  // a tick has just run; its wait began
  // The tap itself runs three frames. Coming right after a tick, they fall well inside the
  // one-second wait, so the time read below is still that of the tick just seen.
  tap(row("text7/bt3"));
  EXPECT_EQ(sect().sf["gamespeed"], 3);
  const int time = sect().ints["time"];
  engine->advance(1.0);  // the old wait of one second
  EXPECT_EQ(sect().ints["time"], time + 1);
  // These two steps bracket the new wait: no tick 3.5 seconds on, then one by 4.1 seconds. Had the
  // choice cut the old wait short or stretched it, the check after the first second would have
  // failed.
  engine->advance(3.5);
  EXPECT_EQ(sect().ints["time"], time + 1);
  engine->advance(0.6);
  EXPECT_EQ(sect().ints["time"], time + 2);
}

TEST_F(Settings, ALanguageChoiceRebuildsEveryPanelAtOnce) {
  tap(row("text8/bt"));
  ASSERT_TRUE(shown("canvas3"));
  EXPECT_TRUE(pressable("canvas3/lanchoose")) << "from the settings the backdrop closes it";
  tap("canvas3/lanchoose/bt1");
  EXPECT_FALSE(shown("canvas3"));
  EXPECT_EQ(sect().sf["lan"], 1);
  // Checking the table against a literal proves that the table was swapped. The label checks then
  // prove that the panels were built again from it, since a label keeps its old text until it is
  // set.
  EXPECT_EQ(dns::af["config0"], "背景音樂");
  EXPECT_EQ(text(row("text0")), "背景音樂");
  EXPECT_EQ(text(row("text8/bt/Text")), "繁體中文");
  EXPECT_EQ(text(std::string(kRows) + "text3"), dns::af["neimen"]);
  EXPECT_EQ(dns::af["neimen"], "內門弟子");
  EXPECT_EQ(text("Canvas/tabs/tabbt4/Text"), "設置");
  EXPECT_TRUE(shown("Canvas/crect4")) << "the open page stays open";

  // The chooser is opened a second time to show that closing it by the backdrop keeps language 1.
  tap(row("text8/bt"));
  tapat({40, 40});  // the backdrop: no change
  EXPECT_FALSE(shown("canvas3"));
  EXPECT_EQ(sect().sf["lan"], 1);
}

TEST_F(Settings, ARestartAnsweredNoChangesNothing) {
  const std::string name = sect().helps["homename"];
  // A mark set by hand, so that a "no" which still reset this value would show below.
  sect().sf["gd2"] = 1;
  tap(row("restartbt"));
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["askrestart"]);
  tap("Canvas1/yesorno/Image/nobt");
  EXPECT_FALSE(shown("Canvas/startgame"));
  EXPECT_EQ(sect().sf["gd2"], 1);
  EXPECT_EQ(sect().helps["homename"].get(), name);

  // The same question answered "yes" leads to the founding screen, which shows that the "no" above
  // was what held the restart back.
  tap(row("restartbt"));
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_TRUE(shown("Canvas/startgame"));
  EXPECT_EQ(sect().sf["gongde"], 3);
}

TEST_F(Settings, TheDesktopOffersQuitWithAQuestion) {
  // The quit button and the full-screen row are expected for this platform, so the test first
  // makes sure which one it runs on.
  ASSERT_EQ(sc::platform_identity(), "pc");
  EXPECT_TRUE(shown(row("quitbt")));
  EXPECT_TRUE(shown(row("text3")));
  tap(row("quitbt"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), dns::af["askquit"]);
  tap("Canvas1/yesorno/Image/nobt");
  EXPECT_FALSE(engine->quit_requested());
  // Either answer closes the question, so it is opened again for "yes". Quitting only raises a
  // request on the engine, which lets the test read it afterwards.
  tap(row("quitbt"));
  tap("Canvas1/yesorno/Image/yesbt");
  EXPECT_TRUE(engine->quit_requested());
}

TEST_F(Settings, SaveNowWritesEveryFile) {
  tap(row("bt"));
  // The save is spread over frames. The limit of 100 keeps a save that never ends from hanging the
  // test.
  for (int i = 0; i < 100 && sect().onsave; ++i) frames(1);
  for (std::string_view base : savefiles)
    EXPECT_TRUE(std::filesystem::exists(dir / livefile(base))) << base;
}

TEST_F(Settings, TheTabShowsTheDeviceAndTheVersion) {
  EXPECT_EQ(text(row("text10/text0")), sect()._uuid);
  EXPECT_EQ(text(row("text4/text0")), dns::af["config40"] + std::string(sc::app_version()));
  tap(row("text3/bt0"));
  EXPECT_EQ(sect().sf["fulls"], 1);
  tap(row("text3/bt1"));
  EXPECT_EQ(sect().sf["fulls"], 0);
}

}  // namespace
