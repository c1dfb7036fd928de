// The synthesised clips: lengths, levels, clean edges, a seamless music loop, and the
// building blocks they are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "sound_clips.h"
#include "sound_dsp.h"
#include "wav.h"

namespace sc::tools {
namespace {

double seconds(const Samples& s) {
  return static_cast<double>(s.size()) / kSampleRate;
}

// The range from..from + count must lie inside the clip, as nothing checks it, and count must not
// be zero, since 0 / 0 gives NaN.
double rms(const Samples& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(count));
}

class Clips : public ::testing::Test {
 protected:
  // The clips are built once for the whole suite and the tests read them through const references.
  // emplace keeps the first of two clips with the same name, so a duplicate leaves the map one
  // short and shows up in the size check of EachHasItsLength.
  static void SetUpTestSuite() {
    clips_ = new std::map<std::string, Clip>();
    for (Clip& c : all_clips()) clips_->emplace(c.name, std::move(c));
  }
  static void TearDownTestSuite() {
    delete clips_;
    clips_ = nullptr;
  }
  // at() throws on an unknown name, so a misspelt one fails the test instead of inserting an empty
  // clip.
  static const Clip& clip(const std::string& name) { return clips_->at(name); }
  static const std::map<std::string, Clip>& clips() { return *clips_; }

 private:
  static std::map<std::string, Clip>* clips_;
};
std::map<std::string, Clip>* Clips::clips_ = nullptr;

TEST_F(Clips, EachHasItsLength) {
  const struct {
    const char* name;
    double min, max;
  } lengths[] = {{"bt", 0.1, 0.2},    {"ask", 0.5, 0.7},  {"win", 1.0, 1.4},
                 {"duang", 2.2, 2.8}, {"dead", 1.5, 2.1}, {"bgm0", 40, 60}};
  // Each name in the table is looked up below, so an equal count also proves that no clip exists
  // without a length range.
  ASSERT_EQ(clips().size(), std::size(lengths));
  for (const auto& l : lengths) {
    const double s = seconds(clip(l.name).samples);
    EXPECT_GE(s, l.min) << l.name;
    EXPECT_LE(s, l.max) << l.name;
  }
}

TEST_F(Clips, NeverClipAndAreNotNearlySilent) {
  for (const auto& [name, c] : clips()) {
    float peak = 0;
    for (float x : c.samples) peak = std::max(peak, std::abs(x));
    EXPECT_LE(peak, kClipPeak + 1e-4) << name;
    EXPECT_GE(peak, kClipPeak - 1e-3) << name << " is not normalised";
    // A clip with one full-level spike would pass both peak checks; the RMS floor catches it.
    EXPECT_GT(rms(c.samples, 0, c.samples.size()), 0.03) << name << " is too quiet";
  }
}

TEST_F(Clips, EffectsStartAndEndInSilence) {
  const size_t ms5 = seconds_to_samples(0.005);
  for (const auto& [name, c] : clips()) {
    if (c.loops) continue;
    EXPECT_LT(std::abs(c.samples.front()), 0.01) << name;
    EXPECT_LT(std::abs(c.samples.back()), 0.01) << name;
    // The last sample alone could be a zero crossing of a loud wave, so the final 5 ms must be
    // quiet too. A clip shorter than that would make the unsigned start index wrap.
    EXPECT_LT(rms(c.samples, c.samples.size() - ms5, ms5), 0.01) << name;
  }
}

TEST_F(Clips, MusicEndJoinsItsStart) {
  const Clip& music = clip("bgm0");
  ASSERT_TRUE(music.loops);
  const Samples& s = music.samples;
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  // Only the middle element is in its sorted place after this, so nothing but the median may be
  // read from steps by position.
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  const float typical = steps[steps.size() / 2];
  // The step across the loop point is an ordinary one, not a click...
  EXPECT_LE(std::abs(s.front() - s.back()), 3 * typical);
  // ...and the level carries on: no gap and no sudden swell around the loop point (the
  // windows stay clear of the first note's attack).
  const size_t win = seconds_to_samples(0.03);
  const double before = rms(s, s.size() - win, win), after = rms(s, 0, win);
  EXPECT_GT(before, 0.005);
  EXPECT_GT(after, 0.005);
  // Larger over smaller makes the test work in both directions: 0.02 against 0.045 is 2.25 and
  // fails whichever side is louder.
  EXPECT_LT(std::max(before, after) / std::min(before, after), 2.0);
}

TEST_F(Clips, AreTheSameOnEveryRun) {
  // The clips are synthesised again here and compared sample for sample, so state carried over
  // from the first build would show.
  EXPECT_EQ(click_clip(), clip("bt").samples);
  EXPECT_EQ(gong_clip(), clip("duang").samples);
}

// The strongest frequency near `expected`, from a finely scanned, windowed Fourier sum.
double measured_pitch(const Samples& s, double expected) {
  // The window covers 0.1 s to 0.6 s, so s must hold at least 0.6 s of sound.
  const size_t from = seconds_to_samples(0.1), len = seconds_to_samples(0.5);
  double best = 0, best_f = 0;
  // One percent either way is about 17 cents, scanned in steps of about 0.17 cent, well below the
  // 2 cents allowed in IsInTune.
  for (double f = expected * 0.99; f <= expected * 1.01; f += expected * 0.0001) {
    double re = 0, im = 0;
    for (size_t i = 0; i < len; ++i) {
      // The Hann window fades both ends of the excerpt, so its cut edges do not smear energy over
      // nearby frequencies.
      const double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / len);
      const double a = 2 * M_PI * f * i / kSampleRate;
      re += w * s[from + i] * std::cos(a);
      im += w * s[from + i] * std::sin(a);
    }
    // The comma keeps both assignments under the if. For pure silence best_f stays 0, whose
    // logarithm is minus infinity, and IsInTune fails.
    if (re * re + im * im > best) best = re * re + im * im, best_f = f;
  }
  return best_f;
}

