/*
 * Looks a clip name up through the given source and forwards playback, stop and volume to the
 * device.
 */
#include "platform/audio_bridge.h"

namespace sc {

AudioBridge::AudioBridge(AudioDevice& device, ClipSource source)
    : device_(device), source_(std::move(source)) {}

void AudioBridge::play(int channel, std::string_view name, float volume, bool loop) {
  if (name.empty()) return;
  // Id 0 never reaches the device, so the channel is left as it was.
  if (AudioDevice::ClipId id = source_(name)) device_.play(channel, id, volume, loop);
}

void AudioBridge::stop(int channel) {
  device_.stop(channel);
}

void AudioBridge::set_volume(int channel, float volume) {
  device_.set_volume(channel, volume);
}

}  // namespace sc
