#pragma once
// Draws the 1280x720 canvas with an SDL_Renderer. Frames are drawn into a canvas texture
// at the output's scale (text is rasterised at the scaled size, so it stays crisp), then
// copied to the output with letterbox bars.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/lru_cache.h"

namespace sc {

class SdlRenderer final : public Renderer {
 public:
  // Draws with `sdl` (not owned; it must outlive this) and rasterises text with `fonts`.
  SdlRenderer(SDL_Renderer* sdl, FontEngine& fonts);
  ~SdlRenderer() override;

  void begin_frame(Color clear) override;
  void end_frame() override;
  TextureId create_texture(const Bitmap& bitmap) override;
  void update_texture(TextureId id, const Bitmap& bitmap) override;
  void destroy_texture(TextureId id) override;
  void fill_rect(const Rect& r, Color c, float radius = 0) override;
  void draw_texture(TextureId id, const Rect& src, const Rect& dst, Color tint) override;
  void draw_text(std::string_view utf8, int size, Vec2 pos, Color c) override;
  void push_clip(const Rect& r) override;
  void pop_clip() override;
  Bitmap read_frame() override;

  // Shows the last finished frame on the output, the bars around it in `bars`.
  void present(Color bars);

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
  // A rasterised run. GPU renderers tint it for free with colour modulation; SDL's software
  // blitter is several times slower modulated than plain, so there the run keeps its
  // coverage and is re-tinted into its texture when drawn in a new colour.
  struct GlyphRun {
    TexturePtr texture;  // null for a run with no pixels
    int w = 0, h = 0;
    std::vector<uint8_t> coverage;  // software renderers only
    Color tinted{0, 0, 0, 0};       // the colour the texture holds (software renderers)
  };
  // Glyph runs by pixel size and text, looked up by a view so hits do not allocate.
  struct RunKey {
    int size;
    std::string text;
  };
  struct RunKeyView {
    int size;
    std::string_view text;
  };
  struct RunHash {
    using is_transparent = void;
    size_t operator()(const RunKeyView& k) const;
    size_t operator()(const RunKey& k) const { return (*this)(RunKeyView{k.size, k.text}); }
  };
  struct RunEqual {
    using is_transparent = void;
    static RunKeyView view(const RunKey& k) { return {k.size, k.text}; }
    static RunKeyView view(const RunKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a).size == view(b).size && view(a).text == view(b).text;
    }
  };

  SDL_Rect to_pixels(const Rect& r) const;
  TexturePtr texture_from(const Bitmap& bitmap) const;
  SDL_Texture* corner_mask(int radius);
  GlyphRun& glyph_run(std::string_view utf8, int pixel_size);
  static void tint_run(GlyphRun& run, Color c);
  void apply_clip();

  SDL_Renderer* sdl_;
  FontEngine& fonts_;
  bool software_ = false;
  TexturePtr canvas_;
  int canvas_w_ = 0, canvas_h_ = 0;
  CanvasFit fit_;
  std::unordered_map<TextureId, TexturePtr> textures_;
  TextureId next_id_ = 1;
  LruCache<RunKey, GlyphRun, RunHash, RunEqual> runs_;
  uint32_t runs_generation_ = 0;
  LruCache<int, TexturePtr> corners_;
  std::vector<SDL_Rect> clips_;
};

}  // namespace sc
