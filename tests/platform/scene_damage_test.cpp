// Drawing only what changed: after each kind of change, the frame drawn from the damage must
// be the very frame a whole redraw gives, and the change must show.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "platform/animator.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/particle_effect.h"
#include "platform/scroll_view.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;

// A small bitmap of stripes, so a resampled or recoloured sprite shows it.
Bitmap stripes(int w, int h, Color a, Color b) {
  // Four bytes a pixel; the cast comes first so that the product is computed in size_t and not in
  // int.
  Bitmap bitmap{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  // Diagonal stripes, two pixels of a to one of b: (0,0) is b, (1,0) and (2,0) are a, (3,0) is b
  // again.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bitmap.set(x, y, (x + y) % 3 ? a : b);
  return bitmap;
}

Node* label(Node* parent, std::string name, float x, float y, float w, float h, std::string text) {
  Node* n = box(parent, std::move(name), x, y, w, h);
  auto& t = n->add<Text>();
  t.set_font_size(20);
  t.set_text(std::move(text));
  return n;
}

// Returns the component, still owned by the node, so a caller can set its sprite in the same
// statement.
Image& image(Node* n, Color c, float radius = 0) {
  auto& i = n->add<Image>();
  i.color = c;
  i.corner_radius = radius;
  return i;
}

// One of everything that draws, on two canvas layers, overlapping where it can.
class DamageScene : public test::SceneTest {
 protected:
  // The node names here are the paths used by the table of changes, so renaming a node means
  // changing both. Sizes and overlaps matter as well, because several changes only show where two
  // things meet.
  void SetUp() override {
    panel = box(&canvas, "panel", 10, 10, 760, 520);
    image(panel, {34, 44, 50, 255}, 16);
    label(panel, "title", 20, 16, 320, 36, "宗门志 <color=#e0c060>金丹</color>");
    icon = box(panel, "icon", 360, 16, 150, 96);
    // Kept in the fixture because TexturePixelsReplaced needs its texture id. The 16 by 10 pixels
    // fill a box of 150 by 96, so they are stretched more than nine times.
    sprite = sprite_from_bitmap(engine.backend().renderer(),
                                stripes(16, 10, {200, 80, 60, 255}, {40, 160, 128, 255}),
                                Rect{0, 0, 16, 10}, "stripes");
    image(icon, {255, 255, 255, 255}).sprite = sprite;
    // A label across the resampled sprite: its damage cuts the sprite.
    label(panel, "caption", 420, 60, 200, 30, "弟子");

    // The view is 240 high, while 14 rows of 36 with 13 gaps of 4 come to 556, so there is
    // something to scroll. Unscrolled, row i starts at 40 * i, which puts row0 to row5 in view.
    Node* list = box(panel, "list", 20, 130, 300, 240);
    list->add<ScrollView>();
    image(list, {20, 26, 30, 255});
    Node* content = list->create_child("content");
    // Spans the list's width and hangs from its top edge; with the pivot at the top, the height
    // set by the fitter grows downwards.
    content->rect.anchor_min = {0, 1};
    content->rect.anchor_max = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.size = {0, 0};
    auto& rows = content->add<LayoutGroup>();
    rows.spacing = 4;
    rows.child_control_width = rows.child_force_expand_width = true;
    content->add<ContentSizeFitter>().fit_height = true;
    for (int i = 0; i < 14; ++i) {
      Node* row = box(content, "row" + std::to_string(i), 0, 0, 100, 36);
      image(row, {44, 58, 64, 255}, 6);
      label(row, "Text", 8, 4, 240, 28, "弟子" + std::to_string(i));
    }
    // Has the size of a row but another colour, so the copy made by RowCreated stands out among
    // its neighbours.
    Node* tmpl = box(content, "rowtmpl", 0, 0, 100, 36);
    tmpl->is_template = true;
    image(tmpl, {90, 60, 120, 255}, 6);
    label(tmpl, "Text", 8, 4, 240, 28, "新");

    Node* bar = box(panel, "bar", 360, 140, 260, 22);
    image(bar, {20, 26, 30, 255});
    Node* fill = bar->create_child("Fill");
    fill->rect.anchor_min = {0, 0};
    // Half of the bar, in step with the slider value set below.
    fill->rect.anchor_max = {0.5f, 1};
    fill->rect.size = {0, 0};
    image(fill, {64, 160, 128, 255});
    bar->add<Slider>().set_value(0.5f);

    // a covers x 360 to 480 and y 190 to 270, b covers x 420 to 540 and y 220 to 300. They share
    // 60 by 50 pixels and both are translucent, so SiblingOrder shows there.
    Node* a = box(panel, "a", 360, 190, 120, 80);
    image(a, {180, 60, 60, 200});
    Node* b = box(panel, "b", 420, 220, 120, 80);
    image(b, {60, 60, 180, 200});

    Node* glow = box(panel, "glow", 600, 200, 60, 60);
    image(glow, {240, 220, 150, 255}, 10);
    AnimatorState pulse;
    pulse.duration = 0.5f;
    pulse.loop = true;
    pulse.alpha = {{1.f, 0.2f}};
    pulse.scale = {{Vec2{1, 1}, Vec2{1.6f, 1.6f}}};
    // A move has to repaint the place the glow left as well as the one it reaches.
    AnimatorState slide;
    slide.duration = 0.4f;
    slide.position = {{Vec2{0, 0}, Vec2{-120, 80}}};
    glow->add<Animator>().set_states({{"pulse", pulse}, {"slide", slide}});
    label(glow, "Text", 4, 16, 52, 28, "光");

    Node* burst = box(panel, "burst", 520, 400, 10, 10);
    burst->add<ParticleEffect>();
    // A point with no size, in a box off the canvas: its particles fly into view.
    Node* spark = box(box(&canvas, "offcanvas", -60, 600, 20, 20), "spark", 10, 10, 0, 0);
    // The point lies at x -50, so sparks have to cross that gap before any of them shows.
    auto& sparks = spark->add<ParticleEffect>();
    sparks.speed = 400;
    sparks.size = 14;
    // A drawer laid out off the canvas that a tween slides into view.
    Node* drawer = box(box(&canvas, "offside", 1300, 100, 200, 200), "drawer", 0, 0, 200, 200);
    image(drawer, {120, 90, 40, 255}, 12);
    AnimatorState slide_in;
    slide_in.duration = 0.2f;
    // Takes the drawer from x 1300 to 1500 over to x 1040 to 1240.
    slide_in.position = {{Vec2{0, 0}, Vec2{-260, 0}}};
    drawer->add<Animator>().set_states({{"in", slide_in}});

    // A camera's parts never show on the screen.
    Node* cam = box(panel, "camera", 40, 400, 100, 100);
    // While the camera is on, its child stays off the screen; CameraDisabled expects it to appear
    // once the camera is off.
    cam->add<Camera>();
    image(box(cam, "part", 0, 0, 100, 100), {255, 255, 255, 255}).sprite = sprite;

    // The dialog covers x 480 to 840 and the panel ends at x 770, so the two layers overlap and
    // CanvasSortOrder has something to show.
    popup = &engine.add_canvas("Popup", 5);
    Node* dialog = box(popup, "dialog", 480, 300, 360, 200);
    image(dialog, {12, 16, 18, 220}, 20);
    label(dialog, "Text", 20, 20, 320, 40, "确定？");
    // Gets layout and the first drawing done; a test then runs one more frame before it measures
    // anything.
    engine.run_frames(2);
  }

  Node& at(std::string_view path) {
    // EXPECT and not ASSERT, as the fatal form needs a function returning void. The path has to
    // exist, since the node is dereferenced next.
    Node* n = engine.root().find(path);
    EXPECT_NE(n, nullptr) << path;
    return *n;
  }
  Bitmap frame() { return backend->renderer().read_frame(); }
  // The same frame drawn whole: the clock stands still, so nothing moves on.
  Bitmap redrawn() {
    // The whole redraw also replaces the picture that the next damage is drawn over, so a wrong
    // pixel in one frame is not carried into the check of the next.
    backend->renderer().redraw_all();
    engine.frame(0);
    return frame();
  }

  // Pointers into the engine's tree, set by SetUp; they own nothing.
  Node* panel = nullptr;
  Node* icon = nullptr;
  Node* popup = nullptr;
  Sprite sprite;
};

// How many pixels differ, and where the first one is.
std::string differences(const Bitmap& a, const Bitmap& b) {
  // Checked first because the loop indexes b by the size of a.
  if (a.width != b.width || a.height != b.height) return "sizes differ";
  int count = 0, first = -1;
  for (size_t i = 0; i < a.pixels.size(); i += 4)
    if (std::memcmp(&a.pixels[i], &b.pixels[i], 4) != 0) {
      // The byte offset becomes a pixel index, and later a position: with a width of 800, offset
      // 6440 is pixel 1610, at (10, 2).
      if (first < 0) first = static_cast<int>(i / 4);
      ++count;
    }
  // An empty string means the frames are equal; the callers test for just that.
  if (count == 0) return {};
  return std::to_string(count) + " pixels, the first at (" + std::to_string(first % a.width) +
         ", " + std::to_string(first / a.width) + ")";
}

// Declared ahead because Change takes it in its functions while the class itself is parameterised
// by Change.
class DamageTest;

// One row of the table. prepare runs first and gets its own frame, then apply makes the change
// under test.
struct Change {
  const char* name;
  std::function<void(DamageTest&, Engine&)> apply;
  int frames = 1;  // frames checked one by one after it
  // Drawn before the frame the change is seen against.
  std::function<void(DamageTest&)> prepare = [](DamageTest&) {};
};
// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class DamageTest : public DamageScene, public ::testing::WithParamInterface<Change> {
 public:
  // Public for the table's changes.
  using DamageScene::at;
  using DamageScene::icon;
  using DamageScene::popup;
  using DamageScene::sprite;
};

