#pragma once
// Audio that plays nothing and remembers what it was asked: headless runs, and a machine
// with no sound device.
#include <deque>
#include <string>
#include <unordered_map>

#include "platform/sdl/sdl_backend.h"

namespace sc {

class SilentAudioDevice final : public AudioDevice {
 public:
  // A readable file gets an id (the same one each time it is asked for); others get 0.
  ClipId load_clip(const std::string& path) override;
  void play(int channel, ClipId clip, float volume, bool loop) override;
  void stop(int channel) override;
  void set_volume(int channel, float volume) override;

  const std::deque<AudioCall>& calls() const { return calls_; }

 private:
  void record(AudioCall call);

  std::unordered_map<std::string, ClipId> clips_;
  std::deque<AudioCall> calls_;
};

}  // namespace sc
