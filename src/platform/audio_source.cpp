/*
 * Plays a node's clip on its channel of the current engine's audio; with no current engine, play
 * and stop do nothing and set_volume only stores the value.
 */
#include "platform/audio_source.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/settings.h"

namespace sc {

void AudioSource::set_volume(float v) {
  volume_ = std::clamp(v, 0.f, 1.f);
  if (Engine* e = Engine::current()) e->audio().set_volume(channel, volume_);
}

void AudioSource::play() {
  if (Engine* e = Engine::current()) e->audio().play(channel, clip, volume_, loop);
}

void AudioSource::stop() {
  if (Engine* e = Engine::current()) e->audio().stop(channel);
}

void AudioSource::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "AudioSource");
  r.read("clip", clip);
  r.read("volume", volume_);
  r.read("loop", loop);
  r.read("channel", channel);
  r.read("play_on_start", play_on_start);
  r.finish();
  if (channel != 0 && channel != 1) r.fail("channel", "must be 0 (music) or 1 (effects)");
  // The reader fills volume_ directly, past the clamp in set_volume, so 1.5 in the settings
  // becomes 1 here.
  volume_ = std::clamp(volume_, 0.f, 1.f);
}

}  // namespace sc
