/*
 * Checks the JSON preference store through what it leaves on disk: one Prefs object sets values
 * and a second one reads them back, or a hand-written prefs.json is loaded. Each successful set
 * reaches the file at once, while a missing key or a value of another kind reads as an empty
 * optional. Trouble is reported on stderr, which the tests capture around the call in question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/prefs.h"
#include "services_test_dir.h"

namespace sc {
namespace {

using PrefsTest = testing::TempDataDir;

TEST_F(PrefsTest, ValuesSurviveARestart) {
  {
    Prefs prefs;
    EXPECT_EQ(prefs.file(), dir_ / "prefs.json");
    EXPECT_TRUE(prefs.set_string("uuid", "3f2a9c1e-7b4d-4e8a-9f10-2c6d8e4b5a71"));
    EXPECT_TRUE(prefs.set_int("lan", 1));
    EXPECT_TRUE(prefs.set_string("name", "\xE5\xAE\x97\xE9\x97\xA8"));
    EXPECT_TRUE(prefs.set_int("lan", -7));  // replaces, not adds
  }
  Prefs reread;
  EXPECT_EQ(reread.get_string("uuid"), "3f2a9c1e-7b4d-4e8a-9f10-2c6d8e4b5a71");
  EXPECT_EQ(reread.get_string("name"), "\xE5\xAE\x97\xE9\x97\xA8");
  EXPECT_EQ(reread.get_int("lan"), -7);
  const auto text = read_text_file("prefs.json");
  ASSERT_TRUE(text);
  // Three entries for four writes: "lan" was set twice and holds only the last value.
  EXPECT_EQ(nlohmann::json::parse(*text).size(), 3u);
}

TEST_F(PrefsTest, MissingKeysAndOtherKindsReadAsNothing) {
  // Numbers that don't fit an int must not be narrowed: 4000000000 is above 2147483647, and
  // 18446744073709551615 would turn into -1 in a plain cast. Nor may 1.5 be cut to 1 or true be
  // read as 1.
  ASSERT_TRUE(write_text_file("prefs.json",
                              R"({"s":"text","n":5,"f":1.5,"big":4000000000,"neg":-4000000000,)"
                              R"("u":18446744073709551615,"b":true,"o":{}})"));
  Prefs prefs;
  EXPECT_FALSE(prefs.get_string("absent"));
  EXPECT_FALSE(prefs.get_int("absent"));
  EXPECT_FALSE(prefs.get_int("s"));
  EXPECT_FALSE(prefs.get_string("n"));
  EXPECT_EQ(prefs.get_int("n"), 5);
  for (const char* key : {"f", "big", "neg", "u", "b", "o"}) {
    EXPECT_FALSE(prefs.get_int(key)) << key;
  }
}

TEST_F(PrefsTest, DamagedFileReadsAsEmptyWithOneDebugLine) {
  // "[1,2]" and "\"text\"" are valid JSON but not objects, and the last entry is an object with
  // invalid UTF-8 inside. An existing file with no content counts as damaged too, unlike a file
  // that isn't there.
  const std::string damaged[] = {
      "not json", "[1,2]", "{\"uuid\":", "", "\"text\"", "{\"uuid\":\"\xFF\xFE\"}"};
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(write_text_file("prefs.json", text));
    ::testing::internal::CaptureStderr();
    // The file is loaded in the constructor, so the capture has to surround it.
    Prefs prefs;
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(prefs.get_string("uuid"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    // The store still works and the next write repairs the file.
    EXPECT_TRUE(prefs.set_string("uuid", "x"));
    // The first store is still alive here, so the fresh one can only have the value from the file.
    EXPECT_EQ(Prefs().get_string("uuid"), "x");
  }
}

TEST_F(PrefsTest, NoFileIsAQuietEmptyStore) {
  ::testing::internal::CaptureStderr();
  Prefs prefs;
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(prefs.get_string("uuid"));
}

TEST_F(PrefsTest, MalformedTextIsStoredWithoutThrowing) {
  Prefs prefs;
  // The literal is split because "\xFFb" would be read as one longer hex escape. The stray byte
  // comes back as U+FFFD, the bytes EF BF BD.
  EXPECT_TRUE(prefs.set_string("bad",
                               "a\xFF"
                               "b"));
  EXPECT_EQ(Prefs().get_string("bad"),
            "a\xEF\xBF\xBD"
            "b");
}

TEST_F(PrefsTest, UnwritableFileIsReportedAndTheValueKept) {
  // The parent folder is missing and is not created, so saving fails while the value stays
  // readable in memory.
  Prefs prefs((root_ / "no_such_folder" / "prefs.json").string());
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(prefs.set_int("lan", 1));
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(prefs.get_int("lan"), 1);
}

}  // namespace
}  // namespace sc