TEST_P(DamageTest, DrawsTheFrameAWholeRedrawDraws) {
  const Change& change = GetParam();
  // The frame in between draws what prepare did, so "before" holds the state the change starts
  // from. NodeShown hides b here, otherwise showing it would alter nothing.
  change.prepare(*this);
  engine.run_frames(1);
  const Bitmap before = frame();
  change.apply(*this, engine);
  // It is enough that one of the frames differs from "before", as an animation may start out of
  // view. Without this check a change with no effect would pass, because both drawings would
  // match.
  bool shown = false;
  for (int i = 0; i < change.frames; ++i) {
    engine.run_frames(1);
    // Read before redrawn() is called, which draws over it.
    const Bitmap damaged = frame();
    EXPECT_EQ(differences(damaged, redrawn()), "") << "frame " << i;
    shown = shown || !differences(damaged, before).empty();
  }
  EXPECT_TRUE(shown) << "the change did not show";
}

Text& text_at(DamageTest& s, std::string_view path) {
  return *s.at(path).get<Text>();
}
Image& image_at(DamageTest& s, std::string_view path) {
  return *s.at(path).get<Image>();
}

// Rows that play something over time ask for more than one frame, and each of those frames is
// compared with its own whole redraw.
INSTANTIATE_TEST_SUITE_P(
    Changes, DamageTest,
    ::testing::Values(
        Change{"TextSet",
               [](DamageTest& s, Engine&) { text_at(s, "Canvas/panel/title").set_text("宗门"); }},
        Change{"TextOverAResampledSprite",
               [](DamageTest& s, Engine&) {
                 // The caption covers the icon from x 420 to 510, so its damage repaints only a
                 // part of the stretched sprite, and that part must be sampled as in a whole draw.
                 text_at(s, "Canvas/panel/caption").set_text("弟子三千");
               }},
        Change{"TextColour",
               [](DamageTest& s, Engine&) {
                 text_at(s, "Canvas/panel/title").set_color({120, 200, 255, 255});
               }},
        Change{"TextSizeAndAlignment",
               [](DamageTest& s, Engine&) {
                 Text& t = text_at(s, "Canvas/panel/list/content/row3/Text");
                 t.set_font_size(14);
                 // Set as a plain field next to a setter call, so both ways of changing a label
                 // are covered.
                 t.halign = HAlign::Right;
               }},
        Change{"ImageColour",
               [](DamageTest& s, Engine&) {
                 // color is a plain field, so no call announces the change; the next frame has to
                 // notice it.
                 image_at(s, "Canvas/panel/list/content/row2").color = {200, 90, 40, 255};
               }},
        Change{"ImageTint",
               [](DamageTest& s, Engine&) {
                 image_at(s, "Canvas/panel/a").tint = {120, 255, 120, 255};
               }},
        Change{"CornerRadius",
               [](DamageTest& s, Engine&) { image_at(s, "Canvas/panel/a").corner_radius = 30; }},
        Change{"SpriteRegion",
               [](DamageTest& s, Engine&) {
                 image_at(s, "Canvas/panel/icon").sprite.source = Rect{4, 2, 8, 6};
               }},
        Change{"SpriteRemoved",
               [](DamageTest& s, Engine&) { image_at(s, "Canvas/panel/icon").sprite = {}; }},
        Change{"TexturePixelsReplaced",
               [](DamageTest& s, Engine& e) {
                 // Size and texture id stay the same and no Image is touched; only the pixels
                 // behind the id differ.
                 e.backend().renderer().update_texture(
                     s.sprite.texture_id(),
                     stripes(16, 10, {250, 250, 90, 255}, {20, 20, 20, 255}));
               }},
        Change{"FillAmount",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/bar").get<Slider>()->set_value(0.9f);
               }},
        Change{"ScrollPosition",
               [](DamageTest& s, Engine&) {
                 // 1 is the top, so 0.4 scrolls 0.6 of the way down: about 190 of the 316 by which
                 // the rows exceed the view.
                 s.at("Canvas/panel/list").get<ScrollView>()->set_normalized_position({0, 0.4f});
               }},
        Change{"NodeHidden",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/a").set_active(false); }},
        Change{"NodeShown", [](DamageTest& s, Engine&) { s.at("Canvas/panel/b").set_active(true); },
               1, [](DamageTest& s) { s.at("Canvas/panel/b").set_active(false); }},
        Change{"RectMoved",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/b").rect.pos.x += 37; }},
        Change{"RectResized",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/title").rect.size.x = 90; }},
        Change{"RectScaled",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/a").rect.scale = {0.5f, 1.5f}; }},
        Change{"SiblingOrder",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/b").set_sibling_index(0); }},
        Change{"Reparented",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/a").set_parent(&s.at("Popup/dialog"));
               }},
        Change{"RowCreated",
               [](DamageTest& s, Engine&) {
                 Node& content = s.at("Canvas/panel/list/content");
                 Node* row = clone(*content.find("rowtmpl"), &content, "new");
                 // The copy starts out last, below the visible part of the list. At index 1 it
                 // comes into view and pushes the later rows down by 40.
                 row->set_sibling_index(1);
               }},
        Change{"RowDestroyed",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/list/content/row0").destroy(); }},
        Change{"ComponentDisabled",
               [](DamageTest& s, Engine&) { image_at(s, "Canvas/panel").enabled = false; }},
        Change{"ComponentRemoved",
               [](DamageTest& s, Engine&) { s.at("Canvas/panel/title").remove<Text>(); }},
        Change{"ComponentAdded",
               [](DamageTest& s, Engine&) {
                 image(&s.at("Canvas/panel/caption"), {90, 200, 90, 160});
               }},
        Change{"AnimatorPlaying",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/glow").get<Animator>()->play("pulse");
               },
               12},
        Change{"AnimatorMoving",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/glow").get<Animator>()->play("slide");
               },
               30},
        Change{"ParticlesPlaying",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/burst").get<ParticleEffect>()->play();
               },
               60},
        Change{"ParticlesFromAPointOffTheCanvas",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/offcanvas/spark").get<ParticleEffect>()->play();
               },
               20},
        Change{"TweenSlidesInFromOffTheCanvas",
               [](DamageTest& s, Engine&) {
                 // The drawer starts outside the canvas, so damage must follow where the tween
                 // puts it and not where layout did.
                 s.at("Canvas/offside/drawer").get<Animator>()->play("in");
               },
               15},
        Change{"CanvasSortOrder",
               [](DamageTest& s, Engine&) { s.popup->get<Canvas>()->sort_order = -1; }},
        Change{"CanvasHidden", [](DamageTest& s, Engine&) { s.popup->set_active(false); }},
        Change{"ClearColour", [](DamageTest&, Engine& e) { e.clear_color = {60, 20, 20, 255}; }},
        Change{"CameraDisabled",
               [](DamageTest& s, Engine&) {
                 s.at("Canvas/panel/camera").get<Camera>()->enabled = false;
               }},
        Change{"CameraRenderShown",
               [](DamageTest& s, Engine& e) {
                 const Camera& camera = *s.at("Canvas/panel/camera").get<Camera>();
                 // render() returns the camera's parts as a bitmap although they are not on the
                 // screen; the icon then shows that picture as a new sprite.
                 image_at(s, "Canvas/panel/icon").sprite = sprite_from_bitmap(
                     e.backend().renderer(), camera.render(32, 32), Rect{0, 0, 32, 32}, "shot");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// What a frame redraws: nothing when nothing changed, the label's place when one changed.
TEST_F(DamageScene, RedrawsOnlyThePixelsThatChanged) {
  const int64_t canvas = static_cast<int>(kCanvasWidth * kCanvasHeight);
  engine.run_frames(1);
  // Nothing has changed since SetUp, so an idle frame must not touch a single pixel.
  EXPECT_EQ(backend->redrawn_pixels(), 0);
  // row5 spans 200 to 236 of the 240 high view, so it is the last row fully visible; a row further
  // down would have nothing to repaint.
  at("Canvas/panel/list/content/row5/Text").get<Text>()->set_text("弟子五十");
  engine.run_frames(1);
  EXPECT_GT(backend->redrawn_pixels(), 0);
  // The label's box is 240 by 28, or 6720 pixels. The panel alone has 395200, and a fiftieth of
  // that is already 7904, so the limit leaves room for the label but not for much more.
  EXPECT_LT(backend->redrawn_pixels(), canvas / 50);
  backend->renderer().redraw_all();
  engine.run_frames(1);
  // The count is for the last frame only, so a whole redraw gives exactly the canvas and not a
  // running total.
  EXPECT_EQ(backend->redrawn_pixels(), canvas);
}

}  // namespace
}  // namespace sc
