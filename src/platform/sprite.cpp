/*
 * Ties a renderer texture to one object's lifetime, creating it from the stored bitmap.
 */
#include "platform/sprite.h"

namespace sc {

Texture::Texture(Renderer& renderer, Bitmap bitmap)
    : renderer_(renderer), bitmap_(std::move(bitmap)), id_(renderer.create_texture(bitmap_)) {}

Texture::~Texture() {
  if (id_ != kNoTexture) renderer_.destroy_texture(id_);
}

}  // namespace sc
