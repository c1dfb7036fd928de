/*
 * Reads and writes PNG files through SDL_image by way of SDL surfaces, and reports failure as an
 * empty optional or false.
 */
#include <SDL_image.h>

#include "platform/sdl/sdl_backend_base.h"
#include "platform/sdl/sdl_surface.h"

namespace sc {

std::optional<Bitmap> load_png_file(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface) return std::nullopt;
  Bitmap bitmap = bitmap_from_surface(surface);
  SDL_FreeSurface(surface);
  // A bitmap without columns counts as a failed load.
  if (bitmap.width == 0) return std::nullopt;
  return bitmap;
}

bool save_png_file(const Bitmap& bitmap, const std::string& path) {
  SDL_Surface* view = surface_viewing(bitmap);
  if (!view) return false;
  const bool ok = IMG_SavePNG(view, path.c_str()) == 0;
  SDL_FreeSurface(view);
  return ok;
}

}  // namespace sc
