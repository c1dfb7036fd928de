// The save routine through the real frame loop: its frames, the busy message and bar, the
// rotation to backups, failed writes, dirty records and the autosave countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/dns.h"
#include "platform/button.h"
#include "platform/files.h"
#include "save_fixture.h"

namespace {

class SaveGame : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(*root, 6, 4);
  }

  bool exists(std::string_view base) const { return std::filesystem::exists(live(base)); }
  bool pauseinteractable() {
    return at("Canvas/lrect/content/text1/pausebt").get<sc::Button>()->interactable();
  }
  float barwidth() { return at("Canvas1/savebar").rect.size.x; }
  std::string tip() {
    return at("Canvas1/helps").active_self()
               ? at("Canvas1/helps/Image/Text").get<sc::Text>()->text()
               : "";
  }
};

TEST_F(SaveGame, OnePairAFrameUnderTheBarForSixteenFrames) {
  root->set_onloop(true);
  root->start_routine(root->savegame0());
  // Step 0, at once: the loop held, the pause button off, the busy message up.
  EXPECT_TRUE(root->onsave);
  EXPECT_FALSE(root->onloop());
  EXPECT_FALSE(root->dayloopruns());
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
    ASSERT_TRUE(root->onsave) << frame;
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
  EXPECT_FALSE(root->onsave);
  EXPECT_TRUE(root->onloop());
  EXPECT_TRUE(pauseinteractable());
  EXPECT_FALSE(at("Canvas1/helps1").active_self());
  EXPECT_FALSE(at("Canvas1/savebar").active_self());
  EXPECT_EQ(root->savetime, 36);
  EXPECT_EQ(tip(), "");
}

TEST_F(SaveGame, ASaveStartedWhilePausedEndsPaused) {
  root->set_onloop(false);
  EXPECT_EQ(save(), 16);
  EXPECT_FALSE(root->onloop());
}

TEST_F(SaveGame, ASecondRequestWhileOneRunsDoesNothing) {
  root->start_routine(root->savegame0());
  EXPECT_EQ(root->start_routine(root->savegame0()), 0u);  // ended in its first step
  engine.run_frames(14);
  EXPECT_TRUE(root->onsave);
  engine.run_frames(1);
  EXPECT_FALSE(root->onsave);
  engine.run_frames(3);
  EXPECT_FALSE(root->onsave);
}

TEST_F(SaveGame, EachBackupHoldsTheLiveFileOfTheSaveBefore) {
  save();
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(exists(base)) << base;
    EXPECT_FALSE(std::filesystem::exists(backup(base))) << base << ": the first save has none";
  }
  const auto first = livebytes();
  root->ints["year"] = 13;
  root->persons[2]->set_age(70);
  save();
  for (std::string_view base : savefiles)
    EXPECT_EQ(readfile(backup(base)), first.at(std::string(base))) << base;
  EXPECT_NE(readfile(live("ints_value")), first.at("ints_value"));
  EXPECT_NE(readfile(live("persons_value")), first.at("persons_value"));
  EXPECT_EQ(readfile(live("books_value")), first.at("books_value"));
}

TEST_F(SaveGame, EnciphersTheStoresAndWritesTheCachesPlain) {
  save();
  EXPECT_EQ(dns::DecryptDES(readfile(live("ints_key")), kUuid), root->ints.keytojson());
  EXPECT_EQ(dns::DecryptDES(readfile(live("floats0_value")), kUuid),
            root->floats.flag.valuetojson());
  EXPECT_EQ(readfile(live("persons_key")), root->personstring.keytojson());
  EXPECT_EQ(readfile(live("equips3_value")), root->equipstring[3].valuetojson());
  EXPECT_EQ(readfile(live("persons_key")), R"({"re":[0,1,2,3,4,5]})");
}

TEST_F(SaveGame, AFailedSaveIsToldKeepsTheLastWholeSaveAndIsRetried) {
  save();
  root->ints["year"] = 13;
  save();
  const auto whole = livebytes();  // the backups hold the first save now

  root->_uuid = "ab1234567";  // nine characters: no enciphered file can be written
  root->ints["year"] = 14;
  save();
  EXPECT_EQ(tip(), dns::af["savefail"]);
  for (std::string_view pair : savepairs) {
    const bool cipher = enciphered(savetarget(*root, pair));
    EXPECT_EQ(exists(keyfile(pair)), !cipher) << pair << ": later files are still written";
    EXPECT_EQ(exists(valuefile(pair)), !cipher) << pair;
  }
  for (std::string_view base : savefiles)
    EXPECT_EQ(readfile(backup(base)), whole.at(std::string(base))) << base;

  // The countdown starts the next save at its next call.
  EXPECT_EQ(root->savetime, 0);
  root->_uuid = kUuid;
  at("Canvas1/helps").set_active(false);
  root->savegameloop();
  EXPECT_TRUE(root->onsave);
  engine.run_frames(15);
  EXPECT_FALSE(root->onsave);
  EXPECT_EQ(tip(), "");
  // The save before the failed one is still the backup: an incomplete live set is never
  // rotated over the last whole save.
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(exists(base)) << base;
    EXPECT_EQ(readfile(backup(base)), whole.at(std::string(base))) << base;
  }
  EXPECT_EQ(root->savetime, 36);
}

