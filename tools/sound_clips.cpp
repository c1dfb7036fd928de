#include "sound_clips.h"

#include <cmath>

namespace sc::tools {

namespace {

double note(int semitones_from_a4) {
  return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

// Pitches of the D major pentatonic mode used throughout (semitones from A4).
constexpr int D3 = -19, A2 = -24, B2 = -22, D2 = -31, G2 = -26, A3 = -12, D4 = -7, E4 = -5,
              Fs4 = -3, A4 = 0, B4 = 2, D5 = 5, E5 = 7, Fs5 = 9, A5 = 12, B5 = 14, D6 = 17,
              Cs4 = -8;

// A zither string: a plucked string with a little of its octave for the bright metal sound.
Samples zither(double freq, double seconds, double t60, Noise& noise) {
  Samples s = pluck(freq, seconds, {t60, 0.7, 0.12}, noise);
  mix_into(s, pluck(freq * 2.0, seconds, {t60 * 0.5, 0.5, 0.2}, noise), 0, 0.18);
  return s;
}

// A soft bell: the usual partials of a small bell, upper ones dying quickly.
Samples soft_bell(double freq, double seconds, double length) {
  return strike(freq, seconds,
                {{1.0, 1.0, length},
                 {2.0, 0.35, length * 0.6},
                 {2.76, 0.22, length * 0.35},
                 {5.40, 0.08, length * 0.18},
                 {8.93, 0.04, length * 0.1}},
                0.004);
}

Samples finish(Samples s, double fade_seconds, double drive = 0) {
  if (drive > 0) soften_peaks(s, drive);
  fade_in(s, 0.002);
  fade_out(s, fade_seconds);
  normalise(s, kClipPeak);
  return s;
}

}  // namespace

Samples click_clip() {
  Noise noise(11);
  Samples s = pluck(note(D6 + 2), 0.15, {0.09, 0.85, 0.18}, noise);
  mix_into(s, pluck(note(A5), 0.15, {0.07, 0.6, 0.25}, noise), 0, 0.35);
  lowpass(s, 7000);
  return finish(std::move(s), 0.04, 1.2);
}

Samples ask_clip() {
  Samples s = soft_bell(note(E5), 0.6, 0.35);
  mix_into(s, soft_bell(note(B5), 0.6, 0.25), seconds_to_samples(0.06), 0.3);
  reverb(s, 0.25, false);
  return finish(std::move(s), 0.15);
}

Samples win_clip() {
  Noise noise(23);
  Samples s(seconds_to_samples(1.2), 0.0f);
  const int run[] = {D5, E5, Fs5, A5, B5, D6};
  for (size_t i = 0; i < std::size(run); ++i) {
    const bool last = i + 1 == std::size(run);
    const double at = 0.085 * static_cast<double>(i);
    mix_into(s, zither(note(run[i]), 1.2 - at, last ? 1.4 : 0.7, noise), seconds_to_samples(at),
             last ? 1.0 : 0.75);
  }
  // A ringing fifth under the top note.
  mix_into(s, zither(note(A4), 0.8, 1.2, noise), seconds_to_samples(0.425), 0.35);
  mix_into(s, zither(note(D5), 0.8, 1.2, noise), seconds_to_samples(0.43), 0.35);
  reverb(s, 0.3, false);
  return finish(std::move(s), 0.3, 1.5);
}

Samples gong_clip() {
  // Inharmonic partials; the upper ones swell in after the strike and beat against twins.
  Samples s = strike(note(G2), 2.5,
                     {{1.00, 1.00, 1.30, 0.0, 0},
                      {1.52, 0.60, 1.10, 0.7, 0},
                      {2.00, 0.45, 0.95, 0.4, 0},
                      {2.44, 0.50, 0.90, 1.3, 0.08},
                      {2.97, 0.35, 0.80, 1.9, 0.10},
                      {3.56, 0.30, 0.70, 2.4, 0.15},
                      {4.21, 0.22, 0.60, 3.1, 0.20},
                      {5.03, 0.16, 0.50, 3.7, 0.25},
                      {6.12, 0.10, 0.40, 4.3, 0.30},
                      {7.40, 0.06, 0.30, 5.0, 0.30}},
                     0.004, 0.035);
  // The mallet's thud.
  Noise noise(37);
  Samples thud(seconds_to_samples(0.08));
  for (size_t i = 0; i < thud.size(); ++i)
    thud[i] = static_cast<float>(noise.next() *
                                 std::exp(-static_cast<double>(i) / (0.012 * kSampleRate)));
  lowpass(thud, 600);
  lowpass(thud, 600);
  mix_into(s, thud, 0, 3.0);
  reverb(s, 0.35, false);
  return finish(std::move(s), 0.6);
}

Samples dead_clip() {
  Samples s(seconds_to_samples(1.8), 0.0f);
  // A low bell, muted: short partials, darkened.
  Samples bell =
      strike(note(A3 - 12), 1.8,
             {{1.0, 1.0, 0.9}, {2.0, 0.4, 0.45}, {2.76, 0.25, 0.25}, {4.07, 0.1, 0.15}}, 0.006);
  lowpass(bell, 900);
  mix_into(s, bell, 0, 1.0);
  // Then a falling minor third.
  mix_into(s, soft_bell(note(E4), 1.4, 0.55), seconds_to_samples(0.35), 0.55);
  mix_into(s, soft_bell(note(Cs4), 1.0, 0.7), seconds_to_samples(0.8), 0.6);
  reverb(s, 0.35, false);
  return finish(std::move(s), 0.45);
}

namespace {

struct Note {
  int pitch;  // semitones from A4, or kRest
  double beats;
};
constexpr int kRest = 1000;

// Sixteen bars in four phrases; the last bar climbs back to the first bar's A.
const std::vector<Note> kMelody = {
    {A4, 1},   {B4, 0.5},  {A4, 0.5},  {Fs4, 1},   {E4, 1},    // 1
    {D4, 1.5}, {E4, 0.5},  {Fs4, 2},                           // 2
    {A4, 1},   {D5, 1},    {B4, 1},    {A4, 0.5},  {B4, 0.5},  // 3
    {A4, 3},   {kRest, 1},                                     // 4
    {A4, 1},   {B4, 0.5},  {D5, 0.5},  {E5, 1},    {D5, 1},    // 5
    {B4, 1.5}, {A4, 0.5},  {Fs4, 2},                           // 6
    {E4, 1},   {Fs4, 1},   {A4, 1},    {Fs4, 0.5}, {E4, 0.5},  // 7
    {D4, 3},   {kRest, 1},                                     // 8
    {D5, 1},   {E5, 1},    {Fs5, 1.5}, {E5, 0.5},              // 9
    {D5, 1},   {B4, 1},    {D5, 2},                            // 10
    {E5, 1},   {D5, 0.5},  {B4, 0.5},  {A4, 1},    {B4, 1},    // 11
    {A4, 3},   {kRest, 1},                                     // 12
    {Fs4, 1},  {A4, 1},    {B4, 1},    {D5, 1},                // 13
    {E5, 1.5}, {D5, 0.5},  {B4, 2},                            // 14
    {A4, 1},   {Fs4, 0.5}, {E4, 0.5},  {D4, 1},    {E4, 1},    // 15
    {E4, 1},   {D4, 1},    {E4, 1},    {Fs4, 1},               // 16
};

// Low strings on the first beat of some bars (bar index, pitch).
const std::vector<std::pair<int, int>> kBass = {{0, D2},  {2, D2},  {4, G2},  {6, A2},
                                                {7, D2},  {8, B2},  {10, G2}, {11, A2},
                                                {12, D2}, {13, B2}, {14, G2}, {15, A2}};

// Every event sits this late in the loop, so the loop point falls between notes, inside
// the ringing of the last ones, never on an attack.
constexpr double kMusicLead = 0.04;

// A frequency nudged to a whole number of cycles in the loop, so the drone joins seamlessly.
double loop_frequency(double f) {
  return std::round(f * kMusicSeconds) / kMusicSeconds;
}

}  // namespace

Samples music_clip() {
  const size_t n = seconds_to_samples(kMusicSeconds);
  const size_t beat = seconds_to_samples(kMusicBeat), lead = seconds_to_samples(kMusicLead);
  Samples s(n, 0.0f);
  Noise noise(20240611);

  // Melody; each string rings on past its note, and tails run over the loop point.
  double at = 0;
  for (const Note& m : kMelody) {
    if (m.pitch != kRest) {
      const double sway = noise.next() * 0.012;  // a player's unevenness, fixed by the seed
      const double gain = 0.55 + 0.1 * noise.next() + (m.beats >= 2 ? 0.1 : 0.0);
      const size_t start = seconds_to_samples(kMusicLead + at * kMusicBeat + sway);
      mix_into(s, zither(note(m.pitch), 3.5, 1.6 + m.beats * 0.4, noise), start, gain, true);
    }
    at += m.beats;
  }
  // A quiet glissando into the third phrase.
  const int gliss[] = {D4, E4, Fs4, A4, B4, D5};
  for (size_t i = 0; i < std::size(gliss); ++i) {
    const size_t start =
        8 * 4 * beat - seconds_to_samples(0.36 - kMusicLead - 0.06 * static_cast<double>(i));
    mix_into(s, zither(note(gliss[i]), 1.5, 0.8, noise), start, 0.16, true);
  }
  // Echo of the melody an octave up, sparse, in the second half.
  for (int bar : {9, 13}) {
    mix_into(s, zither(note(A5), 2.5, 1.5, noise), lead + (bar * 4 + 2) * beat, 0.16, true);
    mix_into(s, zither(note(D6), 2.5, 1.5, noise), lead + (bar * 4 + 3) * beat, 0.14, true);
  }
  // Sparse low notes.
  for (const auto& [bar, pitch] : kBass)
    mix_into(s, pluck(note(pitch), 4.0, {3.0, 0.35, 0.2}, noise), lead + bar * 4 * beat, 0.5, true);

  // Soft drone on D and A, breathing slowly; everything in it repeats exactly with the loop.
  const double fd = loop_frequency(note(D3)), fa = loop_frequency(note(A3)),
               fd2 = loop_frequency(note(D3) * 2);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double breathe = 0.75 + 0.25 * std::sin(2 * M_PI * t * 4 / kMusicSeconds);
    const double v = std::sin(2 * M_PI * fd * t) + 0.5 * std::sin(2 * M_PI * fa * t) +
                     0.15 * std::sin(2 * M_PI * fd2 * t);
    s[i] += static_cast<float>(0.05 * breathe * v);
  }
  reverb(s, 0.3, true);
  soften_peaks(s, 1.6);
  normalise(s, kClipPeak);
  return s;
}

std::vector<Clip> all_clips() {
  return {{"bt", false, click_clip()},  {"ask", false, ask_clip()},
          {"win", false, win_clip()},   {"duang", false, gong_clip()},
          {"dead", false, dead_clip()}, {"bgm0", true, music_clip()}};
}

}  // namespace sc::tools
