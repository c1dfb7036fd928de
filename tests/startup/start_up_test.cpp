// A run's beginning on the real scene: the first-run language chooser, the device identifier,
// the start of play and the day loop's first tick, and a later launch entering the saved game
// in the stored language.
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/save_files.h"
#include "platform/prefs.h"
#include "startup_fixture.h"
#include "support/text_fixture.h"  // DebugLines

namespace {

class StartUp : public StartupTest {
 protected:
  std::string storeduuid() { return sc::Prefs().get_string("uuid").value_or(""); }

  // Founds a sect with the defaults, wins the opening fight and lets play begin.
  void found() {
    tap(std::string(kFounding) + "enterbt");
    ASSERT_TRUE(shown("Canvas/startgame1"));
    tap("Canvas/startgame1/fightbt");
    frames(2);
  }

  // Saves through the frame loop.
  void save() {
    root->start_routine(root->savegame0());
    for (int i = 0; i < 100 && sect().onsave; ++i) frames(1);
    ASSERT_FALSE(sect().onsave);
  }
};

TEST_F(StartUp, TheFirstRunAsksForTheLanguageAndNothingElse) {
  launch();
  EXPECT_TRUE(shown("canvas3"));
  EXPECT_EQ(text("canvas3/lanchoose/bt0/Text"), "简体中文");
  EXPECT_EQ(text("canvas3/lanchoose/bt1/Text"), "繁體中文");
  EXPECT_FALSE(pressable("canvas3/lanchoose"));
  EXPECT_TRUE(played().empty()) << "play has not begun";
  EXPECT_EQ(dialog(), "");

  // The identifier is kept at once, before any choice.
  const std::string uuid = storeduuid();
  EXPECT_TRUE(iskeytext(uuid)) << uuid;
  EXPECT_EQ(sect()._uuid, uuid);

  tapat({40, 40});  // the backdrop
  EXPECT_TRUE(shown("canvas3")) << "only a choice closes the first chooser";
}

TEST_F(StartUp, AChoiceBeginsPlayInThatLanguage) {
  launch();
  tap("canvas3/lanchoose/bt1");
  EXPECT_FALSE(shown("canvas3"));
  EXPECT_EQ(sect().sf["lan"], 1);
  EXPECT_EQ(played().front(), "se/bt.wav");
  EXPECT_NE(std::find(played().begin(), played().end(), "se/bgm0.wav"), played().end());
  EXPECT_FALSE(sect().onloop());
  // The Traditional table: the no-save confirmation is in it.
  EXPECT_EQ(dialog(), dns::af["nosavedate1"]);
  EXPECT_NE(dialog().find("沒有"), std::string::npos) << dialog();
}

TEST_F(StartUp, AStoredIdentifierTooShortForTheCipherMakesAFirstRunAgain) {
  sc::Prefs().set_string("uuid", "abc");
  launch();
  EXPECT_TRUE(shown("canvas3"));
  EXPECT_TRUE(iskeytext(storeduuid())) << storeduuid();
  EXPECT_NE(storeduuid(), "abc");
}

TEST_F(StartUp, ALaterLaunchEntersTheSavedSectInItsLanguage) {
  tofounding(1);
  type(std::string(kFounding) + "input1/field", "玄天宗");
  found();
  const int year = sect().ints["year"];
  const int founderatk = sect().persons.at(0)->atk();
  save();
  const std::string uuid = sect()._uuid;

  launch();  // the same data directory
  EXPECT_FALSE(shown("canvas3"));
  EXPECT_EQ(sect()._uuid, uuid);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(sect().helps["homename"].get(), "玄天宗");
  EXPECT_EQ(sect().persons.at(0)->atk(), founderatk);
  EXPECT_EQ(sect().ints["year"], year);
  EXPECT_EQ(plain(std::string(kRows) + "text0"), "玄天宗");
  // Language 1 is loaded before the panels are built.
  EXPECT_EQ(text(std::string(kSettings) + "text8/bt/Text"), "繁體中文");
  EXPECT_EQ(text(std::string(kSettings) + "text0"), dns::af["config0"]);
  EXPECT_EQ(dns::af["config0"], "背景音樂");
  EXPECT_TRUE(shown("Canvas/lrect") && shown("Canvas/tabs") && shown("Canvas/crect0"));
  EXPECT_TRUE(sect().onloop());
}

// Every control, look and text the screens of this road use is in the scene and the tables:
// a miss would be a debug line.
TEST_F(StartUp, TheRoadFindsEveryControlLookAndText) {
  DebugLines log;
  tofounding();
  for (const char* bt : {"malebt1", "malebt0", "changefacebt", "input2/bt", "chooselg/bt5",
                         "input2/circle/roundbt", "tagrect/content/tagbt19", "title/helpbt"})
    tap(std::string(kFounding) + bt);
  tap("Canvas1/helps");
  tap(std::string(kFounding) + "input2/helpbt");
  tap("Canvas1/helps");
  found();
  for (int page : {1, 2, 3, 4, 0, 4}) tap("Canvas/tabs/tabbt" + std::to_string(page));
  tap(std::string(kRows) + "text0/helpbt");
  tap("Canvas1/helps");
  tap(std::string(kSettings) + "text8/bt");
  tap("canvas3/lanchoose/bt1");
  root->screens().settings_tab.showcrect4();
  root->restartgame();
  for (const std::string& line : log.lines) {
    EXPECT_EQ(line.find("no control"), std::string::npos) << line;
    EXPECT_EQ(line.find("no state"), std::string::npos) << line;
    EXPECT_EQ(line.find("missing text key"), std::string::npos) << line;
  }
}

// No tick in the frame the panels are built, and the first one a whole wait after play began.
TEST_F(StartUp, TheFirstTickComesOneWaitAfterPlayBegins) {
  tofounding();
  found();
  save();
  launch();
  const int time = sect().ints["time"];
  const double wait = dns::waittime[sect().sf["gamespeed"]];
  engine->advance(wait - 0.1);
  EXPECT_EQ(sect().ints["time"], time);
  engine->advance(0.15);
  EXPECT_EQ(sect().ints["time"], time + 1);
}

}  // namespace
