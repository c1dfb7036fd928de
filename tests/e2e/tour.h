#pragma once
// The tour: one seeded sect played through every screen a player can reach, in the real
// window backend and by clicks, each stop kept as build/screens/tour_NN_<what>.png. The
// places (the first run, the home tab, the sect page, the portraits, the storehouse, the
// settings) are in tour_places.cpp, the people (the person panel and cards, the dialogs, the
// chronicles, a decision, a succession, the end panel) in tour_people.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "core/save_files.h"
#include "e2e/e2e_support.h"
#include "platform/animator.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "support/readable_sect.h"

namespace tour {

inline constexpr const char* kPauseButton = "Canvas/lrect/content/text1/pausebt";

class TourRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::set_data_dir(sc::e2e::play_dir("tour"));
    sc::random_source().seed(2024);
  }

  // The game started as its window starts it, on an empty data folder.
  void launch() {
    root = nullptr;
    engine = std::make_unique<sc::Engine>(*backend);
    scene = std::make_unique<sc::Scene>();
    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, *scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    root->playonstart = true;
    engine->run_frames(3);
  }

  // The readable sect of the development importer, entered as the game enters a loaded one.
  void load_grown_sect() {
    ASSERT_TRUE(support::load_readable_sect(*engine, *root));
    ASSERT_FALSE(root->state().persons.empty()) << "the readable sect loaded";
  }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine->root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine->root();
  }
  bool shown(const std::string& path) {
    sc::Node* n = engine->root().find(path);
    return n && n->active_in_hierarchy();
  }
  std::string text(const std::string& path) {
    const sc::Text* t = at(path).get<sc::Text>();
    return t ? t->text() : std::string();
  }
  // A click on a control the player can see and reach, then the frames that handle it: at
  // its centre, or at (fx, fy) of its size from its top-left, away from a button inside it.
  void click(const std::string& path, float fx = 0.5f, float fy = 0.5f) {
    engine->run_frames(1);
    ASSERT_TRUE(shown(path)) << path;
    click(at(path), fx, fy);
  }
  // The same for a control found otherwise (one of siblings sharing a name).
  void click(sc::Node& control, float fx = 0.5f, float fy = 0.5f) {
    ASSERT_TRUE(control.active_in_hierarchy()) << control.path();
    const sc::Rect& r = control.world_rect();
    const sc::Vec2 point{r.x + r.w * fx, r.y + r.h * fy};
    const sc::Node* hit = engine->hit_test(point);
    ASSERT_EQ(hit, &control) << control.path() << " is covered by "
                             << (hit ? hit->path() : "nothing");
    engine->tap(point);
    engine->run_frames(2);
  }
  // Wheel notches over the list that holds the control until the whole of it is in view.
  void reveal(const std::string& path) {
    engine->run_frames(1);
    reveal(at(path));
  }
  void reveal(sc::Node& control) {
    sc::Node* view = &control;
    while (view && !view->get<sc::ScrollView>()) view = view->parent();
    ASSERT_TRUE(view) << control.path() << " is in no list";
    for (int notch = 0; notch < 200; ++notch) {
      const sc::Rect& shown = view->world_rect();
      const sc::Rect& r = control.world_rect();
      float wheel = 0;
      if (r.y < shown.y)
        wheel = 1;
      else if (r.y + r.h > shown.y + shown.h)
        wheel = -1;
      if (wheel == 0) return;
      engine->post_event(
          {sc::InputEvent::Kind::Wheel, {shown.x + shown.w / 2, shown.y + shown.h / 2}, wheel, ""});
      engine->run_frames(1);
    }
    ADD_FAILURE() << control.path() << " never came into view";
  }
  // Typed into an input field as a player types: a tap, the old text erased, the new one
  // and Return.
  void type(const std::string& field, const std::string& utf8) {
    click(field);
    auto& input = *at(field).get<sc::InputField>();
    ASSERT_TRUE(input.focused()) << field;
    while (!input.text().empty()) input.key("Backspace");
    engine->post_event({sc::InputEvent::Kind::Text, {}, 0, utf8});
    engine->post_event({sc::InputEvent::Kind::KeyDown, {}, 0, "Return"});
    engine->run_frames(1);
  }
  // The pause button pressed when time runs.
  void pause() {
    if (root->onloop()) click(kPauseButton);
    ASSERT_FALSE(root->onloop());
  }

  // build/screens/tour_NN_<what>.png, after the frames that settle the layout and end a
  // button's or popup's tween (0.12 s) and the start-up fade; fewer for what shows only a
  // few frames.
  void shot(int number, const std::string& what, int settle = 10) {
    engine->run_frames(settle);
    const sc::Node* mask = engine->root().find("Canvas2/mask");
    const auto* fade = mask ? mask->get<sc::Animator>() : nullptr;
    for (int frame = 0; fade && fade->playing() && frame < 120; ++frame) engine->run_frames(1);
    std::ostringstream name;
    name << "tour_" << std::setw(2) << std::setfill('0') << number << "_" << what << ".png";
    EXPECT_TRUE(engine->screenshot((sc::e2e::screens_dir() / name.str()).string())) << name.str();
  }

  // The two halves of the tour, in the order a player meets them.
  void places();
  void people();
  // The places' stops.
  void first_run();
  void home_tab();
  void sect_page();
  void portraits();
  void storehouse();
  void settings();

  // The people's steps (tour_people.cpp).
  void settle();
  void rununtil(const std::function<bool()>& done);
  // A tap on a link of the person panel, which then shows person id.
  void ontopanel(const std::string& link, int id);

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend = sc::make_window_backend("宗门志 (Tour)");
  std::unique_ptr<sc::Engine> engine;
  std::unique_ptr<sc::Scene> scene;
  Root* root = nullptr;
};

}  // namespace tour
