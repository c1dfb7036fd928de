#include "platform/random.h"

#include <cmath>

namespace sc {

namespace {
constexpr float kTwoTo24 = 16777216.0f;
}  // namespace

Random::Random() {
  seed(std::random_device{}());
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
  // Draws below the threshold are redrawn so every value of the span is equally likely.
  const uint32_t threshold = (0u - span) % span;
  uint32_t r;
  do {
    r = static_cast<uint32_t>(engine_());
  } while (r < threshold);
  return static_cast<int>(static_cast<int64_t>(lo) + r % span);
}

float Random::range(float lo, float hi) {
  // t covers [0, 1] with both ends: 2^24 steps over 2^24 - 1.
  const float t = static_cast<float>(bits24()) / (kTwoTo24 - 1.0f);
  // std::lerp is exact at both ends and stays within them.
  return std::lerp(lo, hi, t);
}

Random& random_source() {
  static Random instance;
  return instance;
}

}  // namespace sc
