#pragma once
// The game's real scene in a headless engine with a data directory of its own under the
// build tree, started as the game starts it: taps at the centre of nodes, typing into
// fields, the clips played, and the roads a new player walks to the founding screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "screens/screens.h"
#include "support/game_fixture.h"

inline constexpr const char* kFounding = "Canvas/startgame/content/";
inline constexpr const char* kRows = "Canvas/lrect/content/";
inline constexpr const char* kSettings = "Canvas/crect4/content/";

class StartupTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    dir = std::filesystem::path(SC_BUILD_DIR) / "startup" /
          (std::string(info->test_suite_name()) + "." + info->name());
    support::fresh_data_dir(dir);
    sc::random_source().seed(20261229);
  }
  // A launch of the game: the scene loaded and its first frames run, play begun.
  void launch() {
    // A second launch first ends the first: the engine before the scene and the backend.
    root = nullptr;
    engine.reset();
    scene.reset();
    backend = sc::make_headless_backend();
    engine = std::make_unique<sc::Engine>(*backend);
    scene = std::make_unique<sc::Scene>();
    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, *scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_NE(root, nullptr);
    root->playonstart = true;
    frames(2);
  }

  void frames(int n) { engine->run_frames(n); }

  sc::Node& at(const std::string& path) { return support::node_at(*engine, path); }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  // What a label shows: its text with the colour tags taken out.
  std::string plain(const std::string& path) { return at(path).get<sc::Text>()->rich().plain; }
  bool pressable(const std::string& path) { return at(path).get<sc::Button>()->interactable(); }

  // A press and a release at the centre of the node as last laid out, then frames that
  // handle them and lay out what they changed.
  void tap(const std::string& path) {
    frames(1);
    const sc::Rect& r = at(path).world_rect();
    tapat({r.x + r.w / 2, r.y + r.h / 2});
  }
  void tapat(sc::Vec2 point) {
    engine->tap(point);
    frames(2);
  }

  // Replaces the field's text by typing, as a player does.
  void type(const std::string& field, const std::string& utf8) {
    tap(field);
    auto& f = *at(field).get<sc::InputField>();
    EXPECT_TRUE(f.focused()) << field;
    while (!f.text().empty()) f.key("Backspace");
    engine->post_event({sc::InputEvent::Kind::Text, {}, 0, utf8});
    engine->post_event({sc::InputEvent::Kind::KeyDown, {}, 0, "Return"});
    frames(1);
  }

  // The clips started since launch, by file ("se/bt.wav"), in order.
  std::vector<std::string> played() const { return support::clips_played(*backend); }

  // The loader's one-button dialog: its text while it is open, else "".
  std::string dialog() { return shown("Canvas1/enter") ? text("Canvas1/enter/Image/Text") : ""; }

  // A first launch answered with `language`, then the no-save confirmation: the founding
  // screen is open.
  void tofounding(int language = 0) {
    launch();
    tap("canvas3/lanchoose/bt" + std::to_string(language));
    ASSERT_EQ(dialog(), dns::af["nosavedate1"]);
    tap("Canvas1/enter/Image/bt");
    ASSERT_TRUE(shown("Canvas/startgame"));
  }

  // The founding confirmed with the defaults and the opening fight won: play runs.
  void toplay() {
    tofounding();
    tap(std::string(kFounding) + "enterbt");
    ASSERT_TRUE(shown("Canvas/startgame1"));
    tap("Canvas/startgame1/fightbt");
    ASSERT_TRUE(sect().onloop());
  }

  SectState& sect() { return root->state(); }
  person& founder() { return *sect().persons.at(0); }

  std::filesystem::path dir;
  std::unique_ptr<sc::HeadlessBackend> backend;
  std::unique_ptr<sc::Engine> engine;
  std::unique_ptr<sc::Scene> scene;
  Root* root = nullptr;
};
