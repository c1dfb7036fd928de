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

class Component {
 public:
  virtual ~Component() = default;
  Node* node() const { return node_; }
  // Copies settings (never runtime listeners); used by clone().
  virtual std::unique_ptr<Component> clone() const = 0;
  // Settings from a scene file; unknown fields are an error the loader reports.
  virtual void load(const nlohmann::json& settings);
  // Called once before the first update in which the node is active in the hierarchy.
  virtual void start() {}
  // Called every frame while the node is active in the hierarchy and `enabled` is set.
  virtual void update(double dt) { (void)dt; }
  bool enabled = true;
  bool started = false;

 private:
  friend class Node;
  Node* node_ = nullptr;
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

  // Slash-separated path of child names relative to this node; the first child of a name
  // wins when names repeat; nullptr on a miss.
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

  // Marks the node (and its subtree) for removal at the end of the frame.
  void destroy();
  bool destroy_pending() const { return destroy_pending_; }

  // Layout bookkeeping: set when something that changes sizes happened in this branch.
  void mark_layout_dirty();
  bool layout_dirty() const { return layout_dirty_; }
  void clear_layout_dirty() { layout_dirty_ = false; }
  void set_world_rect(const Rect& r) { world_rect_ = r; }

  // Template flag from the scene files: templates are kept out of the drawn tree.
  bool is_template = false;

 private:
  friend class NodeRef;
  std::string name_;
  bool active_ = true;
  bool destroy_pending_ = false;
  bool layout_dirty_ = true;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Rect world_rect_;
  uint32_t slot_ = 0, generation_ = 0;
};

// Deep copy of `tmpl` (components and their settings, not listeners) as a new child of
// `parent` named `name`; the copy is active and not a template.
Node* clone(const Node& tmpl, Node* parent, std::string name);

// Removes every node whose destroy() was called; the frame loop calls it at the end of a frame.
void flush_destroyed();

}  // namespace sc
