#pragma once
// The uniform random source every draw goes through. A fixed generator and fixed conversions,
// so one seed gives one sequence on every machine and tests can pin outcomes.
#include <cstdint>
#include <random>

namespace sc {

class Random {
 public:
  // Seeded from the system's entropy source.
  Random();
  explicit Random(uint32_t seed_value) { seed(seed_value); }

  void seed(uint32_t seed) { engine_.seed(seed); }

  // A float in [0, 1); 1 is never returned. Inline: the people pass draws tens of
  // thousands of these a tick.
  float value() { return static_cast<float>(bits24()) * (1.0f / 16777216.0f); }
  // An integer in [lo, hi): hi is never returned; lo when hi <= lo.
  int range(int lo, int hi);
  // A float in [lo, hi] with both ends reachable; lo when they are equal.
  float range(float lo, float hi);

 private:
  // 24 random bits: as many as a float's significand holds.
  uint32_t bits24() { return static_cast<uint32_t>(engine_() >> 8); }

  std::mt19937 engine_;
};

// The process's one random source.
Random& random_source();

}  // namespace sc
