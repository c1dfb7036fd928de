// The save stepped as the controller steps it: its steps and their files, the rotation to
// backups, failed writes, dirty records and the autosave countdown.
#include <gtest/gtest.h>

#include <vector>

#include "core/dns.h"
#include "economy/day_loop.h"
#include "save_fixture.h"

namespace {

// Each test starts from a sect of six persons with four chronicle entries each. Six is enough for
// the five artifact types to have a wearer: buildsect puts artifact 0 of type t on person t only
// when there are more people than t.
class SaveGame : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(sect, 6, 4);
  }
};

// Each of the fourteen steps writes one key file and its value file, so progress before step s is
// (s - 1) / 14. The save ends only at the fifteenth call, though the bar already stands at 1 after
// the fourteenth.
TEST_F(SaveGame, OnePairAStepThenOneThatEndsIt) {
  SaveWriter writer(sect);
  EXPECT_FLOAT_EQ(writer.progress(), 0);
  EXPECT_FALSE(exists("ints_key"));
  const std::vector<std::string_view> order = {
      "ints",    "floats",  "floats0", "flags",   "helps",   "sf",      "books",
      "legacys", "persons", "equips0", "equips1", "equips2", "equips3", "equips4"};
  for (std::size_t step = 1; step <= 14; ++step) {
    EXPECT_FLOAT_EQ(writer.progress(), static_cast<float>(step - 1) / 14) << step;
    ASSERT_FALSE(writer.step()) << step;
    // The comparison i < step checks both directions: the pairs up to this step exist, and no
    // later pair was written early.
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(exists(keyfile(order[i])), i < step) << order[i] << " after step " << step;
      EXPECT_EQ(exists(valuefile(order[i])), i < step) << order[i] << " after step " << step;
    }
  }
  EXPECT_FLOAT_EQ(writer.progress(), 1);
  EXPECT_TRUE(writer.step());  // the fifteenth step: the end
  EXPECT_TRUE(writer.step()) << "an ended save stays ended";
  EXPECT_TRUE(writer.written());
  EXPECT_FLOAT_EQ(writer.progress(), 1);
}

// Fourteen pair steps and the ending one make the 15. The sect was built with savetime setting 0,
// whose interval is 36 calls.
TEST_F(SaveGame, EndedItRefillsTheCountdown) {
  EXPECT_EQ(save(), 15);
  EXPECT_FALSE(sect.onsave);
  EXPECT_EQ(sect.savetime, 36);
}

TEST_F(SaveGame, EachBackupHoldsTheLiveFileOfTheSaveBefore) {
  save();
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(exists(base)) << base;
    EXPECT_FALSE(std::filesystem::exists(backup(base))) << base << ": the first save has none";
  }
  // Taken between the two saves, these are the bytes the second save has to move into the backups.
  const auto first = livebytes();
  sect.ints["year"] = 13;
  sect.persons[2]->set_age(70);
  save();
  for (std::string_view base : savefiles)
    EXPECT_EQ(readfile(backup(base)), first.at(std::string(base))) << base;
  // Only the year and one person changed, so the ints and persons files must differ while the
  // books file, written again from the same data, stays equal byte for byte.
  EXPECT_NE(readfile(live("ints_value")), first.at("ints_value"));
  EXPECT_NE(readfile(live("persons_value")), first.at("persons_value"));
  EXPECT_EQ(readfile(live("books_value")), first.at("books_value"));
}

// Making a writer touches no file. Its first step moves the whole live set to the backups, not
// just the pair it is about to write, which is why floats_value is gone from the live files until
// its own step comes.
TEST_F(SaveGame, TheRotationComesWithTheFirstStep) {
  save();
  const auto first = livebytes();
  SaveWriter writer(sect);
  EXPECT_FALSE(std::filesystem::exists(backup("persons_value"))) << "nothing before a step";
  writer.step();
  for (std::string_view base : savefiles)
    EXPECT_EQ(readfile(backup(base)), first.at(std::string(base))) << base;
  EXPECT_TRUE(exists("ints_value"));
  EXPECT_FALSE(exists("floats_value"));
}

TEST_F(SaveGame, EnciphersTheStoresAndWritesTheCachesPlain) {
  save();
  // The stores are read back by deciphering with the same identifier the save used; floats0 holds
  // the marks kept beside the floats, not the numbers themselves. The persons and equips files
  // must equal their caches' JSON with no deciphering.
  EXPECT_EQ(dns::DecryptDES(readfile(live("ints_key")), kUuid), sect.ints.keytojson());
  EXPECT_EQ(dns::DecryptDES(readfile(live("floats0_value")), kUuid),
            sect.floats.flag.valuetojson());
  EXPECT_EQ(readfile(live("persons_key")), sect.personstring.keytojson());
  EXPECT_EQ(readfile(live("equips3_value")), sect.equipstring[3].valuetojson());
  EXPECT_EQ(readfile(live("persons_key")), R"({"re":[0,1,2,3,4,5]})");
}

