#pragma once
// Where the 1280x720 canvas sits in an output of some pixel size: scaled to fit, centred,
// bars on the two sides that are left over.
#include "platform/geometry.h"

namespace sc {

struct CanvasFit {
  float scale = 1;
  int x = 0, y = 0, w = 0, h = 0;  // the canvas in output pixels
  // Output pixel to canvas units.
  Vec2 to_canvas(float out_x, float out_y) const {
    return {(out_x - x) / scale, (out_y - y) / scale};
  }
};

CanvasFit fit_canvas(int out_w, int out_h);

}  // namespace sc
