#pragma once
// What a component draws with: the renderer and fonts, plus the tween state that animators
// above it set (a tint with alpha, and a scale and offset of canvas points).
#include "platform/backend.h"

namespace sc {

// Channel by channel product, 255 being one.
inline Color multiply(Color a, Color b) {
  auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

struct DrawContext {
  DrawContext(Renderer& r, FontEngine& f) : renderer(r), fonts(f) {}
  Renderer& renderer;
  FontEngine& fonts;
  Color tint{255, 255, 255, 255};
  float alpha = 1;
  Vec2 scale{1, 1};  // a canvas point p draws at p * scale + offset
  Vec2 offset;
  Rect clip{0, 0, kCanvasWidth, kCanvasHeight};  // nothing outside it shows

  Vec2 map(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  Rect map(const Rect& r) const {
    Vec2 p = map(Vec2{r.x, r.y});
    return {p.x, p.y, r.w * scale.x, r.h * scale.y};
  }
  Color apply(Color c) const {
    Color t = multiply(c, tint);
    t.a = static_cast<uint8_t>(t.a * alpha + 0.5f);
    return t;
  }
};

}  // namespace sc
