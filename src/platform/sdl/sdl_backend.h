#pragma once
// The SDL backends: a headless one for tests and benchmarks, a window for the game.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "platform/backend.h"

namespace sc {

// A backend whose input queue code can feed: injected events come out of the next
// poll_events(), after whatever the machine itself delivered.
class InjectableBackend : public Backend {
 public:
  virtual void inject(InputEvent event) = 0;
};

// One call a silent audio device received, in order.
struct AudioCall {
  enum class Kind { Load, Play, Stop, Volume };
  Kind kind = Kind::Play;
  std::string path;  // Load: the file asked for
  int channel = 0;
  AudioDevice::ClipId clip = 0;  // Load: the id handed out (0: the file cannot be read)
  float volume = 0;
  bool loop = false;
};

// Headless: real font metrics, drawing into an off-screen 1280x720 RGBA surface (read_frame
// works), silent audio that records its calls, no window; poll_events returns what was
// injected. windowed() is false.
class HeadlessBackend : public InjectableBackend {
 public:
  // The most recent calls (the oldest are dropped past a few thousand).
  virtual const std::deque<AudioCall>& audio_calls() const = 0;
  // The pixels the last frame cleared and drew again, the rest being kept from the frame
  // before (an area drawn twice counts twice).
  virtual int64_t redrawn_pixels() const = 0;
};

std::unique_ptr<HeadlessBackend> make_headless_backend();

// A resizable window showing the 1280x720 canvas scaled to fit with letterboxing, vsync,
// pointer/touch/wheel/text/key input in canvas units, SDL_mixer audio (silent, with one
// debug line, when no audio device opens). Works under SDL_VIDEODRIVER=offscreen.
// Nothing, after one debug line, when SDL video cannot start.
std::unique_ptr<InjectableBackend> make_window_backend(const std::string& title);

// A message box that stops start-up with `text`; nothing where no display can show one.
void show_error_box(const std::string& title, const std::string& text);

}  // namespace sc
