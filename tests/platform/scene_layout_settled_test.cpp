// A layout pass passes over the subtrees in which nothing changed: after each kind of change,
// every rect must be where a layout of the whole scene, made fresh with the change, puts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/layout_group.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;

// Returns the node rather than the text, so that the caller can go on to set its anchors.
Node* label(Node* parent, std::string name, std::string text, bool wrap) {
  Node* n = parent->create_child(std::move(name));
  auto& t = n->add<Text>();
  t.set_font_size(18);
  t.set_wrap(wrap);
  t.set_text(std::move(text));
  return n;
}

// Both child sizes are controlled, so a label's text decides its size and moves its siblings. Only
// vertical groups stretch children to the full width; in a row, the labels keep the widths they
// ask for. With `fit_height`, the node's own height follows its content too.
LayoutGroup& group(Node* n, LayoutGroup::Kind kind, bool fit_height) {
  auto& g = n->add<LayoutGroup>();
  g.kind = kind;
  g.spacing = 6;
  g.padding = {4, 4, 4, 4};
  g.child_control_width = g.child_control_height = true;
  g.child_force_expand_width = kind == LayoutGroup::Kind::Vertical;
  if (fit_height) n->add<ContentSizeFitter>().fit_height = true;
  return g;
}

// Nested groups, fitted heights, wrapped labels and stretched anchors, under `layer`.
void build(Node& layer) {
  Node* page = layer.create_child("page");
  page->rect.anchor_min = {0, 0};
  page->rect.anchor_max = {1, 1};
  // With stretched anchors the size is added to the parent's, so the page is 40 smaller than its
  // layer on each axis and follows it.
  page->rect.size = {-40, -40};
  // The height of 100 is only a start, as the fitter replaces it with the height of the rows.
  Node* column = box(page, "column", 20, 20, 420, 100);
  group(column, LayoutGroup::Kind::Vertical, true);
  for (int i = 0; i < 6; ++i) {
    Node* row = column->create_child("row" + std::to_string(i));
    group(row, LayoutGroup::Kind::Horizontal, false);
    label(row, "name", "弟子" + std::to_string(i) + " 金丹", true);
    label(row, "value", std::to_string(i * 37), false);
  }
  Node* side = page->create_child("side");
  side->rect.anchor_min = {1, 0};
  side->rect.anchor_max = {1, 1};
  // The pivot lies on the right edge, so a change of width moves the left edge only. The inner
  // node and its label stretch with it: 260 wide gives the label 250.
  side->rect.pivot = {1, 0.5f};
  side->rect.size = {260, -20};
  Node* inner = side->create_child("inner");
  inner->rect.anchor_min = {0, 0};
  inner->rect.anchor_max = {1, 1};
  inner->rect.size = {-10, -10};
  Node* text = label(inner, "label", "第1年，开山首战告捷，宗门就此立足，缴获灵石", true);
  text->rect.anchor_min = {0, 0};
  text->rect.anchor_max = {1, 1};
  text->rect.size = {0, 0};
  Node* view = box(page, "view", 480, 20, 300, 300);
  Node* content = view->create_child("content");
  content->rect.anchor_min = {0, 1};
  content->rect.anchor_max = {1, 1};
  // A pivot on the top edge makes the content grow downwards as items are added.
  content->rect.pivot = {0.5f, 1};
  content->rect.size = {0, 0};
  group(content, LayoutGroup::Kind::Vertical, true);
  // Heights run from 40 to 47, so no two items are alike and a swapped pair would show.
  for (int i = 0; i < 8; ++i) box(content, "item" + std::to_string(i), 0, 0, 10, 40 + i);
}

