#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/log.h"
#include "platform/sdl/mixer_audio_device.h"
#include "platform/sdl/sdl_backend_base.h"
#include "platform/sdl/silent_audio_device.h"

namespace sc {

namespace {

// The bars around a letterboxed canvas: the ink the pages are painted on.
constexpr Color kLetterbox{10, 13, 15, 255};

// The name the platform knows a key by, or nothing for keys it does not use.
const char* key_name(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back button
      return "Escape";
    case SDLK_BACKSPACE:
      return "Backspace";
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return "Return";
    default:
      return nullptr;
  }
}

class SdlWindowBackend final : public SdlBackendBase<InjectableBackend> {
 public:
  // Check ok() before use.
  explicit SdlWindowBackend(const std::string& title) {
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      debug_log(std::string("SDL video: ") + SDL_GetError());
      return;
    }
    video_ = true;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight),
                               SDL_WINDOW_RESIZABLE);
    if (!window_) {
      debug_log(std::string("window: ") + SDL_GetError());
      return;
    }
    SDL_SetWindowMinimumSize(window_, static_cast<int>(kCanvasWidth / 2),
                             static_cast<int>(kCanvasHeight / 2));
    // Without a screen there is nothing to wait for: SDL's own software renderer draws the
    // same pixels as the headless backend without a GL emulation's threads.
    const bool offscreen = SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    if (!offscreen)
      sdl_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (offscreen) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!sdl_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl_) {
      debug_log(std::string("renderer: ") + SDL_GetError());
      return;
    }
    SDL_RendererInfo info;
    // The software renderer claims vsync without waiting for anything.
    vsync_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) &&
             !(info.flags & SDL_RENDERER_SOFTWARE);
    draw_with(sdl_);
    audio_ = open_mixer_audio();
    if (!audio_) audio_ = std::make_unique<SilentAudioDevice>();
    SDL_StartTextInput();
  }

  ~SdlWindowBackend() override {
    audio_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool ok() const { return renderer_ != nullptr; }

  AudioDevice& audio() override { return *audio_; }
  void present() override {
    renderer_->present(kLetterbox);
    if (!vsync_) pace();
  }
  bool windowed() const override { return true; }
  void set_fullscreen(bool on) override {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }

  std::vector<InputEvent> poll_events() override {
    std::vector<InputEvent> events;
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
    take_injected(events);
    return events;
  }

 private:
  // Without vsync (a software or offscreen renderer) frames are held to 60 a second, so the
  // loop does not spin a core.
  void pace() {
    using clock = std::chrono::steady_clock;
    const auto next = last_present_ + std::chrono::microseconds(16667);
    const auto now = clock::now();
    if (now < next)
      SDL_Delay(static_cast<Uint32>(
          std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()));
    last_present_ = std::max(next, now);
  }

  // Window coordinates to canvas units, through the letterbox of the renderer's output.
  Vec2 canvas_point(float wx, float wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(sdl_, &ow, &oh);
    const float sx = static_cast<float>(ow) / std::max(ww, 1);
    const float sy = static_cast<float>(oh) / std::max(wh, 1);
    return fit_canvas(ow, oh).to_canvas(wx * sx, wy * sy);
  }

  Vec2 finger_point(const SDL_TouchFingerEvent& f) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    return canvas_point(f.x * ww, f.y * wh);
  }

  static void push(std::vector<InputEvent>& events, InputEvent::Kind kind, Vec2 pos) {
    // Only the latest position of a run of moves matters to a frame.
    if (kind == InputEvent::Kind::PointerMove && !events.empty() &&
        events.back().kind == InputEvent::Kind::PointerMove) {
      events.back().pos = pos;
      return;
    }
    InputEvent event;
    event.kind = kind;
    event.pos = pos;
    events.push_back(std::move(event));
  }

  void translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    using K = InputEvent::Kind;
    switch (e.type) {
      case SDL_QUIT:
        push(events, K::Quit, {});
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) push(events, K::Resize, {});
        // A window shown again or resized is drawn whole.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_EXPOSED)
          renderer_->redraw_all();
        break;
      case SDL_RENDER_TARGETS_RESET:  // the canvas texture's pixels are lost
      case SDL_RENDER_DEVICE_RESET:
        renderer_->redraw_all();
        break;
      // Touches arrive as fingers; SDL's mouse copies of them are skipped. One finger at a
      // time is the pointer.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          push(events, e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp,
               canvas_point(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID)
          push(events, K::PointerMove, canvas_point(e.motion.x, e.motion.y));
        break;
      case SDL_FINGERDOWN:
        if (!finger_) {
          finger_ = e.tfinger.fingerId;
          push(events, K::PointerDown, finger_point(e.tfinger));
        }
        break;
      case SDL_FINGERMOTION:
        if (finger_ && *finger_ == e.tfinger.fingerId)
          push(events, K::PointerMove, finger_point(e.tfinger));
        break;
      case SDL_FINGERUP:
        if (finger_ && *finger_ == e.tfinger.fingerId) {
          finger_.reset();
          push(events, K::PointerUp, finger_point(e.tfinger));
        }
        break;
      case SDL_MOUSEWHEEL: {
        InputEvent event;
        event.kind = K::Wheel;
        event.pos = canvas_point(e.wheel.mouseX, e.wheel.mouseY);
        event.wheel =
            e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY : e.wheel.preciseY;
        if (event.wheel != 0) events.push_back(std::move(event));
        break;
      }
      case SDL_TEXTINPUT: {
        InputEvent event;
        event.kind = K::Text;
        event.text = e.text.text;
        events.push_back(std::move(event));
        break;
      }
      case SDL_KEYDOWN: {
        const char* name = key_name(e.key.keysym.sym);
        // Holding Backspace repeats; a held Escape or Return acts once.
        if (!name || (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE)) break;
        InputEvent event;
        event.kind = K::KeyDown;
        event.text = name;
        events.push_back(std::move(event));
        break;
      }
      default:
        break;
    }
  }

  bool video_ = false;
  bool vsync_ = false;
  std::chrono::steady_clock::time_point last_present_ = std::chrono::steady_clock::now();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<AudioDevice> audio_;
  std::optional<SDL_FingerID> finger_;
};

}  // namespace

std::unique_ptr<InjectableBackend> make_window_backend(const std::string& title) {
  auto backend = std::make_unique<SdlWindowBackend>(title);
  if (!backend->ok()) return nullptr;
  return backend;
}

void show_error_box(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
    debug_log(std::string("no message box: ") + SDL_GetError());
}

}  // namespace sc
