/*
 * Draws a node as a tinted texture or, without one, as a filled rectangle. load stores only the
 * sprite's name; start looks it up once an engine is current, and draw multiplies the three
 * colours.
 */
#include "platform/image.h"

#include "platform/draw_context.h"
#include "platform/engine.h"
#include "platform/settings.h"

namespace sc {

void Image::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Image");
  r.read("color", color);
  r.read("corner_radius", corner_radius);
  r.read("raycast", raycast);
  r.read("sprite", sprite.name);
  r.finish();
}

void Image::start() {
  if (sprite.texture || sprite.name.empty()) return;
  Engine* engine = Engine::current();
  auto colon = sprite.name.find(':');
  if (!engine || colon == std::string::npos) return;
  std::string_view name = sprite.name;
  // "ui:star" asks for sprite "star" of atlas "ui"; a failed lookup leaves sprite as it was.
  if (auto found = engine->resources().sprite(name.substr(0, colon), name.substr(colon + 1)))
    sprite = *found;
}

void Image::draw(DrawContext& ctx) {
  Color c = ctx.apply(multiply(multiply(color, tint), state_tint));
  if (c.a == 0) return;
  Rect dst = ctx.map(node()->world_rect());
  if (TextureId id = sprite.texture_id(); id != kNoTexture)
    ctx.renderer.draw_texture(id, sprite.source, dst, c);
  else
    ctx.renderer.fill_rect(dst, c, corner_radius * ctx.scale.y);
}

}  // namespace sc