struct Change {
  // Becomes part of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  // Runs twice, on the settled page and on the fresh one, so it has to find its nodes through the
  // page it is given and keep no state.
  std::function<void(Node& page)> apply;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// object's bytes.
void PrintTo(const Change& c, std::ostream* os) {
  *os << c.name;
}

class SettledLayout : public test::SceneTest, public ::testing::WithParamInterface<Change> {};

// Every live node's rect below `a` and `b`, which are built alike, must agree.
void expect_same_rects(const Node& a, const Node& b, const std::string& path) {
  EXPECT_EQ(a.world_rect(), b.world_rect()) << path;
  // Children are paired by index, so unequal counts must end this call before the loop reaches
  // past the shorter list.
  ASSERT_EQ(a.child_count(), b.child_count()) << path;
  // Hidden children are skipped: the settled page may keep a rect from before the hiding, which
  // the fresh page never laid out.
  for (size_t i = 0; i < a.child_count(); ++i)
    if (a.child(i)->active_self())
      expect_same_rects(*a.child(i), *b.child(i), path + "/" + a.child(i)->name());
}

// Parents come before their children and hidden nodes are included, so two lists taken from an
// unchanged tree match entry by entry.
void collect_rects(const Node& n, std::vector<Rect>& out) {
  out.push_back(n.world_rect());
  for (auto& c : n.children()) collect_rects(*c, out);
}

// The first page is laid out before the change and again after it, so the second layout may skip
// what did not change. The fresh page gets the same change before its first frame, so everything
// in it is laid out, and its rects serve as the expected ones.
TEST_P(SettledLayout, PlacesEverythingAsAWholeLayoutDoes) {
  Node& laid = engine.add_canvas("laid", 1);
  build(laid);
  engine.run_frames(2);
  Node& page = *laid.find("page");
  std::vector<Rect> before, after;
  collect_rects(page, before);
  GetParam().apply(page);
  engine.run_frames(1);
  collect_rects(page, after);
  // Without this, a change with no effect on any rect would pass the comparison below and prove
  // nothing.
  EXPECT_NE(before, after) << "the change moved nothing";

  Node& fresh = engine.add_canvas("fresh", 2);
  build(fresh);
  GetParam().apply(*fresh.find("page"));
  engine.run_frames(1);
  expect_same_rects(page, *fresh.find("page"), "page");
}

// Neither lookup is checked, so the path must lead to a node that has a Text.
Text& text_at(Node& page, std::string_view path) {
  return *page.find(path)->get<Text>();
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SettledLayout,
    ::testing::Values(
        Change{"WrappedTextLonger",
               [](Node& p) {
                 // The longer text wraps onto more lines, so the row grows and the rows below it
                 // and the column's fitted height must follow.
                 text_at(p, "column/row2/name").set_text("弟子二 金丹 一品灵药 一品灵矿 人口上限");
               }},
        Change{"NoWrapTextShorter", [](Node& p) { text_at(p, "column/row4/value").set_text("1"); }},
        Change{"RowAddedFirst",
               [](Node& p) {
                 Node& column = *p.find("column");
                 clone(*column.find("row3"), &column, "copy")->set_sibling_index(0);
               }},
        Change{"RowHidden", [](Node& p) { p.find("column/row3")->set_active(false); }},
        Change{"RowsReordered", [](Node& p) { p.find("column/row4")->set_sibling_index(0); }},
        Change{"PageResized",
               [](Node& p) {
                 p.rect.size = {-300, -200};
               }},
        Change{"SideResized", [](Node& p) { p.find("side")->rect.size.x = 180; }},
        Change{"ColumnMoved", [](Node& p) { p.find("column")->rect.pos.x += 33; }},
        Change{"ColumnScaled",
               [](Node& p) {
                 // Unequal factors, so a mix-up of the two axes would show.
                 p.find("column")->rect.scale = {0.8f, 1.25f};
               }},
        Change{"SpacingChanged",
               [](Node& p) {
                 Node& column = *p.find("column");
                 column.get<LayoutGroup>()->spacing = 20;
                 // Spacing is a plain field of the group, so the layout has to be told of the
                 // change. The changes that write to `rect` need no such call.
                 column.mark_layout_dirty();
               }},
        Change{"ContentScrolled", [](Node& p) { p.find("view/content")->rect.pos.y = 120; }},
        Change{"ItemResized", [](Node& p) { p.find("view/content/item5")->rect.size.y = 90; }},
        Change{"Reparented",
               [](Node& p) {
                 // Each move alters two groups at once, the one left and the one joined, and both
                 // must be laid out again.
                 p.find("view/content/item2")->set_parent(p.find("column"), 1);
                 p.find("column/row4")->set_parent(p.find("view/content"));
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sc
