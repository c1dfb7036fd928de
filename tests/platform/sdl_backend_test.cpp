// The SDL backend headless: real font metrics, drawing read back from the off-screen frame,
// PNG files, injected input and the recording silent audio.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/ttf_font_engine.h"

namespace sc {
namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kJade{64, 160, 128, 255};

// Gives each test its own off-screen backend. The backend must stay declared before r and fonts:
// members are initialised in declaration order, and both references are taken from it.
class HeadlessTest : public ::testing::Test {
 protected:
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend();
  Renderer& r = backend->renderer();
  FontEngine& fonts = backend->fonts();

  // Draws one frame on black with `draw`, then returns it.
  template <class F>
  Bitmap frame(F draw) {
    r.begin_frame(kBlack);
    draw();
    r.end_frame();
    // The frame is read only after end_frame and returned by value, so a test can keep several
    // frames and compare them.
    return r.read_frame();
  }
};

// --- fonts ------------------------------------------------------------------------------

struct SplitCase {
  const char* name;
  const char* left;
  const char* right;
};
// googletest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of raw bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << c.name;
}

class FontSplitTest : public HeadlessTest, public ::testing::WithParamInterface<SplitCase> {};

// Each text is cut where shaping could change the width: between V and A, a kerning pair, or
// inside "ffi", a ligature. The whole must still measure as its two parts, so callers may add up
// piece widths.
TEST_P(FontSplitTest, RunMeasuresAsTheSumOfItsParts) {
  const auto [name, left, right] = GetParam();
  for (int size : {14, 22, 31}) {
    const float a = fonts.measure(left, size), b = fonts.measure(right, size);
    EXPECT_GT(a, 0) << left << " at " << size;
    // The lone 0xff byte is not valid UTF-8 but must still take up some width.
    EXPECT_GT(b, 0) << right << " at " << size;
    // The comparison is exact, without a float tolerance, so even a fraction of a pixel of kerning
    // across the cut fails.
    EXPECT_EQ(fonts.measure(std::string(left) + right, size), a + b) << left << right;
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, FontSplitTest,
                         ::testing::Values(SplitCase{"KerningPairs", "AV", "AWAy To"},
                                           SplitCase{"Ligatures", "ff", "i fl"},
                                           SplitCase{"Chinese", "宗门", "志"},
                                           SplitCase{"Mixed", "弟子：", "第3批 (Lv.12)"},
                                           SplitCase{"MalformedByte", "\xff", "abc"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, LargerSizesMeasureWiderAndTaller) {
  for (const char* text : {"Sect Chronicle", "宗门志"}) {
    EXPECT_LT(fonts.measure(text, 16), fonts.measure(text, 24)) << text;
    EXPECT_LT(fonts.line_height(16), fonts.line_height(24));
  }
  EXPECT_EQ(fonts.measure("", 20), 0);
  // Size 0 is accepted and measures as nothing.
  EXPECT_EQ(fonts.measure("abc", 0), 0);
}

TEST_F(HeadlessTest, RasterizedRunIsWhiteCoverageAsWideAsMeasured) {
  const Bitmap run = fonts.rasterize("宗门志 Chronicle", 24);
  const float width = fonts.measure("宗门志 Chronicle", 24);
  // The bitmap has whole pixels and the measure is a float, so the bitmap may be slightly wider
  // but never narrower.
  ASSERT_GE(run.width, width);
  EXPECT_LE(run.width, width + 3);  // at most a last glyph's overhang
  EXPECT_EQ(run.height, static_cast<int>(fonts.line_height(24)));
  int covered = 0;
  for (int y = 0; y < run.height; ++y)
    for (int x = 0; x < run.width; ++x) {
      const Color c = run.at(x, y);
      // The bitwise AND is 255 only when all three channels are 255. Glyph shape lives in alpha
      // alone, even where nothing is covered, which lets a tint be multiplied in later.
      EXPECT_EQ(c.r & c.g & c.b, 255);
      covered += c.a > 128;
    }
  // Without a minimum of inked pixels, a fully transparent bitmap would pass the checks above.
  EXPECT_GT(covered, 100);
  EXPECT_EQ(fonts.rasterize("", 24).width, 0);
}

// The second glyph of a run sits exactly at the first one's measured advance.
TEST_F(HeadlessTest, GlyphsAreDrawnWhereTheyWereMeasured) {
  const Bitmap both = fonts.rasterize("口田", 30);
  const Bitmap second = fonts.rasterize("田", 30);
  // The comparison shifts by whole pixels, so it relies on the measured advance of the first glyph
  // having no fraction to lose in this cast.
  const int offset = static_cast<int>(fonts.measure("口", 30));
  ASSERT_EQ(both.height, second.height);
  int compared = 0;
  for (int y = 0; y < second.height; ++y)
    for (int x = 0; x < second.width && offset + x < both.width; ++x, ++compared)
      ASSERT_EQ(both.at(offset + x, y).a, second.at(x, y).a) << x << "," << y;
  // Guards against the loop having compared nothing, for instance if the offset lay beyond the
  // bitmap's width.
  EXPECT_GT(compared, 100);
}

// 骨 is one code point with different Simplified and Traditional forms: the Traditional
// texts must be drawn with their own forms, and what was cached before the switch is stale.
TEST_F(HeadlessTest, TraditionalFormsDrawTheirOwnGlyphsAndRenewTheCaches) {
  const Bitmap simplified = fonts.rasterize("骨", 40);
  // The generation number tells holders of cached runs that their glyphs are out of date; it has
  // to differ after the switch.
  const uint32_t before = fonts.generation();
  const Bitmap drawn_before = frame([&] { r.draw_text("骨", 40, {10, 10}, kWhite); });
  EXPECT_EQ(drawn_before.at(0, 0), kBlack);
  int lit = 0;  // pure white text is drawn like any other colour
  // Pixels are four bytes each, so stepping by 4 reads just the red channel, which is enough for
  // white on black.
  for (size_t i = 0; i < drawn_before.pixels.size(); i += 4) lit += drawn_before.pixels[i] > 128;
  EXPECT_GT(lit, 50);

  fonts.set_forms(FontEngine::Forms::Traditional);
  EXPECT_NE(fonts.generation(), before);
  const Bitmap traditional = fonts.rasterize("骨", 40);
  // Equal widths make sure that the difference checked next lies in the ink and not merely in the
  // bitmap size.
  ASSERT_EQ(simplified.width, traditional.width);
  EXPECT_NE(simplified.pixels, traditional.pixels);
  const Bitmap drawn_after = frame([&] { r.draw_text("骨", 40, {10, 10}, kWhite); });
  EXPECT_NE(drawn_before.pixels, drawn_after.pixels) << "a cached run of the old forms was drawn";

  const uint32_t switched = fonts.generation();
  fonts.set_forms(FontEngine::Forms::Traditional);
  EXPECT_EQ(fonts.generation(), switched) << "the same forms again change nothing";
  fonts.set_forms(FontEngine::Forms::Simplified);
  // Going back must reproduce the first bitmap byte for byte, so no Traditional glyph may linger
  // in a cache.
  EXPECT_EQ(fonts.rasterize("骨", 40).pixels, simplified.pixels);
}

TEST(TtfFontEngine, MissingFontMeasuresAndDrawsNothing) {
  // A font that cannot be opened still yields a usable engine; callers get zeros and an empty
  // bitmap rather than a null pointer.
  auto fonts = make_ttf_font_engine("/nonexistent/font.ttc", 0);
  EXPECT_EQ(fonts->measure("abc", 20), 0);
  EXPECT_EQ(fonts->line_height(20), 0);
  EXPECT_EQ(fonts->rasterize("abc", 20).width, 0);
}

// --- drawing ----------------------------------------------------------------------------

TEST_F(HeadlessTest, FilledRectCoversExactlyItsPixels) {
  // The rectangle covers x 100 to 119 and y 50 to 59: left and top edges are included, right and
  // bottom are not. The checks below sit on both sides of those edges.
  const Bitmap f = frame([&] { r.fill_rect({100, 50, 20, 10}, kJade); });
  ASSERT_EQ(f.width, 1280);
  ASSERT_EQ(f.height, 720);
  EXPECT_EQ(f.at(100, 50), kJade);
  EXPECT_EQ(f.at(119, 59), kJade);
  EXPECT_EQ(f.at(99, 50), kBlack);
  EXPECT_EQ(f.at(120, 50), kBlack);
  EXPECT_EQ(f.at(100, 60), kBlack);
}

TEST_F(HeadlessTest, RoundedCornersAreCutAndTranslucentFillsBlendEvenly) {
  const Color glass{200, 100, 50, 128};
  // With radius 20 the shape splits into four 20-pixel corner quadrants, the bands between them
  // and the middle. If any of these overlapped, the half-transparent colour would be blended twice
  // there and come out brighter.
  const Bitmap f = frame([&] { r.fill_rect({100, 100, 200, 100}, glass, 20); });
  EXPECT_EQ(f.at(100, 100), kBlack);  // the corner itself lies outside the arc
  EXPECT_EQ(f.at(299, 199), kBlack);
  // Inside a corner quadrant, on a band and in the middle: one coat of paint each.
  const Color mid = f.at(200, 150);
  // Alpha 128 over black leaves about half of the red: 200 * 128 / 255 is roughly 100.
  EXPECT_NEAR(mid.r, 100, 2);
  // In order: top-left corner quadrant, top band, left band, bottom-right corner quadrant.
  for (auto [x, y] : {std::pair{115, 115}, {200, 105}, {105, 150}, {285, 185}})
    EXPECT_EQ(f.at(x, y), mid) << x << "," << y;
  // The arc fades rather than steps: some pixel on the diagonal is partly covered.
  bool partial = false;
  // The corner arc is centred on (120, 120), so it crosses the diagonal about 14 pixels before
  // that, near d = 6. A red between 0 and 90 is neither background nor the full coat of about 100.
  for (int d = 0; d < 20; ++d)
    partial |= f.at(100 + d, 100 + d).r > 0 && f.at(100 + d, 100 + d).r < 90;
  EXPECT_TRUE(partial);
}

TEST_F(HeadlessTest, NestedClipsIntersectAndAnEmptyClipDrawsNothing) {
  // Pushes and pops must balance. The second pop drops only the inner clip, so the disjoint clip
  // is intersected with the outer one again, and the last fill shows that no clip remains.
  const Bitmap f = frame([&] {
    r.push_clip({0, 0, 200, 200});
    r.push_clip({100, 100, 300, 300});
    r.fill_rect({0, 0, 1280, 720}, kJade);  // only 100..200 on both axes
    r.pop_clip();
    r.push_clip({500, 500, 50, 50});  // disjoint from the outer clip
    r.fill_rect({0, 0, 1280, 720}, Color{255, 0, 0, 255});
    r.draw_text("cut", 20, {510, 510}, Color{255, 0, 0, 255});
    r.pop_clip();
    r.pop_clip();
    r.fill_rect({600, 600, 10, 10}, kJade);  // clips are gone
  });
  EXPECT_EQ(f.at(150, 150), kJade);
  EXPECT_EQ(f.at(99, 150), kBlack);
  // The outer clip ends at 200, exclusive, so row 200 is already outside although the inner clip
  // reaches further.
  EXPECT_EQ(f.at(150, 200), kBlack);
  EXPECT_EQ(f.at(50, 50), kBlack);
  EXPECT_EQ(f.at(520, 520), kBlack);
  EXPECT_EQ(f.at(0, 0), kBlack);
  EXPECT_EQ(f.at(605, 605), kJade);
}

TEST_F(HeadlessTest, TexturesDrawTintedScaledAndUpdated) {
  // 2 x 2 pixels at four bytes each make the 16 bytes, all 255: opaque white, which turns into
  // exactly the tint when drawn.
  Bitmap white{2, 2, std::vector<uint8_t>(16, 255)};
  const TextureId id = r.create_texture(white);
  ASSERT_NE(id, kNoTexture);
  // The 2 x 2 source is stretched to 40 x 20, covering x 10 to 49 and y 10 to 29.
  Bitmap f = frame([&] { r.draw_texture(id, {0, 0, 2, 2}, {10, 10, 40, 20}, kJade); });
  EXPECT_EQ(f.at(10, 10), kJade);
  EXPECT_EQ(f.at(49, 29), kJade);
  EXPECT_EQ(f.at(50, 10), kBlack);

  Bitmap blue = white;
  // i % 2 is the column and i / 2 the row, so the four steps visit (0,0), (1,0), (0,1) and (1,1).
  for (int i = 0; i < 4; ++i) blue.set(i % 2, i / 2, Color{0, 0, 255, 255});
  r.update_texture(id, blue);
  f = frame([&] { r.draw_texture(id, {0, 0, 2, 2}, {10, 10, 40, 20}, Color{255, 255, 255, 255}); });
  EXPECT_EQ(f.at(20, 20), (Color{0, 0, 255, 255}));

  r.destroy_texture(id);
  // Drawing with a destroyed id is allowed and leaves the background untouched.
  f = frame([&] { r.draw_texture(id, {0, 0, 2, 2}, {10, 10, 40, 20}, kJade); });
  EXPECT_EQ(f.at(20, 20), kBlack);
  // An empty bitmap gets no texture, so callers have to be ready for kNoTexture.
  EXPECT_EQ(r.create_texture(Bitmap{}), kNoTexture);
}

TEST_F(HeadlessTest, TextIsTintedAndStaysInsideItsMeasuredBox) {
  const Color parchment{232, 220, 190, 255};
  const Vec2 at{300, 200};
  const float width = fonts.measure("宗门志", 28), height = fonts.line_height(28);
  // Drawn twice: the second time comes from the glyph-run cache and must look the same.
  const Bitmap first = frame([&] { r.draw_text("宗门志", 28, at, parchment); });
  const Bitmap again = frame([&] { r.draw_text("宗门志", 28, at, parchment); });
  EXPECT_EQ(first.pixels, again.pixels);
  int inked = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) {
      const Color c = first.at(x, y);
      if (c == kBlack) continue;
      ++inked;
      // Any pixel that is not background must lie in the box from measure and line_height; ink
      // overhanging by one pixel would fail here.
      EXPECT_TRUE(x >= at.x && x < at.x + width && y >= at.y && y < at.y + height) << x << "," << y;
      EXPECT_GE(c.r, c.b);  // parchment-tinted, not white
      // Blue peaks at the tint's own 190 at full coverage, so a higher value would mean the tint
      // was not applied.
      EXPECT_LT(c.b, 191);
    }
  EXPECT_GT(inked, 200);
}

// One cached run drawn in two colours in the same frame keeps both.
TEST_F(HeadlessTest, OneRunInTwoColoursInOneFrame) {
  const Color red{255, 0, 0, 255}, green{0, 255, 0, 255};
  const Bitmap f = frame([&] {
    r.draw_text("田", 40, {100, 100}, red);
    r.draw_text("田", 40, {300, 100}, green);
  });
  // Adds up one channel over a block 40 wide and 60 high, large enough for the size 40 glyph drawn
  // at its left edge.
  const auto channel_sum = [&](int x0, auto channel) {
    int sum = 0;
    for (int y = 100; y < 160; ++y)
      for (int x = x0; x < x0 + 40; ++x) sum += channel(f.at(x, y));
    return sum;
  };
  EXPECT_GT(channel_sum(100, [](Color c) { return c.r; }), 1000);
  // An exact zero: the later green draw must not recolour the red one, even though both use the
  // same glyph.
  EXPECT_EQ(channel_sum(100, [](Color c) { return c.g; }), 0);
  EXPECT_GT(channel_sum(300, [](Color c) { return c.g; }), 1000);
  EXPECT_EQ(channel_sum(300, [](Color c) { return c.r; }), 0);
}

// --- files, input, audio -----------------------------------------------------------------

TEST_F(HeadlessTest, PngRoundTripKeepsEveryChannel) {
  const std::filesystem::path dir = std::filesystem::path(SC_BUILD_DIR) / "test_platform_png";
  std::filesystem::create_directories(dir);
  Bitmap image{3, 2, std::vector<uint8_t>(24)};
  // Multiplying by 37 and wrapping at 256 gives 24 different bytes, for example 23 * 37 = 851
  // becomes 83. Swapped channels or rows would show, and alpha varies too, so it must survive
  // unscaled.
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37);
  const std::string path = (dir / "round.png").string();
  ASSERT_TRUE(backend->save_png(image, path));
  const auto loaded = backend->load_png(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->width, 3);
  EXPECT_EQ(loaded->height, 2);
  EXPECT_EQ(loaded->pixels, image.pixels);

  // Failures are reported through the return value: a missing folder or an empty image gives
  // false, and a missing or damaged file gives no bitmap.
  EXPECT_FALSE(backend->save_png(image, (dir / "no/such/dir.png").string()));
  EXPECT_FALSE(backend->save_png(Bitmap{}, (dir / "empty.png").string()));
  EXPECT_FALSE(backend->load_png((dir / "absent.png").string()));
  // The file starts with the real PNG signature, so recognising the header is not enough to accept
  // it. The temporary stream closes at the end of this statement, so the bytes are on disk before
  // the load.
  std::ofstream(dir / "broken.png") << "\x89PNG\r\n\x1a\n not really";
  EXPECT_FALSE(backend->load_png((dir / "broken.png").string()));
}

TEST_F(HeadlessTest, InjectedEventsArriveOnceInOrder) {
  EXPECT_FALSE(backend->windowed());
  InputEvent down{InputEvent::Kind::PointerDown, {10, 20}, 0, {}};
  InputEvent up{InputEvent::Kind::PointerUp, {10, 20}, 0, {}};
  backend->inject(down);
  backend->inject(up);
  const auto events = backend->poll_events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, InputEvent::Kind::PointerDown);
  EXPECT_EQ(events[1].kind, InputEvent::Kind::PointerUp);
  EXPECT_EQ(events[1].pos, (Vec2{10, 20}));
  // Polling empties the queue, so a second poll in the same frame sees nothing.
  EXPECT_TRUE(backend->poll_events().empty());
}

