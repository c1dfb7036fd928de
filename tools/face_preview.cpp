/*
 * Builds sample portraits in software and lays them out on a contact sheet. A face is a choice of
 * part indices plus four colour shifts; composing it looks up the cells by sprite name, recolours
 * them by tint and blends them back to front into straight-alpha pixels, which the sheet converts
 * to cairo's premultiplied format. The sample faces share one seeded generator, so their colours
 * depend on the order in which the faces are made.
 */
#include "face_preview.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace sc::tools {

// Goes from RGB to HSV, applies the shift and comes back. Red (200, 100, 100) has h 0, s 0.5, v
// 0.784; a hue shift of 180 lands in sector 3 and gives (100, 200, 200). Alpha passes through
// unchanged.
Rgba recolour(Rgba c, HsvShift shift) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  double h = 0;
  // Greys have no hue and zero saturation, so the hue shift and the saturation factor leave them
  // grey; only the value factor shows.
  if (d > 0) {
    if (mx == r)
      h = 60 * std::fmod((g - b) / d + 6, 6.0);
    else if (mx == g)
      h = 60 * ((b - r) / d + 2);
    else
      h = 60 * ((r - g) / d + 4);
  }
  double s = mx > 0 ? d / mx : 0, v = mx;
  // The inner fmod keeps the sign of its argument, so 360 is added and the result wrapped again:
  // -30 becomes 330.
  h = std::fmod(std::fmod(h + shift.hue, 360.0) + 360.0, 360.0);
  s = std::clamp(s * shift.sat, 0.0, 1.0);
  v = std::clamp(v * shift.val, 0.0, 1.0);
  const double hh = h / 60.0, f = hh - std::floor(hh);
  const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // Each sixth of the hue circle orders v, t, p and q its own way.
  const double sectors[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
  const double* rgb = sectors[static_cast<int>(hh) % 6];
  auto q8 = [](double x) { return static_cast<uint8_t>(std::lround(x * 255)); };
  return {q8(rgb[0]), q8(rgb[1]), q8(rgb[2]), c.a};
}

