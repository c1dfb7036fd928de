/*
 * Scales the canvas by the smaller ratio, with a floor of 1e-3 that keeps to_canvas from dividing
 * by zero, and centres the result.
 */
#include "platform/sdl/canvas_fit.h"

#include <algorithm>
#include <cmath>

namespace sc {

CanvasFit fit_canvas(int out_w, int out_h) {
  CanvasFit fit;
  fit.scale = std::max(std::min(out_w / kCanvasWidth, out_h / kCanvasHeight), 1e-3f);
  fit.w = std::max(1, static_cast<int>(std::lround(kCanvasWidth * fit.scale)));
  fit.h = std::max(1, static_cast<int>(std::lround(kCanvasHeight * fit.scale)));
  fit.x = (out_w - fit.w) / 2;
  fit.y = (out_h - fit.h) / 2;
  return fit;
}

}  // namespace sc
