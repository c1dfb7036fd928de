#pragma once
// A clipped viewport over a content node, scrolled by the wheel, by dragging, or from code.
// The normalised position runs from 0 to 1 on each axis: (0, 1) shows the top-left of the
// content, (0, 0) its bottom-left.
#include "platform/node.h"
#include "platform/signal.h"

namespace sc {

class ScrollView : public Component {
 public:
  PathRef content{"content"};
  bool vertical = true, horizontal = false;
  float wheel_step = 60;  // canvas units per wheel notch

  // Sent once each time the view arrives at the end of its content (its bottom; the right
  // edge for a horizontal-only view); a content no taller than the view is at its end.
  Signal<> on_scrolled_to_end;

  Node* content_node() const { return content.resolve(node()); }
  Vec2 normalized_position() const;
  void set_normalized_position(Vec2 p);
  // The content's anchored position (its rect pos).
  Vec2 content_position() const;
  void set_content_position(Vec2 p);
  // Moves the content by a pointer delta (canvas units, y down), kept inside its range.
  void scroll_by(Vec2 delta);
  void scroll_wheel(float notches);
  bool at_end() const;

  std::unique_ptr<Component> clone() const override { return std::make_unique<ScrollView>(*this); }
  void load(const nlohmann::json& settings) override;
  void update(double dt) override;
  void draw(DrawContext& ctx) override;
  void draw_after_children(DrawContext& ctx) override;
  bool raycast_target() const override { return true; }

 private:
  bool was_at_end_ = false;
};

}  // namespace sc