TEST_F(SaveGame, AFailedSaveKeepsTheLastWholeSaveAndIsRetried) {
  save();
  sect.ints["year"] = 13;
  save();
  // This is the second save, year 13. The first step of the failing save rotates it, so the
  // backups must hold these bytes afterwards.
  const auto whole = livebytes();  // the backups hold the first save now

  sect._uuid = "ab1234567";  // nine characters: no enciphered file can be written
  sect.ints["year"] = 14;
  SaveRun failed(sect);
  failed.finish();
  EXPECT_FALSE(failed.writer().written());
  // A pair that cannot be written does not stop the run: the plain pairs still appear and the
  // enciphered ones are missing, leaving an incomplete live set.
  for (std::string_view pair : savepairs) {
    const bool cipher = enciphered(savetarget(sect, pair));
    EXPECT_EQ(exists(keyfile(pair)), !cipher) << pair << ": later files are still written";
    EXPECT_EQ(exists(valuefile(pair)), !cipher) << pair;
  }
  for (std::string_view base : savefiles)
    EXPECT_EQ(readfile(backup(base)), whole.at(std::string(base))) << base;

  // The countdown marks the next save at its next call.
  EXPECT_EQ(sect.savetime, 0);
  sect._uuid = kUuid;
  econ::savegameloop(sect);
  EXPECT_TRUE(sect.marks.save);
  sect.marks.save = false;
  SaveRun retried(sect);
  retried.finish();
  EXPECT_TRUE(retried.writer().written());
  // The save before the failed one is still the backup: an incomplete live set is never
  // rotated over the last whole save.
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(exists(base)) << base;
    EXPECT_EQ(readfile(backup(base)), whole.at(std::string(base))) << base;
  }
  EXPECT_EQ(sect.savetime, 36);
}

TEST_F(SaveGame, ARecordChangedAfterItsStepIsWrittenByTheNextSave) {
  save();
  person& p = *sect.persons[3];
  // The cached text is copied into a string because later saves replace the cache entry it is
  // compared with.
  const std::string before = sect.personstring.re.find(3) ? *sect.personstring.re.find(3) : "";
  SaveRun run(sect);
  // The persons pair is ninth in the order, and six persons fit in a single step.
  for (int step = 1; step <= 9; ++step) ASSERT_FALSE(run.step());  // the persons pair written
  p.set_age(300);
  run.finish();
  // The flag was raised after the record had been turned into text, so the end of the save must
  // not clear it. If it did, the new age would miss the next save as well.
  EXPECT_TRUE(p.onchange);
  EXPECT_EQ(*sect.personstring.re.find(3), before);
  save();
  EXPECT_FALSE(p.onchange);
  EXPECT_NE(sect.personstring.re.find(3)->find("\"_age\":300"), std::string::npos);
  // Each record is a JSON string inside the value file's JSON, so its quotes are escaped once more
  // there than in the cache checked above.
  EXPECT_NE(readfile(live("persons_value")).find("\\\"_age\\\":300"), std::string::npos);
}

// The save makes a new text only for records whose onchange is set. The age written directly goes
// out later because set_feel raises the flag and then the whole record is written, not just the
// changed field.
TEST_F(SaveGame, AChangeWithoutTheFlagWaitsForOneWithIt) {
  save();
  person& p = *sect.persons[1];
  p._age = 77;  // a plain field write marks nothing
  save();
  EXPECT_EQ(sect.personstring.re.find(1)->find("\"_age\":77"), std::string::npos);
  p.set_feel(2);
  save();
  EXPECT_NE(sect.personstring.re.find(1)->find("\"_age\":77"), std::string::npos);
  // The flag is itself part of the record's text, so it has to be cleared before the text is made;
  // otherwise a loaded person would start out as changed.
  EXPECT_NE(sect.personstring.re.find(1)->find("\"onchange\":false"), std::string::npos);
}

// Artifacts follow the same rule as persons: the direct write to soul waits until set_name raises
// the flag, then both reach the cache together.
TEST_F(SaveGame, ArtifactTextsAreRefreshedOnlyWhenChanged) {
  save();
  equip& e = *sect.equips[4][1];
  const std::string before = *sect.equipstring[4].re.find(1);
  e.soul = 99;
  save();
  EXPECT_EQ(*sect.equipstring[4].re.find(1), before);
  e.set_name("断水");
  save();
  EXPECT_NE(sect.equipstring[4].re.find(1)->find("断水"), std::string::npos);
  EXPECT_NE(sect.equipstring[4].re.find(1)->find("\"soul\":99"), std::string::npos);
}

