// SDL_mixer audio on the dummy driver: clips by file, music on one channel, overlapping
// effects on the other, volumes, and files that are no clips.
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/sdl/mixer_audio_device.h"

namespace sc {
namespace {

// A quarter second of a 16-bit mono tone as a WAV file.
void write_tone(const std::filesystem::path& path) {
  const uint32_t rate = 22050, samples = rate / 4, bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  u32(36 + bytes);
  out << "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
  out << "data";
  u32(bytes);
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 25) % 2 ? 8000 : -8000));
}

class MixerAudio : public ::testing::Test {
 protected:
  bool dummy = (setenv("SDL_AUDIODRIVER", "dummy", 0), true);
  std::unique_ptr<AudioDevice> audio = open_mixer_audio();
  std::filesystem::path dir = std::filesystem::path(SC_BUILD_DIR) / "test_platform_audio";

  void SetUp() override {
    ASSERT_TRUE(audio) << "the dummy driver always opens";
    std::filesystem::create_directories(dir);
    write_tone(dir / "tone.wav");
    std::ofstream(dir / "noise.ogg") << "not a sound at all";
  }
};

TEST_F(MixerAudio, ClipsAreIdentifiedByFileAndBadFilesAreNone) {
  const auto tone = audio->load_clip((dir / "tone.wav").string());
  EXPECT_NE(tone, 0u);
  EXPECT_EQ(audio->load_clip((dir / "tone.wav").string()), tone);
  EXPECT_EQ(audio->load_clip((dir / "noise.ogg").string()), 0u);
  EXPECT_EQ(audio->load_clip((dir / "absent.wav").string()), 0u);
}

TEST_F(MixerAudio, MusicAndEffectsPlayOnTheirOwnChannels) {
  const auto tone = audio->load_clip((dir / "tone.wav").string());
  audio->play(0, tone, 0.5f, true);
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
  audio->set_volume(0, 0.5f);  // the channel's volume scales the clip's
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);

  // More one-shots than voices: the oldest make room, none is refused.
  for (int i = 0; i < 40; ++i) audio->play(1, tone, 1, false);
  EXPECT_GT(Mix_Playing(-1), 1);
  audio->set_volume(1, 0.25f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);  // effects' volume leaves music alone

  audio->stop(1);
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_TRUE(Mix_PlayingMusic());
  audio->stop(0);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudio, UnknownClipsChannelsAndVolumesAreHarmless) {
  const auto tone = audio->load_clip((dir / "tone.wav").string());
  audio->play(1, 999, 1, false);
  audio->play(7, tone, 1, false);
  audio->set_volume(0, -3);  // SDL_mixer reads a negative volume as "only asking"
  EXPECT_EQ(Mix_VolumeMusic(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace sc
