/*
 * Keeps one number within two limits and mirrors it in the anchors of two optional child nodes.
 * Dragging goes through set_value(), which notifies listeners, while loading uses the silent
 * setter; both clamp first and then call show().
 */
#include "platform/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/settings.h"

namespace sc {

float Slider::clamp(float v) const {
  // The limits may be given in reverse, but std::clamp requires lo <= hi.
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  v = clamp(v);
  // Compared after clamping and rounding, so a drag that stays on the same whole number raises no
  // event.
  if (v == value_) return;
  value_ = v;
  show();
  on_value_changed.emit(value_);
}

void Slider::set_without_notify(float v) {
  value_ = clamp(v);
  show();
}

float Slider::normalized_value() const {
  // Equal limits would divide by zero. Reversed ones work: min 10, max 0, value 7.5 gives -2.5 /
  // -10 = 0.25.
  return max_value == min_value ? 0 : (value_ - min_value) / (max_value - min_value);
}

void Slider::pointer_move(Vec2 pos) {
  const Rect& r = node()->world_rect();
  if (r.w <= 0) return;
  float t = std::clamp((pos.x - r.x) / r.w, 0.f, 1.f);
  set_value(min_value + t * (max_value - min_value));
}

void Slider::show() {
  float t = normalized_value();
  if (Node* f = fill.resolve(node())) f->rect.anchor_max.x = t;
  if (Node* h = handle.resolve(node())) h->rect.anchor_min.x = h->rect.anchor_max.x = t;
}

void Slider::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Slider");
  // Held back until the limits and rounding are read, so the value is clamped against the new ones
  // whatever the field order.
  float v = value_;
  r.read("min", min_value);
  r.read("max", max_value);
  r.read("value", v);
  r.read("whole_numbers", whole_numbers);
  r.read("interactable", interactable);
  std::string fill_path = fill.path(), handle_path = handle.path();
  r.read("fill", fill_path);
  r.read("handle", handle_path);
  r.finish();
  fill = PathRef(fill_path);
  handle = PathRef(handle_path);
  set_without_notify(v);
}

}  // namespace sc
