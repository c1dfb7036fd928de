#include "platform/node.h"

#include <algorithm>

#include "platform/layout.h"
#include "platform/settings.h"

namespace sc {

namespace {

// Slot table behind NodeRef: a slot names one live node; its generation moves on when the
// node dies, so old handles read as empty even after the slot is reused.
struct Slot {
  Node* node = nullptr;
  uint32_t generation = 1;
};

std::vector<Slot>& slots() {
  static std::vector<Slot> table(1);  // slot 0 is the empty handle
  return table;
}

std::vector<uint32_t>& free_slots() {
  static std::vector<uint32_t> list;
  return list;
}

std::vector<NodeRef>& pending_destroys() {
  static std::vector<NodeRef> list;
  return list;
}

}  // namespace

NodeRef::NodeRef(const Node* node) {
  if (node) {
    slot_ = node->slot_;
    generation_ = node->generation_;
  }
}

Node* NodeRef::get() const {
  if (slot_ == 0) return nullptr;
  const Slot& s = slots()[slot_];
  return s.generation == generation_ ? s.node : nullptr;
}

PathRef& PathRef::operator=(const PathRef& other) {
  path_ = other.path_;
  cache_ = {};
  return *this;
}

namespace {
// Whether `n` still sits at `path` below `from` (the path has no ".." in it).
bool still_at(const Node* n, const Node* from, std::string_view path) {
  while (!path.empty()) {
    size_t slash = path.rfind('/');
    std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!n || n->destroy_pending() || n->name() != last) return false;
    n = n->parent();
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash);
  }
  return n == from;
}
}  // namespace

Node* PathRef::resolve(const Node* from) const {
  if (!from) return nullptr;
  if (path_.empty()) return const_cast<Node*>(from);
  if (Node* cached = cache_.get(); cached && still_at(cached, from, path_)) return cached;
  Node* found = from->find(path_);
  if (path_.find("..") == std::string::npos) cache_ = found;
  return found;
}

void Component::load(const nlohmann::json& settings) {
  SettingsReader(settings, "component").finish();
}

Node::Node(std::string name) : name_(std::move(name)) {
  auto& table = slots();
  if (free_slots().empty()) {
    slot_ = static_cast<uint32_t>(table.size());
    table.emplace_back();
  } else {
    slot_ = free_slots().back();
    free_slots().pop_back();
  }
  table[slot_].node = this;
  generation_ = table[slot_].generation;
}

Node::~Node() {
  // Children first, so their handles empty while this node is still whole.
  children_.clear();
  components_.clear();
  Slot& s = slots()[slot_];
  s.node = nullptr;
  ++s.generation;
  free_slots().push_back(slot_);
}

bool Node::active_in_hierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

void Node::set_active(bool active) {
  if (active_ == active) return;
  active_ = active;
  mark_layout_dirty();
}

void Node::attach_child(std::unique_ptr<Node> child, int index) {
  child->parent_ = this;
  Node* raw = child.get();
  if (index < 0 || static_cast<size_t>(index) >= children_.size())
    children_.push_back(std::move(child));
  else
    children_.insert(children_.begin() + index, std::move(child));
  if (raw->frame_work_) add_frame_work(raw->frame_work_);
  raw->mark_layout_dirty();
}

Node* Node::create_child(std::string name, int index) {
  return add_child(std::make_unique<Node>(std::move(name)), index);
}

Node* Node::add_child(std::unique_ptr<Node> child, int index) {
  if (!child) return nullptr;
  if (child->parent_) child->detach().release();  // a node owned by a tree is moved, not copied
  Node* raw = child.get();
  attach_child(std::move(child), index);
  return raw;
}

std::unique_ptr<Node> Node::detach() {
  if (!parent_) return nullptr;
  Node* parent = parent_;
  auto& siblings = parent->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  if (frame_work_) parent->add_frame_work(-int64_t{frame_work_});
  parent->mark_layout_dirty();
  return self;
}

void Node::set_parent(Node* parent, int index) {
  if (!parent || parent == parent_) {
    if (parent) set_sibling_index(index);
    return;
  }
  for (const Node* n = parent; n; n = n->parent_)
    if (n == this) return;  // a node cannot move under its own subtree
  std::unique_ptr<Node> self = detach();
  if (self) parent->attach_child(std::move(self), index);
}

