#pragma once
// What the headless and the window backends share: the font, the renderer, PNG files, the
// injected-event queue and the clock.
#include <SDL.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/ttf_font_engine.h"

namespace sc {

std::optional<Bitmap> load_png_file(const std::string& path);
bool save_png_file(const Bitmap& bitmap, const std::string& path);

// Interface is InjectableBackend or one derived from it.
template <class Interface>
class SdlBackendBase : public Interface {
 public:
  FontEngine& fonts() override { return *fonts_; }
  Renderer& renderer() override { return *renderer_; }
  double now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }
  std::optional<Bitmap> load_png(const std::string& path) override { return load_png_file(path); }
  bool save_png(const Bitmap& bitmap, const std::string& path) override {
    return save_png_file(bitmap, path);
  }
  void inject(InputEvent event) override { injected_.push_back(std::move(event)); }

 protected:
  SdlBackendBase() : fonts_(make_ttf_font_engine(SC_FONT_PATH)) {}
  // The derived backend makes the SDL renderer, then hands it over here.
  void draw_with(SDL_Renderer* sdl) { renderer_ = std::make_unique<SdlRenderer>(sdl, *fonts_); }
  // Appends the injected events to `events` and empties the queue.
  void take_injected(std::vector<InputEvent>& events) {
    for (InputEvent& e : injected_) events.push_back(std::move(e));
    injected_.clear();
  }

  std::unique_ptr<FontEngine> fonts_;
  std::unique_ptr<SdlRenderer> renderer_;

 private:
  std::vector<InputEvent> injected_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace sc
