/*
 * Records a frame's draws in output pixels and replays only those that touch a changed area.
 * Between begin_frame and end_frame the drawing calls add to record_ under the innermost clip;
 * end_frame compares record_ with last_, clears and redraws each damaged area of the canvas
 * texture, then swaps the two records. present copies the canvas to the output and read_frame
 * reads it back. Text runs and corner masks come from bounded caches. A new canvas size, clear
 * colour or set of glyph forms redraws everything.
 */
#include "platform/sdl/sdl_renderer.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/log.h"
#include "platform/sdl/sdl_surface.h"

namespace sc {

namespace {

// Budgets: rasterised glyph runs in bytes of pixels, corner masks by count.
constexpr size_t kGlyphRunBytes = 32u << 20;
constexpr size_t kCornerMasks = 32;

int px(float v) {
  return static_cast<int>(std::lround(v));
}

void set_tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(t, c.a);
}

bool empty(const SDL_Rect& r) {
  return r.w <= 0 || r.h <= 0;
}

}  // namespace

// Stored keys are hashed through the same view, so a string_view finds the entry kept under an
// equal string.
size_t SdlRenderer::RunHash::operator()(const RunKeyView& k) const {
  return std::hash<std::string_view>{}(k.text) * 31u + static_cast<size_t>(k.size);
}

SdlRenderer::SdlRenderer(SDL_Renderer* sdl, FontEngine& fonts)
    : sdl_(sdl), fonts_(fonts), runs_(kGlyphRunBytes), corners_(kCornerMasks) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::begin_frame(Color clear) {
  // While a texture is the target, SDL may report that texture's size as the output size, so the
  // target is reset before asking.
  SDL_SetRenderTarget(sdl_, nullptr);
  int out_w = 0, out_h = 0;
  SDL_GetRendererOutputSize(sdl_, &out_w, &out_h);
  fit_ = fit_canvas(out_w, out_h);
  if (!canvas_ || canvas_w_ != fit_.w || canvas_h_ != fit_.h) {
    canvas_.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    fit_.w, fit_.h));
    if (!canvas_) debug_log(std::string("canvas texture: ") + SDL_GetError());
    canvas_w_ = fit_.w;
    canvas_h_ = fit_.h;
    // The canvas is a finished picture: present must copy it as it is, not blend it by its alpha.
    if (canvas_) SDL_SetTextureBlendMode(canvas_.get(), SDL_BLENDMODE_NONE);
    // A new texture holds nothing of the last frame that could be kept.
    redraw_all_ = true;
  }
  if (clear != clear_) redraw_all_ = true;
  clear_ = clear;
  clips_.clear();
  record_.clear();
}

void SdlRenderer::end_frame() {
  clips_.clear();
  SDL_SetRenderTarget(sdl_, canvas_.get());  // which also sets no clip
  sdl_clip_.reset();
  find_damage();
  redrawn_pixels_ = 0;
  for (const SDL_Rect& area : damage_) {
    redraw(area);
    redrawn_pixels_ += int64_t{area.w} * area.h;
  }
  SDL_RenderSetClipRect(sdl_, nullptr);
  sdl_clip_.reset();
  SDL_RenderFlush(sdl_);
  // This frame becomes the one to compare with, and the next begin_frame clears the older record.
  std::swap(record_, last_);
  replaced_.clear();
  drawn_generation_ = fonts_.generation();
  redraw_all_ = false;
}

