// The game's frame loop in the real window backend: the scene of assets/scene booted, and a
// small hall page (panel, label, buttons) drawn, clicked and kept as screenshots.
#include <gtest/gtest.h>

#include <set>

#include "core/boot.h"
#include "e2e/e2e_support.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"

namespace sc {
namespace {

// Drives the engine through the real window backend and judges most of the result from pixels read
// back from PNG files. Each test gets its own backend, engine and scene from the fixture, and
// takes its pictures through saved_screenshot. One test loads the game's own scene and checks only
// that something was painted, whatever the scene holds. The other writes a scene of its own to
// disk, so it can check exact places and colours, then injects a press and a release and compares
// the pictures from before and after.
class WindowRun : public ::testing::Test {
 protected:
  // The frame as the PNG on disk holds it, after checking it is a whole, opaque canvas.
  Bitmap saved_screenshot(const std::string& name) {
    const std::string path = (e2e::screens_dir() / name).string();
    EXPECT_TRUE(engine->screenshot(path));
    std::optional<Bitmap> png = backend->load_png(path);
    // ASSERT macros need a function returning void, so a missing file is recorded here and an
    // empty Bitmap returned. Callers assert the width next, which ends the test before any pixel
    // is read.
    if (!png) {
      ADD_FAILURE() << "no screenshot at " << path;
      return {};
    }
    EXPECT_EQ(png->width, static_cast<int>(kCanvasWidth));
    EXPECT_EQ(png->height, static_cast<int>(kCanvasHeight));
    // Four bytes a pixel with alpha last, so alpha sits at 3, 7, 11 and so on. The loop stops at
    // the first bad pixel to report one failure rather than one for each pixel.
    for (size_t i = 3; i < png->pixels.size(); i += 4)
      if (png->pixels[i] != 255) {
        ADD_FAILURE() << "a see-through pixel in " << name;
        break;
      }
    return *png;
  }

  // Packs red, green and blue into one number, so 22, 2C, 31 becomes 0x222C31; alpha is left out.
  static size_t distinct_colours(const Bitmap& b) {
    std::set<uint32_t> seen;
    for (size_t i = 0; i < b.pixels.size(); i += 4)
      seen.insert(b.pixels[i] << 16 | b.pixels[i + 1] << 8 | b.pixels[i + 2]);
    return seen.size();
  }

  // The drivers are chosen before the backend starts SDL.
  bool offscreen = (e2e::use_offscreen_drivers(), true);
  std::unique_ptr<InjectableBackend> backend = make_window_backend("宗门志 (Sect Chronicle)");
  // Members are built in the order declared, so the backend exists by now. If it could not be made
  // the engine stays null too, which is why each test asserts the backend before touching the
  // engine.
  std::unique_ptr<Engine> engine = backend ? std::make_unique<Engine>(*backend) : nullptr;
  Scene scene;
};

TEST_F(WindowRun, BootsTheGameSceneAndSavesBootPng) {
  ASSERT_TRUE(backend);
  EXPECT_TRUE(backend->windowed());
  // Called for its effect: it empties the run's folder and points XDG_DATA_HOME there, before the
  // scene loads.
  e2e::play_dir("boot");
  std::string error;
  ASSERT_TRUE(load_game_scene(*engine, scene, &error)) << error;
  engine->run_frames(5);
  const Bitmap shot = saved_screenshot("boot.png");
  ASSERT_EQ(shot.width, static_cast<int>(kCanvasWidth));
  // Whatever the files show, the canvas was painted: its corner is the clear colour.
  Color clear = engine->clear_color;
  EXPECT_EQ(shot.at(0, 719), clear);
  bool drawn = false;  // any live node with components means something should show
  for (const auto& layer : engine->root().children())
    drawn |= layer->active_self() && layer->child_count() > 0;
  if (drawn) {
    // More than two, because the clear colour and a single flat fill already make two.
    EXPECT_GT(distinct_colours(shot), 2u) << "the scene's nodes drew nothing";
  }
}

// The hall page of a made-up sect, in the look the game's pages share.
void write_hall_scene(const std::filesystem::path& dir) {
  e2e::write_file(dir / "canvas.json", R"({
  "name": "Canvas", "rect": {"fill": true}, "components": {"Canvas": {"sort_order": 0}}
})");
  // The test finds nodes by these names (Canvas/hall/panel/start) and compares these colours and
  // corner radii with pixels, so a change here needs the same change there.
  e2e::write_file(dir / "hall.json", R"({
  "name": "hall", "parent": "Canvas", "rect": {"fill": true},
  "children": [
    {"name": "topbar", "rect": {"anchor": "top-stretch", "pos": [0, 0], "size": [0, 64]},
     "components": {"Image": {"color": "#1C2428FF"}},
     "children": [
       {"name": "title", "rect": {"anchor": "left", "pos": [32, 0], "size": [400, 40]},
        "components": {"Text": {"text": "宗门志", "size": 28, "color": "#EDE4CCFF", "valign": "middle"}}},
       {"name": "stones", "rect": {"anchor": "right", "pos": [-32, 0], "size": [420, 40]},
        "components": {"Text": {"text": "灵石 <color=#7FD1B0FF>1,280</color>   弟子 46",
                                "size": 22, "color": "#BFB59EFF", "align": "right", "valign": "middle"}}}
     ]},
    {"name": "panel", "rect": {"anchor": "center", "pos": [0, -24], "size": [760, 420]},
     "components": {"Image": {"color": "#222C31F5", "corner_radius": 18}},
     "children": [
       {"name": "caption", "rect": {"anchor": "top-left", "pos": [40, -32], "size": [680, 44]},
        "components": {"Text": {"text": "山门 · 晨钟", "size": 30, "color": "#EDE4CCFF"}}},
       {"name": "rule", "rect": {"anchor": "top-left", "pos": [40, -88], "size": [680, 2]},
        "components": {"Image": {"color": "#3A474DFF"}}},
       {"name": "body", "rect": {"anchor": "top-left", "pos": [40, -112], "size": [680, 140]},
        "components": {"Text": {"text": "青石阶上晨雾未散，外门弟子已在演武场练剑。掌门，今日要做什么？",
                                "size": 24, "color": "#D6CDB6FF"}}},
       {"name": "start", "rect": {"anchor": "bottom-right", "pos": [-40, 36], "size": [220, 60]},
        "components": {"Image": {"color": "#3E9E80FF", "corner_radius": 30}, "Button": {}},
        "children": [
          {"name": "label", "rect": {"fill": true},
           "components": {"Text": {"text": "开始修行", "size": 24, "color": "#0F1F19FF",
                                   "align": "center", "valign": "middle"}}}]},
       {"name": "roster", "rect": {"anchor": "bottom-right", "pos": [-284, 36], "size": [200, 60]},
        "components": {"Image": {"color": "#303C42FF", "corner_radius": 30}, "Button": {}},
        "children": [
          {"name": "label", "rect": {"fill": true},
           "components": {"Text": {"text": "弟子名册", "size": 24, "color": "#E2D9C2FF",
                                   "align": "center", "valign": "middle"}}}]}
     ]}
  ]
})");
}

