#pragma once
// Small value types shared by the scene, the layout and the backends.
#include <cstdint>
#include <optional>
#include <string_view>

namespace sc {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Screen-space rectangle in canvas units, y pointing down, (x, y) the top-left corner.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Color> parse(std::string_view hex);
  friend bool operator==(const Color&, const Color&) = default;
};

// The reference canvas every layout is made for; the window scales it to fit.
inline constexpr float kCanvasWidth = 1280;
inline constexpr float kCanvasHeight = 720;

}  // namespace sc
