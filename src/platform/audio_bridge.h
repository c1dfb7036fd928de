#pragma once
// Audio clips by name, played on the engine's audio device: channel 0 music, 1 effects.
// A clip that cannot be found is one debug line, then silence.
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

  explicit AudioBridge(AudioDevice& device);
  AudioBridge(const AudioBridge&) = delete;
  AudioBridge& operator=(const AudioBridge&) = delete;
  // By default clips are "audio/<name>.wav" or ".ogg" under the generated, then the source
  // asset tree.
  void set_clip_source(ClipSource source);

  void play(int channel, std::string_view clip, float volume, bool loop);
  void stop(int channel);
  void set_volume(int channel, float volume);
  AudioDevice& device() { return device_; }

 private:
  AudioDevice::ClipId clip(std::string_view name);

  AudioDevice& device_;
  ClipSource source_;
  std::map<std::string, AudioDevice::ClipId, std::less<>> clips_;
};

}  // namespace sc