// Looks parts up by key in stacking order, so the order of the face's own map doesn't matter. A
// part the face lacks, or one with no cell in the atlas, is skipped without an error.
std::vector<Rgba> compose_face(const RenderedAtlas& atlas, const FaceLook& face) {
  std::vector<double> acc(static_cast<size_t>(kLayerSize) * kLayerSize * 4, 0.0);  // premultiplied
  for (const std::string& key : stacking_order()) {
    const auto it = face.parts.find(key);
    if (it == face.parts.end()) continue;
    const SpriteCell* cell = find_cell(atlas.layout, sprite_name(face.atlas, key, it->second));
    if (!cell) continue;
    const Tint tint = part_tint(key, it->second);
    const HsvShift shift = tint == Tint::skin      ? face.skin
                           : tint == Tint::hair    ? face.hair
                           : tint == Tint::clothes ? face.clothes
                           : tint == Tint::eye     ? face.eye
                                                   : HsvShift{};
    const std::vector<Rgba> px = cell_pixels(atlas, *cell);
    for (size_t i = 0; i < px.size(); ++i) {
      if (px[i].a == 0) continue;
      const Rgba c = tint == Tint::own ? px[i] : recolour(px[i], shift);
      const double a = c.a / 255.0;
      double* d = &acc[i * 4];
      // Source-over blending on premultiplied values: a half-opaque pixel over another half-opaque
      // one ends with alpha 0.5 + 0.5 * 0.5 = 0.75. Doubles hold the sums, so rounding to bytes
      // happens only once, at the end.
      d[0] = c.r / 255.0 * a + d[0] * (1 - a);
      d[1] = c.g / 255.0 * a + d[1] * (1 - a);
      d[2] = c.b / 255.0 * a + d[2] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
  }
  std::vector<Rgba> out(static_cast<size_t>(kLayerSize) * kLayerSize, Rgba{});
  for (size_t i = 0; i < out.size(); ++i) {
    const double a = acc[i * 4 + 3];
    // Untouched pixels keep their initial value, which also avoids dividing by a zero alpha below.
    if (a <= 0) continue;
    auto q8 = [](double x) {
      return static_cast<uint8_t>(std::lround(std::clamp(x, 0.0, 1.0) * 255));
    };
    out[i] = {q8(acc[i * 4] / a), q8(acc[i * 4 + 1] / a), q8(acc[i * 4 + 2] / a), q8(a)};
  }
  return out;
}

namespace {

// Colours drawn the way the face generator draws them (value, saturation in hundredths).
class ColourDraw {
 public:
  explicit ColourDraw(uint32_t seed) : rng_(seed) {}
  // Draws from lo up to hi_excl - 1, so hi_excl must be greater than lo; in(34, 130) / 100.0 spans
  // 0.34 to 1.29. Using the raw mt19937 output keeps the sequence the same across standard
  // libraries.
  int in(int lo, int hi_excl) { return lo + static_cast<int>(rng_() % (hi_excl - lo)); }
  HsvShift skin() { return {0, in(34, 130) / 100.0, in(63, 110) / 100.0}; }
  HsvShift vivid() {
    // Braced initialisers are evaluated left to right, so hue, saturation and value are drawn in a
    // fixed order.
    return {static_cast<double>(in(0, 360)), in(20, 120) / 100.0, in(20, 160) / 100.0};
  }

 private:
  std::mt19937 rng_;
};

FaceLook full_face(int atlas, int i, ColourDraw& colours) {
  FaceLook face;
  face.atlas = atlas;
  for (const PartRange& p : atlas_content(atlas).parts) {
    if (p.key == "tattoo" || p.key == "eyeb") continue;
    // Parts with fewer variants wrap around: with i = 7 and a count of 5, index 2 is used. Ears
    // stay at 0 and tattoos are left out until a caller sets them.
    face.parts[p.key] = p.key == "ear" ? 0 : i % p.count;
  }
  // The coloured eye layer must carry the same index as the eye it belongs to.
  face.parts["eyeb"] = face.parts["eye"];
  face.skin = colours.skin();
  face.hair = colours.vivid();
  face.clothes = colours.vivid();
  face.eye = colours.vivid();
  return face;
}

}  // namespace

std::vector<FaceLook> preview_faces() {
  ColourDraw colours(20240611);
  std::vector<FaceLook> faces;
  for (int atlas : {3, 4}) {
    // Running i up to the largest count takes every wrapped part through all its indices at least
    // once.
    int most = 0;
    for (const PartRange& p : atlas_content(atlas).parts) most = std::max(most, p.count);
    for (int i = 0; i < most; ++i) faces.push_back(full_face(atlas, i, colours));
  }
  // Children with each ear, spirits, pets and the marked.
  for (int ear = 0; ear < 4; ++ear) {
    for (int atlas : {1, 2}) {
      FaceLook child = full_face(atlas, 0, colours);
      child.parts["ear"] = ear;
      faces.push_back(child);
    }
  }
  for (int atlas : {3, 4}) {
    // The overrides come after full_face has made its colour draws, so changing these fixed shifts
    // doesn't alter the colours of later faces.
    FaceLook spirit = full_face(atlas, atlas == 3 ? 8 : 3, colours);
    spirit.parts.erase("cloth");
    spirit.parts["ear"] = 1;
    spirit.skin = {0, 0.2, 1.4};
    spirit.hair = {0, 0.0, 1.9};
    spirit.eye = {230, 2.0, 1.0};
    faces.push_back(spirit);
  }
  for (int atlas : {3, 4}) {
    for (int ear : {2, 3}) {
      FaceLook pet = full_face(atlas, atlas + ear, colours);
      pet.parts["ear"] = ear;
      // This shift reaches the body and mouth but not the ears, since ears 2 and 3 have their own
      // tint.
      pet.skin = {0, 0.8, 1.1};
      pet.hair = ear == 2 ? HsvShift{180, 0.76, 1.24} : HsvShift{15, 2.0, 1.33};
      faces.push_back(pet);
    }
  }
  for (int atlas : {3, 4}) {
    FaceLook marked = full_face(atlas, 5, colours);
    marked.parts["tattoo"] = 0;
    faces.push_back(marked);
  }
  return faces;
}

Surface preview_sheet(const std::vector<RenderedAtlas>& atlases, const std::vector<FaceLook>& faces,
                      int columns) {
  const int rows = (static_cast<int>(faces.size()) + columns - 1) / columns;
  Surface sheet(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * kLayerSize, rows * kLayerSize));
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.13, 0.16, 0.19);
  cairo_paint(cr);
  for (size_t n = 0; n < faces.size(); ++n) {
    // Faces fill the sheet row by row, so columns must be positive; with 8 columns, face 10 goes
    // to column 2, row 1.
    const double x = (n % columns) * kLayerSize, y = (n / columns) * kLayerSize;
    cairo_pattern_t* bg = cairo_pattern_create_linear(0, y, 0, y + kLayerSize);
    cairo_pattern_add_color_stop_rgb(bg, 0, 0.86, 0.83, 0.75);
    cairo_pattern_add_color_stop_rgb(bg, 1, 0.68, 0.70, 0.66);
    cairo_set_source(cr, bg);
    // The inset of 2 pixels per side leaves a 4-pixel strip of the dark background between
    // neighbouring tiles. The portrait is clipped to the same rectangle below.
    cairo_rectangle(cr, x + 2, y + 2, kLayerSize - 4, kLayerSize - 4);
    cairo_fill(cr);
    cairo_pattern_destroy(bg);

    const std::vector<Rgba> px = compose_face(atlases[faces[n].atlas - 1], faces[n]);
    Surface tile(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kLayerSize, kLayerSize));
    unsigned char* data = cairo_image_surface_get_data(tile.get());
    const int stride = cairo_image_surface_get_stride(tile.get());
    for (int py = 0; py < kLayerSize; ++py) {
      auto* row = reinterpret_cast<uint32_t*>(data + py * stride);
      for (int px_x = 0; px_x < kLayerSize; ++px_x) {
        const Rgba c = px[static_cast<size_t>(py) * kLayerSize + px_x];
        // ARGB32 wants premultiplied colour packed in a native-endian 32-bit word. Adding 127
        // rounds to nearest: value 200 at alpha 128 becomes 25727 / 255 = 100.
        auto pm = [&](uint8_t v) { return static_cast<uint32_t>((v * c.a + 127) / 255); };
        row[px_x] = (uint32_t{c.a} << 24) | (pm(c.r) << 16) | (pm(c.g) << 8) | pm(c.b);
      }
    }
    // The pixels were written behind cairo's back, so it must be told before the tile is used as a
    // source.
    cairo_surface_mark_dirty(tile.get());
    cairo_save(cr);
    cairo_rectangle(cr, x + 2, y + 2, kLayerSize - 4, kLayerSize - 4);
    cairo_clip(cr);
    cairo_set_source_surface(cr, tile.get(), x, y);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(sheet.get());
  return sheet;
}

}  // namespace sc::tools
