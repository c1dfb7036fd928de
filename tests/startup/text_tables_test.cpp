// Start-up stops with a clear message when a text table it needs is missing or damaged,
// instead of running on with empty texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/boot.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "support/data_dir.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed before the function returns and can
// be read at once.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

TEST(TextTables, TheShippedTablesAreWhole) {
  auto backend = sc::make_headless_backend();
  sc::Resources resources(*backend);
  std::string error;
  EXPECT_TRUE(check_text_tables(resources, &error)) << error;
  EXPECT_EQ(error, "");
}

// Three tables, three cases: lan is whole, chstext/af is damaged and chztext/af is never written.
// Both bad ones must appear in one message, so the check may not stop at the first.
TEST(TextTables, AMissingOrDamagedTableIsNamedWithItsFault) {
  const fs::path dir = support::fresh_data_dir(fs::path(SC_BUILD_DIR) / "text_tables");
  write(dir / "text" / "lan.json", R"({"lan0": "简体中文", "lan1": "繁體中文"})");
  write(dir / "text" / "chstext" / "af.json", "{\"yesbt\": \"确定\",\n  \"nobt\" \"取消\"}");
  auto backend = sc::make_headless_backend();
  // Only this folder is given, so the table left out is not found among the shipped ones.
  sc::Resources resources(*backend, {dir});
  std::string error;
  EXPECT_FALSE(check_text_tables(resources, &error));
  EXPECT_NE(error.find("\"chstext/af\" is missing or damaged"), std::string::npos) << error;
  EXPECT_NE(error.find("\"chztext/af\" is missing or damaged"), std::string::npos) << error;
  EXPECT_EQ(error.find("\"lan\""), std::string::npos) << "a whole table is not named";
  EXPECT_NE(error.find("af.json:2:"), std::string::npos) << "the fault's file and line: " << error;
}

}  // namespace