int Node::sibling_index() const {
  if (!parent_) return 0;
  auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::set_sibling_index(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  int from = sibling_index();
  int to = index < 0 || static_cast<size_t>(index) >= siblings.size()
               ? static_cast<int>(siblings.size()) - 1
               : index;
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
  mark_layout_dirty();
}

Node* Node::find(std::string_view path) const {
  const Node* n = this;
  while (n && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part == "..") {
      n = n->parent_;
      continue;
    }
    const Node* next = nullptr;
    for (auto& c : n->children_)
      if (!c->destroy_pending_ && c->name_ == part) {
        next = c.get();
        break;
      }
    n = next;
  }
  return const_cast<Node*>(n);
}

Node* Node::find_descendant(std::string_view name) const {
  for (auto& c : children_) {
    if (c->destroy_pending_) continue;
    if (c->name_ == name) return c.get();
    if (Node* d = c->find_descendant(name)) return d;
  }
  return nullptr;
}

std::string Node::path() const {
  if (!parent_) return name_;
  std::string up = parent_->path();
  return up.empty() ? name_ : up + "/" + name_;
}

Component& Node::add_component(std::unique_ptr<Component> c) {
  c->node_ = this;
  c->in_frame_walk_ = true;
  add_frame_work(1);
  drawing_movers_ += c->moves_drawing();
  components_.push_back(std::move(c));
  mark_layout_dirty();
  return *components_.back();
}

bool Node::remove_component(size_t index) {
  if (index >= components_.size()) return false;
  if (components_[index]->in_frame_walk_) add_frame_work(-1);
  drawing_movers_ -= components_[index]->moves_drawing();
  components_.erase(components_.begin() + index);
  mark_layout_dirty();
  return true;
}

void Node::add_frame_work(int64_t delta) {
  for (Node* n = this; n; n = n->parent_)
    n->frame_work_ = static_cast<uint32_t>(n->frame_work_ + delta);
}

bool Node::has_frame_work_here() const {
  for (auto& c : components_)
    if (c->in_frame_walk_) return true;
  return false;
}

void Node::drop_settled() {
  for (auto& c : components_)
    if (c->in_frame_walk_ && c->settled()) {
      c->in_frame_walk_ = false;
      add_frame_work(-1);
    }
}

void Node::destroy() {
  if (destroy_pending_) return;
  destroy_pending_ = true;
  pending_destroys().emplace_back(this);
}

void Node::mark_layout_dirty() {
  // The whole chain: a pass passes over the subtrees in which nothing changed.
  for (Node* n = this; n; n = n->parent_) n->changed_ = true;
  Node* root = layout_root(*this);
  root->layout_dirty_ = true;
  for (Node* n = root->parent_; n && !n->dirty_below_; n = n->parent_) n->dirty_below_ = true;
}

Vec2 Node::resolved_size() const {
  Vec2 parent = parent_ ? parent_->resolved_size() : Vec2{kCanvasWidth, kCanvasHeight};
  return {(rect.anchor_max.x - rect.anchor_min.x) * parent.x + rect.size.x,
          (rect.anchor_max.y - rect.anchor_min.y) * parent.y + rect.size.y};
}

namespace {
std::unique_ptr<Node> copy_subtree(const Node& from, std::string name) {
  auto to = std::make_unique<Node>(std::move(name));
  to->set_active(from.active_self());
  to->rect = from.rect;
  to->is_template = from.is_template;
  for (auto& c : from.components()) to->add_component(c->clone());
  for (auto& child : from.children())
    if (!child->destroy_pending()) to->add_child(copy_subtree(*child, child->name()));
  return to;
}
}  // namespace

Node* clone(const Node& tmpl, Node* parent, std::string name) {
  auto copy = copy_subtree(tmpl, std::move(name));
  copy->set_active(true);
  copy->is_template = false;
  if (!parent) parent = tmpl.parent();
  return parent ? parent->add_child(std::move(copy)) : nullptr;
}

void flush_destroyed() {
  auto& pending = pending_destroys();
  std::vector<NodeRef> batch;
  while (!pending.empty()) {
    batch.swap(pending);
    for (NodeRef ref : batch)
      if (Node* n = ref.get())
        if (n->parent()) n->detach();  // dropping the owner deletes the subtree
    batch.clear();
  }
}

}  // namespace sc