void SdlRenderer::find_damage() {
  damage_.clear();
  const SDL_Rect canvas{0, 0, canvas_w_, canvas_h_};
  if (redraw_all_ || fonts_.generation() != drawn_generation_) {
    damage_.push_back(canvas);
    return;
  }
  record_.damage_since(last_, replaced_, damage_);
  merge_damage(damage_);
  // A resampled texture that a damage rect cuts is drawn whole: the rect grows to hold it.
  for (bool grown = !damage_.empty(); grown;) {
    // A grown rect can reach further textures, so passes repeat until none grows. A rect over x 0
    // to 10 that meets a texture at 5 to 50 becomes 0 to 50, and now also cuts one at 40 to 80.
    grown = false;
    for (const RecordedDraw& d : record_.draws()) {
      if (!d.resampled()) continue;
      for (SDL_Rect& area : damage_)
        if (rects_overlap(area, d.bounds)) {
          const SDL_Rect both = rect_union(area, d.bounds);
          if (!SDL_RectEquals(&both, &area)) {
            area = both;
            grown = true;
          }
        }
    }
    if (grown) merge_damage(damage_);
  }
}

void SdlRenderer::redraw(const SDL_Rect& area) {
  set_sdl_clip(area);
  // Without blending the clear colour replaces the old pixels; blended, a translucent one would
  // let the last frame show through.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, clear_.r, clear_.g, clear_.b, clear_.a);
  SDL_RenderFillRect(sdl_, &area);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // Draws are replayed in recorded order, so overlapping ones stack as they were drawn, including
  // those that did not change themselves.
  for (const RecordedDraw& d : record_.draws()) {
    if (!rects_overlap(d.bounds, area)) continue;
    set_sdl_clip(rect_intersection(d.clip, area));
    draw_recorded(d);
  }
}

void SdlRenderer::set_sdl_clip(const SDL_Rect& clip) {
  // Skips the SDL call when the clip is already set. This relies on sdl_clip_ being reset wherever
  // SDL's clip changes by another way, as end_frame does.
  if (sdl_clip_ && SDL_RectEquals(&clip, &*sdl_clip_)) return;
  sdl_clip_ = clip;
  SDL_RenderSetClipRect(sdl_, &clip);
}

SDL_Rect SdlRenderer::current_clip() const {
  return clips_.empty() ? SDL_Rect{0, 0, canvas_w_, canvas_h_} : clips_.back();
}

void SdlRenderer::present(Color bars) {
  SDL_SetRenderTarget(sdl_, nullptr);
  SDL_SetRenderDrawColor(sdl_, bars.r, bars.g, bars.b, 255);
  // The whole output is cleared each time, because its content is not defined after the previous
  // SDL_RenderPresent.
  SDL_RenderClear(sdl_);
  const SDL_Rect viewport{fit_.x, fit_.y, fit_.w, fit_.h};
  if (canvas_) SDL_RenderCopy(sdl_, canvas_.get(), nullptr, &viewport);
  SDL_RenderPresent(sdl_);
}

SdlRenderer::TexturePtr SdlRenderer::texture_from(const Bitmap& bitmap) const {
  SDL_Surface* view = surface_viewing(bitmap);
  if (!view) return nullptr;
  TexturePtr t(SDL_CreateTextureFromSurface(sdl_, view));
  SDL_FreeSurface(view);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
  return t;
}

TextureId SdlRenderer::create_texture(const Bitmap& bitmap) {
  TexturePtr t = texture_from(bitmap);
  if (!t) return kNoTexture;
  // Ids count up and are not reused, so an id in last_ cannot come to mean another texture in
  // record_.
  const TextureId id = next_id_++;
  textures_.emplace(id, std::move(t));
  return id;
}

void SdlRenderer::update_texture(TextureId id, const Bitmap& bitmap) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  // Draws with this id look the same as in the last frame, so only this entry tells the comparison
  // that their pixels changed.
  replaced_.insert(id);
  Uint32 format = 0;
  int w = 0, h = 0;
  SDL_QueryTexture(it->second.get(), &format, nullptr, &w, &h);
  // A texture's size is fixed, so another size needs a new texture under the same id. If that
  // cannot be made, the old one stays.
  if (w != bitmap.width || h != bitmap.height) {
    if (TexturePtr t = texture_from(bitmap)) it->second = std::move(t);
    return;
  }
  SDL_Surface* view = surface_viewing(bitmap);
  if (!view) return;
  // The texture keeps the format the renderer chose for it.
  if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(view, format, 0)) {
    SDL_UpdateTexture(it->second.get(), nullptr, converted->pixels, converted->pitch);
    SDL_FreeSurface(converted);
  }
  SDL_FreeSurface(view);
}

