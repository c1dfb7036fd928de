#pragma once
// A backend for benchmarks of the scene's own work: the headless backend's fonts and audio,
// with every renderer call dropped; images still load.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"

// The headless backend with drawing switched off: what the scene itself costs a frame
// (walks, layout, text lookups), apart from the software rasteriser's pixels.
class NoDrawBackend : public sc::Backend {
 public:
  explicit NoDrawBackend(sc::Backend& real) : real_(real) {}
  sc::FontEngine& fonts() override { return real_.fonts(); }
  sc::Renderer& renderer() override { return renderer_; }
  sc::AudioDevice& audio() override { return real_.audio(); }
  std::vector<sc::InputEvent> poll_events() override { return {}; }
  double now() override { return 0; }
  void present() override {}
  bool windowed() const override { return false; }
  // Images still load: a portrait composites its parts in software.
  std::optional<sc::Bitmap> load_png(const std::string& path) override {
    return real_.load_png(path);
  }
  bool save_png(const sc::Bitmap&, const std::string&) override { return false; }

 private:
  struct Null : sc::Renderer {
    void begin_frame(sc::Color) override {}
    void end_frame() override {}
    sc::TextureId create_texture(const sc::Bitmap&) override { return 1; }
    void update_texture(sc::TextureId, const sc::Bitmap&) override {}
    void destroy_texture(sc::TextureId) override {}
    void fill_rect(const sc::Rect&, sc::Color, float) override { benchmark::ClobberMemory(); }
    void draw_texture(sc::TextureId, const sc::Rect&, const sc::Rect&, sc::Color) override {}
    void draw_text(std::string_view s, int, sc::Vec2, sc::Color) override {
      benchmark::DoNotOptimize(s.data());
    }
    void push_clip(const sc::Rect&) override {}
    void pop_clip() override {}
    sc::Bitmap read_frame() override { return {}; }
  } renderer_;
  sc::Backend& real_;
};
