// The save and the load under the controller on the real scene: the save's frames under the
// busy message and the bar with the loop held, its failure tip and the autosave mark; the
// loader's roads, its dialogs and their named answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/save_files.h"
#include "economy/day_loop.h"
#include "game_scene.h"
#include "platform/button.h"
#include "platform/text.h"
#include "save/save_damage.h"
#include "save/save_sect.h"
#include "support/text_fixture.h"  // DebugLines

namespace {

// What one load did: the failure road writes "loadbreak"; success enters the game.
struct loadroad {
  bool broke = false;
  bool entered = false;
  std::vector<std::string> lines;  // the debug output meanwhile
};

class SaveScene : public GameScene {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                                  (std::string(info->test_suite_name()) + "." + info->name()));
    GameScene::SetUp();
    sect()._uuid = kUuid;
    buildsect(sect(), 6, 4);
  }

  SectState& sect() { return root->state(); }

  // Runs a whole save through the frame loop; the frames it took.
  int save() {
    root->start_routine(root->savegame0());
    int frames = 1;
    while (sect().onsave && frames < 1000) {
      engine.run_frames(1);
      ++frames;
    }
    return frames;
  }
  // The state emptied, settings too, as a second launch meets the save.
  void forget() {
    root->varinit();
    sect().sf.clear();
  }
  loadroad load(int bb = 0) {
    DebugLines log;
    root->loadgame(bb);
    loadroad road;
    for (const std::string& line : log.lines) road.broke |= line == "loadbreak";
    road.entered = sect().ints.re.contains("page0");
    road.lines = log.lines;
    return road;
  }

  bool exists(std::string_view base) const { return std::filesystem::exists(dir / livefile(base)); }
  static void writefile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  static std::string readfile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  bool pauseinteractable() {
    return at("Canvas/lrect/content/text1/pausebt").get<sc::Button>()->interactable();
  }
  float barwidth() { return at("Canvas1/savebar").rect.size.x; }
  std::string tip() {
    return at("Canvas1/helps").active_self()
               ? at("Canvas1/helps/Image/Text").get<sc::Text>()->text()
               : "";
  }
  // The loader's one-button dialog: its text while it is open, else "".
  std::string dialog() {
    sc::Node& enter = at("Canvas1/enter");
    return enter.active_self() ? at("Canvas1/enter/Image/Text").get<sc::Text>()->text() : "";
  }
  void answerdialog() {
    engine.run_frames(1);  // laid out
    tap("Canvas1/enter/Image/bt");
  }

  std::filesystem::path dir;
};

class SaveRoutine : public SaveScene {};

TEST_F(SaveRoutine, OnePairAFrameUnderTheBarForSixteenFrames) {
  root->set_onloop(true);
  root->start_routine(root->savegame0());
  // Step 0, at once: the loop held, the pause button off, the busy message up.
  EXPECT_TRUE(sect().onsave);
  EXPECT_FALSE(sect().onloop());
  EXPECT_FALSE(sect().dayloopruns());
  EXPECT_FALSE(pauseinteractable());
  EXPECT_TRUE(at("Canvas1/helps1").active_self());
  EXPECT_EQ(at("Canvas1/helps1/Image/Text").get<sc::Text>()->text(), dns::af["waitsave"]);
  EXPECT_FALSE(exists("ints_key"));

  const float full = at("Canvas1").resolved_size().x;
  ASSERT_GT(full, 0);
  const std::vector<std::string_view> order = {
      "ints",    "floats",  "floats0", "flags",   "helps",   "sf",      "books",
      "legacys", "persons", "equips0", "equips1", "equips2", "equips3", "equips4"};
  for (std::size_t frame = 1; frame <= 14; ++frame) {
    engine.run_frames(1);
    ASSERT_TRUE(sect().onsave) << frame;
    EXPECT_TRUE(at("Canvas1/savebar").active_self());
    EXPECT_FLOAT_EQ(barwidth(), full * static_cast<float>(frame - 1) / 14) << frame;
    EXPECT_FLOAT_EQ(at("Canvas1/savebar").rect.size.y, 10);
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(exists(keyfile(order[i])), i < frame) << order[i] << " after frame " << frame;
      EXPECT_EQ(exists(valuefile(order[i])), i < frame) << order[i] << " after frame " << frame;
    }
  }
  engine.run_frames(1);  // the sixteenth frame: the bar full, then the end
  EXPECT_FLOAT_EQ(barwidth(), full);
  EXPECT_FALSE(sect().onsave);
  EXPECT_TRUE(sect().onloop());
  EXPECT_TRUE(pauseinteractable());
  EXPECT_FALSE(at("Canvas1/helps1").active_self());
  EXPECT_FALSE(at("Canvas1/savebar").active_self());
  EXPECT_EQ(sect().savetime, 36);
  EXPECT_EQ(tip(), "");
}

TEST_F(SaveRoutine, ASaveStartedWhilePausedEndsPaused) {
  root->set_onloop(false);
  EXPECT_EQ(save(), 16);
  EXPECT_FALSE(sect().onloop());
}

