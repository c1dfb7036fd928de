#include "platform/camera.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/component_registry.h"
#include "platform/draw_context.h"
#include "platform/image.h"
#include "platform/material.h"

namespace sc {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

namespace {

// A premultiplied pixel in 16 bits a channel (65535 is one), so that ten layers of
// anti-aliased edges composite without visible rounding.
struct Deep {
  uint16_t r, g, b, a;
};

constexpr uint32_t kOne = 65535;
constexpr Deep kNothing{0, 0, 0, 0};

Deep premultiply(Color c) {
  auto channel = [&](uint8_t v) {
    return static_cast<uint16_t>((uint32_t{v} * c.a * 257 + 127) / 255);
  };
  return {channel(c.r), channel(c.g), channel(c.b), static_cast<uint16_t>(c.a * 257)};
}

// A texel as its four bytes r, g, b, a read as one word.
uint32_t word_at(const uint8_t* texel) {
  uint32_t w;
  std::memcpy(&w, texel, sizeof w);
  return w;
}

Color color_of(uint32_t word) {
  uint8_t c[4];
  std::memcpy(c, &word, sizeof c);
  return Color{c[0], c[1], c[2], c[3]};
}

// What a part's texel colours draw as: tinted by the Image colour, recoloured by the
// part's material, premultiplied.
struct Paint {
  Color tint;
  std::optional<HsvShift> shift;

  Deep operator()(uint32_t texel) const {
    Color t = multiply(color_of(texel), tint);
    return premultiply(shift && t.a ? (*shift)(t) : t);
  }
};

// The part of a sprite's source rectangle that lies on its bitmap, so no read leaves it.
struct SourceRect {
  const Bitmap* bitmap;
  int x0, y0, w, h;

  explicit SourceRect(const Sprite& sprite) : bitmap(&sprite.texture->bitmap()) {
    x0 = std::clamp(static_cast<int>(sprite.source.x), 0, bitmap->width);
    y0 = std::clamp(static_cast<int>(sprite.source.y), 0, bitmap->height);
    w = std::clamp(static_cast<int>(sprite.source.x + sprite.source.w), 0, bitmap->width) - x0;
    h = std::clamp(static_cast<int>(sprite.source.y + sprite.source.h), 0, bitmap->height) - y0;
  }
  bool empty() const { return w <= 0 || h <= 0; }
  const uint8_t* texel(int x, int y) const {
    return &bitmap->pixels[(static_cast<size_t>(y0 + y) * bitmap->width + x0 + x) * 4];
  }
};

// A sprite's texels as indices into its distinct colours, over the span of each row that
// holds any drawing. Art is a few hundred colours of shading and anti-aliasing, mostly
// see-through, so a render recolours each colour once and visits only the spans.
struct PalettedSprite {
  static constexpr uint16_t kClear = 0xFFFF;  // a see-through texel inside a span
  static constexpr size_t kMostColours = kClear;

  struct Row {
    int first = 0, end = 0;  // source columns [first, end)
    size_t offset = 0;       // of the row's first index in `indices`
  };
  std::vector<uint32_t> palette;
  std::vector<Row> rows;
  std::vector<uint16_t> indices;

  // Nothing when the sprite has more colours than the indices can tell apart.
  static std::optional<PalettedSprite> of(const SourceRect& source) {
    PalettedSprite p;
    std::unordered_map<uint32_t, uint16_t> known;
    p.rows.resize(static_cast<size_t>(source.h));
    for (int y = 0; y < source.h; ++y) {
      const uint8_t* in = source.texel(0, y);
      Row& row = p.rows[y];
      row.end = source.w;
      while (row.first < row.end && !in[row.first * 4 + 3]) ++row.first;
      while (row.end > row.first && !in[(row.end - 1) * 4 + 3]) --row.end;
      row.offset = p.indices.size();
      for (int x = row.first; x < row.end; ++x) {
        const uint32_t texel = word_at(in + x * 4);
        if (!in[x * 4 + 3]) {
          p.indices.push_back(kClear);
          continue;
        }
        auto [it, fresh] = known.try_emplace(texel, static_cast<uint16_t>(p.palette.size()));
        if (fresh) {
          if (p.palette.size() == kMostColours) return std::nullopt;
          p.palette.push_back(texel);
        }
        p.indices.push_back(it->second);
      }
    }
    return p;
  }
};

// The paletted form of every sprite drawn one to one, made on first use and kept while the
// sprite's texture lives (texture pixels never change).
class PaletteIndex {
 public:
  const PalettedSprite* find(const Sprite& sprite, const SourceRect& source) {
    const Key key{sprite.texture.get(), source.x0, source.y0, source.w, source.h};
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.texture.lock() != sprite.texture) {
      if (entries_.size() >= prune_at_) prune();
      it = entries_.insert_or_assign(key, Entry{sprite.texture, PalettedSprite::of(source)}).first;
    }
    return it->second.sprite ? &*it->second.sprite : nullptr;
  }

