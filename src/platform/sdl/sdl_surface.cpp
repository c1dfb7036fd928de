/*
 * Moves pixels between SDL surfaces and tightly packed RGBA8 bitmaps. One direction copies, so its
 * result stands alone; the other only wraps the bitmap's memory.
 */
#include "platform/sdl/sdl_surface.h"

#include <cstring>

namespace sc {

Bitmap bitmap_from_surface(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return {};
  Bitmap bitmap;
  bitmap.width = rgba->w;
  bitmap.height = rgba->h;
  bitmap.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  const size_t row = static_cast<size_t>(rgba->w) * 4;
  // SDL may pad the end of a surface row, so pitch can exceed width * 4. The bitmap has no
  // padding, hence a copy per row.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&bitmap.pixels[y * row],
                static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return bitmap;
}

SDL_Surface* surface_viewing(const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0 ||
      bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height * 4)
    return nullptr;
  // SDL takes a mutable pointer even for reading; drawing into this surface would change the
  // caller's const bitmap.
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                            bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                            SDL_PIXELFORMAT_RGBA32);
}

}  // namespace sc
