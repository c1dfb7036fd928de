#pragma once
// Audio clips by name, played on the engine's audio device: channel 0 music, 1 effects.
// A clip that cannot be found plays as silence (its source reports it).
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace sc {

class AudioBridge {
 public:
  // Gives the clip id for a name, 0 when there is none.
  using ClipSource = std::function<AudioDevice::ClipId(std::string_view name)>;

  AudioBridge(AudioDevice& device, ClipSource source);
  AudioBridge(const AudioBridge&) = delete;
  AudioBridge& operator=(const AudioBridge&) = delete;

  void play(int channel, std::string_view clip, float volume, bool loop);
  void stop(int channel);
  void set_volume(int channel, float volume);
  AudioDevice& device() { return device_; }

 private:
  AudioDevice& device_;
  ClipSource source_;
};

}  // namespace sc