void SdlRenderer::destroy_texture(TextureId id) {
  textures_.erase(id);
}

SDL_Rect SdlRenderer::to_pixels(const Rect& r) const {
  // Edges are rounded, not sizes, so neighbouring rects neither gap nor overlap.
  const int x0 = px(r.x * fit_.scale), y0 = px(r.y * fit_.scale);
  // At scale 1.5, x 1 with width 1 covers pixels 2 to 3 and its neighbour at x 2 covers 3 to 5.
  // Rounding the widths instead would make both 2 wide, and they would overlap.
  const int x1 = px((r.x + r.w) * fit_.scale), y1 = px((r.y + r.h) * fit_.scale);
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Texture* SdlRenderer::corner_mask(int radius) {
  if (TexturePtr* t = corners_.find(radius)) return t->get();
  // A disc of the radius with anti-aliased edges; its quadrants are the four corners.
  const int d = radius * 2;
  Bitmap disc;
  disc.width = disc.height = d;
  disc.pixels.resize(static_cast<size_t>(d) * d * 4);
  constexpr int kSub = 4;  // samples per axis
  for (int y = 0; y < d; ++y) {
    for (int x = 0; x < d; ++x) {
      int inside = 0;
      for (int sy = 0; sy < kSub; ++sy)
        for (int sx = 0; sx < kSub; ++sx) {
          // Samples sit at the centres of a 4 by 4 grid within the pixel, measured from the disc's
          // centre.
          const float fx = x + (sx + 0.5f) / kSub - radius, fy = y + (sy + 0.5f) / kSub - radius;
          inside += fx * fx + fy * fy <= float(radius * radius);
        }
      // The mask is white so that tinting gives exactly the fill colour; alpha is the share of
      // samples inside, so 8 of 16 gives 127.
      disc.set(x, y, Color{255, 255, 255, static_cast<uint8_t>(inside * 255 / (kSub * kSub))});
    }
  }
  // Each mask costs 1, so the budget is a number of masks whatever their size.
  return corners_.insert(radius, texture_from(disc), 1).get();
}

void SdlRenderer::fill_rect(const Rect& r, Color c, float radius) {
  if (c.a == 0) return;
  RecordedDraw d;
  d.kind = RecordedDraw::Kind::Fill;
  d.color = c;
  d.dst = to_pixels(r);
  // Held to half the shorter side, so opposite corners cannot overlap: a 10 by 6 rect asked for
  // radius 8 gets 3. A negative radius becomes 0.
  d.radius = std::max(0, std::min({px(radius * fit_.scale), d.dst.w / 2, d.dst.h / 2}));
  d.clip = current_clip();
  record_.add(d);
}

void SdlRenderer::draw_texture(TextureId id, const Rect& src, const Rect& dst, Color tint) {
  if (tint.a == 0 || !textures_.count(id)) return;
  RecordedDraw d;
  d.kind = RecordedDraw::Kind::Texture;
  d.color = tint;
  d.texture = id;
  // The source is in the texture's own pixels, so the canvas scale does not apply to it.
  d.src = SDL_Rect{px(src.x), px(src.y), px(src.w), px(src.h)};
  d.dst = to_pixels(dst);
  d.clip = current_clip();
  if (!empty(d.src)) record_.add(d);
}

void SdlRenderer::draw_recorded(const RecordedDraw& d) {
  switch (d.kind) {
    case RecordedDraw::Kind::Fill:
      fill_now(d.dst, d.color, d.radius);
      break;
    case RecordedDraw::Kind::Texture:
      // Replay happens at the end of the frame, when a texture recorded earlier may have been
      // destroyed; its draw is then skipped.
      if (auto it = textures_.find(d.texture); it != textures_.end()) {
        set_tint(it->second.get(), d.color);
        SDL_RenderCopy(sdl_, it->second.get(), &d.src, &d.dst);
      }
      break;
    case RecordedDraw::Kind::Text: {
      // Usually finds the run draw_text made, and rasterises it again if the cache has dropped it
      // since.
      GlyphRun& run = glyph_run(record_.text_of(d), d.pixel_size);
      if (!run.texture) break;
      if (!software_)
        set_tint(run.texture.get(), d.color);
      else if (run.tinted != d.color)
        tint_run(run, d.color);
      SDL_RenderCopy(sdl_, run.texture.get(), nullptr, &d.dst);
      break;
    }
  }
}

void SdlRenderer::fill_now(const SDL_Rect& p, Color c, int rad) {
  SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
  SDL_Texture* mask = rad > 0 ? corner_mask(rad) : nullptr;
  if (!mask) {
    SDL_RenderFillRect(sdl_, &p);
    return;
  }
  // Four corner quadrants and three bands that tile the rect without overlap, so
  // translucent panels blend evenly.
  set_tint(mask, c);
  // A 100 by 40 rect with radius 10 gets four 10 by 10 corners, top and bottom bands of 80 by 10
  // and a middle band of 100 by 20.
  const int right = p.x + p.w - rad, bottom = p.y + p.h - rad;
  const SDL_Rect corners_src[4] = {
      {0, 0, rad, rad}, {rad, 0, rad, rad}, {0, rad, rad, rad}, {rad, rad, rad, rad}};
  const SDL_Rect corners_dst[4] = {{p.x, p.y, rad, rad},
                                   {right, p.y, rad, rad},
                                   {p.x, bottom, rad, rad},
                                   {right, bottom, rad, rad}};
  for (int i = 0; i < 4; ++i) SDL_RenderCopy(sdl_, mask, &corners_src[i], &corners_dst[i]);
  const SDL_Rect bands[3] = {{p.x + rad, p.y, p.w - 2 * rad, rad},
                             {p.x, p.y + rad, p.w, p.h - 2 * rad},
                             {p.x + rad, bottom, p.w - 2 * rad, rad}};
  // Bands vanish when the corners meet: a 20 by 20 rect with radius 10 is its four corners alone.
  for (const SDL_Rect& b : bands)
    if (!empty(b)) SDL_RenderFillRect(sdl_, &b);
}

// The returned reference holds only until the next call, which may drop the run from the cache.
SdlRenderer::GlyphRun& SdlRenderer::glyph_run(std::string_view utf8, int pixel_size) {
  // Runs rasterised with other glyph forms are stale.
  if (fonts_.generation() != runs_generation_) {
    runs_.clear();
    runs_generation_ = fonts_.generation();
  }
  if (GlyphRun* run = runs_.find(RunKeyView{pixel_size, utf8})) return *run;
  const Bitmap bitmap = fonts_.rasterize(utf8, pixel_size);
  // No colour yet: the first draw tints it, white included.
  GlyphRun run{nullptr, bitmap.width, bitmap.height, {}, Color{0, 0, 0, 0}};
  // The floor of 64 and the text's length give even a run without pixels a cost, so many of them
  // still reach the budget. A 100 by 20 run costs 8000 plus its text, and 2000 more when coverage
  // is kept.
  size_t cost = std::max<size_t>(bitmap.pixels.size(), 64) + utf8.size();
  if (!software_) {
    run.texture = texture_from(bitmap);
  } else if (bitmap.width > 0) {
    // A streaming texture can be locked, which tint_run needs to write its pixels.
    run.texture.reset(SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                        bitmap.width, bitmap.height));
    if (run.texture) SDL_SetTextureBlendMode(run.texture.get(), SDL_BLENDMODE_BLEND);
    run.coverage.resize(bitmap.pixels.size() / 4);
    // Only alpha is kept, as the colour is put in by tint_run.
    for (size_t i = 0; i < run.coverage.size(); ++i) run.coverage[i] = bitmap.pixels[i * 4 + 3];
    cost += run.coverage.size();
  }
  return runs_.insert(RunKey{pixel_size, std::string(utf8)}, std::move(run), cost);
}

