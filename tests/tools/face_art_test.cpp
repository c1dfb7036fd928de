// The portrait part atlases: every sprite the face tables can ask for, laid out without
// overlap, drawn so that the layers line up and recolour cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/dns_tables.h"
#include "face_atlas_image.h"
#include "face_parts.h"
#include "face_preview.h"

namespace sc::tools {
namespace {

// Highest index of each part the face model can produce, per atlas: the game's face tables
// for adults (by face type), index 0 for children, whose only varying part is the ear.
std::map<std::string, int> highest_index(int atlas) {
  // These are highest indexes, not counts: ear 3 means four sprites, ear0 to ear3, and 0 means a
  // single one.
  std::map<std::string, int> top = {{"body", 0}, {"bhair", 0}, {"fhair", 0},
                                    {"ear", 3},  {"cloth", 0}, {"brow", 0},
                                    {"eye", 0},  {"eyeb", 0},  {"mou", 0}};
  if (atlas <= 2) return top;
  // The face tables hold the adult types from 0, so atlas 3 reads entry 0 and atlas 4 entry 1.
  const int k = atlas - 3;
  top["body"] = dns::c_bodyn[k];
  top["bhair"] = dns::c_bhairn[k];
  top["fhair"] = dns::c_fhairn[k];
  top["cloth"] = dns::c_clothn[k];
  top["brow"] = dns::c_brown[k];
  top["eye"] = dns::c_eyen[k];
  // Both eye layers take their limit from the same table, because one eye index picks the white
  // and the iris together.
  top["eyeb"] = dns::c_eyen[k];
  top["mou"] = dns::c_moun[k];
  // The adult atlases alone have a tattoo, with a single sprite.
  top["tattoo"] = 0;
  return top;
}

// Compares whole sets, so a missing sprite and a surplus one both fail. For atlas 1 the expected
// set has 12 names: four ears and one sprite for each of the other eight parts.
TEST(FaceAtlasIndex, NamesEverySpriteTheFaceTablesAllow) {
  for (int atlas = 1; atlas <= 4; ++atlas) {
    std::set<std::string> expected;
    for (const auto& [key, top] : highest_index(atlas))
      for (int i = 0; i <= top; ++i)
        expected.insert("c" + std::to_string(atlas) + "_" + key + std::to_string(i));
    const AtlasLayout layout = layout_atlas(atlas_content(atlas));
    std::set<std::string> named;
    // A set would silently swallow a repeated name, so the insert itself is checked for
    // duplicates.
    for (const SpriteCell& c : layout.cells) EXPECT_TRUE(named.insert(c.name).second) << c.name;
    EXPECT_EQ(named, expected) << "atlas c" << atlas;
  }
}

// The rectangles are read back from the index JSON rather than from the layout's cells, so the
// test covers what a reader of the index will see.
TEST(FaceAtlasIndex, RectsAreFullLayersInsideTheImageAndApart) {
  for (const AtlasContent& content : atlas_contents()) {
    const AtlasLayout layout = layout_atlas(content);
    const auto doc = nlohmann::json::parse(sprite_index_json(layout));
    // Sprites are keyed by name in the JSON, so two cells with one name would collapse into one
    // entry and show up here as a smaller count.
    ASSERT_EQ(doc.at("sprites").size(), layout.cells.size());
    struct R {
      int x, y, w, h;
    };
    std::vector<R> rects;
    for (const auto& [name, r] : doc.at("sprites").items()) {
      ASSERT_EQ(r.size(), 4u) << name;
      // The four numbers stand in the order x, y, width, height.
      const R rect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()};
      EXPECT_EQ(rect.w, kLayerSize) << name;
      EXPECT_EQ(rect.h, kLayerSize) << name;
      EXPECT_GE(rect.x, 0) << name;
      EXPECT_GE(rect.y, 0) << name;
      EXPECT_LE(rect.x + rect.w, layout.width) << name;
      EXPECT_LE(rect.y + rect.h, layout.height) << name;
      rects.push_back(rect);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const R &a = rects[i], &b = rects[j];
        // Two rectangles are apart when one ends at or before the other's start on either axis.
        // Touching edges pass: a cell at x 0 with width w and its neighbour at x = w do not
        // overlap.
        const bool apart =
            a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << "c" << content.number << " sprites " << i << " and " << j
                           << " overlap";
      }
  }
}

// Needs the asset build to have run first. It then catches generated files that are older than the
// layout code.
TEST(FaceAtlasIndex, GeneratedFilesMatchTheLayout) {
  for (const AtlasContent& content : atlas_contents()) {
    const std::string stem =
        std::string(SC_BUILD_DIR) + "/assets/art/body/c" + std::to_string(content.number);
    std::ifstream index(stem + ".json");
    ASSERT_TRUE(index) << stem << ".json was not generated";
    // Both sides are parsed before the comparison, so spacing and key order do not matter, only
    // the values.
    EXPECT_EQ(nlohmann::json::parse(index),
              nlohmann::json::parse(sprite_index_json(layout_atlas(content))));
    std::ifstream png(stem + ".png", std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    // A PNG file starts with one non-text byte and then these three letters. The buffer starts
    // zeroed, so a missing or empty file fails here too.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << stem << ".png";
  }
}

// A sprite's coverage: true where the layer shows.
using Mask = std::vector<bool>;

// Renders the atlases once for the whole suite and shares them between its tests, which must
// therefore leave them unchanged. The helpers work from the suite's set-up until its tear-down,
// when the pointer goes back to null.
class RenderedAtlases : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    atlases_ = new std::vector<RenderedAtlas>();
    for (const AtlasContent& content : atlas_contents()) atlases_->push_back(render_atlas(content));
  }
  static void TearDownTestSuite() {
    delete atlases_;
    atlases_ = nullptr;
  }
  // Atlas numbers start at 1 and the vector at 0, so atlas_contents() has to list the atlases in
  // number order without gaps.
  static const RenderedAtlas& atlas(int n) { return (*atlases_)[n - 1]; }
  static std::vector<Rgba> pixels(int n, const std::string& key, int index) {
    const SpriteCell* c = find_cell(atlas(n).layout, sprite_name(n, key, index));
    EXPECT_NE(c, nullptr) << sprite_name(n, key, index);
    // A missing sprite is reported but still yields a layer of full size, so the callers' pixel
    // loops stay within bounds.
    return c ? cell_pixels(atlas(n), *c) : std::vector<Rgba>(kLayerSize * kLayerSize);
  }
  // The threshold sets what a test means by covered: a low alpha takes in faint edges, a high one
  // keeps just the nearly solid pixels.
  static Mask mask(int n, const std::string& key, int index, uint8_t alpha = 128) {
    const std::vector<Rgba> px = pixels(n, key, index);
    Mask m(px.size());
    for (size_t i = 0; i < px.size(); ++i) m[i] = px[i].a >= alpha;
    return m;
  }
  static int count(const AtlasContent& content, const std::string& key) {
    for (const PartRange& p : content.parts)
      if (p.key == key) return p.count;
    // A part the atlas does not have counts as 0, so loops over its indices simply do not run.
    return 0;
  }

