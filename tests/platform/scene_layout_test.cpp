/*
 * These tests check the rects that a layout pass gives to nodes, with expected numbers worked out
 * by hand. Each one builds a small tree under the canvas, runs a frame to lay it out and reads
 * world rects, which have y running down from the top left. Direct writes to a node's rect and new
 * label text are picked up by the next frame, while changed group settings are followed by an
 * explicit dirty mark before they are expected in the rects.
 */
#include <gtest/gtest.h>

#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;
using test::SceneTest;

class SceneLayout : public SceneTest {};

// Anchors and positions count y upwards, world rects downwards. For the last case the anchor is
// the panel's bottom right corner, (500, 350); a position of 10 raises it to 340, and a 30 by 30
// box with its pivot in that corner starts at (470, 310). With stretched anchors the size is added
// to the parent's: 400 - 20 = 380.
TEST_F(SceneLayout, RectsResolveFromAnchorsPivotAndPosition) {
  Node* panel = box(&canvas, "panel", 100, 50, 400, 300);
  struct Case {
    Vec2 amin, amax, pivot, pos, size;
    Rect expected;
  } cases[] = {
      {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 30}, {110, 70, 50, 30}},  // top-left
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {280, 190, 40, 20}},
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 280}},  // stretch
      {{1, 0}, {1, 0}, {1, 0}, {0, 10}, {30, 30}, {470, 310, 30, 30}},          // bottom-right
  };
  for (const Case& c : cases) {
    Node* n = panel->create_child("n");
    n->rect.anchor_min = c.amin;
    n->rect.anchor_max = c.amax;
    n->rect.pivot = c.pivot;
    n->rect.pos = c.pos;
    n->rect.size = c.size;
    engine.run_frames(1);
    EXPECT_EQ(n->world_rect(), c.expected);
    // The node goes at the end of the next frame, so it is still beside the next case's node while
    // that one is laid out. The panel has no group, so neither moves the other.
    n->destroy();
  }
}

TEST_F(SceneLayout, AVerticalGroupStacksChildrenWithPaddingAndSpacing) {
  Node* list = box(&canvas, "list", 0, 0, 300, 500);
  auto& g = list->add<LayoutGroup>();
  // The first pair is horizontal and the second vertical: width 300 - 20 = 280, first row at y 5,
  // the next at 5 + 30 + 4 = 39 and 39 + 50 + 4 = 93.
  g.padding = {10, 10, 5, 5};
  g.spacing = 4;
  g.child_control_width = true;
  g.child_force_expand_width = true;
  // The group overwrites the position 77, 77 and the width 10. Height is not controlled, so each
  // row keeps its own.
  for (float h : {30.f, 50.f, 20.f}) box(list, "row", 77, 77, 10, h);
  Node* hidden = box(list, "hidden", 0, 0, 10, 999);
  hidden->set_active(false);
  engine.run_frames(1);
  EXPECT_EQ(list->child(0)->world_rect(), (Rect{10, 5, 280, 30}));
  EXPECT_EQ(list->child(1)->world_rect(), (Rect{10, 39, 280, 50}));
  EXPECT_EQ(list->child(2)->world_rect(), (Rect{10, 93, 280, 20}));
  EXPECT_FLOAT_EQ(g.preferred_height(), 5 + 30 + 4 + 50 + 4 + 20 + 5);
  // The group writes what it set into the child's rect, so code reads it back.
  EXPECT_EQ(list->child(1)->rect.size, (Vec2{280, 50}));

  // A row changed from code moves the rows after it in the next frame.
  list->child(0)->rect.size.y = 60;
  // Row 1 now starts at 5 + 60 + 4 = 69.
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(list->child(1)->world_rect().y, 69);
}

TEST_F(SceneLayout, HorizontalGroupAlignmentAndExpansion) {
  Node* row = box(&canvas, "row", 0, 0, 400, 100);
  auto& g = row->add<LayoutGroup>();
  g.kind = LayoutGroup::Kind::Horizontal;
  g.spacing = 10;
  g.child_alignment = Alignment::MiddleCenter;
  box(row, "a", 0, 0, 100, 40);
  box(row, "b", 0, 0, 50, 20);
  engine.run_frames(1);
  // 160 wide in 400: centred, 120 from the left; each centred vertically.
  EXPECT_EQ(row->child(0)->world_rect(), (Rect{120, 30, 100, 40}));
  EXPECT_EQ(row->child(1)->world_rect(), (Rect{230, 40, 50, 20}));

  g.child_control_width = g.child_force_expand_width = true;
  // The flags are plain fields, so without this mark the settled row would have no reason to be
  // laid out again.
  row->mark_layout_dirty();
  engine.run_frames(1);
  // 240 spare, 120 more each.
  EXPECT_FLOAT_EQ(row->child(0)->world_rect().w, 220);
  // The same x as before, now reached as 220 + 10, so it is the width above that shows the
  // expansion.
  EXPECT_FLOAT_EQ(row->child(1)->world_rect().x, 230);
}

