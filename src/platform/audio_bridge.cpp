#include "platform/audio_bridge.h"

#include <filesystem>

#include "platform/log.h"

namespace sc {

AudioBridge::AudioBridge(AudioDevice& device) : device_(device) {
  set_clip_source(nullptr);
}

void AudioBridge::set_clip_source(ClipSource source) {
  clips_.clear();
  if (source) {
    source_ = std::move(source);
    return;
  }
  source_ = [this](std::string_view name) -> AudioDevice::ClipId {
    for (const char* root : {SC_GEN_ASSET_DIR, SC_ASSET_DIR})
      for (const char* ext : {".wav", ".ogg"}) {
        std::filesystem::path p = std::filesystem::path(root) / "audio" / (std::string(name) + ext);
        if (std::filesystem::exists(p)) return device_.load_clip(p.string());
      }
    return 0;
  };
}

AudioDevice::ClipId AudioBridge::clip(std::string_view name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  AudioDevice::ClipId id = name.empty() ? 0 : source_(name);
  if (id == 0) debug_log("audio: no clip \"" + std::string(name) + "\"");
  clips_.emplace(std::string(name), id);
  return id;
}

void AudioBridge::play(int channel, std::string_view name, float volume, bool loop) {
  if (AudioDevice::ClipId id = clip(name)) device_.play(channel, id, volume, loop);
}

void AudioBridge::stop(int channel) {
  device_.stop(channel);
}

void AudioBridge::set_volume(int channel, float volume) {
  device_.set_volume(channel, volume);
}

}  // namespace sc