void SdlRenderer::tint_run(GlyphRun& run, Color c) {
  void* pixels = nullptr;
  int pitch = 0;
  // On failure tinted keeps its old value, so the next draw in this colour tries again.
  if (SDL_LockTexture(run.texture.get(), nullptr, &pixels, &pitch) != 0) return;
  const uint32_t rgb = uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
  for (int y = 0; y < run.h; ++y) {
    // The pitch is in bytes and may be more than four per pixel of width, so each row is found
    // from it.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
    const uint8_t* cov = &run.coverage[static_cast<size_t>(y) * run.w];
    // Adding 127 rounds to the nearest: coverage 90 at alpha 200 gives 71, where plain division
    // would give 70.
    for (int x = 0; x < run.w; ++x) row[x] = uint32_t((cov[x] * c.a + 127) / 255) << 24 | rgb;
  }
  SDL_UnlockTexture(run.texture.get());
  run.tinted = c;
}

void SdlRenderer::draw_text(std::string_view utf8, int size, Vec2 pos, Color c) {
  // Colours of alpha 0 must stop here: zero in all four parts is also the mark of a run not yet
  // tinted, which would then be drawn with its texture unfilled.
  if (utf8.empty() || size <= 0 || c.a == 0) return;
  RecordedDraw d;
  d.kind = RecordedDraw::Kind::Text;
  d.color = c;
  d.pixel_size = std::max(1, px(size * fit_.scale));
  d.clip = current_clip();
  if (empty(d.clip)) return;
  // The run is needed already while recording, because its size gives the draw's place.
  const GlyphRun& run = glyph_run(utf8, d.pixel_size);
  if (!run.texture) return;
  // Whole pixels and the run's own size: glyphs are copied 1:1, never resampled.
  d.dst = SDL_Rect{px(pos.x * fit_.scale), px(pos.y * fit_.scale), run.w, run.h};
  record_.add(d, utf8);
}

