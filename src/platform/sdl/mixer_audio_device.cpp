/*
 * Plays sound through SDL_mixer: one streamed music track, and effects that share a pool of mixer
 * voices. Loading a clip checks its file and hands out an id; playing it turns the id back into a
 * path to stream or a chunk to decode once. The mixer must be open before the device is made,
 * because the device's destructor closes it.
 */
#include "platform/sdl/mixer_audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/log.h"

namespace sc {

namespace {

constexpr int kMusic = 0, kEffects = 1;
constexpr int kEffectVoices = 16;

// Maps 0..1 to 0..MIX_MAX_VOLUME, so 0.5 gives 64 of 128. Without the clamp a negative value would
// reach SDL_mixer, which takes it as a query and keeps the old volume.
int mixer_volume(float v) {
  return static_cast<int>(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME);
}

struct Clip {
  std::string path;
  Mix_Chunk* chunk = nullptr;  // decoded on its first play as an effect
};

class MixerAudioDevice final : public AudioDevice {
 public:
  ~MixerAudioDevice() override {
    // Playback stops before the sounds are freed, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (Clip& c : clips_)
      if (c.chunk) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  ClipId load_clip(const std::string& path) override {
    if (auto it = by_path_.find(path); it != by_path_.end()) return it->second;
    // Opening it as music checks that it decodes without decoding it all; music is
    // streamed again when played, effects are decoded on first use.
    Mix_Music* probe = Mix_LoadMUS(path.c_str());
    if (!probe) return 0;
    Mix_FreeMusic(probe);
    clips_.push_back({path, nullptr});
    // An id is the clip's position plus one, which leaves 0 for a failed load. Clips are not
    // removed, so ids stay valid. A failure is not remembered: asking again tries the file again.
    const ClipId id = static_cast<ClipId>(clips_.size());
    by_path_.emplace(path, id);
    return id;
  }

  void play(int channel, ClipId id, float volume, bool loop) override {
    if (id == 0 || id > clips_.size()) return;
    Clip& clip = clips_[id - 1];
    if (channel == kMusic) {
      Mix_HaltMusic();
      // The same track played again starts over from the music already open. After a failed load
      // music_id_ is 0, so the next play retries.
      if (music_id_ != id) {
        if (music_) Mix_FreeMusic(music_);
        music_ = Mix_LoadMUS(clip.path.c_str());
        music_id_ = music_ ? id : 0;
      }
      if (!music_) return;
      music_volume_ = volume;
      Mix_VolumeMusic(mixer_volume(music_volume_ * channel_volume_[kMusic]));
      // This count is of plays, so 1 means once; Mix_PlayChannel below counts repeats, so there 0
      // means once.
      Mix_PlayMusic(music_, loop ? -1 : 1);
    } else if (channel == kEffects) {
      if (!clip.chunk) clip.chunk = Mix_LoadWAV(clip.path.c_str());
      if (!clip.chunk) return;
      // A free voice, else the one playing longest: a burst of effects cuts the oldest.
      int voice = Mix_GroupAvailable(-1);
      if (voice < 0) voice = Mix_GroupOldest(-1);
      if (voice < 0) return;
      Mix_Volume(voice, mixer_volume(volume));
      Mix_PlayChannel(voice, clip.chunk, loop ? -1 : 0);
    }
  }

  void stop(int channel) override {
    if (channel == kMusic) Mix_HaltMusic();
    if (channel == kEffects) Mix_HaltChannel(-1);
  }

  void set_volume(int channel, float volume) override {
    if (channel != kMusic && channel != kEffects) return;
    channel_volume_[channel] = volume;
    // Music has one mixer volume, so the track's and the channel's are multiplied: 0.5 and 0.5
    // give 32 of 128.
    if (channel == kMusic)
      Mix_VolumeMusic(mixer_volume(music_volume_ * volume));
    else
      Mix_MasterVolume(mixer_volume(volume));  // scales every effect voice, not music
  }

 private:
  std::vector<Clip> clips_;
  std::unordered_map<std::string, ClipId> by_path_;
  Mix_Music* music_ = nullptr;
  ClipId music_id_ = 0;
  float music_volume_ = 1;
  std::array<float, 2> channel_volume_{1, 1};
};

}  // namespace

std::unique_ptr<AudioDevice> open_mixer_audio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    debug_log(std::string("no audio, playing silence: ") + SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    debug_log(std::string("no audio, playing silence: ") + Mix_GetError());
    // No device exists yet whose destructor would undo these steps.
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kEffectVoices);
  return std::make_unique<MixerAudioDevice>();
}

}  // namespace sc
