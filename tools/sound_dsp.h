#pragma once
// Building blocks of the synthesised clips: plucked strings, bells, mixing and a room.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "wav.h"

namespace sc::tools {

using Samples = std::vector<float>;

inline size_t seconds_to_samples(double s) {
  return static_cast<size_t>(s * kSampleRate + 0.5);
}

// A fixed-seed noise source, the same on every machine.
class Noise {
 public:
  explicit Noise(uint32_t seed) : rng_(seed) {}
  double next() { return rng_() / 2147483647.5 - 1.0; }  // -1..1

 private:
  std::mt19937 rng_;
};

struct PluckTone {
  double t60 = 1.5;         // seconds for the string to fall by 60 dB
  double brightness = 0.6;  // 0 dull .. 1 bright pick
  double pick = 0.13;       // where along the string it is plucked (0..0.5)
};

// Karplus-Strong string, tuned with an all-pass for the fractional delay.
Samples pluck(double freq, double seconds, const PluckTone& tone, Noise& noise);

struct Partial {
  double ratio;  // to the fundamental
  double amp;
  double decay;      // seconds to fall to 1/e
  double beat = 0;   // Hz of a detuned twin, for shimmer
  double bloom = 0;  // seconds the partial takes to swell in
};

// A struck, inharmonic body: a sum of decaying partials with an optional pitch settle.
Samples strike(double freq, double seconds, const std::vector<Partial>& partials,
               double attack = 0.002, double glide = 0);

// Adds src into dst at offset; with wrap, what runs past the end continues at the start.
void mix_into(Samples& dst, const Samples& src, size_t offset, double gain, bool wrap = false);

void lowpass(Samples& s, double cutoff_hz);
// A small room (parallel combs into all-passes). A looping clip is run through twice so that
// its start already hears the end's tail.
void reverb(Samples& s, double wet, bool looping);
void fade_in(Samples& s, double seconds);
void fade_out(Samples& s, double seconds);
void normalise(Samples& s, double peak);
// Rounds off the sharpest attacks (a soft saturation), so the body of the sound can sit louder.
void soften_peaks(Samples& s, double drive);

}  // namespace sc::tools
