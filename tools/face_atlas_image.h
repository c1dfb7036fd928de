#pragma once
// A rendered portrait atlas: its layout and its pixels, and the files it is written to.
#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "face_parts.h"

namespace sc::tools {

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Straight (not premultiplied) 8-bit colour.
struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct RenderedAtlas {
  const AtlasContent* content = nullptr;
  AtlasLayout layout;
  Surface image;  // ARGB32, premultiplied, as cairo keeps it
};

RenderedAtlas render_atlas(const AtlasContent& content);

const SpriteCell* find_cell(const AtlasLayout& layout, std::string_view name);
// One sprite's pixels, row by row, straight alpha.
std::vector<Rgba> cell_pixels(const RenderedAtlas& atlas, const SpriteCell& cell);

// Writes <dir>/c<n>.png and <dir>/c<n>.json; false when a file cannot be written.
bool write_atlas(const RenderedAtlas& atlas, const std::filesystem::path& dir);

}  // namespace sc::tools