 private:
  struct Key {
    const Texture* texture;
    int x0, y0, w, h;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    std::weak_ptr<const Texture> texture;  // the entry is stale once this is gone
    std::optional<PalettedSprite> sprite;
  };

  void prune() {
    std::erase_if(entries_, [](const auto& e) { return e.second.texture.expired(); });
    prune_at_ = std::max(kFirstPrune, entries_.size() * 2);
  }

  static constexpr size_t kFirstPrune = 1024;
  std::map<Key, Entry> entries_;
  size_t prune_at_ = kFirstPrune;
};

// One index for every camera: only the main thread renders.
PaletteIndex& palette_index() {
  thread_local PaletteIndex index;
  return index;
}

// A source rectangle painted once per texel, for sampling at fractional positions.
class PreparedSprite {
 public:
  PreparedSprite(const SourceRect& source, const Paint& paint)
      : w_(source.w), texels_(static_cast<size_t>(source.w) * source.h) {
    // Runs of one colour are painted once.
    uint32_t last = 0;
    Deep painted = kNothing;
    for (int y = 0; y < source.h; ++y) {
      const uint8_t* in = source.texel(0, y);
      Deep* out = &texels_[static_cast<size_t>(y) * w_];
      for (int x = 0; x < w_; ++x, in += 4) {
        if (!in[3]) continue;  // stays nothing
        if (const uint32_t texel = word_at(in); texel != last) {
          last = texel;
          painted = paint(texel);
        }
        out[x] = painted;
      }
    }
  }
  const Deep& at(int x, int y) const { return texels_[static_cast<size_t>(y) * w_ + x]; }

 private:
  int w_;
  std::vector<Deep> texels_;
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

// Whether `dst` puts every texel exactly on one target pixel: then sampling is a copy.
bool one_to_one(const Rect& dst, const SourceRect& source) {
  constexpr float kSlack = 1e-3f;
  auto whole = [](float v) { return std::fabs(v - std::round(v)) < kSlack; };
  return std::fabs(dst.w - source.w) < kSlack && std::fabs(dst.h - source.h) < kSlack &&
         whole(dst.x) && whole(dst.y);
}

inline void blend(Deep& o, const Deep& s) {
  if (s.a == kOne) {
    o = s;
    return;
  }
  // Never above one: s.c <= s.a and the kept part is at most one minus s.a.
  const uint32_t keep = kOne - s.a;
  auto over = [&](uint16_t top, uint16_t below) {
    return static_cast<uint16_t>(top + (below * keep + kOne / 2) / kOne);
  };
  o = {over(s.r, o.r), over(s.g, o.g), over(s.b, o.b), over(s.a, o.a)};
}

class Compositor {
 public:
  Compositor(int width, int height) : width_(width), height_(height), pixels_(scratch()) {
    pixels_.assign(static_cast<size_t>(width) * height, kNothing);
  }

  // Draws a sprite into `dst` (target pixels): the pixels whose centres fall inside.
  void draw(const Sprite& sprite, const Paint& paint, const Rect& dst) {
    const SourceRect source(sprite);
    if (source.empty() || dst.w <= 0 || dst.h <= 0) return;
    Window win{std::max(0, static_cast<int>(std::ceil(dst.x - 0.5f))),
               std::min(width_, static_cast<int>(std::ceil(dst.x + dst.w - 0.5f))),
               std::max(0, static_cast<int>(std::ceil(dst.y - 0.5f))),
               std::min(height_, static_cast<int>(std::ceil(dst.y + dst.h - 0.5f)))};
    if (win.x_begin >= win.x_end || win.y_begin >= win.y_end) return;
    const PalettedSprite* paletted =
        one_to_one(dst, source) ? palette_index().find(sprite, source) : nullptr;
    if (paletted)
      copy(*paletted, paint, win, static_cast<int>(std::round(dst.x)),
           static_cast<int>(std::round(dst.y)));
    else
      sample(PreparedSprite(source, paint), source, win, dst);
  }