TEST_F(SceneLayout, AGridFillsRowsByColumns) {
  Node* grid = box(&canvas, "grid", 0, 0, 350, 400);
  auto& g = grid->add<LayoutGroup>();
  g.kind = LayoutGroup::Kind::Grid;
  // Three columns take 3 * 100 + 2 * 10 = 320 and a fourth would need 430. The fourth child
  // therefore opens a second row at y 60 + 5 = 65, and the children's own 1 by 1 size is ignored.
  g.cell_size = {100, 60};
  g.cell_spacing = {10, 5};
  for (int i = 0; i < 5; ++i) box(grid, "cell", 0, 0, 1, 1);
  engine.run_frames(1);
  // 3 columns fit in 350.
  EXPECT_EQ(grid->child(2)->world_rect(), (Rect{220, 0, 100, 60}));
  EXPECT_EQ(grid->child(3)->world_rect(), (Rect{0, 65, 100, 60}));
  EXPECT_FLOAT_EQ(g.preferred_height(), 60 + 5 + 60);
  // Five cells in two columns make three rows. The preferred height is worked out when asked for,
  // so no frame is needed in between.
  g.columns = 2;
  EXPECT_FLOAT_EQ(g.preferred_height(), 3 * 60 + 2 * 5);
}

TEST_F(SceneLayout, AContentSizeFitterFollowsWrappedLabelsInItsGroup) {
  Node* content = box(&canvas, "content", 0, 0, 300, 10);
  auto& g = content->add<LayoutGroup>();
  g.child_control_width = g.child_control_height = true;
  g.child_force_expand_width = true;
  content->add<ContentSizeFitter>().fit_height = true;
  Text& a = box(content, "a", 0, 0, 1, 1)->add<Text>();
  Text& b = box(content, "b", 0, 0, 1, 1)->add<Text>();
  a.set_text("一行");
  b.set_text("两行两行两行两行两行两行两行两行两行两行两行两行两行两行两行两行");
  engine.run_frames(1);
  // The labels set no font size, so 24 has to match the default of Text.
  float line = backend->fonts().line_height(24);
  EXPECT_FLOAT_EQ(a.node()->world_rect().h, line);
  // The wrapped height depends on the font, so it is read back rather than fixed; only the sums
  // built on it are exact.
  float bh = b.node()->world_rect().h;
  EXPECT_GE(bh, 2 * line);  // wrapped at the width the group gave it
  EXPECT_FLOAT_EQ(b.node()->world_rect().w, 300);
  EXPECT_FLOAT_EQ(content->world_rect().h, line + bh);

  a.set_text("一行\n二行");
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(b.node()->world_rect().y, 2 * line);
  EXPECT_FLOAT_EQ(content->world_rect().h, 2 * line + bh);
}

TEST_F(SceneLayout, ALabelChangeMarksOnlyItsOwnBranch) {
  Node* view = box(&canvas, "view", 0, 0, 300, 300);
  Node* content = box(view, "content", 0, 0, 300, 10);
  content->add<LayoutGroup>();
  Node* row = box(content, "row", 0, 0, 300, 40);
  row->add<LayoutGroup>().child_control_height = true;
  Text& label = box(row, "Text", 0, 0, 300, 40)->add<Text>();
  Node* other = box(&canvas, "other", 400, 0, 300, 300);
  Text& other_label = box(other, "Text", 0, 0, 300, 40)->add<Text>();
  engine.run_frames(1);

  label.set_text("changed");
  // The mark climbs from the label through the parents that have a group, row and then content,
  // because a new label size can move things in each. It stops below `view`, which has no group
  // and so does not depend on its child's size.
  EXPECT_EQ(layout_root(*label.node()), content);
  EXPECT_TRUE(content->layout_dirty());
  EXPECT_FALSE(view->layout_dirty());
  EXPECT_FALSE(other->layout_dirty());
  EXPECT_FALSE(other_label.node()->layout_dirty());
  // With no group above it, a label is its own layout root.
  EXPECT_EQ(layout_root(*other_label.node()), other_label.node());
  engine.run_frames(1);
  EXPECT_FALSE(content->layout_dirty());
}

TEST_F(SceneLayout, IgnoredChildrenAndTemplatesTakeNoPlace) {
  Node* list = box(&canvas, "list", 0, 0, 300, 500);
  list->add<LayoutGroup>();
  Node* spacer = box(list, "space0", 0, 0, 300, 100);
  spacer->add<LayoutElement>().ignore_layout = true;
  Node* tmpl = box(list, "tmpl", 0, 0, 300, 100);
  tmpl->is_template = true;
  Node* row = box(list, "row", 0, 0, 300, 40);
  engine.run_frames(1);
  // Had the spacer and the template been counted, the row would start at 200 and the group would
  // ask for 240.
  EXPECT_FLOAT_EQ(row->world_rect().y, 0);
  EXPECT_FLOAT_EQ(list->get<LayoutGroup>()->preferred_height(), 40);
}

}  // namespace
}  // namespace sc