 private:
  static std::vector<RenderedAtlas>* atlases_;
};
std::vector<RenderedAtlas>* RenderedAtlases::atlases_ = nullptr;

TEST_F(RenderedAtlases, EverySpriteShowsSomething) {
  for (const AtlasContent& content : atlas_contents()) {
    for (const SpriteCell& c : atlas(content.number).layout.cells) {
      size_t shown = 0;
      for (const Rgba& p : cell_pixels(atlas(content.number), c)) shown += p.a > 0;
      EXPECT_GT(shown, 60u) << c.name << " is blank";
    }
  }
}

// Pixels where two layers look clearly different: coverage or colour.
int visible_difference(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
  // The least difference, on a scale of 0 to 255, that counts as visible; smaller ones, such as
  // slight edge shading, are ignored.
  constexpr int kStep = 48;
  int differ = 0;
  // Both layers must be the same size, as b is read at a's positions.
  for (size_t k = 0; k < a.size(); ++k) {
    // Colour is weighted by alpha, so a difference hidden under transparent pixels does not count:
    // red 200 at alpha 0 becomes 0, and at alpha 128 it becomes 100.
    auto pm = [](uint8_t c, uint8_t alpha) { return c * alpha / 255; };
    const int d =
        std::max({std::abs(a[k].a - b[k].a), std::abs(pm(a[k].r, a[k].a) - pm(b[k].r, b[k].a)),
                  std::abs(pm(a[k].g, a[k].a) - pm(b[k].g, b[k].a)),
                  std::abs(pm(a[k].b, a[k].a) - pm(b[k].b, b[k].a))});
    // The largest of the four channel differences decides, so a change in one channel is enough to
    // count the pixel once.
    differ += d > kStep;
  }
  return differ;
}

