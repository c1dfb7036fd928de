/*
 * Draws small trees of image parts through a Camera on the headless backend and compares the
 * pixels read back with known colours. The fixture builds a 64x64 camera node, its helpers hang
 * parts below it, and render() lays out the tree before the camera draws it into a bitmap. Layout
 * has to come first, since the parts are placed by their anchors. Materials are checked both
 * through the camera and, in the last test, by calling the colour shift directly. Single pixels
 * are sampled at edges and overlaps, where a wrong scale or order would show.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/material.h"
#include "platform/sdl/sdl_backend.h"

namespace sc {
namespace {

constexpr Color kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
// What a pixel no part covers reads as: zero in alpha as well as in colour.
constexpr Color kClear{0, 0, 0, 0};

Bitmap filled(int w, int h, Color c) {
  // Four bytes per pixel. The cast comes before the multiplication so that the product is computed
  // in size_t and not in int.
  Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b.set(x, y, c);
  return b;
}

// A 64x64 camera view at the canvas's top-left; parts are placed in view units.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Node* node = root.create_child("faceCamera");
    // Anchor and pivot sit at the top-left corner with y pointing up, so -200 means 200 units
    // down. The offset keeps the view away from the root's corner, and a camera that ignored its
    // own position would miss its parts.
    node->rect.anchor_min = node->rect.anchor_max = node->rect.pivot = {0, 1};
    node->rect.pos = {300, -200};
    node->rect.size = {64, 64};
    camera = &node->add<Camera>();
  }

  // The 8x8 art is stretched over the part's rectangle, which does not matter for a single colour.
  Sprite solid(Color c) {
    return sprite_from_bitmap(backend->renderer(), filled(8, 8, c), Rect{0, 0, 8, 8}, "solid");
  }
  // A part covering the view from (x, y), w x h (view units, y down).
  Node* part(Node* parent, const std::string& name, Rect r, std::optional<Sprite> sprite) {
    Node* n = parent->create_child(name);
    n->rect.anchor_min = n->rect.anchor_max = n->rect.pivot = {0, 1};
    // The tests count y downwards and the rectangles count it upwards, hence the sign: a part at
    // (-8, 40) gets the position (-8, -40).
    n->rect.pos = {r.x, -r.y};
    n->rect.size = {r.w, r.h};
    auto& image = n->add<Image>();
    if (sprite) image.sprite = *sprite;
    return n;
  }
  Node* whole(const std::string& name, std::optional<Sprite> sprite) {
    return part(camera->node(), name, Rect{0, 0, 64, 64}, std::move(sprite));
  }
  // Laying out again on each call lets a test change the tree and render a second time.
  Bitmap render(int w = 64, int h = 64) {
    Layout::run(root);
    return camera->render(w, h);
  }

  // Declared before the root so that it is destroyed after it: members go in reverse order, and
  // the nodes' sprites hold textures made by this backend's renderer.
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend();
  Node root{"root"};
  Camera* camera = nullptr;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
struct Recolour {
  const char* name;
  const char* material;  // settings of the part's Material, "" for none
  Color expected;
};

class CameraMaterialTest : public CameraTest, public ::testing::WithParamInterface<Recolour> {};

TEST_P(CameraMaterialTest, ARedPartIsDrawnThroughItsMaterial) {
  Node* body = whole("body", solid(kRed));
  // An empty string means no MaterialRef on the part at all, which is a different path from a
  // material with the "normal" shader.
  if (*GetParam().material)
    body->add<MaterialRef>().load(nlohmann::json::parse(GetParam().material));
  Bitmap out = render();
  for (auto [x, y] : {std::pair{0, 0}, {32, 32}, {63, 63}})
    EXPECT_EQ(out.at(x, y), GetParam().expected) << x << "," << y;
}

// Half value gives 255 * 0.5 = 127.5, rounded to 128; its missing hue and saturation leave the
// colour unchanged. Zero saturation gives white and not grey, because red has full value and the
// value is kept.
INSTANTIATE_TEST_SUITE_P(
    Materials, CameraMaterialTest,
    ::testing::Values(
        Recolour{"none", "", kRed}, Recolour{"normal", R"({"shader": "normal"})", kRed},
        Recolour{"hue120", R"({"shader": "hsv", "params": {"_Hue": 120, "_Sat": 1, "_Val": 1}})",
                 kGreen},
        Recolour{"half_value", R"({"shader": "hsv", "params": {"_Val": 0.5}})",
                 Color{128, 0, 0, 255}},
        Recolour{"no_saturation", R"({"shader": "hsv", "params": {"_Sat": 0}})",
                 Color{255, 255, 255, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, RendersTheRequestedSizeAndScalesTheViewIntoIt) {
  part(camera->node(), "left", Rect{0, 0, 32, 64}, solid(kRed));
  Bitmap out = render(192, 191);
  EXPECT_EQ(out.width, 192);
  EXPECT_EQ(out.height, 191);
  EXPECT_EQ(out.pixels.size(), 192u * 191u * 4u);
  // The view is scaled by 3 across, so the part's edge at 32 falls at 96: column 95 is the last
  // red one and 96 is empty. Row 190 is the last of the 191 rows.
  EXPECT_EQ(out.at(95, 100), kRed);
  EXPECT_EQ(out.at(96, 100), kClear);
  EXPECT_EQ(out.at(0, 190), kRed);
}

TEST_F(CameraTest, LaterPartsDrawOnTopDepthFirst) {
  Node* back = whole("bhair", solid(kRed));
  Node* face = part(camera->node(), "body", Rect{16, 0, 48, 64}, solid(kBlue));
  part(back, "inner", Rect{0, 0, 32, 32}, solid(kGreen));  // drawn after its parent, before "body"
  Bitmap out = render();
  // The order is bhair, inner, body. Point (20, 4) lies under all three and shows the last, while
  // (4, 4) is left of "body", which starts at x = 16, and shows "inner".
  EXPECT_EQ(out.at(4, 60), kRed);
  EXPECT_EQ(out.at(4, 4), kGreen);
  EXPECT_EQ(out.at(20, 4), kBlue);
  EXPECT_EQ(out.at(40, 40), kBlue);

  face->set_sibling_index(0);  // now under the red one
  // The order is now body, bhair, inner, so red covers blue at (40, 40) and "inner" is on top at
  // (20, 4).
  out = render();
  EXPECT_EQ(out.at(40, 40), kRed);
  EXPECT_EQ(out.at(20, 4), kGreen);
}

TEST_F(CameraTest, PartsWithoutSpriteOrHiddenDrawNothing) {
  whole("ear", std::nullopt);
  Node* tattoo = whole("tattoo", solid(kRed));
  tattoo->set_active(false);
  Node* hidden_parent = whole("cloth", std::nullopt);
  hidden_parent->set_active(false);
  // This part is active and has a sprite. Only its inactive parent keeps it from being drawn.
  part(hidden_parent, "inner", Rect{0, 0, 64, 64}, solid(kBlue));
  Bitmap out = render();
  // ASSERT stops at the first wrong byte; EXPECT could report all 16384 of them.
  for (size_t i = 0; i < out.pixels.size(); ++i) ASSERT_EQ(out.pixels[i], 0) << i;
}

TEST_F(CameraTest, TranslucentPartsBlendOverWhatIsBelow) {
  whole("body", solid(kRed));
  whole("shade", solid(Color{0, 0, 255, 128}));
  Color c = render().at(10, 10);
  // Alpha 128 of 255 is about 0.502, which leaves 255 * 0.498 = 127 of the red and adds 128 of
  // blue. The part below is opaque, so the result is too.
  EXPECT_NEAR(c.r, 127, 1);
  EXPECT_EQ(c.g, 0);
  EXPECT_NEAR(c.b, 128, 1);
  EXPECT_EQ(c.a, 255);
}

TEST_F(CameraTest, TheImageColourTintsThePart) {
  // White art multiplied by the tint gives the tint itself.
  whole("body", solid(Color{255, 255, 255, 255}))->get<Image>()->color = Color{0, 255, 0, 255};
  EXPECT_EQ(render().at(10, 10), kGreen);
}

TEST_F(CameraTest, ASpriteFromTheReadBackShowsTheRenderedPixels) {
  whole("body", solid(kRed));
  Sprite face =
      sprite_from_bitmap(backend->renderer(), render(192, 192), Rect{0, 0, 192, 191}, "faceimage");
  EXPECT_EQ(face.name, "faceimage");
  EXPECT_EQ(face.source, (Rect{0, 0, 192, 191}));
  EXPECT_NE(face.texture_id(), kNoTexture);
  EXPECT_EQ(face.texture->width(), 192);
  EXPECT_EQ(face.texture->height(), 192);
  EXPECT_EQ(face.texture->bitmap().at(100, 100), kRed);
}

// Texels of many colours (more than the recolour table holds), so that colours sharing a
// table slot are all met.
Bitmap rainbow(int w, int h) {
  // Sizes up to 64x64 keep the sums within a byte: 63 * 4 = 252, and alpha reaches 128 + 63 + 63 =
  // 254. Red and green alone already make each texel's colour different.
  Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      b.set(x, y,
            Color{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4),
                  static_cast<uint8_t>((x * 7 + y * 13) % 256), static_cast<uint8_t>(128 + x + y)});
  return b;
}

// With 64 texels on 64 pixels nothing is scaled, so each pixel can be compared with the shift
// applied to its own texel. The art is translucent, and its colours may be off by one from
// rounding; alpha must match exactly.
TEST_F(CameraTest, AOneToOnePartShowsEachTexelThroughTheMaterial) {
  const Bitmap art = rainbow(64, 64);
  Node* body = whole("body", sprite_from_bitmap(backend->renderer(), art, Rect{0, 0, 64, 64}, "r"));
  body->add<MaterialRef>().load(nlohmann::json::parse(
      R"({"shader": "hsv", "params": {"_Hue": 77, "_Sat": 0.7, "_Val": 1.2}})"));
  const Bitmap out = render();
  const HsvShift shift{77, 0.7f, 1.2f};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const Color want = shift(art.at(x, y)), got = out.at(x, y);
      ASSERT_NEAR(got.r, want.r, 1) << x << "," << y;
      ASSERT_NEAR(got.g, want.g, 1) << x << "," << y;
      ASSERT_NEAR(got.b, want.b, 1) << x << "," << y;
      ASSERT_EQ(got.a, want.a) << x << "," << y;
    }
}

TEST_F(CameraTest, APartHangingOverTheViewsEdgeIsCutAtIt) {
  const Bitmap art = rainbow(32, 32);
  part(camera->node(), "fhair", Rect{-8, 40, 32, 32},
       sprite_from_bitmap(backend->renderer(), art, Rect{0, 0, 32, 32}, "r"));
  const Bitmap out = render();
  // The part starts 8 units left of the view, so art column 8 lands on x = 0 and column 31 on x =
  // 23. Art row 0 is at y = 40 and row 23 at y = 63; the rest is cut off.
  EXPECT_EQ(out.at(0, 40), art.at(8, 0));
  EXPECT_EQ(out.at(23, 63), art.at(31, 23));
  EXPECT_EQ(out.at(24, 50).a, 0);
  EXPECT_EQ(out.at(5, 39).a, 0);
}

TEST_F(CameraTest, ManyTranslucentLayersAddUpWithoutDrift) {
  for (int i = 0; i < 10; ++i) whole("veil" + std::to_string(i), solid(Color{255, 255, 255, 25}));
  const Color c = render().at(30, 30);
  // Each veil lets 1 - 25/255 of what is below through, so ten of them leave about 0.356 and the
  // alpha comes to about 164. White must stay at 255, where a loss in each layer would darken it.
  const double alpha = 255 * (1 - std::pow(1 - 25 / 255.0, 10));
  EXPECT_NEAR(c.a, alpha, 1);
  EXPECT_EQ(c.r, 255);
  EXPECT_EQ(c.g, 255);
}

TEST_F(CameraTest, RendersIntoItsTargetOnlyWhenAskedAndACopyHasNone) {
  whole("body", solid(kRed));
  // render_to_target does not go through the fixture's render(), so the layout is run here.
  Layout::run(root);
  camera->render_to_target();  // no target: nothing to do
  auto target = std::make_shared<RenderTexture>(32, 16);
  EXPECT_TRUE(target->pixels().pixels.empty());
  camera->target_texture = target;
  camera->render_to_target();
  EXPECT_EQ(target->pixels().width, 32);
  EXPECT_EQ(target->pixels().height, 16);
  EXPECT_EQ(target->pixels().at(31, 15), kRed);
  // Releasing drops the pixels but keeps the size, so the texture can be drawn into again.
  target->release();
  EXPECT_TRUE(target->pixels().pixels.empty());
  EXPECT_EQ(target->width(), 32);

  // The copy starts without a target and so does not draw into the texture of the camera it came
  // from.
  auto copy = camera->clone();
  EXPECT_FALSE(static_cast<Camera&>(*copy).target_texture);
}

struct Shift {
  Color in;
  HsvShift shift;
  Color out;
};

// Hue is an angle that wraps: 420 acts as 60 and turns red into yellow, -120 acts as 240 and gives
// blue, and green at 120 plus 240 comes round to red.
TEST(HsvShiftTest, TurnsHueAndScalesSaturationAndValue) {
  const Shift cases[] = {
      {kRed, {120, 1, 1}, kGreen},
      {kRed, {-120, 1, 1}, kBlue},
      {kRed, {420, 1, 1}, Color{255, 255, 0, 255}},
      {kRed, {0, 0.5f, 1}, Color{255, 128, 128, 255}},
      {Color{128, 0, 0, 255}, {0, 1, 2}, kRed},      // value clamps at 1
      {Color{255, 128, 128, 255}, {0, 3, 1}, kRed},  // saturation clamps at 1
      {Color{100, 100, 100, 77}, {200, 1.5f, 1}, Color{100, 100, 100, 77}},  // grey has no hue
      {Color{0, 255, 0, 10}, {240, 1, 1}, Color{255, 0, 0, 10}},             // alpha kept
  };
  for (const Shift& c : cases) {
    Color got = c.shift(c.in);
    // The channels are bytes, which a stream would print as characters, so they are cast to int.
    EXPECT_EQ(got, c.out) << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                          << int(got.a) << " for hue " << c.shift.hue;
  }
}

}  // namespace
}  // namespace sc
