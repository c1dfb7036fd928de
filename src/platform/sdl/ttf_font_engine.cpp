#include "platform/sdl/ttf_font_engine.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/lru_cache.h"
#include "platform/text_encoding.h"

namespace sc {

namespace {

// Open sizes kept at once: a window being resized asks for a new pixel size on every step.
constexpr size_t kMaxOpenSizes = 24;

struct FontCloser {
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

struct Glyph {
  int advance = 0;
  int min_x = 0, max_x = 0;  // ink extent from the pen position
};

// One opened size with the glyph metrics looked up so far.
struct FontSize {
  std::unique_ptr<TTF_Font, FontCloser> font;
  std::unordered_map<char32_t, Glyph> glyphs;
};

// Text is laid out glyph by glyph at whole-pixel advances, without kerning or shaping, in
// both measure() and rasterize(): a run then measures as the sum of its parts and is drawn
// exactly as wide as it was measured, which rich text and wrapping rely on.
class TtfFontEngine final : public FontEngine {
 public:
  TtfFontEngine(std::string path, int face) : path_(std::move(path)), face_(face) {
    if (TTF_Init() != 0) debug_log(std::string("SDL_ttf: ") + TTF_GetError());
  }
  ~TtfFontEngine() override {
    sizes_.clear();
    TTF_Quit();
  }

  float measure(std::string_view utf8, int size) override {
    FontSize* fs = open(size);
    if (!fs) return 0;
    int width = 0;
    size_t i = 0;
    while (auto cp = next_code_point(utf8, i)) width += glyph(*fs, *cp).advance;
    return static_cast<float>(width);
  }

  void set_forms(Forms forms) override {
    const int face = forms == Forms::Traditional ? kTraditionalChineseFace : kSimplifiedChineseFace;
    if (face == face_) return;
    face_ = face;
    sizes_.clear();
    ++generation_;
  }
  uint32_t generation() const override { return generation_; }

  float line_height(int size) override {
    FontSize* fs = open(size);
    return fs ? static_cast<float>(TTF_FontLineSkip(fs->font.get())) : 0.f;
  }

  Bitmap rasterize(std::string_view utf8, int size) override {
    FontSize* fs = open(size);
    if (!fs || utf8.empty()) return {};
    // Pen positions first, so the coverage buffer is allocated once at its final size.
    struct Placed {
      char32_t cp;
      int pen;
    };
    std::vector<Placed> placed;
    int pen = 0, width = 0;
    size_t i = 0;
    while (auto cp = next_code_point(utf8, i)) {
      const Glyph& g = glyph(*fs, *cp);
      placed.push_back({*cp, pen});
      width = std::max(width, pen + std::max(g.advance, g.max_x));
      pen += g.advance;
    }
    const int height = TTF_FontHeight(fs->font.get());
    if (width <= 0 || height <= 0) return {};
    std::vector<uint8_t> coverage(static_cast<size_t>(width) * height, 0);
    for (const Placed& p : placed) add_coverage(*fs, p.cp, p.pen, width, height, coverage);
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(coverage.size() * 4);
    for (size_t k = 0; k < coverage.size(); ++k) {
      uint8_t* px = &bitmap.pixels[k * 4];
      px[0] = px[1] = px[2] = 255;
      px[3] = coverage[k];
    }
    return bitmap;
  }

 private:
  FontSize* open(int size) {
    if (size <= 0) return nullptr;
    if (FontSize* fs = sizes_.find(size)) return fs;
    TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), size, face_);
    if (!font) {
      if (!reported_) debug_log("font " + path_ + ": " + TTF_GetError());
      reported_ = true;
      return nullptr;
    }
    TTF_SetFontKerning(font, 0);
    return &sizes_.insert(size, FontSize{std::unique_ptr<TTF_Font, FontCloser>(font), {}}, 1);
  }

  static const Glyph& glyph(FontSize& fs, char32_t cp) {
    auto it = fs.glyphs.find(cp);
    if (it != fs.glyphs.end()) return it->second;
    Glyph g;
    if (TTF_GlyphMetrics32(fs.font.get(), cp, &g.min_x, &g.max_x, nullptr, nullptr, &g.advance) !=
        0)
      g = Glyph{};
    return fs.glyphs.emplace(cp, g).first->second;
  }

  // Lays one glyph's coverage over the run's ("over" compositing, so touching glyphs merge).
  static void add_coverage(FontSize& fs, char32_t cp, int pen, int width, int height,
                           std::vector<uint8_t>& coverage) {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(fs.font.get(), cp, {255, 255, 255, 255});
    if (!s) return;
    // SDL_ttf widens a glyph's surface to the left by its negative bearing.
    const int left = pen - std::max(0, -glyph(fs, cp).min_x);
    const SDL_PixelFormat* f = s->format;
    SDL_LockSurface(s);
    for (int y = 0; y < std::min(s->h, height); ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) +
                                                          static_cast<size_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const int dx = left + x;
        if (dx < 0 || dx >= width) continue;
        const uint32_t a = (row[x] & f->Amask) >> f->Ashift;
        if (a == 0) continue;
        uint8_t& c = coverage[static_cast<size_t>(y) * width + dx];
        c = static_cast<uint8_t>(a + c * (255 - a) / 255);
      }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
  }

  std::string path_;
  int face_;
  uint32_t generation_ = 0;
  bool reported_ = false;
  LruCache<int, FontSize> sizes_{kMaxOpenSizes};
};

}  // namespace

std::unique_ptr<FontEngine> make_ttf_font_engine(const std::string& path, int face) {
  return std::make_unique<TtfFontEngine>(path, face);
}

}  // namespace sc
