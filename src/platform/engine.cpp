#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/component_registry.h"
#include "platform/draw_context.h"
#include "platform/input_field.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/pointer_target.h"
#include "platform/scroll_view.h"

namespace sc {

namespace {

Engine* g_current = nullptr;

// A press that moves this far (canvas units) inside a scroll view becomes a drag.
constexpr float kDragThreshold = 10;

void fill_parent(Node& n) {
  n.rect.anchor_min = {0, 0};
  n.rect.anchor_max = {1, 1};
  n.rect.pos = {};
  n.rect.size = {};
}

int sort_order(const Node& n) {
  const Canvas* c = n.get<Canvas>();
  return c ? c->sort_order : 0;
}

bool live_up(const Node* n) {
  for (; n; n = n->parent())
    if (!is_live(*n)) return false;
  return true;
}

PointerTarget* target_of(Node& n) {
  for (auto& c : n.components())
    if (c->enabled)
      if (auto* t = dynamic_cast<PointerTarget*>(c.get())) return t;
  return nullptr;
}

Node* hit(Node& n, Vec2 p) {
  if (!is_live(n)) return nullptr;
  if (!n.world_rect().contains(p) && n.get<ScrollView>()) return nullptr;  // clipped
  for (size_t i = n.child_count(); i-- > 0;)
    if (Node* h = hit(*n.child(i), p)) return h;
  for (auto& c : n.components())
    if (c->enabled && c->raycast_target() && n.world_rect().contains(p)) return &n;
  return nullptr;
}

ScrollView* scroll_view_above(Node* n) {
  for (; n; n = n->parent())
    if (auto* s = n->get<ScrollView>(); s && s->enabled) return s;
  return nullptr;
}

}  // namespace

Engine* Engine::current() {
  return g_current;
}

Engine::Engine(Backend& backend)
    : backend_(backend),
      previous_current_(g_current),
      root_(std::make_unique<Node>("root")),
      resources_(backend),
      audio_(backend.audio(), [this](std::string_view name) { return resources_.clip(name); }) {
  register_builtin_components();
  fill_parent(*root_);
  g_current = this;
}

Engine::~Engine() {
  if (g_current == this) g_current = previous_current_;
  focus_ = nullptr;
}

Node& Engine::add_canvas(std::string name, int order) {
  Node* n = root_->create_child(std::move(name));
  fill_parent(*n);
  n->add<Canvas>().sort_order = order;
  return *n;
}

void Engine::frame(double dt) {
  Engine* outer = g_current;
  g_current = this;
  time_ += dt;
  ++frame_;
  routines_.set_clock(frame_, time_);
  handle_input();
  run_components(dt);
  routines_.run_due();
  run_late_components(dt);
  flush_destroyed();
  Layout::run(*root_);
  draw();
  g_current = outer;
}

void Engine::run_frames(int n) {
  for (int i = 0; i < n; ++i) frame(kFixedStep);
}

void Engine::advance(double s) {
  double target = time_ + s;
  while (target - time_ > 1e-9) {
    double step = std::min(kFixedStep, target - time_);
    if (target - time_ - step < 1e-9) step = target - time_;
    frame(step);
  }
  time_ = target;  // the steps summed to it within rounding
}

void Engine::run() {
  double last = backend_.now();
  while (!quit_) {
    double now = backend_.now();
    // A long stall (a dragged window) counts as one ordinary step, not a jump.
    double dt = std::clamp(now - last, 0.0, 0.1);
    last = now;
    frame(dt);
  }
}

void Engine::tap(Vec2 pos) {
  post_event(InputEvent{InputEvent::Kind::PointerDown, pos, 0, {}});
  post_event(InputEvent{InputEvent::Kind::PointerUp, pos, 0, {}});
}

// ---- input --------------------------------------------------------------------------

void Engine::handle_input() {
  for (const InputEvent& e : backend_.poll_events()) handle(e);
  // Handlers may post more; those wait for the next frame.
  std::vector<InputEvent> posted;
  posted.swap(posted_);
  for (const InputEvent& e : posted) handle(e);
}

void Engine::handle(const InputEvent& e) {
  using K = InputEvent::Kind;
  switch (e.kind) {
    case K::PointerDown:
      pointer_down(e.pos);
      break;
    case K::PointerMove:
      pointer_move(e.pos);
      break;
    case K::PointerUp:
      pointer_up(e.pos);
      break;
    case K::Wheel:
      if (ScrollView* s = scroll_view_above(hit_test(e.pos))) s->scroll_wheel(e.wheel);
      break;
    case K::Text:
      if (InputField* f = focused()) f->type(e.text);
      break;
    case K::KeyDown:
      if (InputField* f = focused()) f->key(e.text);
      break;
    case K::Quit:
      quit_ = true;
      break;
    case K::Resize:
      break;  // the backend keeps the canvas scaled to the window
  }
}

Node* Engine::hit_test(Vec2 pos) {
  const auto& layers = canvases_in_order();
  for (size_t i = layers.size(); i-- > 0;)
    if (Node* h = hit(*layers[i], pos)) return h;
  return nullptr;
}

PointerTarget* Engine::press_target() const {
  Node* n = press_.target_node.get();
  if (!n) return nullptr;
  for (auto& c : n->components())  // the component may have been removed meanwhile
    if (dynamic_cast<PointerTarget*>(c.get()) == press_.target) return press_.target;
  return nullptr;
}

void Engine::pointer_down(Vec2 pos) {
  if (press_.down) pointer_up(press_.last);
  press_ = Press{};
  press_.down = true;
  press_.start = press_.last = pos;
  Node* h = hit_test(pos);
  // The nearest target at or above what was hit takes the press, if it takes any now;
  // a panel without one keeps the press from what lies below it.
  Node* owner = h;
  PointerTarget* t = nullptr;
  for (; owner && !(t = target_of(*owner)); owner = owner->parent()) {
  }
  if (t && !t->accepts_pointer()) t = nullptr;
  auto* field = t ? dynamic_cast<InputField*>(t) : nullptr;
  if (field != focused()) set_focus(field);
  if (ScrollView* s = scroll_view_above(h)) press_.scroll = s->node();
  if (!t) return;
  press_.target = t;
  press_.target_node = owner;
  t->pointer_down(pos);
}

void Engine::pointer_move(Vec2 pos) {
  if (!press_.down) return;
  Vec2 delta{pos.x - press_.last.x, pos.y - press_.last.y};
  PointerTarget* t = press_target();
  ScrollView* s = press_.scroll ? press_.scroll->get<ScrollView>() : nullptr;
  if (!press_.dragging && s && !(t && t->keeps_drag()) &&
      std::hypot(pos.x - press_.start.x, pos.y - press_.start.y) >= kDragThreshold) {
    press_.dragging = true;
    if (t) t->pointer_up(pos, false);  // a drag is no click
    press_.target = nullptr;
    press_.target_node = {};
    delta = {pos.x - press_.start.x, pos.y - press_.start.y};
    t = nullptr;
  }
  press_.last = pos;
  if (press_.dragging) {
    if (s) s->scroll_by(delta);
  } else if (t) {
    t->pointer_move(pos);
  }
}

void Engine::pointer_up(Vec2 pos) {
  if (!press_.down) return;
  PointerTarget* t = press_target();
  Node* owner = press_.target_node.get();
  press_ = Press{};
  if (!t) return;
  bool inside = false;
  for (Node* h = hit_test(pos); h; h = h->parent())
    if (h == owner) {
      inside = true;
      break;
    }
  t->pointer_up(pos, inside && t->accepts_pointer());
}

InputField* Engine::focused() const {
  Node* n = focus_node_.get();
  if (!n) return nullptr;
  for (auto& c : n->components())  // the field may have been removed from its node
    if (c.get() == focus_) return focus_;
  return nullptr;
}

void Engine::set_focus(InputField* field) {
  InputField* before = focused();
  if (before == field) return;
  focus_ = field;
  focus_node_ = field ? field->node() : nullptr;
  if (before) before->set_focused(false);
  if (field) field->set_focused(true);
}

// ---- components ---------------------------------------------------------------------

namespace {
// The live nodes with components to start or step, in tree order; subtrees with none are
// passed over whole.
void collect(Node& n, std::vector<NodeRef>& out) {
  if (!is_live(n) || n.frame_work() == 0) return;
  if (n.has_frame_work_here()) out.emplace_back(&n);
  for (auto& c : n.children()) collect(*c, out);
}
}  // namespace

void Engine::run_components(double dt) {
  updating_.clear();
  collect(*root_, updating_);
  // Starts first, for everything live this frame, then the updates. Components come and go
  // during both, so each node is checked again and walked by index.
  for (NodeRef ref : updating_) {
    Node* n = ref.get();
    for (size_t i = 0; n && i < n->components().size(); ++i) {
      Component* c = n->components()[i].get();
      if (c->enabled && !c->started) {
        c->started = true;
        c->start();
      }
      n = ref.get();
    }
  }
  each_started([dt](Component& c) { c.update(dt); });
}

void Engine::each_started(const std::function<void(Component&)>& step) {
  for (NodeRef ref : updating_) {
    Node* n = ref.get();
    if (!n || !live_up(n)) continue;
    for (size_t i = 0; n && i < n->components().size(); ++i) {
      Component* c = n->components()[i].get();
      if (c->enabled && c->started) step(*c);
      n = ref.get();
    }
  }
}

void Engine::run_late_components(double dt) {
  // The nodes collected for this frame's updates; any gone since are skipped.
  each_started([dt](Component& c) { c.late_update(dt); });
  for (NodeRef ref : updating_)
    if (Node* n = ref.get()) n->drop_settled();
}

// ---- drawing ------------------------------------------------------------------------

const std::vector<Node*>& Engine::canvases_in_order() {
  canvases_.clear();
  for (auto& c : root_->children())
    if (is_live(*c)) canvases_.push_back(c.get());
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Node* a, const Node* b) { return sort_order(*a) < sort_order(*b); });
  return canvases_;
}

