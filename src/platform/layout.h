#pragma once
// The layout pass: resolves rect transforms into canvas rects and runs layout groups and
// content-size fitters, once per frame, only for the branches marked dirty.
//
// Per dirty branch: preferred widths are measured bottom-up and widths set top-down, then
// the same for heights (a wrapped label's height depends on the width it was given), then
// canvas rects are placed top-down. Children of a layout group are driven: the group writes
// their anchors (top-left), position and size into their rect, so code reads them back.
#include "platform/node.h"

namespace sc {

// The highest ancestor whose layout depends on `node` through layout groups.
Node* layout_root(Node& node);

// A node takes part in layout, updates, drawing and input only while this holds up its
// whole parent chain: active and not a template.
inline bool is_live(const Node& n) {
  return n.active_self() && !n.is_template;
}

class Layout {
 public:
  // Lays out the dirty branches under `root`, whose rect is the whole canvas; first marks
  // every node whose rect transform was written since it was last laid out.
  static void run(Node& root);
  // Preferred size of a node now: its layout group's, its label's, else its own rect size.
  static float preferred_width(const Node& node);
  static float preferred_height(const Node& node);
};

}  // namespace sc
