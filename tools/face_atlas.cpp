// Draws the four portrait part atlases and a contact sheet of composed faces.
// Usage: face_atlas <asset_dir>; writes <asset_dir>/art/body/c1..c4.png/.json, preview.png.
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "face_atlas_image.h"
#include "face_preview.h"

// Returns 2 for a wrong call, 1 when a folder or file cannot be written and 0 when all is done.
// The first failure stops the run, leaving earlier files in place.
int main(int argc, char** argv) {
  using namespace sc::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <asset_dir>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "art" / "body";
  std::error_code ec;
  // A folder that already exists is no error here, so the tool can be run again over its own
  // output.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "face_atlas: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  std::vector<RenderedAtlas> atlases;
  for (const AtlasContent& content : atlas_contents()) {
    // The rendered atlas keeps the address of content, and all atlases stay in memory because the
    // contact sheet is composed from them.
    atlases.push_back(render_atlas(content));
    if (!write_atlas(atlases.back(), dir)) {
      std::fprintf(stderr, "face_atlas: cannot write atlas c%d into %s\n", content.number,
                   dir.c_str());
      return 1;
    }
  }
  const Surface sheet = preview_sheet(atlases, preview_faces(), 8);
  if (cairo_surface_write_to_png(sheet.get(), (dir / "preview.png").c_str()) !=
      CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "face_atlas: cannot write the preview into %s\n", dir.c_str());
    return 1;
  }
  return 0;
}