TEST_F(HeadlessTest, SilentAudioRecordsCallsAndKnowsUnreadableClips) {
  AudioDevice& audio = backend->audio();
  const std::string font = SC_FONT_PATH;  // any readable file stands in for a clip
  const auto clip = audio.load_clip(font);
  EXPECT_NE(clip, 0u);
  // The same path gives the same clip id, so repeated loads can be compared by id.
  EXPECT_EQ(audio.load_clip(font), clip);
  EXPECT_EQ(audio.load_clip("/nonexistent.ogg"), 0u);
  EXPECT_EQ(audio.load_clip("/tmp"), 0u);  // a folder is no clip
  audio.play(1, clip, 0.5f, false);
  audio.set_volume(0, 0.25f);
  audio.stop(1);
  const auto& calls = backend->audio_calls();
  // Four load_clip calls, the two failed ones included, then play, set_volume and stop make seven.
  // That puts the play at index 4.
  ASSERT_EQ(calls.size(), 7u);
  EXPECT_EQ(calls[4].kind, AudioCall::Kind::Play);
  EXPECT_EQ(calls[4].channel, 1);
  EXPECT_EQ(calls[4].clip, clip);
  EXPECT_EQ(calls[4].volume, 0.5f);
  EXPECT_EQ(calls[5].kind, AudioCall::Kind::Volume);
  EXPECT_EQ(calls[6].kind, AudioCall::Kind::Stop);
}

