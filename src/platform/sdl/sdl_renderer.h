#pragma once
// Draws the 1280x720 canvas with an SDL_Renderer. Frames are drawn into a canvas texture
// at the output's scale (text is rasterised at the scaled size, so it stays crisp), then
// copied to the output with letterbox bars. A frame's draws are recorded and compared with
// the last frame's at its end: the canvas keeps the last frame, and only where the draws
// differ is it cleared and drawn again (nothing at all when nothing changed).
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl/canvas_fit.h"
#include "platform/sdl/frame_record.h"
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
  void set_source(const void* source) override { record_.set_source(source); }
  void redraw_all() override { redraw_all_ = true; }
  Bitmap read_frame() override;

  // Shows the last finished frame on the output, the bars around it in `bars`.
  void present(Color bars);
  // See HeadlessBackend::redrawn_pixels.
  int64_t redrawn_pixels() const { return redrawn_pixels_; }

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
  // The clip the next draw is recorded with; empty when nothing may show.
  SDL_Rect current_clip() const;
  // Where the frame's pixels differ from the canvas's: damage_ (the whole canvas after a
  // change of size, glyph forms or clear colour, or when asked).
  void find_damage();
  // Clears `area` and draws again every recorded draw that meets it, cut to it.
  void redraw(const SDL_Rect& area);
  void draw_recorded(const RecordedDraw& d);
  void fill_now(const SDL_Rect& p, Color c, int radius);
  void set_sdl_clip(const SDL_Rect& clip);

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

  FrameRecord record_, last_;               // this frame's draws, and those the canvas shows
  std::unordered_set<TextureId> replaced_;  // textures whose pixels changed since last_
  bool redraw_all_ = true;
  Color clear_{0, 0, 0, 0};
  uint32_t drawn_generation_ = 0;  // the glyph forms last_ was drawn with
  std::vector<SDL_Rect> damage_;
  int64_t redrawn_pixels_ = 0;
  std::optional<SDL_Rect> sdl_clip_;  // the clip SDL has while redrawing, when known
};

}  // namespace sc
