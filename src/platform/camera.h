#pragma once
// Off-screen cameras: a node whose child sprite parts are composited in software into an
// image (portraits), and sprites made from such images.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace sc {

// An off-screen colour buffer a camera renders into; its pixels are read back from it.
class RenderTexture {
 public:
  RenderTexture(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // The colour contents of the last render into it; empty before one and after release().
  const Bitmap& pixels() const { return pixels_; }
  void release() { pixels_ = Bitmap{}; }

 private:
  friend class Camera;
  int width_, height_;
  Bitmap pixels_;
};

class Camera : public Component {
 public:
  Camera() = default;
  // A copy keeps the settings, not the render target.
  Camera(const Camera& other) : Component(other) {}

  // Where render_to_target() draws. A camera never renders on its own, only when asked.
  std::shared_ptr<RenderTexture> target_texture;

  // A new width x height image of the parts below this node: every active part whose
  // Image has a sprite, depth-first in child order (later parts on top), at its rect
  // relative to this node's rect (the view) as the last layout pass placed them, scaled to
  // the image, tinted by the Image colour and recoloured by the part's Material.
  // Transparent where no part draws.
  Bitmap render(int width, int height) const;
  // Renders into target_texture at its size, at once; nothing without a target.
  void render_to_target() const;

  std::unique_ptr<Component> clone() const override { return std::make_unique<Camera>(*this); }
  // The parts show only through render(), never on the screen.
  void adjust_draw(DrawContext& ctx) const override;
};

// Registers "Camera" and "Material" for the scene files.
void register_camera_components();

// A sprite over `source` of a texture made from `bitmap` (a camera's read-back).
Sprite sprite_from_bitmap(Renderer& renderer, Bitmap bitmap, Rect source, std::string name);

}  // namespace sc