TEST(Pluck, IsInTune) {
  for (double freq : {110.0, 261.63, 440.0, 987.77}) {
    // A fresh generator with the same seed for each pitch keeps the results independent of the
    // loop's order.
    Noise noise(5);
    const Samples s = pluck(freq, 0.7, {2.0, 0.5, 0.13}, noise);
    const double cents = 1200 * std::log2(measured_pitch(s, freq) / freq);
    EXPECT_NEAR(cents, 0, 2) << freq << " Hz";
  }
}

TEST(Pluck, DiesAwayAtItsDecayTime) {
  Noise noise(9);
  const Samples s = pluck(220, 2.0, {0.5, 0.5, 0.13}, noise);
  const size_t w = seconds_to_samples(0.05);
  const double early = rms(s, seconds_to_samples(0.02), w),
               late = rms(s, seconds_to_samples(0.55), w);
  // Sixty decibels in half a second, so at least forty by 0.55 s.
  EXPECT_LT(late / early, 0.01);
}

TEST(Mix, WrapsTailsAroundTheLoop) {
  Samples loop(10, 0.0f);
  // Two of the four samples fit at 8 and 9; the other two land on 0 and 1, where 3 and 4 at half
  // gain give 1.5 and 2. Without the flag they are dropped and the buffer does not grow.
  mix_into(loop, Samples{1, 2, 3, 4}, 8, 0.5, true);
  EXPECT_EQ(loop, (Samples{1.5f, 2.0f, 0, 0, 0, 0, 0, 0, 0.5f, 1.0f}));
  Samples once(10, 0.0f);
  mix_into(once, Samples{1, 2, 3, 4}, 8, 1.0);
  EXPECT_EQ(once, (Samples{0, 0, 0, 0, 0, 0, 0, 0, 1, 2}));
}

uint32_t u32(const std::vector<uint8_t>& b, size_t at) {
  // The top byte is widened first, because shifting a value of 128 or more by 24 would not fit in
  // an int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}
int16_t s16(const std::vector<uint8_t>& b, size_t at) {
  // The cast restores the sign: bytes 0x01, 0x80 make 32769, which becomes -32767.
  return static_cast<int16_t>(b[at] | b[at + 1] << 8);
}

TEST(Wav, WritesMonoSixteenBitPcm) {
  const std::vector<uint8_t> b = encode_wav({0.0f, 1.0f, -1.0f, 2.0f, -3.0f, 0.5f});
  ASSERT_EQ(b.size(), 44u + 12u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
  EXPECT_EQ(u32(b, 4), b.size() - 8);
  EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(u32(b, 16), 16u);
  EXPECT_EQ(s16(b, 20), 1);  // PCM
  EXPECT_EQ(s16(b, 22), 1);  // mono
  EXPECT_EQ(u32(b, 24), 44100u);
  EXPECT_EQ(u32(b, 28), 88200u);
  EXPECT_EQ(s16(b, 32), 2);
  EXPECT_EQ(s16(b, 34), 16);
  EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
  EXPECT_EQ(u32(b, 40), 12u);
  // Samples beyond full scale are held at the limits, not wrapped, and 0.5 * 32767 = 16383.5 must
  // round up to 16384.
  const int16_t expected[] = {0, 32767, -32767, 32767, -32767, 16384};
  for (size_t i = 0; i < std::size(expected); ++i) EXPECT_EQ(s16(b, 44 + 2 * i), expected[i]) << i;
}

// The clips must have been generated into the build folder before this runs. Only the header is
// read; in a shorter file the missing bytes stay zero and fail the checks.
TEST(Wav, GeneratedClipsAreInTheAssetFolder) {
  for (const char* name : {"bt", "ask", "win", "duang", "dead", "bgm0"}) {
    const std::string path = std::string(SC_BUILD_DIR) + "/assets/audio/se/" + name + ".wav";
    std::ifstream f(path, std::ios::binary);
    ASSERT_TRUE(f) << path << " was not generated";
    std::vector<uint8_t> head(44);
    f.read(reinterpret_cast<char*>(head.data()), 44);
    EXPECT_EQ(std::string(head.begin() + 8, head.begin() + 12), "WAVE") << path;
    EXPECT_EQ(u32(head, 24), 44100u) << path;
  }
}

}  // namespace
}  // namespace sc::tools
