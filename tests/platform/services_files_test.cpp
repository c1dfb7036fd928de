/*
 * Exercises the file layer on real directories: where the data directory lies, which names resolve
 * inside it, and how writes, reads, deletes and moves end on success and failure. Most tests use a
 * fixture that puts the data directory dir_ inside a fresh root_, so a name that climbs out would
 * show up in root_, and listing() reveals leftovers. The move tests run once through move_file and
 * once through the link-based helper, holding both to the same contract.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "platform/data_dir.h"
#include "platform/files.h"
#include "services_test_dir.h"

namespace sc {
namespace {

using FilesTest = testing::TempDataDir;

TEST_F(FilesTest, DataDirIsMadeOnFirstUse) {
  set_data_dir(root_ / "nested" / "deeper");
  // Setting the path creates nothing; the first data_dir() call makes the directory, missing
  // parents included.
  EXPECT_FALSE(std::filesystem::exists(root_ / "nested"));
  EXPECT_EQ(data_dir(), root_ / "nested" / "deeper");
  EXPECT_TRUE(std::filesystem::is_directory(root_ / "nested" / "deeper"));
}

TEST(DataDirDefault, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/home/u", "/xdg/data/sect-chronicle"},
      {nullptr, "/home/u", "/home/u/.local/share/sect-chronicle"},
      {"", "/home/u", "/home/u/.local/share/sect-chronicle"},
      // A relative value is not a valid setting and is ignored.
      {"relative/data", "/home/u", "/home/u/.local/share/sect-chronicle"},
  };
  // The variables belong to the whole process, so they are put back for later tests. The optional
  // keeps "unset" apart from "set but empty", and the string copy outlives the setenv calls below.
  const std::optional<std::string> saved_xdg =
      std::getenv("XDG_DATA_HOME") ? std::optional<std::string>(std::getenv("XDG_DATA_HOME"))
                                   : std::nullopt;
  const std::optional<std::string> saved_home =
      std::getenv("HOME") ? std::optional<std::string>(std::getenv("HOME")) : std::nullopt;
  for (const Case& c : cases) {
    if (c.xdg) {
      ::setenv("XDG_DATA_HOME", c.xdg, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    ::setenv("HOME", c.home, 1);
    EXPECT_EQ(default_data_dir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
  saved_xdg ? ::setenv("XDG_DATA_HOME", saved_xdg->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  saved_home ? ::setenv("HOME", saved_home->c_str(), 1) : ::unsetenv("HOME");
}

TEST_F(FilesTest, NamesAndAbsolutePathsResolve) {
  // A relative name is joined to the data directory, while an absolute path is taken as it stands,
  // even outside that directory.
  EXPECT_EQ(data_path("ints_key.sa"), dir_ / "ints_key.sa");
  EXPECT_EQ(data_path("sub/x.sa"), dir_ / "sub/x.sa");
  EXPECT_EQ(data_path((root_ / "elsewhere.txt").string()), root_ / "elsewhere.txt");

  ASSERT_TRUE(write_text_file((root_ / "elsewhere.txt").string(), "outside"));
  EXPECT_EQ(read_text_file((root_ / "elsewhere.txt").string()), "outside");
}

TEST_F(FilesTest, NamesThatLeaveTheDataDirAreRejected) {
  // The explicit length of 16 keeps the zero byte and the text after it; built from the bare
  // literal, the string would be the ordinary name "x". Names such as "./x", "a//b" and "a/" are
  // refused although they would stay inside the directory.
  const std::string names[] = {"",     "../escaped", "a/../../escaped",
                               "..",   ".",          "./x",
                               "a//b", "a/",         std::string("x\0/../../escaped", 16)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(data_path(name));
    EXPECT_FALSE(write_text_file(name, "text"));
    EXPECT_FALSE(read_text_file(name));
    EXPECT_FALSE(file_exists(name));
    EXPECT_FALSE(delete_file(name));
  }
  EXPECT_FALSE(std::filesystem::exists(root_ / "escaped"));
  ASSERT_TRUE(write_text_file("kept.sa", "kept"));
  // Source and target are tried separately. "../data/kept.sa" leads back to the very file just
  // written and is still refused, so the form of the name decides, not where it ends up.
  EXPECT_FALSE(move_file("kept.sa", "../escaped"));
  EXPECT_FALSE(move_file("../data/kept.sa", "moved.sa"));
  EXPECT_EQ(read_text_file("kept.sa"), "kept");
  EXPECT_FALSE(std::filesystem::exists(root_ / "escaped"));
}

TEST_F(FilesTest, WriteReplacesWholeFileAndLeavesNoTemporary) {
  // The long text goes first: if the second write overwrote in place without truncating, 99995 old
  // bytes would follow "short".
  ASSERT_TRUE(write_text_file("ints_value.sa", std::string(100000, 'a')));
  ASSERT_TRUE(write_text_file("ints_value.sa", "short"));
  EXPECT_EQ(read_text_file("ints_value.sa"), "short");
  ASSERT_TRUE(write_text_file("empty.sa", ""));
  // An empty file reads as an empty string, which differs from the empty optional of a failed
  // read.
  EXPECT_EQ(read_text_file("empty.sa"), "");
  EXPECT_EQ(listing(), (std::vector<std::string>{"empty.sa", "ints_value.sa"}));
}

TEST_F(FilesTest, FailedWriteLeavesNothingBehind) {
  // The parent folder is not created on demand, so the write fails.
  EXPECT_FALSE(write_text_file("missing_folder/x.sa", "text"));
  std::filesystem::create_directory(dir_ / "folder.sa");
  // The target is a directory: the rename fails and the temporary file must go.
  EXPECT_FALSE(write_text_file("folder.sa", "text"));
  EXPECT_EQ(listing(), std::vector<std::string>{"folder.sa"});
}

TEST_F(FilesTest, ReadExistsAndDeleteReportWhatIsThere) {
  // A directory counts as "no file" for reading, testing and deleting alike. It is empty, so a
  // plain remove would succeed on it; delete_file has to look at the kind.
  std::filesystem::create_directory(dir_ / "folder");
  EXPECT_FALSE(read_text_file("nothing.sa"));
  EXPECT_FALSE(read_text_file("folder"));
  EXPECT_FALSE(file_exists("nothing.sa"));
  EXPECT_FALSE(file_exists("folder"));
  EXPECT_FALSE(delete_file("nothing.sa"));
  EXPECT_FALSE(delete_file("folder"));

  // The bytes must come back unchanged: line ends are not translated and the lone FF, invalid in
  // UTF-8, is not rejected. The doubled backslash puts a six-character JSON escape in the text,
  // not a zero byte.
  const std::string text = "{\"re\":[\"\xE5\xAE\x97\\u0000\"]}\n\r\xFF";
  ASSERT_TRUE(write_text_file("x.sa", text));
  EXPECT_TRUE(file_exists("x.sa"));
  EXPECT_EQ(read_text_file("x.sa"), text);
  EXPECT_TRUE(delete_file("x.sa"));
  EXPECT_FALSE(file_exists("x.sa"));
}

// Both ways of moving must refuse an existing target.
struct MoveWay {
  const char* name;
  // std::function gives the lambda around move_file and the plain helper function one common type.
  std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> move;
  friend void PrintTo(const MoveWay& w, std::ostream* os) { *os << w.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring a second ::testing::Test
// base beside the one from TempDataDir.
class MoveTest : public testing::TempDataDir, public ::testing::WithParamInterface<MoveWay> {};

TEST_P(MoveTest, OntoAnExistingFileFailsAndKeepsBoth) {
  ASSERT_TRUE(write_text_file("ints_key.sa", "live"));
  ASSERT_TRUE(write_text_file("ints_key_backup.sa", "backup"));
  EXPECT_FALSE(GetParam().move(dir_ / "ints_key.sa", dir_ / "ints_key_backup.sa"));
  EXPECT_EQ(read_text_file("ints_key.sa"), "live");
  EXPECT_EQ(read_text_file("ints_key_backup.sa"), "backup");
  // Source and target are the same file here, so a move that removed either name would lose the
  // only copy.
  EXPECT_FALSE(GetParam().move(dir_ / "ints_key.sa", dir_ / "ints_key.sa"));
  EXPECT_EQ(read_text_file("ints_key.sa"), "live");
}

TEST_P(MoveTest, OntoAFreeNameMovesTheFile) {
  ASSERT_TRUE(write_text_file("ints_key.sa", "live"));
  EXPECT_TRUE(GetParam().move(dir_ / "ints_key.sa", dir_ / "ints_key_backup.sa"));
  EXPECT_FALSE(file_exists("ints_key.sa"));
  EXPECT_EQ(read_text_file("ints_key_backup.sa"), "live");
  // A missing source fails and must not leave an empty target, which the listing below confirms.
  EXPECT_FALSE(GetParam().move(dir_ / "nothing.sa", dir_ / "other.sa"));
  EXPECT_EQ(listing(), std::vector<std::string>{"ints_key_backup.sa"});
}

INSTANTIATE_TEST_SUITE_P(Ways, MoveTest,
                         ::testing::Values(MoveWay{"rename",
                                                   [](const auto& from, const auto& to) {
                                                     // The tests pass absolute paths, which move_file
                                                     // takes as they are; names relative to the data
                                                     // directory are covered by
                                                     // MoveByNameWorksInsideTheDataDir.
                                                     return move_file(from.string(), to.string());
                                                   }},
                                           MoveWay{"link", &detail::move_file_by_link}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, MoveByNameWorksInsideTheDataDir) {
  ASSERT_TRUE(write_text_file("a.sa", "a"));
  EXPECT_TRUE(move_file("a.sa", "b.sa"));
  EXPECT_EQ(read_text_file("b.sa"), "a");
}

}  // namespace
}  // namespace sc