// An event answered while a save runs empties the queue under it: the loop is held for the
// save and goes on when it ends, instead of staying paused.
TEST_F(SaveRoutine, AQueueEmptiedDuringASaveLetsTheLoopGoOnAfterIt) {
  root->set_onloop(false);
  root->start_routine(root->savegame0());
  econ::dayevent(sect());
  EXPECT_FALSE(sect().onloop()) << "held while the save runs";
  engine.run_frames(20);
  EXPECT_FALSE(sect().onsave);
  EXPECT_TRUE(sect().onloop());
}

TEST_F(SaveRoutine, ASecondRequestWhileOneRunsDoesNothing) {
  root->start_routine(root->savegame0());
  EXPECT_EQ(root->start_routine(root->savegame0()), 0u);  // ended in its first step
  engine.run_frames(14);
  EXPECT_TRUE(sect().onsave);
  engine.run_frames(1);
  EXPECT_FALSE(sect().onsave);
  engine.run_frames(3);
  EXPECT_FALSE(sect().onsave);
}

TEST_F(SaveRoutine, AFailedSaveIsToldOnceAndItsRetriesBackOff) {
  save();
  sect()._uuid = "ab1234567";  // nine characters: no enciphered file can be written
  save();
  EXPECT_EQ(tip(), dns::af["savefail"]);
  EXPECT_EQ(sect().savetime, 0) << "retried at the countdown's next call";
  // It keeps failing: told only once, and the retries back off.
  at("Canvas1/helps").set_active(false);
  save();
  EXPECT_EQ(tip(), "");
  EXPECT_EQ(sect().savetime, 1);
  save();
  EXPECT_EQ(sect().savetime, 2);

  sect()._uuid = kUuid;
  int calls = 0;
  while (!sect().onsave && calls < 10) {
    econ::savegameloop(sect());
    engine.run_frames(1);  // a mark starts the save
    ++calls;
  }
  EXPECT_EQ(calls, 3) << "the wait of 2, then the retry";
  engine.run_frames(15);
  EXPECT_FALSE(sect().onsave);
  EXPECT_EQ(tip(), "");
  EXPECT_EQ(sect().savetime, 36);
}

TEST_F(SaveRoutine, ALargeSectHoldsTheBarOverMoreFramesAndEndsItFull) {
  root->varinit();
  buildsect(sect(), 300, 40);
  root->start_routine(root->savegame0());
  int frames = 1;
  float last = 0;
  while (sect().onsave && frames < 1000) {
    engine.run_frames(1);
    ++frames;
    EXPECT_GE(barwidth(), last) << "frame " << frames;
    last = barwidth();
  }
  EXPECT_GT(frames, 16);
  EXPECT_FLOAT_EQ(barwidth(), at("Canvas1").resolved_size().x);
}

TEST_F(SaveRoutine, TheCountdownsMarkStartsTheSaveWhichRefillsIt) {
  sect().savetime = 0;
  econ::savegameloop(sect());
  EXPECT_FALSE(sect().onsave) << "marked, not yet started";
  engine.run_frames(1);
  EXPECT_TRUE(sect().onsave);
  EXPECT_FALSE(sect().marks.save);
  engine.run_frames(15);
  EXPECT_FALSE(sect().onsave);
  EXPECT_EQ(sect().savetime, 36);
}

TEST_F(SaveRoutine, NoTickRunsWhileASaveIsUnderWay) {
  root->set_onloop(true);
  root->start_routine(root->savegame0());
  root->set_onloop(true);  // a handler between two steps
  EXPECT_FALSE(sect().dayloopruns());
  engine.run_frames(15);
  EXPECT_TRUE(sect().dayloopruns());
}

class LoadRoad : public SaveScene {};

TEST_F(LoadRoad, ASaveEntersTheGameWithTheCountdownFull) {
  save();
  forget();
  const loadroad road = load();
  EXPECT_TRUE(road.entered);
  EXPECT_FALSE(road.broke);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(sect().persons.size(), 6u);
  EXPECT_EQ(sect().savetime, 36);
}

TEST_F(LoadRoad, ASaveOfAnotherDeviceOffersTheBackups) {
  save();
  forget();
  sect()._uuid = "5c1f9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";  // one character of the key differs
  const loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_FALSE(road.entered);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_TRUE(sect().persons.empty());
}

TEST_F(LoadRoad, AMissingLiveFileRestoresTheBackupsWithoutAsking) {
  save();
  sect().ints["zeta"] = 40;
  save();
  std::filesystem::remove(dir / livefile("persons_value"));
  forget();
  const loadroad road = load();
  EXPECT_TRUE(road.entered);
  EXPECT_FALSE(road.broke);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(sect().ints["zeta"], -5);
}