TEST_F(SaveGame, ARecordChangedAfterItsStepIsWrittenByTheNextSave) {
  save();
  person& p = *root->persons[3];
  const std::string before = root->personstring.re.find(3) ? *root->personstring.re.find(3) : "";
  root->start_routine(root->savegame0());
  engine.run_frames(9);  // steps 1 to 9: the persons pair is written
  p.set_age(300);
  engine.run_frames(6);
  ASSERT_FALSE(root->onsave);
  EXPECT_TRUE(p.onchange);
  EXPECT_EQ(*root->personstring.re.find(3), before);
  save();
  EXPECT_FALSE(p.onchange);
  EXPECT_NE(root->personstring.re.find(3)->find("\"_age\":300"), std::string::npos);
  EXPECT_NE(readfile(live("persons_value")).find("\\\"_age\\\":300"), std::string::npos);
}

TEST_F(SaveGame, AChangeWithoutTheFlagWaitsForOneWithIt) {
  save();
  person& p = *root->persons[1];
  p._age = 77;  // a plain field write marks nothing
  save();
  EXPECT_EQ(root->personstring.re.find(1)->find("\"_age\":77"), std::string::npos);
  p.set_feel(2);
  save();
  EXPECT_NE(root->personstring.re.find(1)->find("\"_age\":77"), std::string::npos);
  EXPECT_NE(root->personstring.re.find(1)->find("\"onchange\":false"), std::string::npos);
}

TEST_F(SaveGame, ArtifactTextsAreRefreshedOnlyWhenChanged) {
  save();
  equip& e = *root->equips[4][1];
  const std::string before = *root->equipstring[4].re.find(1);
  e.soul = 99;
  save();
  EXPECT_EQ(*root->equipstring[4].re.find(1), before);
  e.set_name("断水");
  save();
  EXPECT_NE(root->equipstring[4].re.find(1)->find("断水"), std::string::npos);
  EXPECT_NE(root->equipstring[4].re.find(1)->find("\"soul\":99"), std::string::npos);
}

TEST_F(SaveGame, ALargeSectSpreadsItsRecordsOverMoreFrames) {
  root->varinit();
  buildsect(*root, 300, 40);
  const int frames = save();
  EXPECT_GT(frames, 16);
  EXPECT_FLOAT_EQ(barwidth(), at("Canvas1").resolved_size().x);
  EXPECT_EQ(root->personstring.re.size(), 300u);
  for (const auto& [id, p] : root->persons) EXPECT_FALSE(p->onchange) << id;
  freshroot();
  ASSERT_TRUE(load().entered);
  EXPECT_EQ(root->persons.size(), 300u);
  EXPECT_EQ(root->persons[299]->history.size(), 40u);
}

TEST_F(SaveGame, TheCountdownStartsTheSaveAtItsNPlusFirstCall) {
  for (int setting : {0, 1}) {
    root->sf["savetime"] = setting;
    root->savetime = root->saveinterval();
    const int n = dns::savetime[static_cast<std::size_t>(setting)];
    for (int call = 1; call <= n; ++call) {
      root->savegameloop();
      ASSERT_FALSE(root->onsave) << "call " << call;
    }
    root->savegameloop();
    EXPECT_TRUE(root->onsave);
    EXPECT_EQ(root->savetime, n - 1);
    engine.run_frames(15);
    EXPECT_EQ(root->savetime, n);
  }
}

TEST_F(SaveGame, AManualSaveResetsTheCountdown) {
  root->savetime = 5;
  save();
  EXPECT_EQ(root->savetime, 36);
}

TEST_F(SaveGame, AnAutosaveDueDuringASaveRunsRightAfterIt) {
  root->savetime = 1;
  root->start_routine(root->savegame0());  // on demand
  root->savegameloop();                    // 1 -> 0
  root->savegameloop();                    // due, while the save runs
  engine.run_frames(15);
  ASSERT_FALSE(root->onsave);
  EXPECT_EQ(root->savetime, 0);
  root->savegameloop();
  EXPECT_TRUE(root->onsave);
}

TEST_F(SaveGame, NoTickRunsWhileASaveIsUnderWay) {
  root->set_onloop(true);
  root->start_routine(root->savegame0());
  root->set_onloop(true);  // a handler between two steps
  EXPECT_FALSE(root->dayloopruns());
  engine.run_frames(15);
  EXPECT_TRUE(root->dayloopruns());
}

}  // namespace
