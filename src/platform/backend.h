#pragma once
// What the platform needs from a windowing/drawing/audio backend. The SDL backend in
// platform/sdl implements it; the platform itself never includes SDL.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace sc {

// An RGBA8 image in memory, rows top to bottom, 4 bytes a pixel (r, g, b, a).
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;
  Color at(int x, int y) const;
  void set(int x, int y, Color c);
};

// Font metrics and rasterising for one font face. Sizes are in canvas pixels.
class FontEngine {
 public:
  virtual ~FontEngine() = default;
  // Advance width of a run of UTF-8 text on one line (no tags, no newlines).
  virtual float measure(std::string_view utf8, int size) = 0;
  // Distance between two baselines.
  virtual float line_height(int size) = 0;
  // Renders one run of plain text, white, alpha-coverage in the alpha channel.
  virtual Bitmap rasterize(std::string_view utf8, int size) = 0;
  // The regional glyph forms of CJK text: Traditional Chinese texts are drawn with the
  // Traditional forms. A change can change metrics, so generation() counts the changes and
  // whatever caches measured or rasterised text compares it.
  enum class Forms { Simplified, Traditional };
  virtual void set_forms(Forms forms) { (void)forms; }
  virtual uint32_t generation() const { return 0; }
};

// A texture the backend owns; made from a Bitmap, drawn by id.
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void begin_frame(Color clear) = 0;
  virtual void end_frame() = 0;
  virtual TextureId create_texture(const Bitmap& bitmap) = 0;
  virtual void update_texture(TextureId id, const Bitmap& bitmap) = 0;
  virtual void destroy_texture(TextureId id) = 0;
  // Filled rectangle, optionally with rounded corners of the given radius.
  virtual void fill_rect(const Rect& r, Color c, float radius = 0) = 0;
  // Draws the source rectangle (texture pixels) of a texture into dst, tinted.
  virtual void draw_texture(TextureId id, const Rect& src, const Rect& dst, Color tint) = 0;
  // Draws a run of text with its top-left at pos; the backend caches rasterised runs.
  virtual void draw_text(std::string_view utf8, int size, Vec2 pos, Color c) = 0;
  // Nested clip rectangles (scroll views); draws outside the top clip are cut.
  virtual void push_clip(const Rect& r) = 0;
  virtual void pop_clip() = 0;
  // What the draws that follow belong to (a node): a renderer that draws only what changed
  // compares each source's draws with its draws of the last frame.
  virtual void set_source(const void* source) { (void)source; }
  // The next frame is drawn whole, not only where it changed (the window's pixels were lost).
  virtual void redraw_all() {}
  // The last finished frame as an image (screenshots).
  virtual Bitmap read_frame() = 0;
};

struct InputEvent {
  enum class Kind { PointerDown, PointerUp, PointerMove, Wheel, Text, KeyDown, Quit, Resize };
  Kind kind = Kind::PointerMove;
  Vec2 pos;          // canvas units (the backend undoes the letterbox scaling)
  float wheel = 0;   // positive: content moves down (scrolls towards the top)
  std::string text;  // Text: UTF-8 typed; KeyDown: key name ("Escape", "Backspace", "Return")
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  using ClipId = uint32_t;
  // Loads a WAV or OGG file; 0 when it cannot.
  virtual ClipId load_clip(const std::string& path) = 0;
  // Channel 0 is music (one clip, may loop), channel 1 effects (overlapping one-shots).
  virtual void play(int channel, ClipId clip, float volume, bool loop) = 0;
  virtual void stop(int channel) = 0;
  virtual void set_volume(int channel, float volume) = 0;
};

// Everything a frame loop needs from the machine. Headless runs use make_headless_backend():
// real font metrics, drawing into an off-screen image, no window, silent audio.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual FontEngine& fonts() = 0;
  virtual Renderer& renderer() = 0;
  virtual AudioDevice& audio() = 0;
  // Events since the last call.
  virtual std::vector<InputEvent> poll_events() = 0;
  // Seconds since an arbitrary start (windowed frames use it; headless runs ignore it).
  virtual double now() = 0;
  virtual void present() = 0;
  virtual bool windowed() const = 0;
  // Full screen on the desktop; backends without a window ignore it.
  virtual void set_fullscreen(bool on) { (void)on; }
  // PNG files (sprite atlases, screenshots); nothing / false when the file cannot be used.
  virtual std::optional<Bitmap> load_png(const std::string& path) = 0;
  virtual bool save_png(const Bitmap& bitmap, const std::string& path) = 0;
};

}  // namespace sc
