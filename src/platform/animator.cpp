/*
 * Runs a clock over one named tween and folds its present values into the node's draw context.
 * load builds the state map and hands it to set_states; play points current_ into that map and
 * resets the clock, update advances the clock, and adjust_draw reads both. Clones share the map,
 * which is const, while each animator has its own current state and time.
 */
#include "platform/animator.h"

#include <cmath>

#include "platform/draw_context.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace sc {

void Animator::set_states(States states) {
  // current_ points into the map about to be replaced, so it is cleared first or it could dangle.
  // Clones made earlier keep the old map.
  current_ = nullptr;
  current_name_.clear();
  states_ = std::make_shared<States>(std::move(states));
}

void Animator::play(std::string_view state) {
  auto it = states_->find(state);
  if (it == states_->end()) {
    debug_log("animator: no state \"" + std::string(state) + "\" on " +
              (node() ? node()->path() : std::string("a detached node")));
    return;
  }
  // Map elements do not move, so this pointer holds as long as states_ keeps the same map.
  current_ = &it->second;
  current_name_ = it->first;
  time_ = 0;
}

// A finished one-shot is no longer playing, yet current_ stays set, so adjust_draw goes on
// applying its end values until stop, another play or new states.
bool Animator::playing() const {
  return current_ && (current_->loop || time_ < current_->duration);
}

// Copies the setup but not the progress: the clone has no current state until its own start or
// play.
std::unique_ptr<Component> Animator::clone() const {
  auto a = std::make_unique<Animator>();
  a->enabled = enabled;
  a->default_state = default_state;
  a->states_ = states_;
  return a;
}

void Animator::start() {
  if (!default_state.empty()) play(default_state);
}

void Animator::update(double dt) {
  if (current_) time_ += static_cast<float>(dt);
}

void Animator::adjust_draw(DrawContext& ctx) const {
  if (!current_) return;
  const AnimatorState& s = *current_;
  // A duration of 0 or less jumps to the end values and avoids dividing by zero. With duration 0.3
  // and time 0.75, a loop gives 0.15 / 0.3 = 0.5, a one-shot is capped at 1.
  float t = s.duration <= 0 ? 1
            : s.loop        ? std::fmod(time_, s.duration) / s.duration
                            : std::min(time_ / s.duration, 1.f);
  auto mix = [t](float a, float b) { return a + (b - a) * t; };
  if (s.alpha) ctx.alpha *= std::clamp(mix(s.alpha->first, s.alpha->second), 0.f, 1.f);
  if (s.color) {
    auto ch = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(std::lround(mix(a, b))); };
    const Color &a = s.color->first, &b = s.color->second;
    ctx.tint = multiply(ctx.tint, Color{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)});
  }
  // Scale about the pivot, then the offset, both before what the animators above apply.
  Vec2 scale{1, 1}, offset{};
  if (s.scale)
    scale = {mix(s.scale->first.x, s.scale->second.x), mix(s.scale->first.y, s.scale->second.y)};
  // Offsets are given y up but drawn y down, hence the minus sign.
  if (s.position)
    offset = {mix(s.position->first.x, s.position->second.x),
              -mix(s.position->first.y, s.position->second.y)};
  if (!s.scale && !s.position) return;
  const Rect& r = node()->world_rect();
  const RectTransform& rt = node()->rect;
  // The pivot's y counts from the bottom edge and the rectangle's from the top, so pivot y 1 lands
  // on r.y.
  Vec2 pivot{r.x + rt.pivot.x * r.w, r.y + (1 - rt.pivot.y) * r.h};
  // Own transform: p' = scale * (p - pivot) + pivot + offset; then the context's.
  Vec2 own_offset{pivot.x - scale.x * pivot.x + offset.x, pivot.y - scale.y * pivot.y + offset.y};
  // Needs the context's old scale, so it comes before the scale is updated. With context scale 2
  // and offset 10, halving about pivot 100 has own offset 50: the new offset is 110 and the scale
  // 1, and the pivot still lands on 210.
  ctx.offset = {ctx.scale.x * own_offset.x + ctx.offset.x,
                ctx.scale.y * own_offset.y + ctx.offset.y};
  ctx.scale = {ctx.scale.x * scale.x, ctx.scale.y * scale.y};
}

namespace {

// A [from, to] pair of anything the settings reader reads (numbers, colours, points).
template <class T>
void read_pair(const nlohmann::json& state, const char* key, std::optional<std::pair<T, T>>& out,
               const std::string& where) {
  auto it = state.find(key);
  if (it == state.end()) return;
  std::string field = where + "." + key;
  if (!it->is_array() || it->size() != 2) throw SettingsError(field + ": expects [from, to]");
  // Wrapped as an object so that SettingsReader can parse either end by name, whatever T is.
  nlohmann::json ends = {{"from", (*it)[0]}, {"to", (*it)[1]}};
  SettingsReader r(ends, field);
  T from{}, to{};
  r.read("from", from);
  r.read("to", to);
  out = std::pair{from, to};
}

}  // namespace

void Animator::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Animator");
  r.read("default", default_state);
  States states;
  if (const nlohmann::json* all = r.field("states")) {
    if (!all->is_object()) r.fail("states", "expects an object of state name to tween");
    for (auto& [name, state] : all->items()) {
      std::string where = "Animator.states." + name;
      SettingsReader sr(state, where);
      AnimatorState s;
      sr.read("duration", s.duration);
      sr.read("loop", s.loop);
      // The results are dropped: this only asks for the keys before finish, and read_pair takes
      // the values from state below.
      for (const char* key : {"alpha", "color", "scale", "position"}) sr.field(key);
      sr.finish();
      read_pair(state, "alpha", s.alpha, where);
      read_pair(state, "color", s.color, where);
      read_pair(state, "scale", s.scale, where);
      read_pair(state, "position", s.position, where);
      states.emplace(name, std::move(s));
    }
  }
  r.finish();
  // Tested here because at start play would merely log the bad name.
  if (!default_state.empty() && !states.count(default_state)) r.fail("default", "names no state");
  set_states(std::move(states));
}

}  // namespace sc
