#pragma once
// A sect on a plain state with a data directory of its own under the build tree, and helpers
// to save it step by step as the controller does, to load into a fresh state and to read and
// write the files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "core/save_files.h"
#include "core/save_reader.h"
#include "core/save_writer.h"
#include "core/sect_state.h"
#include "save/save_sect.h"
#include "support/data_dir.h"
#include "support/texts.h"

// A save as the controller runs it, without its screens: under way from its start, one
// writer step a frame, the countdown settled when it ends. Dropped before its end, it is a
// save cut short.
class SaveRun {
 public:
  explicit SaveRun(SectState& sect) : sect_(sect), writer_(sect) { sect.onsave = true; }

  // One frame's step; true once the save has ended.
  bool step() {
    if (!ended_ && writer_.step()) {
      ended_ = true;
      sect_.onsave = false;
      aftersave(sect_, writer_.written());
    }
    return ended_;
  }
  // The steps to its end; how many it took.
  int finish() {
    int steps = 0;
    while (!ended_ && steps < 10000) {
      step();
      ++steps;
    }
    return steps;
  }
  const SaveWriter& writer() const { return writer_; }

 private:
  SectState& sect_;
  SaveWriter writer_;
  bool ended_ = false;
};

class SaveTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts.init());
    dir = support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "save" / testname());
    sect._uuid = kUuid;
  }
  void TearDown() override { texts.restore(); }

  // "Suite.Test", with the "/" of parameterised names made "_".
  static std::string testname() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    return name;
  }

  // A whole save of `of`; the steps it took.
  static int save(SectState& of) { return SaveRun(of).finish(); }
  int save() { return save(sect); }

  // A state of this device as start-up makes it, nothing loaded yet: what a second launch
  // reads the save into. It replaces the one made before.
  SectState& freshsect() {
    loaded = std::make_unique<SectState>();
    loaded->_uuid = kUuid;
    return *loaded;
  }

  static std::string readfile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void writefile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }
  std::filesystem::path live(std::string_view base) const { return dir / livefile(base); }
  std::filesystem::path backup(std::string_view base) const { return dir / backupfile(base); }
  bool exists(std::string_view base) const { return std::filesystem::exists(live(base)); }
  // Every live file's bytes by base name.
  std::map<std::string, std::string> livebytes() const {
    std::map<std::string, std::string> out;
    for (std::string_view base : savefiles) out[std::string(base)] = readfile(live(base));
    return out;
  }

  support::ShippedTexts texts;
  std::filesystem::path dir;
  SectState sect;                     // the sect that saves
  std::unique_ptr<SectState> loaded;  // the last fresh state
};
