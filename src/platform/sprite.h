#pragma once
// A sprite: a named rectangle of a texture. Atlas sprites share their atlas's texture;
// sprites made at run time (portraits) own theirs.
#include <memory>
#include <string>

#include "platform/backend.h"
#include "platform/geometry.h"

namespace sc {

// A backend texture together with the pixels it was made from: the screen draws the
// texture, an off-screen camera composites the pixels in software. The texture is given
// back to the renderer when the last holder lets go, so the renderer must outlive it.
class Texture {
 public:
  Texture(Renderer& renderer, Bitmap bitmap);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  TextureId id() const { return id_; }
  const Bitmap& bitmap() const { return bitmap_; }
  int width() const { return bitmap_.width; }
  int height() const { return bitmap_.height; }

 private:
  Renderer& renderer_;
  Bitmap bitmap_;
  TextureId id_ = kNoTexture;
};

struct Sprite {
  std::string name;
  std::shared_ptr<const Texture> texture;
  Rect source;  // in texture pixels, y down from the top-left

  TextureId texture_id() const { return texture ? texture->id() : kNoTexture; }
};

}  // namespace sc
