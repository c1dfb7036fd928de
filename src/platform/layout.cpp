/*
 * Turns the rects of changed nodes into canvas rects. Layout::run marks nodes whose rect was
 * written, run_dirty descends to the topmost dirty ones, and layout_branch takes each through
 * size_x, size_y and place, in that order, because heights read widths and placing reads both. The
 * walks share state kept on the nodes, reached through LayoutAccess: g_pass tells whether a cached
 * preferred size is current, and the size, scale and rect stored by place are what the next run
 * compares with to skip settled subtrees.
 */
#include "platform/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/layout_group.h"
#include "platform/text.h"

namespace sc {

namespace {

// What a node brings to layout, read in one walk over its components.
struct Roles {
  const LayoutGroup* group = nullptr;
  Text* text = nullptr;
  const LayoutElement* element = nullptr;
  const ContentSizeFitter* fitter = nullptr;
};

// Disabled components are left out, so a disabled group or fitter has no effect. If a node has
// several of one kind, the last one stands.
Roles roles_of(const Node& n) {
  Roles r;
  for (auto& c : n.components()) {
    if (!c->enabled) continue;
    Component* p = c.get();
    if (auto* g = dynamic_cast<const LayoutGroup*>(p))
      r.group = g;
    else if (auto* t = dynamic_cast<Text*>(p))
      r.text = t;
    else if (auto* e = dynamic_cast<const LayoutElement*>(p))
      r.element = e;
    else if (auto* f = dynamic_cast<const ContentSizeFitter*>(p))
      r.fitter = f;
  }
  return r;
}

const LayoutGroup* group_of(const Node& n) {
  for (auto& c : n.components())
    if (c->enabled)
      if (auto* g = dynamic_cast<const LayoutGroup*>(c.get())) return g;
  return nullptr;
}

// The first LayoutElement decides, and a disabled one ignores nothing. An ignored child is left
// out of its group's measuring and arranging and is sized by its own anchors.
bool ignored(const Node& n) {
  for (auto& c : n.components())
    if (auto* e = dynamic_cast<const LayoutElement*>(c.get()))
      return c->enabled && e->ignore_layout;
  return false;
}

// The rect with its width and height made positive.
Rect upright(const Rect& r) {
  // A negative scale gives a negative width or height: {10, 0, -4, 2} becomes {6, 0, 4, 2}.
  // rect_union needs this form, as it takes x and y for the lower corner.
  return {std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), std::abs(r.w), std::abs(r.h)};
}

Rect rect_union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// These two rely on Alignment being numbered row by row, three to a row: value 5 gives 5 % 3 = 2,
// so 1.0 here, and 5 / 3 = 1, so 0.5 in align_y.
float align_x(Alignment a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
float align_y(Alignment a) {
  return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace

// Climbs as long as the parent has an enabled group that drives the node. For a label in a row in
// a list, both with groups, it returns the list, since a wider or taller label can move the list's
// other children.
Node* layout_root(Node& node) {
  Node* r = &node;
  while (r->parent() && group_of(*r->parent()) && !ignored(*r)) r = r->parent();
  return r;
}

namespace {

// One measuring or layout pass; preferred sizes are cached on the nodes for its duration.
uint32_t g_pass = 0;

class Pass {
 public:
  // A full pass lays out a branch; `skip_settled` lets it pass over the subtrees in which
  // nothing changed and whose parent kept its size (never after the glyph forms changed:
  // every label may measure anew).
  explicit Pass(bool full, bool skip_settled = false)
      : full_(full), skip_settled_(full && skip_settled) {
    // A new number makes the preferred sizes cached by earlier passes stale at once, without
    // visiting the nodes.
    ++g_pass;
  }

  template <class F>
  static void for_laid_children(const Node& n, F&& f) {
    for (auto& c : n.children())
      if (is_live(*c) && !ignored(*c)) f(*c);
  }

  // Size the rect gives a node with its parent at the size last laid out (or known now).
  Vec2 own_size(const Node& n) const {
    const Node* p = n.parent();
    Vec2 ps = !p ? Vec2{kCanvasWidth, kCanvasHeight} : laid(*p) ? size_of(*p) : p->resolved_size();
    // The anchors' span of the parent plus the rect's size: anchors 0 to 1 in a parent 300 wide
    // with size.x -20 give 280.
    return {(n.rect.anchor_max.x - n.rect.anchor_min.x) * ps.x + n.rect.size.x,
            (n.rect.anchor_max.y - n.rect.anchor_min.y) * ps.y + n.rect.size.y};
  }

  // In a full pass size_x has already stored the width by the time heights ask for it; a lone
  // query takes the resolved one.
  float width_now(const Node& n) const { return full_ ? size_of(n).x : n.resolved_size().x; }

  int grid_columns(const LayoutGroup& g, float inner_w, int count) const {
    if (g.columns > 0) return g.columns;
    // n cells have n - 1 gaps, so one gap is added before dividing: width 320, cells of 100 and
    // gaps of 10 give 330 / 110 = 3. The clamp keeps at least one column, which the row counts
    // divide by, and no more columns than children.
    int fit = static_cast<int>((inner_w + g.cell_spacing.x) / (g.cell_size.x + g.cell_spacing.x));
    return std::clamp(fit, 1, std::max(count, 1));
  }

  float preferred_w(Node& n);
  float preferred_h(Node& n);
  void size_x(Node& n, float parent_w, bool driven);
  void size_y(Node& n, float parent_h, bool driven);
  void place(Node& n, const Rect& parent_world, Vec2 parent_size, Vec2 parent_scale);

 private:
  static bool laid(const Node& n);
  static Vec2 size_of(const Node& n);
  // Whether the sizes below `n` stand as the last pass left them: nothing in the subtree
  // changed, its parent has the size it had then, and so has `n` on the axes asked.
  bool settled(const Node& n, bool both_axes, bool driven) const;
  void arrange_x(Node& n, const LayoutGroup& g);
  void arrange_y(Node& n, const LayoutGroup& g);
  bool full_;
  bool skip_settled_;
};

}  // namespace

// Pass and Layout reach the node's layout fields through this friend.
class LayoutAccess {
 public:
  static bool& laid(Node& n) { return n.laid_out_; }
  static Vec2& size(Node& n) { return n.size_; }
  static Vec2& preferred(Node& n) { return n.preferred_; }
  static uint32_t& pass_w(Node& n) { return n.preferred_pass_w_; }
  static uint32_t& pass_h(Node& n) { return n.preferred_pass_h_; }
  static Vec2& world_scale(Node& n) { return n.world_scale_; }
  static RectTransform& laid_rect(Node& n) { return n.laid_rect_; }
  static bool& dirty(Node& n) { return n.layout_dirty_; }
  static bool& dirty_below(Node& n) { return n.dirty_below_; }
  static bool& changed(Node& n) { return n.changed_; }
  static Vec2& placed_size(Node& n) { return n.placed_size_; }
  static Rect& bounds(Node& n) { return n.subtree_bounds_; }
  static bool& unreliable(Node& n) { return n.bounds_unreliable_; }
};

namespace {

using A = LayoutAccess;

bool Pass::laid(const Node& n) {
  return A::laid(const_cast<Node&>(n));
}
Vec2 Pass::size_of(const Node& n) {
  return A::size(const_cast<Node&>(n));
}

bool Pass::settled(const Node& cn, bool both_axes, bool driven) const {
  Node& n = const_cast<Node&>(cn);
  if (!skip_settled_ || A::changed(n) || !A::laid(n)) return false;
  // The parent's size reaches the node's own only across the span of its anchors.
  const Node* p = n.parent();
  const Vec2 canvas{kCanvasWidth, kCanvasHeight};
  const Vec2 parent_now = p ? size_of(*p) : canvas;
  const Vec2 parent_then = p ? A::placed_size(const_cast<Node&>(*p)) : canvas;
  // A driven node's size has just been written by its group, so it can differ from the placed one.
  // An undriven node's size on the axis being walked is still the old one, which is why its
  // anchors and its parent's size are asked instead.
  const Vec2 now = A::size(n), then = A::placed_size(n);
  const RectTransform& t = n.rect;
  if (!both_axes)
    return (t.anchor_min.x == t.anchor_max.x || parent_now.x == parent_then.x) &&
           (!driven || now.x == then.x);
  // Heights below may follow widths (wrapped labels): the node's width must stand too.
  return (t.anchor_min.y == t.anchor_max.y || parent_now.y == parent_then.y) && now.x == then.x &&
         (!driven || now.y == then.y);
}

// The first source that applies wins: a LayoutElement with a width of 0 or more, then the group,
// then the text, then the node's own rect. A negative preferred_width therefore means unset. The
// result is cached per pass, as a group and its ancestors ask for the same child repeatedly.
float Pass::preferred_w(Node& n) {
  if (A::pass_w(n) == g_pass) return A::preferred(n).x;
  Roles r = roles_of(n);
  float v;
  if (r.element && r.element->preferred_width >= 0) {
    v = r.element->preferred_width;
  } else if (const LayoutGroup* g = r.group) {
    float pad = g->padding.left + g->padding.right, sum = 0, widest = 0;
    int count = 0;
    for_laid_children(n, [&](const Node& c) {
      float w = g->child_control_width ? preferred_w(const_cast<Node&>(c)) : own_size(c).x;
      sum += w;
      widest = std::max(widest, w);
      ++count;
    });
    if (g->kind == LayoutGroup::Kind::Vertical) {
      v = pad + widest;
    } else if (g->kind == LayoutGroup::Kind::Horizontal) {
      // Three children of 50 with spacing 10 and padding 5 on both sides give 10 + 150 + 20 = 180.
      // The max keeps an empty group from subtracting a gap.
      v = pad + sum + g->spacing * static_cast<float>(std::max(count - 1, 0));
    } else if (g->columns > 0) {
      // Columns that would stay empty aren't asked for: two children in a four-column grid measure
      // two columns.
      int cols = std::min(g->columns, std::max(count, 1));
      v = pad + cols * g->cell_size.x + (cols - 1) * g->cell_spacing.x;
    } else {
      v = own_size(n).x;  // a flexible grid takes the width it is given
    }
  } else if (r.text) {
    v = r.text->preferred_width();
  } else {
    v = own_size(n).x;
  }
  A::pass_w(n) = g_pass;
  A::preferred(n).x = v;
  return v;
}

// Takes its sources in the same order as preferred_w, but wrapped text and flexible grids depend
// on the node's width, so in a full pass size_x must have run on the node first.
float Pass::preferred_h(Node& n) {
  if (A::pass_h(n) == g_pass) return A::preferred(n).y;
  Roles r = roles_of(n);
  float v;
  if (r.element && r.element->preferred_height >= 0) {
    v = r.element->preferred_height;
  } else if (const LayoutGroup* g = r.group) {
    float pad = g->padding.top + g->padding.bottom, sum = 0, tallest = 0;
    int count = 0;
    for_laid_children(n, [&](const Node& c) {
      float h = g->child_control_height ? preferred_h(const_cast<Node&>(c)) : own_size(c).y;
      sum += h;
      tallest = std::max(tallest, h);
      ++count;
    });
    if (g->kind == LayoutGroup::Kind::Vertical) {
      v = pad + sum + g->spacing * static_cast<float>(std::max(count - 1, 0));
    } else if (g->kind == LayoutGroup::Kind::Horizontal) {
      v = pad + tallest;
    } else {
      float inner_w = width_now(n) - g->padding.left - g->padding.right;
      int cols = grid_columns(*g, inner_w, count);
      // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
      int rows = (count + cols - 1) / cols;
      v = pad + rows * g->cell_size.y + std::max(rows - 1, 0) * g->cell_spacing.y;
    }
  } else if (r.text) {
    v = r.text->preferred_height_for(width_now(n));
  } else {
    v = own_size(n).y;
  }
  A::pass_h(n) = g_pass;
  A::preferred(n).y = v;
  return v;
}

// Children of a group get top-left anchors; position and size go into their rect.
void drive_x(Node& c, float x, float w) {
  // With both anchors on one point the parent's width drops out, and rect.size alone is the full
  // width.
  c.rect.anchor_min.x = c.rect.anchor_max.x = 0;
  c.rect.size.x = w;
  // pos places the pivot, not the edge: x 10, width 80 and pivot 0.5 give 50.
  c.rect.pos.x = x + c.rect.pivot.x * w;
  A::size(c).x = w;
}

void drive_y(Node& c, float y, float h) {
  c.rect.anchor_min.y = c.rect.anchor_max.y = 1;
  c.rect.size.y = h;
  // y is measured down from the parent's top while pos.y grows upwards from the anchor: y 10,
  // height 40 and pivot 0.5 give -30.
  c.rect.pos.y = -(y + (1 - c.rect.pivot.y) * h);
  A::size(c).y = h;
}

// Lays children along the main axis: sizes, then the free space by alignment or expansion.
template <class SizeOf, class Drive>
void arrange_main(Node& n, float start, float inner, float spacing, float align, bool expand,
                  bool control, SizeOf&& size_of, Drive&& drive) {
  // One buffer per thread is reused to save allocations, so size_of and drive must not lead back
  // into this function while it is in use.
  static thread_local std::vector<std::pair<Node*, float>> items;
  items.clear();
  float total = 0;
  for (auto& c : n.children())
    if (is_live(*c) && !ignored(*c)) {
      float s = size_of(*c);
      items.emplace_back(c.get(), s);
      total += s;
    }
  if (items.empty()) return;
  total += spacing * static_cast<float>(items.size() - 1);
  float extra = inner - total, slot_extra = 0, pos = start;
  if (expand && extra > 0) {
    // Free space is shared equally: 300 inside with 240 of content and three children adds 20 to
    // each slot. A controlled child grows by it; another keeps its size and is aligned within its
    // slot.
    slot_extra = extra / static_cast<float>(items.size());
  } else {
    // Overflow makes extra negative: 260 of content in 200 at align 0.5 begins 30 before start and
    // so sticks out equally at both ends.
    pos += extra * align;
  }
  for (auto& [c, s] : items) {
    if (control) {
      drive(*c, pos, s + slot_extra);
    } else {
      drive(*c, pos + slot_extra * align, s);
    }
    pos += s + slot_extra + spacing;
  }
}

void Pass::arrange_x(Node& n, const LayoutGroup& g) {
  float inner = size_of(n).x - g.padding.left - g.padding.right;
  float ax = align_x(g.child_alignment);
  if (g.kind == LayoutGroup::Kind::Horizontal) {
    arrange_main(
        n, g.padding.left, inner, g.spacing, ax, g.child_force_expand_width, g.child_control_width,
        [&](Node& c) { return g.child_control_width ? preferred_w(c) : own_size(c).x; }, drive_x);
  } else if (g.kind == LayoutGroup::Kind::Vertical) {
    for_laid_children(n, [&](const Node& cc) {
      Node& c = const_cast<Node&>(cc);
      // A controlled child that isn't expanded is held to the inner width; an uncontrolled one
      // keeps its own and may stick out.
      float w = !g.child_control_width       ? own_size(c).x
                : g.child_force_expand_width ? inner
                                             : std::min(preferred_w(c), inner);
      drive_x(c, g.padding.left + (inner - w) * ax, w);
    });
  } else {
    int count = 0;
    for_laid_children(n, [&](const Node&) { ++count; });
    int cols = grid_columns(g, inner, count);
    float block = cols * g.cell_size.x + (cols - 1) * g.cell_spacing.x;
    // The block of columns is aligned as a whole, so a last row that isn't full still begins at
    // the block's left edge.
    float start = g.padding.left + (inner - block) * ax;
    int i = 0;
    for_laid_children(n, [&](const Node& c) {
      drive_x(const_cast<Node&>(c), start + (i++ % cols) * (g.cell_size.x + g.cell_spacing.x),
              g.cell_size.x);
    });
  }
}

void Pass::arrange_y(Node& n, const LayoutGroup& g) {
  float inner = size_of(n).y - g.padding.top - g.padding.bottom;
  float ay = align_y(g.child_alignment);
  if (g.kind == LayoutGroup::Kind::Vertical) {
    arrange_main(
        n, g.padding.top, inner, g.spacing, ay, g.child_force_expand_height, g.child_control_height,
        [&](Node& c) { return g.child_control_height ? preferred_h(c) : own_size(c).y; }, drive_y);
  } else if (g.kind == LayoutGroup::Kind::Horizontal) {
    for_laid_children(n, [&](const Node& cc) {
      Node& c = const_cast<Node&>(cc);
      float h = !g.child_control_height       ? own_size(c).y
                : g.child_force_expand_height ? inner
                                              : std::min(preferred_h(c), inner);
      drive_y(c, g.padding.top + (inner - h) * ay, h);
    });
  } else {
    int count = 0;
    for_laid_children(n, [&](const Node&) { ++count; });
    float inner_w = size_of(n).x - g.padding.left - g.padding.right;
    // Uses the same inner width and child count as arrange_x, so both walks agree on the columns:
    // with 3 of them, the child at index 4 gets column 1 there and row 1 here.
    int cols = grid_columns(g, inner_w, count);
    int rows = (count + cols - 1) / cols;
    float block = rows * g.cell_size.y + std::max(rows - 1, 0) * g.cell_spacing.y;
    float start = g.padding.top + (inner - block) * ay;
    int i = 0;
    for_laid_children(n, [&](const Node& c) {
      drive_y(const_cast<Node&>(c), start + (i++ / cols) * (g.cell_size.y + g.cell_spacing.y),
              g.cell_size.y);
    });
  }
}

void Pass::size_x(Node& n, float parent_w, bool driven) {
  if (settled(n, false, driven)) return;
  Roles r = roles_of(n);
  float span = (n.rect.anchor_max.x - n.rect.anchor_min.x) * parent_w;
  // A driven node already has its size from the group, so its anchors and fitter have no say.
  if (!driven) {
    // The span is taken off because it is added back below: a span of 200 and a preferred width of
    // 150 store -50, and the size becomes 150.
    if (r.fitter && r.fitter->fit_width) n.rect.size.x = preferred_w(n) - span;
    A::size(n).x = span + n.rect.size.x;
  }
  // Must follow the node's own width, which the group divides up, and precede the loop, which
  // expects driven children to have their widths.
  if (r.group) arrange_x(n, *r.group);
  for (auto& c : n.children())
    if (is_live(*c)) size_x(*c, A::size(n).x, r.group && !ignored(*c));
}

void Pass::size_y(Node& n, float parent_h, bool driven) {
  if (settled(n, true, driven)) return;
  Roles r = roles_of(n);
  float span = (n.rect.anchor_max.y - n.rect.anchor_min.y) * parent_h;
  if (!driven) {
    if (r.fitter && r.fitter->fit_height) n.rect.size.y = preferred_h(n) - span;
    A::size(n).y = span + n.rect.size.y;
  }
  // As in size_x, the group needs the node's own height first and writes its children's heights
  // before they are visited.
  if (r.group) arrange_y(n, *r.group);
  for (auto& c : n.children())
    if (is_live(*c)) size_y(*c, A::size(n).y, r.group && !ignored(*c));
}

void Pass::place(Node& n, const Rect& pw, Vec2 ps, Vec2 pscale) {
  const RectTransform& t = n.rect;
  Vec2 size = A::size(n);
  // Pivot in the parent's units from its top-left corner, y down.
  float px = (t.anchor_min.x + (t.anchor_max.x - t.anchor_min.x) * t.pivot.x) * ps.x + t.pos.x;
  float py_up = (t.anchor_min.y + (t.anchor_max.y - t.anchor_min.y) * t.pivot.y) * ps.y + t.pos.y;
  // Flips from upwards to downwards: in a parent 100 high, anchor 1 and pos.y -30 give 70 from the
  // bottom, so 30 from the top.
  float py = ps.y - py_up;
  Vec2 scale{pscale.x * t.scale.x, pscale.y * t.scale.y};
  // The offset to the pivot uses the parent's scale only, while the size below uses the node's own
  // as well, so a node scales about its pivot.
  float wx = pw.x + px * pscale.x, wy = pw.y + py * pscale.y;
  Rect world{wx - t.pivot.x * size.x * scale.x, wy - (1 - t.pivot.y) * size.y * scale.y,
             size.x * scale.x, size.y * scale.y};
  // A settled subtree in the same place keeps every rect below, and its bounds.
  const bool stays = skip_settled_ && !A::changed(n) && A::laid(n) && world == n.world_rect() &&
                     scale == A::world_scale(n) && size == A::placed_size(n);
  // stays has to be worked out before this point, as the writes below replace the fields it
  // compares.
  n.set_world_rect(world);
  A::world_scale(n) = scale;
  // Holds what groups and fitters wrote too, so mark_written doesn't take their changes for new
  // ones.
  A::laid_rect(n) = n.rect;
  A::laid(n) = true;
  A::dirty(n) = false;
  A::dirty_below(n) = false;
  A::changed(n) = false;
  A::placed_size(n) = size;
  if (stays) return;
  Rect bounds = upright(world);
  // A node without area but with components makes the bounds unreliable, as does a child that
  // moves its drawing; the mark is passed up to the ancestors.
  bool unreliable = (world.w == 0 || world.h == 0) && !n.components().empty();
  for (auto& c : n.children())
    if (is_live(*c)) {
      // The child goes first, because its bounds and mark are read right after.
      place(*c, world, size, scale);
      bounds = rect_union(bounds, A::bounds(*c));
      unreliable = unreliable || A::unreliable(*c) || c->moves_drawing();
    }
  A::bounds(n) = bounds;
  A::unreliable(n) = unreliable;
}

// Lays out one branch against its parent as it stands: the parent's stored size, rect and scale
// are read, not worked out again.
void layout_branch(Node& n, bool skip_settled) {
  Pass pass(true, skip_settled);
  const Node* p = n.parent();
  Vec2 ps = p ? A::size(const_cast<Node&>(*p)) : Vec2{kCanvasWidth, kCanvasHeight};
  Rect pw = p ? p->world_rect() : Rect{0, 0, kCanvasWidth, kCanvasHeight};
  Vec2 pscale = p ? A::world_scale(const_cast<Node&>(*p)) : Vec2{1, 1};
  // A branch inside a group keeps the size the group last gave it.
  bool driven = p && group_of(*p) && !ignored(n);
  pass.size_x(n, ps.x, driven);
  pass.size_y(n, ps.y, driven);
  pass.place(n, pw, ps, pscale);
  // The bounds above grow to hold the branch; they shrink when laid out themselves.
  const bool moves = n.moves_drawing();
  for (Node* a = n.parent(); a && A::laid(*a); a = a->parent()) {
    A::bounds(*a) = rect_union(A::bounds(*a), A::bounds(n));
    A::unreliable(*a) = A::unreliable(*a) || A::unreliable(n) || moves;
  }
}

// Finds rects changed by plain assignment, by comparing each with the copy place stored. Nodes not
// laid out yet have no such copy and are passed over.
void mark_written(Node& n) {
  if (A::laid(n) && !(n.rect == A::laid_rect(n))) n.mark_layout_dirty();
  for (auto& c : n.children())
    if (is_live(*c)) mark_written(*c);
}

void run_dirty(Node& n, bool skip_settled) {
  if (A::dirty(n)) {
    // This covers everything below, so dirty nodes further down need no visit of their own.
    layout_branch(n, skip_settled);
    return;
  }
  if (!A::dirty_below(n)) return;
  A::dirty_below(n) = false;
  for (auto& c : n.children())
    if (is_live(*c)) run_dirty(*c, skip_settled);
  // place clears this within a laid-out branch; a node merely passed on the way down needs it
  // here, or it would still count as changed in the next run.
  A::changed(n) = false;
}

// The glyph forms the last pass measured with.
uint32_t g_forms_measured = 0;

}  // namespace

void Layout::run(Node& root) {
  mark_written(root);
  Engine* engine = Engine::current();
  const uint32_t forms = engine ? engine->backend().fonts().generation() : 0;
  // When the forms differ, settled subtrees inside the dirty branches are measured again in this
  // run.
  const bool same_forms = forms == g_forms_measured;
  g_forms_measured = forms;
  run_dirty(root, same_forms);
}

float Layout::preferred_width(const Node& node) {
  // Starts a pass of its own, so no earlier cached size is returned. The cast is there because the
  // result is cached on the node; its rect and laid-out size aren't written.
  return Pass(false).preferred_w(const_cast<Node&>(node));
}

float Layout::preferred_height(const Node& node) {
  return Pass(false).preferred_h(const_cast<Node&>(node));
}

}  // namespace sc
