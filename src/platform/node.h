#pragma once
// The retained scene: named nodes in a tree, each with a rect transform and components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

namespace sc {

class Node;
class Engine;
struct DrawContext;

// Rect transform in the style of phone UI engines: anchors and pivot in [0, 1] of the
// parent's rect, (0, 0) bottom-left and (1, 1) top-right; `pos` is the anchored position
// (y up) of the pivot relative to the anchor reference point; `size` is the size added to
// the anchors' span (equal to the full size when both anchors coincide).
struct RectTransform {
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};
  friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

// A weak handle to a node: it reads as empty once the node is gone, so routines and
// listeners never hold a dangling pointer.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(const Node* node);  // NOLINT: implicit on purpose
  Node* get() const;
  Node* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const NodeRef&, const NodeRef&) = default;

 private:
  uint32_t slot_ = 0, generation_ = 0;
};

// A node named by a path relative to a component's own node (a button's target image, a
// scroll view's content). Paths survive clone(): the copy resolves them inside itself.
class PathRef {
 public:
  PathRef() = default;
  explicit PathRef(std::string path) : path_(std::move(path)) {}
  PathRef(const PathRef& other) : path_(other.path_) {}
  PathRef& operator=(const PathRef& other);
  const std::string& path() const { return path_; }
  // The node at the path from `from` ("" is `from` itself); nullptr when there is none.
  Node* resolve(const Node* from) const;

