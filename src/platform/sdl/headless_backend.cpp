/*
 * Draws frames with SDL's software renderer into a surface in memory, so no window is needed.
 * Input comes only from the base class's queue of injected events, and audio goes to a device
 * whose calls can be read back. The surface, the SDL renderer made on it and the shared drawing
 * object depend on each other in that order.
 */
#include "platform/log.h"
#include "platform/sdl/sdl_backend_base.h"
#include "platform/sdl/silent_audio_device.h"

namespace sc {

namespace {

class SdlHeadlessBackend final : public SdlBackendBase<HeadlessBackend> {
 public:
  SdlHeadlessBackend() {
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth),
                                       static_cast<int>(kCanvasHeight), 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!sdl_) debug_log(std::string("headless renderer: ") + SDL_GetError());
    draw_with(sdl_);
  }
  ~SdlHeadlessBackend() override {
    // The base class would free renderer_ only after this body has run, when sdl_ and the textures
    // made with it are already gone.
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
  }

  AudioDevice& audio() override { return audio_; }
  std::vector<InputEvent> poll_events() override {
    std::vector<InputEvent> events;
    take_injected(events);
    return events;
  }
  void present() override {}
  bool windowed() const override { return false; }
  const std::deque<AudioCall>& audio_calls() const override { return audio_.calls(); }
  int64_t redrawn_pixels() const override { return renderer_ ? renderer_->redrawn_pixels() : 0; }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  SilentAudioDevice audio_;
};

}  // namespace

std::unique_ptr<HeadlessBackend> make_headless_backend() {
  return std::make_unique<SdlHeadlessBackend>();
}

}  // namespace sc
