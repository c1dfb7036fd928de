#pragma once
// Off-screen cameras: a node whose child sprite parts are composited in software into an
// image (portraits), and sprites made from such images.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace sc {

class Camera : public Component {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  // A new width x height image of the parts below this node: every active part whose
  // Image has a sprite, depth-first in child order (later parts on top), at its rect
  // relative to this node's rect (the view) as the last layout pass placed them, scaled to
  // the image, tinted by the Image colour and recoloured by the part's Material.
  // Transparent where no part draws.
  Bitmap render(int width, int height) const;

  std::unique_ptr<Component> clone() const override { return std::make_unique<Camera>(*this); }
  // The parts show only through render(), never on the screen.
  void adjust_draw(DrawContext& ctx) const override;
};

// Registers "Camera" and "Material" for the scene files.
void register_camera_components();

// A sprite over `source` of a texture made from `bitmap` (a camera's read-back).
Sprite sprite_from_bitmap(Renderer& renderer, Bitmap bitmap, Rect source, std::string name);

}  // namespace sc
