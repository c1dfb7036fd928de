#pragma once
// A canvas layer under the scene root. Layers draw in ascending sort order (equal orders
// in sibling order), so popups sit above pages; the pointer meets the top-most layer first.
#include "platform/node.h"

namespace sc {

class Canvas : public Component {
 public:
  int sort_order = 0;

  std::unique_ptr<Component> clone() const override { return std::make_unique<Canvas>(*this); }
  void load(const nlohmann::json& settings) override;
};

}  // namespace sc
