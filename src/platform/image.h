#pragma once
// A coloured rectangle, optionally with rounded corners, or a tinted sprite.
#include "platform/node.h"
#include "platform/sprite.h"

namespace sc {

class Image : public Component {
 public:
  Color color{255, 255, 255, 255};
  // Without a texture only the colour rectangle is drawn.
  Sprite sprite;
  float corner_radius = 0;
  bool raycast = true;  // stops the pointer (a popup's panel keeps clicks off the page below)

  // A multiplier the game sets to mark one row among others (white leaves the look as it is).
  Color tint{255, 255, 255, 255};
  // A multiplier a button sets for its pressed and disabled looks.
  Color state_tint{255, 255, 255, 255};

  std::unique_ptr<Component> clone() const override { return std::make_unique<Image>(*this); }
  // Settings: color, corner_radius, raycast, sprite ("atlas:sprite", resolved at start).
  void load(const nlohmann::json& settings) override;
  void start() override;
  void draw(DrawContext& ctx) override;
  bool raycast_target() const override { return raycast; }
};

}  // namespace sc
