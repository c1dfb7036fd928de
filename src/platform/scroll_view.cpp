#include "platform/scroll_view.h"

#include <algorithm>

#include "platform/draw_context.h"
#include "platform/settings.h"

namespace sc {

namespace {

// One axis of the content against the view, in the view's units with y up: `low` is the
// content's lower (or left) edge from the view's lower (or left) edge.
struct Axis {
  float view, content, low;
  float hidden() const { return content - view; }
};

Axis axis_of(const Node& view, const Node& content, int i) {
  auto pick = [i](Vec2 v) { return i == 0 ? v.x : v.y; };
  const RectTransform& r = content.rect;
  float view_size = pick(view.resolved_size());
  // A zoomed content covers its size times its scale.
  float size = pick(content.resolved_size()) * pick(r.scale);
  float amin = pick(r.anchor_min), amax = pick(r.anchor_max), pivot = pick(r.pivot);
  float ref = (amin + (amax - amin) * pivot) * view_size;
  return {view_size, size, ref + pick(r.pos) - pivot * size};
}

// The rect pos that puts the content's lower edge at `low`.
float pos_for(const Node& view, const Node& content, int i, float low) {
  Axis a = axis_of(view, content, i);
  float current = i == 0 ? content.rect.pos.x : content.rect.pos.y;
  return current + (low - a.low);
}

float normalized(const Axis& a) {
  if (a.hidden() <= 0) return a.low < 0 ? 1.f : 0.f;
  return std::clamp(-a.low / a.hidden(), 0.f, 1.f);
}

}  // namespace

Vec2 ScrollView::normalized_position() const {
  Node* c = content_node();
  if (!c) return {};
  return {normalized(axis_of(*node(), *c, 0)), normalized(axis_of(*node(), *c, 1))};
}

void ScrollView::set_normalized_position(Vec2 p) {
  Node* c = content_node();
  if (!c) return;
  for (int i = 0; i < 2; ++i) {
    float n = std::clamp(i == 0 ? p.x : p.y, 0.f, 1.f);
    Axis a = axis_of(*node(), *c, i);
    float pos = pos_for(*node(), *c, i, -n * a.hidden());
    (i == 0 ? c->rect.pos.x : c->rect.pos.y) = pos;
  }
}

Vec2 ScrollView::content_position() const {
  Node* c = content_node();
  return c ? c->rect.pos : Vec2{};
}

void ScrollView::set_content_position(Vec2 p) {
  if (Node* c = content_node()) c->rect.pos = p;
}

void ScrollView::scroll_by(Vec2 delta) {
  Node* c = content_node();
  if (!c) return;
  for (int i = 0; i < 2; ++i) {
    if (!(i == 0 ? horizontal : vertical)) continue;
    Axis a = axis_of(*node(), *c, i);
    if (a.hidden() <= 0) continue;
    // Dragging right moves the content right; dragging down (y down) moves it down.
    float low = std::clamp(a.low + (i == 0 ? delta.x : -delta.y), -a.hidden(), 0.f);
    (i == 0 ? c->rect.pos.x : c->rect.pos.y) = pos_for(*node(), *c, i, low);
  }
}

void ScrollView::scroll_wheel(float notches) {
  // A positive notch moves the content down, towards its top.
  scroll_by(vertical ? Vec2{0, notches * wheel_step} : Vec2{notches * wheel_step, 0});
}

bool ScrollView::at_end() const {
  Vec2 n = normalized_position();
  return vertical ? n.y <= 0.001f : n.x >= 0.999f;
}

void ScrollView::update(double) {
  if (!content_node()) return;
  bool end = at_end();
  if (end && !was_at_end_) on_scrolled_to_end.emit();
  was_at_end_ = end;
}

void ScrollView::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "ScrollView");
  std::string path = content.path();
  r.read("content", path);
  content = PathRef(path);
  r.read("vertical", vertical);
  r.read("horizontal", horizontal);
  r.read("wheel_step", wheel_step);
  r.finish();
}

void ScrollView::draw(DrawContext& ctx) {
  Rect v = ctx.map(node()->world_rect());
  float x0 = std::max(v.x, ctx.clip.x), y0 = std::max(v.y, ctx.clip.y);
  float x1 = std::min(v.x + v.w, ctx.clip.x + ctx.clip.w);
  float y1 = std::min(v.y + v.h, ctx.clip.y + ctx.clip.h);
  ctx.clip = Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
  ctx.renderer.push_clip(ctx.clip);
}

void ScrollView::draw_after_children(DrawContext& ctx) {
  ctx.renderer.pop_clip();
}

}  // namespace sc