 private:
  std::string path_;
  mutable NodeRef cache_;
};

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Node* node() const { return node_; }
  // Copies settings (never runtime listeners); used by clone().
  virtual std::unique_ptr<Component> clone() const = 0;
  // Settings from a scene file; unknown fields are an error the loader reports.
  virtual void load(const nlohmann::json& settings);
  // Called once before the first update in which the node is active in the hierarchy.
  virtual void start() {}
  // Called every frame while the node is active in the hierarchy and `enabled` is set.
  // The base steps do nothing and note it: once a started component has run both base
  // steps, the frame loop stops visiting it. Overrides do not call them.
  virtual void update(double dt) {
    (void)dt;
    base_update_ = true;
  }
  // After the frame's routines, before layout and drawing: what they changed is shown in
  // the same frame.
  virtual void late_update(double dt) {
    (void)dt;
    base_late_update_ = true;
  }
  // Started, with neither per-frame step of its own: nothing left for the frame loop.
  bool settled() const { return started && base_update_ && base_late_update_; }
  // Drawing: adjust_draw may change the context for this node and its subtree (tweens),
  // draw paints this component, draw_after_children undoes what draw set up (clips).
  virtual void adjust_draw(DrawContext& ctx) const { (void)ctx; }
  virtual void draw(DrawContext& ctx) { (void)ctx; }
  virtual void draw_after_children(DrawContext& ctx) { (void)ctx; }
  // Whether the pointer stops at this component's rect (images, buttons, scroll views).
  virtual bool raycast_target() const { return false; }
  // Whether adjust_draw may move or scale what the node's subtree draws: the drawing then
  // cannot pass over the subtree by its laid-out bounds. The same for the component's life.
  virtual bool moves_drawing() const { return false; }
  bool enabled = true;
  bool started = false;

 protected:
  // A copy keeps the settings; it belongs to no node and has not started.
  Component(const Component& other) : enabled(other.enabled) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class Node;
  Node* node_ = nullptr;
  bool base_update_ = false, base_late_update_ = false;
  bool in_frame_walk_ = false;  // counted in its node's frame_work()
};

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  bool active_self() const { return active_; }
  bool active_in_hierarchy() const;
  void set_active(bool active);

  Node* parent() const { return parent_; }
  size_t child_count() const { return children_.size(); }
  Node* child(size_t i) const { return children_[i].get(); }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // A new empty child at the end (or at `index`).
  Node* create_child(std::string name, int index = -1);
  // Takes ownership of `child` (detached) as a child at the end (or at `index`).
  Node* add_child(std::unique_ptr<Node> child, int index = -1);
  // Removes this node from its parent and hands it back; nothing when it has no parent.
  std::unique_ptr<Node> detach();
  // Moves this node under `parent`, keeping its rect settings.
  void set_parent(Node* parent, int index = -1);
  int sibling_index() const;
  void set_sibling_index(int index);

  // Slash-separated path of child names relative to this node (".." for the parent); the
  // first child of a name wins when names repeat; nodes waiting to be destroyed are passed
  // over; nullptr on a miss.
  Node* find(std::string_view path) const;
  // Depth-first search of the whole subtree for the first node of that name.
  Node* find_descendant(std::string_view name) const;
  // The path from the top of the tree, for messages.
  std::string path() const;

  RectTransform rect;
  // The rect in canvas coordinates (y down) as the last layout pass placed it.
  const Rect& world_rect() const { return world_rect_; }

  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    add_component(std::move(c));
    return ref;
  }
  Component& add_component(std::unique_ptr<Component> c);
  template <class T>
  bool remove() {
    for (size_t i = 0; i < components_.size(); ++i)
      if (dynamic_cast<T*>(components_[i].get())) return remove_component(i);
    return false;
  }
  bool remove_component(size_t index);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Components in this subtree the frame loop visits: those not settled yet.
  uint32_t frame_work() const { return frame_work_; }
  bool has_frame_work_here() const;
  // Whether a component here moves what the subtree draws (Component::moves_drawing).
  bool moves_drawing() const { return drawing_movers_ > 0; }
  // Leaves this node's settled components out of the frame loop's walk.
  void drop_settled();

  // Marks the node (and its subtree) for removal at the end of the frame.
  void destroy();
  bool destroy_pending() const { return destroy_pending_; }

  // Layout bookkeeping: something that changes sizes or places happened here. Marks the
  // branch from the nearest layout root (the highest ancestor whose size or place depends on
  // this node through layout groups) for the next layout pass.
  void mark_layout_dirty();
  bool layout_dirty() const { return layout_dirty_; }
  void clear_layout_dirty() { layout_dirty_ = false; }
  void set_world_rect(const Rect& r) { world_rect_ = r; }
  // Width and height of the rect in its parent's units (no scale), as the rect and the
  // parent chain give them now.
  Vec2 resolved_size() const;
  // Width and height (no scale) as the last layout pass resolved them.
  Vec2 layout_size() const { return size_; }
  // The union of the world rects of the live nodes of this subtree as last laid out; it may
  // hold more, never less. Drawing passes over a subtree outside the clip by it unless
  // bounds_unreliable(): a node with no size there always draws, a tween below it moves
  // what it draws, or the subtree was never laid out.
  const Rect& subtree_bounds() const { return subtree_bounds_; }
  bool bounds_unreliable() const { return bounds_unreliable_; }

  // Template flag from the scene files: templates are kept out of the drawn tree.
  bool is_template = false;

 private:
  friend class NodeRef;
  friend class LayoutAccess;
  void attach_child(std::unique_ptr<Node> child, int index);
  void add_frame_work(int64_t delta);
  // What every frame's walks read comes first, beside `rect`.
  bool active_ = true;
  bool destroy_pending_ = false;
  bool layout_dirty_ = true;
  // Layout pass state: a dirty descendant below, laid out once, something in this subtree
  // marked since the last pass placed it, the rect as the pass last left it.
  bool dirty_below_ = false;
  bool laid_out_ = false;
  bool changed_ = true;
  bool bounds_unreliable_ = true;
  RectTransform laid_rect_;
  std::vector<std::unique_ptr<Node>> children_;
  uint32_t frame_work_ = 0;
  uint32_t drawing_movers_ = 0;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  Rect world_rect_;
  uint32_t slot_ = 0, generation_ = 0;
  // The size the last pass placed it with, its subtree's bounds, the resolved local size and
  // the preferred size of this pass.
  Vec2 placed_size_;
  Rect subtree_bounds_;
  Vec2 size_;
  Vec2 world_scale_{1, 1};
  Vec2 preferred_;
  uint32_t preferred_pass_w_ = 0, preferred_pass_h_ = 0;
};

// Deep copy of `tmpl` (components and their settings, not listeners) as the last child of
// `parent` (of the template's own parent when none is given) named `name`; the copy is
// active and not a template. nullptr when there is no parent to hold it.
Node* clone(const Node& tmpl, Node* parent, std::string name);

// Removes every node whose destroy() was called; the frame loop calls it at the end of a frame.
void flush_destroyed();

}  // namespace sc