namespace {
bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void draw_node(Node& n, const DrawContext& outer) {
  DrawContext ctx = outer;
  const auto& comps = n.components();
  for (auto& c : comps)
    if (c->enabled) c->adjust_draw(ctx);
  // A subtree wholly outside the clip draws nothing: it is passed over without a walk.
  if (!n.bounds_unreliable() && ctx.scale.x > 0 && ctx.scale.y > 0 &&
      !overlaps(ctx.map(n.subtree_bounds()), ctx.clip))
    return;
  // A node wholly outside the clip draws nothing itself; its children may still show.
  const Rect& own = n.world_rect();
  bool visible = own.w == 0 || own.h == 0 || overlaps(ctx.map(own), ctx.clip);
  if (visible && !comps.empty()) {
    ctx.renderer.set_source(&n);
    for (auto& c : comps)
      if (c->enabled) c->draw(ctx);
  }
  for (auto& c : n.children())
    if (is_live(*c)) draw_node(*c, ctx);
  if (visible && !comps.empty()) {
    ctx.renderer.set_source(&n);
    for (size_t i = comps.size(); i-- > 0;)
      if (comps[i]->enabled) comps[i]->draw_after_children(ctx);
  }
}
}  // namespace

void Engine::draw() {
  Renderer& r = backend_.renderer();
  r.begin_frame(clear_color);
  DrawContext ctx{r, backend_.fonts()};
  for (Node* layer : canvases_in_order()) draw_node(*layer, ctx);
  r.end_frame();
  backend_.present();
}

bool Engine::screenshot(const std::string& path) {
  Bitmap frame = backend_.renderer().read_frame();
  if (frame.width == 0 || !backend_.save_png(frame, path)) {
    debug_log("screenshot: could not write " + path);
    return false;
  }
  return true;
}

}  // namespace sc
