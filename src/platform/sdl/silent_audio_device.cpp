/*
 * Logs each audio request as an AudioCall in a bounded queue instead of making sound. Clip ids
 * come from a map keyed by path, so loading still gives callers usable handles.
 */
#include "platform/sdl/silent_audio_device.h"

#include <filesystem>
#include <system_error>

namespace sc {

namespace {
constexpr size_t kMaxRecordedCalls = 4096;
}

AudioDevice::ClipId SilentAudioDevice::load_clip(const std::string& path) {
  auto it = clips_.find(path);
  ClipId id = 0;
  if (it != clips_.end()) {
    id = it->second;
  } else if (std::error_code ec; std::filesystem::is_regular_file(path, ec)) {
    // Entries are never removed, so size + 1 is unique: the third distinct file gets 3, and 0 is
    // left to mean failure.
    id = static_cast<ClipId>(clips_.size() + 1);
    clips_.emplace(path, id);
  }
  record({AudioCall::Kind::Load, path, 0, id, 0, false});
  return id;
}

void SilentAudioDevice::play(int channel, ClipId clip, float volume, bool loop) {
  record({AudioCall::Kind::Play, {}, channel, clip, volume, loop});
}

void SilentAudioDevice::stop(int channel) {
  record({AudioCall::Kind::Stop, {}, channel, 0, 0, false});
}

void SilentAudioDevice::set_volume(int channel, float volume) {
  record({AudioCall::Kind::Volume, {}, channel, 0, volume, false});
}

void SilentAudioDevice::record(AudioCall call) {
  // At the limit the oldest call makes room, so the log holds the latest 4096.
  if (calls_.size() == kMaxRecordedCalls) calls_.pop_front();
  calls_.push_back(std::move(call));
}

}  // namespace sc