TEST_F(RenderedAtlases, IndicesOfAPartLookDifferent) {
  for (const AtlasContent& content : atlas_contents()) {
    for (const PartRange& part : content.parts) {
      if (part.key == "eyeb") continue;  // an eye index picks both eye layers: compared together
      // Gives the layer as a face would show it. For an eye, the iris of the same index replaces
      // the white wherever it has any coverage, so two eyes that differ in the iris alone still
      // count as different.
      auto look = [&](int i) {
        std::vector<Rgba> px = pixels(content.number, part.key, i);
        if (part.key == "eye") {
          const std::vector<Rgba> iris = pixels(content.number, "eyeb", i);
          for (size_t k = 0; k < px.size(); ++k)
            if (iris[k].a > 0) px[k] = iris[k];
        }
        return px;
      };
      for (int i = 0; i < part.count; ++i)
        for (int j = i + 1; j < part.count; ++j)
          EXPECT_GT(visible_difference(look(i), look(j)), 40)
              << sprite_name(content.number, part.key, i) << " and index " << j << " look alike";
    }
  }
}

// The material rotates hue from the base, so tinted layers must sit at hue 0 (or be grey) and
// skin at its one warm hue; otherwise a face's colours would come out shifted.
TEST_F(RenderedAtlases, TintedPartsUseTheBaseHues) {
  for (const AtlasContent& content : atlas_contents()) {
    for (const SpriteCell& c : atlas(content.number).layout.cells) {
      const Tint tint = part_tint(c.key, c.index);
      // Parts with their own colours are not tinted, so no base hue is asked of them.
      if (tint == Tint::own) continue;
      int wrong = 0;
      for (const Rgba& p : cell_pixels(atlas(content.number), c)) {
        // Very faint pixels are skipped, as they hardly show in the face.
        if (p.a < 16) continue;
        if (tint == Tint::skin) {
          // Warm: red over green over blue, give or take rounding.
          wrong += !(p.r + 2 >= p.g && p.g + 2 >= p.b);
        } else {
          // Hue 0 means green equals blue with red at least as high, within 2 steps. So (200, 100,
          // 100) and the grey (120, 120, 120) pass, while (200, 100, 104) is counted as wrong.
          wrong += std::abs(p.g - p.b) > 2 || p.r + 2 < p.g;
        }
      }
      EXPECT_EQ(wrong, 0) << c.name;
    }
  }
}

TEST_F(RenderedAtlases, IrisSitsInsideTheEye) {
  for (const AtlasContent& content : atlas_contents()) {
    for (int i = 0; i < count(content, "eye"); ++i) {
      // The thresholds differ on purpose: iris pixels count from alpha 32, but the eye already
      // from 8, so an iris reaching the eye's soft edge is still inside.
      const Mask iris = mask(content.number, "eyeb", i, 32),
                 eye = mask(content.number, "eye", i, 8);
      int outside = 0;
      for (size_t k = 0; k < iris.size(); ++k) outside += iris[k] && !eye[k];
      EXPECT_EQ(outside, 0) << sprite_name(content.number, "eyeb", i);
    }
  }
}

TEST_F(RenderedAtlases, FeaturesLieOnEveryFaceShape) {
  for (const AtlasContent& content : atlas_contents()) {
    // Starts full and is cut down by one body after another, which leaves the area common to all
    // face shapes. A feature inside it fits whichever body index a face gets.
    Mask face(kLayerSize * kLayerSize, true);
    for (int b = 0; b < count(content, "body"); ++b) {
      // Nearly solid pixels alone count as face, so a feature may not rest on a body's soft edge.
      const Mask m = mask(content.number, "body", b, 250);
      for (size_t k = 0; k < face.size(); ++k) face[k] = face[k] && m[k];
    }
    for (const std::string key : {"eye", "mou", "brow"}) {
      for (int i = 0; i < count(content, key); ++i) {
        const Mask m = mask(content.number, key, i, 64);
        int off = 0;
        // Counts feature pixels that fall outside the common area; a single one fails the sprite.
        for (size_t k = 0; k < m.size(); ++k) off += m[k] && !face[k];
        EXPECT_EQ(off, 0) << sprite_name(content.number, key, i) << " leaves some face shape";
      }
    }
  }
}

