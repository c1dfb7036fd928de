#pragma once
// Layout groups place their active children in a column, a row or a grid, from the
// children's preferred sizes; the layout pass runs them (see layout.h). After changing a
// setting from code, call node()->mark_layout_dirty().
#include "platform/node.h"

namespace sc {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class Alignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class LayoutGroup : public Component {
 public:
  enum class Kind { Vertical, Horizontal, Grid };

  Kind kind = Kind::Vertical;
  Padding padding;
  float spacing = 0;  // between children of a column or row
  Alignment child_alignment = Alignment::UpperLeft;
  bool child_control_width = false, child_control_height = false;
  bool child_force_expand_width = false, child_force_expand_height = false;
  Vec2 cell_size{100, 100};  // grid
  Vec2 cell_spacing;         // grid
  int columns = 0;           // grid: a fixed column count; 0 fits as many as the width allows

  // The size this group asks for with its current children, measured now.
  float preferred_width() const;
  float preferred_height() const;

  std::unique_ptr<Component> clone() const override { return std::make_unique<LayoutGroup>(*this); }
  void load(const nlohmann::json& settings) override;
};

// Excludes a node from its parent's group, or gives it preferred sizes of its own.
class LayoutElement : public Component {
 public:
  bool ignore_layout = false;
  float preferred_width = -1, preferred_height = -1;  // below 0: none of its own

  std::unique_ptr<Component> clone() const override {
    return std::make_unique<LayoutElement>(*this);
  }
  void load(const nlohmann::json& settings) override;
};

// Sizes its own node to the node's preferred size (usually its layout group's).
class ContentSizeFitter : public Component {
 public:
  bool fit_width = false, fit_height = false;

  std::unique_ptr<Component> clone() const override {
    return std::make_unique<ContentSizeFitter>(*this);
  }
  void load(const nlohmann::json& settings) override;
};

}  // namespace sc
