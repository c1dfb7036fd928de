#pragma once
// Moving pixels between SDL surfaces and the platform's RGBA8 bitmaps.
#include <SDL.h>

#include "platform/backend.h"

namespace sc {

// A copy of any surface as RGBA8; empty when the surface cannot be converted.
Bitmap bitmap_from_surface(SDL_Surface* surface);

// A surface that borrows the bitmap's pixels (RGBA8); free it with SDL_FreeSurface before
// the bitmap changes. nullptr for an empty or inconsistent bitmap.
SDL_Surface* surface_viewing(const Bitmap& bitmap);

}  // namespace sc