TEST_F(RenderedAtlases, RobesCoverTheShouldersOfEveryBuild) {
  // Rows from 160 down are checked. Columns less than 24 pixels from the centre are left out, so a
  // robe may be open at the neck.
  constexpr int kBelow = 160, kNeckline = 24;
  for (const AtlasContent& content : atlas_contents()) {
    // The reverse of the face test: this starts empty and gathers the bodies, so a robe is held
    // against the widest outline they make together.
    Mask bare(kLayerSize * kLayerSize, false);
    for (int b = 0; b < count(content, "body"); ++b) {
      const Mask m = mask(content.number, "body", b, 8);
      for (size_t k = 0; k < bare.size(); ++k) bare[k] = bare[k] || m[k];
    }
    for (int c = 0; c < count(content, "cloth"); ++c) {
      // The robe must be nearly solid where even a faint trace of body lies, or skin would show
      // through its edge.
      const Mask robe = mask(content.number, "cloth", c, 250);
      int showing = 0;
      for (int y = kBelow; y < kLayerSize; ++y)
        for (int x = 0; x < kLayerSize; ++x) {
          const size_t k = static_cast<size_t>(y) * kLayerSize + x;
          // A pixel counts when some body reaches it, the robe does not hide it and it lies
          // outside the neckline.
          showing += bare[k] && !robe[k] && std::abs(x - kLayerSize / 2) >= kNeckline;
        }
      EXPECT_EQ(showing, 0) << sprite_name(content.number, "cloth", c) << " leaves skin bare";
    }
  }
}

// Composes one face twice with nothing but the hair hue changed, then sorts the changed pixels by
// whether a hair layer touches them.
TEST_F(RenderedAtlases, HairHueChangesOnlyTheHair) {
  FaceLook face;
  face.atlas = 4;
  for (const std::string key :
       {"bhair", "body", "ear", "cloth", "mou", "eye", "eyeb", "brow", "fhair"})
    face.parts[key] = 2;
  face.parts["ear"] = 0;
  FaceLook other = face;
  other.hair.hue = 140;
  const std::vector<Rgba> a = compose_face(atlas(4), face), b = compose_face(atlas(4), other);
  // Alpha 1 takes in any pixel the hair touches, so blended edges count as hair. The masks are
  // read at the composed image's positions, which works because layers and face share one size.
  const Mask hair_front = mask(4, "fhair", 2, 1), hair_back = mask(4, "bhair", 2, 1);
  int hair_changed = 0, elsewhere = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    const bool changed = a[k].r != b[k].r || a[k].g != b[k].g || a[k].b != b[k].b;
    if (hair_front[k] || hair_back[k])
      hair_changed += changed;
    else
      elsewhere += changed;
  }
  // The lower bound shows that the hue really reached the hair; without it, a shift that did
  // nothing would pass the exact zero below.
  EXPECT_GT(hair_changed, 2000);
  EXPECT_EQ(elsewhere, 0);
}

// An input colour, the shift applied to it and the colour expected back; the shift holds hue in
// degrees, then factors for saturation and value.
struct RecolourCase {
  Rgba in;
  HsvShift shift;
  Rgba out;
};

TEST(Recolour, RotatesHueAndScalesSaturationAndValue) {
  // In the clamping case (200, 100, 100) has value 200/255, which doubled passes 1 and stops
  // there. Saturation stays at one half, so the result is 255 with 127.5, rounded to 128.
  const RecolourCase cases[] = {
      {{200, 100, 100, 255}, {0, 1, 1}, {200, 100, 100, 255}},    // unchanged
      {{200, 100, 100, 255}, {120, 1, 1}, {100, 200, 100, 255}},  // red to green
      {{200, 100, 100, 255}, {240, 1, 1}, {100, 100, 200, 255}},  // red to blue
      {{200, 100, 100, 255}, {360, 1, 1}, {200, 100, 100, 255}},  // a full turn
      {{200, 100, 100, 255}, {0, 1, 0.5}, {100, 50, 50, 255}},    // half the value
      {{200, 100, 100, 255}, {0, 1, 2.0}, {255, 128, 128, 255}},  // value clamps at 1
      {{200, 100, 100, 255}, {0, 0, 1}, {200, 200, 200, 255}},    // no saturation: grey
      {{200, 100, 100, 255}, {0, 3, 1}, {200, 0, 0, 255}},        // saturation clamps at 1
      {{128, 128, 128, 90}, {200, 2, 1}, {128, 128, 128, 90}},    // grey stays grey, alpha kept
  };
  for (const RecolourCase& c : cases) {
    const Rgba r = recolour(c.in, c.shift);
    // Colours may be off by 1 for rounding on the way through HSV, while alpha has no part in that
    // and must match exactly.
    EXPECT_NEAR(r.r, c.out.r, 1) << c.shift.hue << " " << c.shift.sat << " " << c.shift.val;
    EXPECT_NEAR(r.g, c.out.g, 1) << c.shift.hue << " " << c.shift.sat << " " << c.shift.val;
    EXPECT_NEAR(r.b, c.out.b, 1) << c.shift.hue << " " << c.shift.sat << " " << c.shift.val;
    EXPECT_EQ(r.a, c.out.a);
  }
}

}  // namespace
}  // namespace sc::tools