  Bitmap finish() const {
    Bitmap bitmap{width_, height_, std::vector<uint8_t>(pixels_.size() * 4)};
    uint8_t* out = bitmap.pixels.data();
    for (const Deep& p : pixels_) {
      if (p.a == kOne) {
        out[0] = static_cast<uint8_t>((p.r + 128u) / 257);
        out[1] = static_cast<uint8_t>((p.g + 128u) / 257);
        out[2] = static_cast<uint8_t>((p.b + 128u) / 257);
        out[3] = 255;
      } else if (p.a) {
        auto straight = [&](uint16_t v) {
          return static_cast<uint8_t>(std::min<uint32_t>(255, (v * 255u + p.a / 2) / p.a));
        };
        out[0] = straight(p.r);
        out[1] = straight(p.g);
        out[2] = straight(p.b);
        out[3] = static_cast<uint8_t>((p.a + 128u) / 257);
      }
      out += 4;
    }
    return bitmap;
  }

 private:
  struct Window {
    int x_begin, x_end, y_begin, y_end;
  };

  // One buffer for every render: the main thread renders one portrait at a time.
  static std::vector<Deep>& scratch() {
    thread_local std::vector<Deep> buffer;
    return buffer;
  }
  Deep* row(int y) { return &pixels_[static_cast<size_t>(y) * width_]; }

  // Texel (x - left, y - top) lands on pixel (x, y); only the rows' spans are visited.
  void copy(const PalettedSprite& sprite, const Paint& paint, const Window& win, int left,
            int top) {
    std::vector<Deep> colours(sprite.palette.size());
    for (size_t i = 0; i < colours.size(); ++i) colours[i] = paint(sprite.palette[i]);
    for (int y = win.y_begin; y < win.y_end; ++y) {
      const PalettedSprite::Row& span = sprite.rows[y - top];
      const int x_begin = std::max(win.x_begin, left + span.first);
      const int x_end = std::min(win.x_end, left + span.end);
      if (x_begin >= x_end) continue;
      const uint16_t* index = &sprite.indices[span.offset + (x_begin - left - span.first)];
      Deep* out = row(y);
      for (int x = x_begin; x < x_end; ++x, ++index) {
        if (*index == PalettedSprite::kClear) continue;
        const Deep& c = colours[*index];
        if (c.a == kOne)
          out[x] = c;  // most texels: the inside of a shape
        else
          blend(out[x], c);
      }
    }
  }

  void sample(const PreparedSprite& sprite, const SourceRect& source, const Window& win,
              const Rect& dst) {
    auto columns = taps(win.x_begin, win.x_end, dst.x, dst.w, source.w);
    auto rows = taps(win.y_begin, win.y_end, dst.y, dst.h, source.h);
    for (int y = win.y_begin; y < win.y_end; ++y) {
      const Tap& r = rows[y - win.y_begin];
      Deep* out = row(y);
      for (int x = win.x_begin; x < win.x_end; ++x) {
        const Tap& col = columns[x - win.x_begin];
        const Deep &a = sprite.at(col.first, r.first), &b = sprite.at(col.second, r.first),
                   &c = sprite.at(col.first, r.second), &d = sprite.at(col.second, r.second);
        const float fx = col.weight, fy = r.weight;
        auto mix = [&](uint16_t Deep::*channel) {
          float upper = a.*channel + (b.*channel - a.*channel) * fx;
          float lower = c.*channel + (d.*channel - c.*channel) * fx;
          return static_cast<uint16_t>(upper + (lower - upper) * fy + 0.5f);
        };
        const uint16_t alpha = mix(&Deep::a);  // rounding must not lift a channel above it
        const Deep src{std::min(mix(&Deep::r), alpha), std::min(mix(&Deep::g), alpha),
                       std::min(mix(&Deep::b), alpha), alpha};
        if (src.a) blend(out[x], src);
      }
    }
  }

  int width_, height_;
  std::vector<Deep>& pixels_;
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
          Paint paint{image->color, std::nullopt};
          if (auto* ref = child->get<MaterialRef>(); ref && ref->enabled && ref->material)
            paint.shift = ref->material->hsv_shift();
          target.draw(image->sprite, paint,
                      Rect{(r.x - view.x) * sx, (r.y - view.y) * sy, r.w * sx, r.h * sy});
        }
        self(self, *child);
      }
    };
    visit(visit, *node());
  }
  return target.finish();
}

void Camera::render_to_target() const {
  if (target_texture)
    target_texture->pixels_ = render(target_texture->width(), target_texture->height());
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
