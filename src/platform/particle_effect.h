#pragma once
// A short burst of small fading squares from the node's centre: play() starts one.
#include <cstdint>
#include <vector>

#include "platform/node.h"

namespace sc {

class ParticleEffect : public Component {
 public:
  int count = 28;
  float duration = 0.9f;  // seconds a particle lives
  float speed = 220;      // canvas units a second, at the start
  float size = 8;
  float gravity = 260;  // downward pull, canvas units a second squared
  Color color{255, 226, 150, 255};
  bool play_on_start = false;

  void play();
  void stop() { particles_.clear(); }
  bool playing() const { return !particles_.empty(); }

  std::unique_ptr<Component> clone() const override;
  void load(const nlohmann::json& settings) override;
  void start() override {
    if (play_on_start) play();
  }
  void update(double dt) override;
  void draw(DrawContext& ctx) override;

 private:
  struct Particle {
    Vec2 offset, velocity;
    float age = 0, life = 1;
  };
  std::vector<Particle> particles_;
  uint32_t seed_ = 0x9E3779B9u;
};

}  // namespace sc
