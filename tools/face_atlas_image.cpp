/*
 * Lays out the sprites of an AtlasContent, paints each one into its cell of a single cairo image,
 * and saves that image with a JSON index. The layout made while rendering is the one source of
 * cell positions for painting, pixel reading and index.
 */
#include "face_atlas_image.h"

#include <fstream>

#include "face_painter.h"

namespace sc::tools {

RenderedAtlas render_atlas(const AtlasContent& content) {
  RenderedAtlas atlas;
  atlas.content = &content;
  atlas.layout = layout_atlas(content);
  atlas.image.reset(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlas.layout.width, atlas.layout.height));
  cairo_t* cr = cairo_create(atlas.image.get());
  for (const SpriteCell& cell : atlas.layout.cells) {
    // Save and restore keep one cell's offset from adding to the next.
    cairo_save(cr);
    cairo_translate(cr, cell.x, cell.y);
    paint_part(cr, content, cell.key, cell.index);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(atlas.image.get());
  return atlas;
}

// The result points into layout.cells, so it is valid only while that vector is unchanged.
const SpriteCell* find_cell(const AtlasLayout& layout, std::string_view name) {
  for (const SpriteCell& c : layout.cells)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<Rgba> cell_pixels(const RenderedAtlas& atlas, const SpriteCell& cell) {
  cairo_surface_t* s = atlas.image.get();
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  std::vector<Rgba> out;
  out.reserve(static_cast<size_t>(cell.w) * cell.h);
  for (int y = 0; y < cell.h; ++y) {
    // The stride counts bytes, so the row offset is applied before the cast and cell.x after it,
    // in pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + (cell.y + y) * stride) + cell.x;
    for (int x = 0; x < cell.w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      auto un = [a](unsigned c) -> uint8_t {
        // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) / 128 =
        // 128. Alpha 0 would divide by zero.
        return a ? static_cast<uint8_t>((c * 255 + a / 2) / a) : 0;
      };
      out.push_back(
          {un((p >> 16) & 0xff), un((p >> 8) & 0xff), un(p & 0xff), static_cast<uint8_t>(a)});
    }
  }
  return out;
}

bool write_atlas(const RenderedAtlas& atlas, const std::filesystem::path& dir) {
  const std::string stem = "c" + std::to_string(atlas.content->number);
  if (cairo_surface_write_to_png(atlas.image.get(), (dir / (stem + ".png")).c_str()) !=
      CAIRO_STATUS_SUCCESS)
    return false;
  std::ofstream index(dir / (stem + ".json"), std::ios::binary);
  index << sprite_index_json(atlas.layout);
  // A failed open is caught here too, as the stream stays in its failed state.
  return static_cast<bool>(index);
}

}  // namespace sc::tools