// The result serves both as a pixel position in the screenshot and as the pointer position of the
// click.
Vec2 centre(const Node& n) {
  const Rect& r = n.world_rect();
  return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST_F(WindowRun, HallPageDrawsAndAClickReachesItsButton) {
  ASSERT_TRUE(backend);
  const auto dir = e2e::play_dir("hall");
  write_hall_scene(dir / "scene");
  for (const SceneError& e : scene.load(dir / "scene", engine->root()))
    ADD_FAILURE() << e.describe();
  Node* start = engine->root().find("Canvas/hall/panel/start");
  Node* body = engine->root().find("Canvas/hall/panel/body");
  ASSERT_TRUE(start && body);
  int clicks = 0;
  // The handler holds references to locals of this test, so it may fire only while the test body
  // runs.
  start->get<Button>()->on_click.add([&] {
    ++clicks;
    body->get<Text>()->set_text("钟声三响，众弟子各归其位。");
  });
  engine->run_frames(3);
  const Bitmap before = saved_screenshot("hall.png");
  ASSERT_EQ(before.width, static_cast<int>(kCanvasWidth));
  // The slate panel, the jade button and parchment text where the layout put them.
  const Rect panel = engine->root().find("Canvas/hall/panel")->world_rect();
  // Eight pixels in from the left edge at half height: clear of the rounded corners (radius 18)
  // and of the texts, which start 40 in.
  const Color slate =
      before.at(static_cast<int>(panel.x + 8), static_cast<int>(panel.y + panel.h / 2));
  const Color clear = engine->clear_color;
  // #222C31 at alpha F5 over the clear colour.
  EXPECT_NEAR(slate.r, (0x22 * 245 + clear.r * 10) / 255.0, 3);
  // Green as an example: 0x2C is 44, and 44 * 245 / 255 is about 42.3, to which the clear colour
  // adds its 10/255 share. The tolerance of 3 leaves room for rounding in the blend.
  EXPECT_NEAR(slate.g, (0x2C * 245 + clear.g * 10) / 255.0, 3);
  EXPECT_NEAR(slate.b, (0x31 * 245 + clear.b * 10) / 255.0, 3);
  EXPECT_EQ(before.at(static_cast<int>(panel.x), static_cast<int>(panel.y)),
            clear);  // a rounded corner
  const Vec2 button = centre(*start);
  // With a radius of 30 on a height of 60 the button's ends are half circles, so 12 pixels in is
  // filled only near mid-height. The centred label does not reach that far, and the opaque fill
  // allows an exact match.
  const Color jade =
      before.at(static_cast<int>(start->world_rect().x + 12), static_cast<int>(button.y));
  EXPECT_EQ(jade, (Color{0x3E, 0x9E, 0x80, 255}));
  EXPECT_GT(distinct_colours(before), 20u);  // anti-aliased text and corners

  // Press and release land on the same point, and both are injected before the next frames run.
  backend->inject(InputEvent{InputEvent::Kind::PointerDown, button, 0, {}});
  backend->inject(InputEvent{InputEvent::Kind::PointerUp, button, 0, {}});
  engine->run_frames(2);
  // Exactly one: two frames have run, so a click delivered again on the second would show here.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(body->get<Text>()->text(), "钟声三响，众弟子各归其位。");
  const Bitmap after = saved_screenshot("hall_clicked.png");
  EXPECT_NE(after.pixels, before.pixels);  // the new line of text shows
}

}  // namespace
}  // namespace sc
