/*
 * Turns colour text into channel bytes and reads or writes single bitmap pixels, stored row by row
 * as four bytes in r, g, b, a order.
 */
#include "platform/geometry.h"

#include "platform/backend.h"

namespace sc {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::parse(std::string_view hex) {
  if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
  uint8_t v[4] = {255, 255, 255, 255};
  // Each round reads the two digits after i: in "#FF8000", i = 2 reads "80" and stores 128 in
  // v[1]. Seven characters stop after v[2], leaving alpha at 255.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = hex_digit(hex[i + 1]), lo = hex_digit(hex[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return Color{v[0], v[1], v[2], v[3]};
}

Color Bitmap::at(int x, int y) const {
  // No range check: x and y must lie inside the bitmap. With width 10, pixel (3, 2) starts at byte
  // 92.
  const uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  return Color{p[0], p[1], p[2], p[3]};
}

void Bitmap::set(int x, int y, Color c) {
  uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

}  // namespace sc
