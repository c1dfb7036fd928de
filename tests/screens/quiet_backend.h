#pragma once
// The headless backend with its drawing switched off: fonts, audio, images and textures are
// the headless backend's, and frames paint nothing until painting is switched on. For long
// runs of the frame loop, where clearing a 1280x720 surface every frame would cost more than
// everything the game does; a run that draws too paints only the frames it chooses.
#include <memory>

#include "platform/backend.h"
#include "platform/sdl/sdl_backend.h"

class QuietBackend : public sc::Backend {
 public:
  // Whether the frames from the next one on are painted (off at first).
  void set_painting(bool on) { renderer_.painting = on; }
  bool painting() const { return renderer_.painting; }

  sc::FontEngine& fonts() override { return inner_->fonts(); }
  sc::Renderer& renderer() override { return renderer_; }
  sc::AudioDevice& audio() override { return inner_->audio(); }
  std::vector<sc::InputEvent> poll_events() override { return inner_->poll_events(); }
  double now() override { return inner_->now(); }
  void present() override {
    if (renderer_.painting) inner_->present();
  }
  bool windowed() const override { return false; }
  std::optional<sc::Bitmap> load_png(const std::string& path) override {
    return inner_->load_png(path);
  }
  bool save_png(const sc::Bitmap& bitmap, const std::string& path) override {
    return inner_->save_png(bitmap, path);
  }

 private:
  // Textures always reach the headless renderer, so that a later painted frame has them;
  // the drawing only while painting.
  class Switched : public sc::Renderer {
   public:
    explicit Switched(sc::Renderer& inner) : inner_(inner) {}
    void begin_frame(sc::Color clear) override {
      if (painting) inner_.begin_frame(clear);
    }
    void end_frame() override {
      if (painting) inner_.end_frame();
    }
    sc::TextureId create_texture(const sc::Bitmap& bitmap) override {
      return inner_.create_texture(bitmap);
    }
    void update_texture(sc::TextureId id, const sc::Bitmap& bitmap) override {
      inner_.update_texture(id, bitmap);
    }
    void destroy_texture(sc::TextureId id) override { inner_.destroy_texture(id); }
    void fill_rect(const sc::Rect& r, sc::Color c, float radius) override {
      if (painting) inner_.fill_rect(r, c, radius);
    }
    void draw_texture(sc::TextureId id, const sc::Rect& src, const sc::Rect& dst,
                      sc::Color tint) override {
      if (painting) inner_.draw_texture(id, src, dst, tint);
    }
    void draw_text(std::string_view utf8, int size, sc::Vec2 pos, sc::Color c) override {
      if (painting) inner_.draw_text(utf8, size, pos, c);
    }
    void push_clip(const sc::Rect& r) override {
      if (painting) inner_.push_clip(r);
    }
    void pop_clip() override {
      if (painting) inner_.pop_clip();
    }
    sc::Bitmap read_frame() override { return inner_.read_frame(); }

    bool painting = false;

   private:
    sc::Renderer& inner_;
  };

  std::unique_ptr<sc::HeadlessBackend> inner_ = sc::make_headless_backend();
  Switched renderer_{inner_->renderer()};
};
