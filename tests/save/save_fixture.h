#pragma once
// The real scene with a sect in it, a data directory of its own under the build tree, and
// helpers to save through the frame loop, to load into a fresh controller and to read the
// loader's dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/root.h"
#include "core/save_files.h"
#include "core/text_fixture.h"  // DebugLines
#include "platform/random.h"
#include "platform/text.h"
#include "portraits/face.h"
#include "save/save_sect.h"
#include "support/game_fixture.h"

// What one load did: the failure road writes "loadbreak"; success enters the game.
struct loadroad {
  bool broke = false;
  bool entered = false;
  std::vector<std::string> lines;  // the debug output meanwhile
};

// The game's scene headless with the texts of language 0; start-up's own load is held back,
// so that each test loads when it means to.
class SaveTest : public support::SceneTest {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) c = c == '/' ? '_' : c;
    dir = support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "save" / name);
    ASSERT_NO_FATAL_FAILURE(loadscene());
    start(*root);
  }

  // The controller's start step, without start-up's load.
  void start(Root& r) {
    r.playonstart = false;
    r._uuid = kUuid;
    dns::root0 = &r;
    engine.run_frames(1);
  }

  // Runs a whole save through the frame loop; the frames it took.
  int save() {
    root->start_routine(root->savegame0());
    int frames = 1;
    while (root->onsave && frames < 100) {
      engine.run_frames(1);
      ++frames;
    }
    return frames;
  }

  // A new controller in place of the one on "Canvas", started; the old one is kept, still
  // holding its state, in `previous`.
  Root& freshroot() {
    sc::Node* canvas = engine.root().find("Canvas");
    previous = canvas->detach();
    sc::Node* copy = sc::clone(*previous, &engine.root(), "Canvas");
    root = copy->get<Root>();
    root->set_scene(&scene);
    start(*root);
    return *root;
  }

  loadroad load(int bb = 0) {
    DebugLines log;
    root->loadgame(bb);
    loadroad road;
    for (const std::string& line : log.lines) road.broke |= line == "loadbreak";
    road.entered = root->ints.re.contains("page0");
    road.lines = log.lines;
    return road;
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
  // Every live file's bytes by base name.
  std::map<std::string, std::string> livebytes() const {
    std::map<std::string, std::string> out;
    for (std::string_view base : savefiles) out[std::string(base)] = readfile(live(base));
    return out;
  }

  std::filesystem::path dir;
  std::unique_ptr<sc::Node> previous;
};
