/*
 * Lays out and draws rich text from three caches: the parsed runs, an unwrapped layout and a
 * layout wrapped to one width. Changes to text, size or wrapping clear them, and layout_for()
 * rebuilds just the one a request needs. Measuring and drawing both go through it, so they use the
 * same line breaks for the same width.
 */
#include "platform/text.h"

#include <cmath>

#include "platform/draw_context.h"
#include "platform/engine.h"
#include "platform/settings.h"

namespace sc {

namespace {
FontEngine* fonts() {
  Engine* e = Engine::current();
  return e ? &e->backend().fonts() : nullptr;
}
}  // namespace

void Text::invalidate() {
  // Layout pieces refer to runs and text ranges in rich_, so layouts cannot outlive the parse they
  // came from.
  parsed_valid_ = single_valid_ = wrapped_valid_ = false;
  if (node()) node()->mark_layout_dirty();
}

void Text::set_text(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  invalidate();
}

void Text::set_font_size(int size) {
  if (size == size_) return;
  size_ = size;
  invalidate();
}

void Text::set_wrap(bool wrap) {
  if (wrap == wrap_) return;
  wrap_ = wrap;
  invalidate();
}

const RichText& Text::parsed() {
  if (!parsed_valid_) {
    parse_rich_text(text_, rich_);
    parsed_valid_ = true;
  }
  return rich_;
}

const TextLayout& Text::layout_for(float width) {
  FontEngine* f = fonts();
  // Lines measured with other glyph forms are stale.
  if (f && f->generation() != font_generation_) {
    // The parse does not depend on the font, so it is kept.
    single_valid_ = wrapped_valid_ = false;
    font_generation_ = f->generation();
  }
  // Width 0 asks for the unwrapped layout even when wrapping is on; preferred_width() relies on
  // this. With no font engine the cached layout is returned as it stands and not marked valid, so
  // a later call tries again.
  if (!wrap_ || width <= 0) {
    if (!single_valid_ && f) {
      layout_rich_text(parsed(), *f, size_, 0, single_);
      single_valid_ = true;
    }
    return single_;
  }
  // One wrapped width is remembered, so alternating between two widths lays the text out again
  // each time.
  if ((!wrapped_valid_ || wrapped_width_ != width) && f) {
    layout_rich_text(parsed(), *f, size_, width, wrapped_);
    wrapped_width_ = width;
    wrapped_valid_ = true;
  }
  return wrapped_;
}

float Text::preferred_width() {
  return layout_for(0).width;
}

float Text::preferred_height() {
  return preferred_height_for(node() ? node()->resolved_size().x : 0);
}

float Text::preferred_height_for(float width) {
  return layout_for(width).height();
}

void Text::load(const nlohmann::json& settings) {
  SettingsReader r(settings, "Text");
  std::string text = text_;
  r.read("text", text);
  int size = size_;
  r.read("size", size);
  r.read("color", color_);
  bool wrap = wrap_;
  r.read("wrap", wrap);
  int h = static_cast<int>(halign), v = static_cast<int>(valign);
  r.read_choice("align", h, {"left", "center", "right"});
  r.read_choice("valign", v, {"top", "middle", "bottom"});
  r.finish();
  // fail() throws before the text, size, wrapping and alignment are assigned, so a bad size leaves
  // those as they were.
  if (size <= 0) r.fail("size", "must be above 0");
  halign = static_cast<HAlign>(h);
  valign = static_cast<VAlign>(v);
  set_text(std::move(text));
  set_font_size(size);
  set_wrap(wrap);
}

void Text::draw(DrawContext& ctx) {
  if (text_.empty()) return;
  Vec2 local = node()->layout_size();
  const Rect& world = node()->world_rect();
  const TextLayout& lines = layout_for(local.x);
  // Layout is done in the node's unscaled units and stretched here: a layout width of 200 shown
  // 300 wide gives sx = 1.5. A zero side falls back to 1 to avoid dividing by zero.
  float sx = local.x > 0 ? world.w / local.x : 1, sy = local.y > 0 ? world.h / local.y : 1;
  // Middle puts 40 units of lines in a box of 100 at 30. Lines taller than the box give a negative
  // top and spill out equally at both ends.
  float top = valign == VAlign::Top      ? 0
              : valign == VAlign::Middle ? (local.y - lines.height()) / 2
                                         : local.y - lines.height();
  // Glyphs are requested at their final size: size_ 20 with sy 1.5 and a context scale of 2 asks
  // for 60. The floor of 1 keeps tiny text from rounding to 0.
  int size = std::max(1, static_cast<int>(std::lround(size_ * sy * ctx.scale.y)));
  std::string_view plain = rich_.plain;
  for (size_t i = 0; i < lines.lines.size(); ++i) {
    const TextLine& line = lines.lines[i];
    float left = halign == HAlign::Left     ? 0
                 : halign == HAlign::Center ? (local.x - line.width) / 2
                                            : local.x - line.width;
    float y = top + static_cast<float>(i) * lines.line_height;
    for (uint32_t p = line.first_piece; p < line.first_piece + line.piece_count; ++p) {
      const TextPiece& piece = lines.pieces[p];
      const TextRun& run = rich_.runs[piece.run];
      Vec2 at = ctx.map(Vec2{world.x + (left + piece.x) * sx, world.y + y * sy});
      // Untagged runs take color_ at draw time, so a colour change needs no new layout.
      ctx.renderer.draw_text(plain.substr(piece.begin, piece.end - piece.begin), size, at,
                             ctx.apply(run.tagged ? run.color : color_));
    }
  }
}

}  // namespace sc
