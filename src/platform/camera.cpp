#include "platform/camera.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/component_registry.h"
#include "platform/draw_context.h"
#include "platform/image.h"
#include "platform/material.h"

namespace sc {

namespace {

using Premultiplied = std::array<float, 4>;  // r, g, b scaled by a; all in [0, 1]

Premultiplied premultiply(Color c) {
  float a = c.a / 255.0f;
  return {c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a, a};
}

Color unpremultiply(const Premultiplied& p) {
  if (p[3] <= 0) return Color{0, 0, 0, 0};
  auto byte = [](float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return Color{byte(p[0] / p[3]), byte(p[1] / p[3]), byte(p[2] / p[3]), byte(p[3])};
}

// A sprite's source rectangle made ready to sample: tinted, recoloured and premultiplied
// once per texel rather than once per target pixel.
class PreparedSprite {
 public:
  PreparedSprite(const Sprite& sprite, Color tint, const std::optional<HsvShift>& shift) {
    const Bitmap& bitmap = sprite.texture->bitmap();
    // The rectangle clamped to the bitmap, so no read leaves it.
    x0_ = std::clamp(static_cast<int>(sprite.source.x), 0, bitmap.width);
    y0_ = std::clamp(static_cast<int>(sprite.source.y), 0, bitmap.height);
    w_ = std::clamp(static_cast<int>(sprite.source.x + sprite.source.w), 0, bitmap.width) - x0_;
    h_ = std::clamp(static_cast<int>(sprite.source.y + sprite.source.h), 0, bitmap.height) - y0_;
    if (w_ <= 0 || h_ <= 0) return;
    texels_.resize(static_cast<size_t>(w_) * h_);
    // Art is mostly runs of one colour: remember the last one recoloured.
    Color last_in{0, 0, 0, 0};
    Premultiplied last_out = premultiply(last_in);
    for (int y = 0; y < h_; ++y) {
      for (int x = 0; x < w_; ++x) {
        Color c = bitmap.at(x0_ + x, y0_ + y);
        if (!(c == last_in)) {
          last_in = c;
          Color t = multiply(c, tint);
          last_out = premultiply(shift && t.a ? (*shift)(t) : t);
        }
        texels_[static_cast<size_t>(y) * w_ + x] = last_out;
      }
    }
  }
  bool empty() const { return texels_.empty(); }
  int width() const { return w_; }
  int height() const { return h_; }
  const Premultiplied& at(int x, int y) const { return texels_[static_cast<size_t>(y) * w_ + x]; }

 private:
  int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
  std::vector<Premultiplied> texels_;
};

// Where each target pixel of a span samples the source: the two texels and the weight of
// the second (bilinear, edges clamped).
struct Tap {
  int first, second;
  float weight;
};

std::vector<Tap> taps(int begin, int end, float dst_start, float dst_size, int texels) {
  std::vector<Tap> out;
  out.reserve(static_cast<size_t>(std::max(0, end - begin)));
  for (int i = begin; i < end; ++i) {
    float at = (i + 0.5f - dst_start) / dst_size * texels - 0.5f;
    at = std::clamp(at, 0.0f, static_cast<float>(texels - 1));
    int first = static_cast<int>(at);
    out.push_back(Tap{first, std::min(first + 1, texels - 1), at - first});
  }
  return out;
}

class Compositor {
 public:
  Compositor(int width, int height)
      : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

  // Draws a sprite into `dst` (target pixels): the pixels whose centres fall inside.
  void draw(const PreparedSprite& sprite, const Rect& dst) {
    if (sprite.empty() || dst.w <= 0 || dst.h <= 0) return;
    int x_begin = std::max(0, static_cast<int>(std::ceil(dst.x - 0.5f)));
    int x_end = std::min(width_, static_cast<int>(std::ceil(dst.x + dst.w - 0.5f)));
    int y_begin = std::max(0, static_cast<int>(std::ceil(dst.y - 0.5f)));
    int y_end = std::min(height_, static_cast<int>(std::ceil(dst.y + dst.h - 0.5f)));
    if (x_begin >= x_end || y_begin >= y_end) return;
    auto columns = taps(x_begin, x_end, dst.x, dst.w, sprite.width());
    auto rows = taps(y_begin, y_end, dst.y, dst.h, sprite.height());
    for (int y = y_begin; y < y_end; ++y) {
      const Tap& row = rows[y - y_begin];
      Premultiplied* out = &pixels_[static_cast<size_t>(y) * width_];
      for (int x = x_begin; x < x_end; ++x) {
        const Tap& col = columns[x - x_begin];
        const Premultiplied &a = sprite.at(col.first, row.first),
                            &b = sprite.at(col.second, row.first),
                            &c = sprite.at(col.first, row.second),
                            &d = sprite.at(col.second, row.second);
        float fx = col.weight, fy = row.weight;
        Premultiplied src;
        for (int i = 0; i < 4; ++i) {
          float top = a[i] + (b[i] - a[i]) * fx, bottom = c[i] + (d[i] - c[i]) * fx;
          src[i] = top + (bottom - top) * fy;
        }
        if (src[3] <= 0) continue;
        Premultiplied& o = out[x];
        for (int i = 0; i < 4; ++i) o[i] = src[i] + o[i] * (1 - src[3]);
      }
    }
  }

  Bitmap finish() const {
    Bitmap bitmap{width_, height_, std::vector<uint8_t>(pixels_.size() * 4)};
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        bitmap.set(x, y, unpremultiply(pixels_[static_cast<size_t>(y) * width_ + x]));
    return bitmap;
  }

 private:
  int width_, height_;
  std::vector<Premultiplied> pixels_;
};

}  // namespace

Bitmap Camera::render(int width, int height) const {
  Compositor target(std::max(0, width), std::max(0, height));
  const Rect view = node() ? node()->world_rect() : Rect{};
  if (view.w > 0 && view.h > 0 && width > 0 && height > 0) {
    float sx = width / view.w, sy = height / view.h;
    auto visit = [&](auto& self, const Node& n) -> void {
      for (auto& child : n.children()) {
        if (!child->active_self()) continue;
        const Image* image = child->get<Image>();
        if (image && image->enabled && image->sprite.texture) {
          const Rect& r = child->world_rect();
          std::optional<HsvShift> shift;
          if (auto* ref = child->get<MaterialRef>(); ref && ref->enabled && ref->material)
            shift = ref->material->hsv_shift();
          target.draw(PreparedSprite(image->sprite, image->color, shift),
                      Rect{(r.x - view.x) * sx, (r.y - view.y) * sy, r.w * sx, r.h * sy});
        }
        self(self, *child);
      }
    };
    visit(visit, *node());
  }
  return target.finish();
}

void Camera::adjust_draw(DrawContext& ctx) const {
  ctx.alpha = 0;
}

void register_camera_components() {
  register_component("Camera", [] { return std::make_unique<Camera>(); });
  register_component("Material", [] { return std::make_unique<MaterialRef>(); });
}

Sprite sprite_from_bitmap(Renderer& renderer, Bitmap bitmap, Rect source, std::string name) {
  return Sprite{std::move(name), std::make_shared<Texture>(renderer, std::move(bitmap)), source};
}

}  // namespace sc