TEST_F(SaveGame, ALargeSectSpreadsItsRecordsOverMoreSteps) {
  sect.varinit();
  buildsect(sect, 300, 40);
  SaveRun run(sect);
  // The persons pair starts at the ninth step and holds the bar while it is spread.
  for (int step = 1; step <= 8; ++step) run.step();
  const float persons = run.writer().progress();
  EXPECT_FLOAT_EQ(persons, 8.0f / 14);
  run.step();
  EXPECT_FLOAT_EQ(run.writer().progress(), persons) << "the persons pair is spread";
  // Nine steps were taken above and finish() counts the rest. With no spreading the total would be
  // 15, so anything greater shows that the persons took extra steps.
  const int steps = 9 + run.finish();
  EXPECT_GT(steps, 15);
  EXPECT_TRUE(run.writer().written());
  EXPECT_FLOAT_EQ(run.writer().progress(), 1);
  EXPECT_EQ(sect.personstring.re.size(), 300u);
  for (const auto& [id, p] : sect.persons) EXPECT_FALSE(p->onchange) << id;
  // Reading into a second sect shows that the spread records came out complete and in files that
  // load.
  SectState& fresh = freshsect();
  ASSERT_TRUE(readsave(fresh));
  EXPECT_EQ(fresh.persons.size(), 300u);
  EXPECT_EQ(fresh.persons[299]->history.size(), 40u);
}

// With n = 36, calls 1 to 36 bring the countdown to 0 without a mark. Call 37 marks the save,
// refills and counts itself, leaving 35; the save that follows sets it back to 36.
TEST_F(SaveGame, TheCountdownMarksTheSaveAtItsNPlusFirstCall) {
  for (int setting : {0, 1}) {
    sect.sf["savetime"] = setting;
    sect.savetime = econ::saveinterval(sect);
    const int n = dns::savetime[static_cast<std::size_t>(setting)];
    for (int call = 1; call <= n; ++call) {
      econ::savegameloop(sect);
      ASSERT_FALSE(sect.marks.save) << "call " << call;
    }
    econ::savegameloop(sect);
    EXPECT_TRUE(sect.marks.save);
    EXPECT_EQ(sect.savetime, n - 1);
    sect.marks.save = false;
    save();
    EXPECT_EQ(sect.savetime, n);
  }
}

TEST_F(SaveGame, AManualSaveResetsTheCountdown) {
  sect.savetime = 5;
  save();
  EXPECT_EQ(sect.savetime, 36);
}

// The call that falls due during the save leaves the countdown at 0, and the end of the save must
// not refill it to 36 as it does after other saves. That keeps the autosave due at the next call.
TEST_F(SaveGame, AnAutosaveDueDuringASaveRunsRightAfterIt) {
  sect.savetime = 1;
  SaveRun run(sect);         // on demand
  econ::savegameloop(sect);  // 1 -> 0
  econ::savegameloop(sect);  // due, while the save runs
  EXPECT_FALSE(sect.marks.save) << "one save at a time";
  run.finish();
  EXPECT_EQ(sect.savetime, 0);
  econ::savegameloop(sect);
  EXPECT_TRUE(sect.marks.save);
}

}  // namespace

// A disk that stays full is not written to after every tick: the retries of failed saves in
// a row wait the next call, then 1, 2, 4... calls, at most the chosen interval.
TEST(SaveRetry, FailedSavesInARowBackOffUpToTheInterval) {
  struct Case {
    int failures, interval, wait;
  };
  // From the second failure the wait is 2 to the power of failures - 2, capped by the interval: 7
  // failures give 32, 8 would give 64 and get 36. The rows with 64 failures check that the
  // doubling stops at the cap instead of overflowing.
  const Case cases[] = {
      {1, 36, 0},   {2, 36, 1}, {3, 36, 2}, {4, 36, 4},   {7, 36, 32},           {8, 36, 36},
      {64, 36, 36}, {2, 1, 1},  {5, 3, 3},  {40, 36, 36}, {64, 1 << 30, 1 << 30}};
  for (const Case& c : cases)
    EXPECT_EQ(saveretry(c.failures, c.interval), c.wait) << c.failures << " of " << c.interval;
}

// Three failures in a row leave a wait of 2 calls. One whole save clears the count, so a later
// failure starts again from a wait of 0.
TEST(SaveRetry, AWholeSaveEndsTheBackOff) {
  SectState sect;
  for (int i = 0; i < 3; ++i) aftersave(sect, false);
  EXPECT_EQ(sect.savefails, 3);
  EXPECT_EQ(sect.savetime, 2);
  aftersave(sect, true);
  EXPECT_EQ(sect.savefails, 0);
  EXPECT_EQ(sect.savetime, econ::saveinterval(sect));
}
