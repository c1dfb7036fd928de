#include "platform/particle_effect.h"

#include <cmath>
#include <numbers>

#include "platform/draw_context.h"
#include "platform/settings.h"

namespace sc {

std::unique_ptr<Component> ParticleEffect::clone() const {
  auto p = std::make_unique<ParticleEffect>(*this);
  p->particles_.clear();
  return p;
}

void ParticleEffect::play() {
  // A look, not game state: a private generator keeps the game's random source untouched.
  auto next = [this] {
    seed_ = seed_ * 1664525u + 1013904223u;
    return static_cast<float>(seed_ >> 8) / 16777216.f;
  };
  particles_.clear();
  particles_.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    float angle = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + next()) /
                  static_cast<float>(count);
    float v = speed * (0.5f + next() * 0.5f);
    particles_.push_back(Particle{
        {}, {std::cos(angle) * v, std::sin(angle) * v}, 0, duration * (0.6f + 0.4f * next())});
  }
}

void ParticleEffect::update(double dt) {
  float t = static_cast<float>(dt);
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.age += t;
    if (p.age >= p.life) continue;
    p.velocity.y += gravity * t;
    p.offset.x += p.velocity.x * t;
    p.offset.y += p.velocity.y * t;
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleEffect::draw(DrawContext& ctx) {
  if (particles_.empty()) return;
  const Rect& r = node()->world_rect();
  Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
  for (const Particle& p : particles_) {
    float fade = 1 - p.age / p.life;
    Color c = color;
    c.a = static_cast<uint8_t>(c.a * fade);
    float s = size * (0.5f + 0.5f * fade);
    Rect square{centre.x + p.offset.x - s / 2, centre.y + p.offset.y - s / 2, s, s};
    ctx.renderer.fill_rect(ctx.map(square), ctx.apply(c));
  }
}

void ParticleEffect::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "ParticleEffect");
  r.read("count", count);
  r.read("duration", duration);
  r.read("speed", speed);
  r.read("size", size);
  r.read("gravity", gravity);
  r.read("color", color);
  r.read("play_on_start", play_on_start);
  r.finish();
  if (count < 0) r.fail("count", "must be 0 or more");
  if (duration <= 0) r.fail("duration", "must be above 0");
}

}  // namespace sc