// --- letterboxing -----------------------------------------------------------------------

struct FitCase {
  // The output size is the input; the scale and the rectangle after it are what fit_canvas should
  // return.
  int out_w, out_h;
  float scale;
  int x, y, w, h;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.out_w << "x" << c.out_h;
}

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitTest, CanvasIsCentredAndPointsMapBack) {
  const FitCase c = GetParam();
  const CanvasFit fit = fit_canvas(c.out_w, c.out_h);
  EXPECT_FLOAT_EQ(fit.scale, c.scale);
  EXPECT_EQ(fit.x, c.x);
  EXPECT_EQ(fit.y, c.y);
  EXPECT_EQ(fit.w, c.w);
  EXPECT_EQ(fit.h, c.h);
  // The top-left of the drawn area, not of the window, maps to the canvas origin; the bars lie
  // outside the canvas.
  const Vec2 corner = fit.to_canvas(static_cast<float>(c.x), static_cast<float>(c.y));
  EXPECT_NEAR(corner.x, 0, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
  // The far corner is allowed one unit of error, more than the origin.
  const Vec2 far = fit.to_canvas(static_cast<float>(c.x + c.w), static_cast<float>(c.y + c.h));
  EXPECT_NEAR(far.x, kCanvasWidth, 1);
  EXPECT_NEAR(far.y, kCanvasHeight, 1);
}

// The smaller of the two ratios sets the scale. For 640 x 480 they are 0.5 and 0.67, so the canvas
// becomes 640 x 360 and the 120 rows left over split into bars of 60.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CanvasFitTest,
    ::testing::Values(FitCase{1280, 720, 1, 0, 0, 1280, 720},
                      FitCase{1920, 1080, 1.5f, 0, 0, 1920, 1080},
                      FitCase{1600, 720, 1, 160, 0, 1280, 720},   // bars left and right
                      FitCase{1280, 1000, 1, 0, 140, 1280, 720},  // bars above and below
                      FitCase{640, 480, 0.5f, 0, 60, 640, 360}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores and must be unique, so the sizes
      // are joined with an x.
      return std::to_string(info.param.out_w) + "x" + std::to_string(info.param.out_h);
    });

}  // namespace
}  // namespace sc