TEST_F(LoadRoad, ADamagedPairAsksForTheBackupsWhichLoadTheSaveBefore) {
  save();
  sect().ints["zeta"] = 40;
  save();
  writefile(dir / livefile("persons_value"), "{\"re\":[\"{\"]}");
  forget();
  loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_TRUE(sect().persons.empty());
  EXPECT_TRUE(sect().ints.re.empty());
  EXPECT_EQ(sect().sf["gongde"], 12) << "the settings read before the failure stay";

  answerdialog();  // "loadbackup" by name
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(sect().ints["zeta"], -5);
  EXPECT_EQ(sect().persons.size(), 6u);
}

TEST_F(LoadRoad, ADamagedPairRightAfterTheFirstSaveLeadsToANewGame) {
  save();
  writefile(dir / livefile("ints_key"), "");
  forget();
  EXPECT_TRUE(load().broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  DebugLines log;
  answerdialog();  // no backups: nothing is restored and no live file is deleted
  for (std::string_view base : savefiles) EXPECT_TRUE(exists(base)) << base;
  EXPECT_EQ(dialog(), dns::af["nosavedate"]);
  answerdialog();  // "startgame9": the founding screen of a first game
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Start9"), log.lines.end());
  EXPECT_TRUE(at("Canvas/startgame").active_self());
  EXPECT_EQ(dialog(), "");
}

TEST_F(LoadRoad, TheFirstRunOffersANewGame) {
  forget();
  const loadroad road = load();
  EXPECT_FALSE(road.broke);
  EXPECT_FALSE(road.entered);
  EXPECT_EQ(dialog(), dns::af["nosavedate1"]);
  for (std::string_view base : savefiles) EXPECT_FALSE(exists(base)) << base;
  answerdialog();
  EXPECT_TRUE(at("Canvas/startgame").active_self());
}

TEST_F(LoadRoad, ABrokenRecordOrAValueOutOfRangeAsksForTheBackups) {
  sect().persons[4]->set_level_l(14);
  save();
  forget();
  loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_NE(std::find_if(road.lines.begin(), road.lines.end(),
                         [](const std::string& l) { return l.find("person 4") != l.npos; }),
            road.lines.end());

  at("Canvas1/enter").set_active(false);
  buildsect(sect(), 6, 4);  // the failure emptied the state
  save();
  nlohmann::ordered_json values =
      nlohmann::ordered_json::parse(readfile(dir / livefile("books_value")));
  values["re"][1] = "[1,2]";  // a manual that is not an object
  writefile(dir / livefile("books_value"), values.dump());
  forget();
  road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
}

TEST_F(LoadRoad, TheResetAlsoEmptiesTheListsOfTheOpenPages) {
  // Lists with candidates still to show: a storehouse page and an item list.
  sc::Node& rows = *at("Canvas").create_child("rows");
  std::vector<ArtifactList::Entry> many;
  for (const auto& [id, e] : sect().equips[0]) many.push_back({0, id});
  for (int i = 0; i < 10; ++i) many.push_back({1, sect().equips[1].begin()->first});
  ArtifactList& lists = root->screens().artifact_list;
  lists.setequipbts(*rows.create_child("block"), many, ArtifactList::Storehouse, -1);
  lists.setequipbts(rows, many, ArtifactList::Items, 0);
  ASSERT_GT(lists.left(ArtifactList::Storehouse), 0u);
  ASSERT_GT(lists.left(ArtifactList::Items), 0u);
  root->varinit();
  EXPECT_EQ(lists.left(ArtifactList::Storehouse), 0u);
  EXPECT_EQ(lists.left(ArtifactList::Items), 0u);
  EXPECT_TRUE(sect().persons.empty() && sect().equips[0].empty());
  EXPECT_EQ(sect().sf["gongde"], 12);
}

TEST_F(LoadRoad, TheDialogAnswersAreNamedCalls) {
  EXPECT_TRUE(root->calls().has("loadbackup"));
  EXPECT_TRUE(root->calls().has("startgame9"));
}

// Damaged saves through the whole load: a few variants of each file, which must either enter
// the game, every panel drawn from what was read, or ask for the backups with the state
// emptied.
TEST_F(LoadRoad, EveryDamagedFileEntersWholeOrAsksForTheBackups) {
  constexpr int kVariantsPerFile = 6;
  save();
  std::map<std::string, std::string> original;
  for (std::string_view base : savefiles)
    original[std::string(base)] = readfile(dir / livefile(base));
  Damage damage(20240918);
  int entered = 0, broke = 0;
  for (std::string_view base : savefiles) {
    for (int variant = 0; variant < kVariantsPerFile; ++variant) {
      writefile(dir / livefile(base), damage.file(sect(), base, original.at(std::string(base))));
      SCOPED_TRACE(std::string(base) + " variant " + std::to_string(variant));
      forget();
      at("Canvas1/enter").set_active(false);
      const loadroad road = load();
      ASSERT_NE(road.broke, road.entered);
      if (road.broke) {
        ++broke;
        EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
        EXPECT_TRUE(sect().persons.empty() && sect().ints.re.empty() && sect().helps.re.empty());
      } else {
        ++entered;
      }
    }
    writefile(dir / livefile(base), original.at(std::string(base)));
  }
  EXPECT_GT(entered, 0);
  EXPECT_GT(broke, 0);
}

}  // namespace
