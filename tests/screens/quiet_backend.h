#pragma once
// The headless backend with its drawing left out: fonts, audio and images are the headless
// backend's, the renderer paints nothing. For long runs of the frame loop, where clearing a
// 1280x720 surface every frame would cost more than everything the game does.
#include <memory>

#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

class QuietBackend : public sc::Backend {
 public:
  sc::FontEngine& fonts() override { return inner_->fonts(); }
  sc::Renderer& renderer() override { return renderer_; }
  sc::AudioDevice& audio() override { return inner_->audio(); }
  std::vector<sc::InputEvent> poll_events() override { return inner_->poll_events(); }
  double now() override { return inner_->now(); }
  void present() override {}
  bool windowed() const override { return false; }
  std::optional<sc::Bitmap> load_png(const std::string& path) override {
    return inner_->load_png(path);
  }
  bool save_png(const sc::Bitmap& bitmap, const std::string& path) override {
    return inner_->save_png(bitmap, path);
  }

 private:
  class NoPaint : public sc::Renderer {
   public:
    void begin_frame(sc::Color) override {}
    void end_frame() override {}
    sc::TextureId create_texture(const sc::Bitmap&) override { return ++last_; }
    void update_texture(sc::TextureId, const sc::Bitmap&) override {}
    void destroy_texture(sc::TextureId) override {}
    void fill_rect(const sc::Rect&, sc::Color, float) override {}
    void draw_texture(sc::TextureId, const sc::Rect&, const sc::Rect&, sc::Color) override {}
    void draw_text(std::string_view, int, sc::Vec2, sc::Color) override {}
    void push_clip(const sc::Rect&) override {}
    void pop_clip() override {}
    sc::Bitmap read_frame() override { return {}; }

   private:
    sc::TextureId last_ = 0;
  };

  std::unique_ptr<sc::HeadlessBackend> inner_ = sc::make_headless_backend();
  NoPaint renderer_;
};