void SdlRenderer::push_clip(const Rect& r) {
  SDL_Rect clip = to_pixels(r);
  const SDL_Rect outer = current_clip();
  SDL_Rect both{0, 0, 0, 0};
  // Clips that do not meet are still pushed, as an empty rect, so that nothing shows and each pop
  // matches its push.
  if (!SDL_IntersectRect(&clip, &outer, &both)) both = SDL_Rect{0, 0, 0, 0};
  clips_.push_back(both);
}

void SdlRenderer::pop_clip() {
  if (!clips_.empty()) clips_.pop_back();
}

Bitmap SdlRenderer::read_frame() {
  if (!canvas_) return {};
  // The caller's render target is put back after the read, also when the read fails.
  SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
  SDL_SetRenderTarget(sdl_, canvas_.get());
  Bitmap frame;
  frame.width = canvas_w_;
  frame.height = canvas_h_;
  frame.pixels.resize(static_cast<size_t>(canvas_w_) * canvas_h_ * 4);
  // Rows are packed without padding, and this format puts alpha in every fourth byte, which the
  // loop below relies on.
  const int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                                      canvas_w_ * 4);
  SDL_SetRenderTarget(sdl_, previous);
  if (rc != 0) {
    debug_log(std::string("read frame: ") + SDL_GetError());
    return {};
  }
  // A screen has no alpha; the canvas's own drifts below opaque under SDL's software blits.
  for (size_t i = 3; i < frame.pixels.size(); i += 4) frame.pixels[i] = 255;
  return frame;
}

}  // namespace sc
