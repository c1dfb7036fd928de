#pragma once
// A label: UTF-8 rich text in one font size, drawn with the real font. Preferred sizes
// come from the same line breaking that drawing uses and are cached until the text, the
// size or the width changes.
#include <string>

#include "platform/node.h"
#include "platform/rich_text.h"

namespace sc {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class Text : public Component {
 public:
  const std::string& text() const { return text_; }
  // Marks the layout of this label's branch dirty when the text changes.
  void set_text(std::string text);
  int font_size() const { return size_; }
  void set_font_size(int size);
  Color color() const { return color_; }
  void set_color(Color c) { color_ = c; }
  bool wrap() const { return wrap_; }
  void set_wrap(bool wrap);
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Top;

  // Width of the widest line with no wrapping (tags take no width).
  float preferred_width();
  // Height of the lines at the label's current width (wrapping on), or of its explicit lines.
  float preferred_height();
  float preferred_height_for(float width);
  // The lines as drawn at `width`.
  const TextLayout& layout_for(float width);
  const RichText& rich() { return parsed(); }

  // The copy keeps the measured lines: they hold for the same text.
  std::unique_ptr<Component> clone() const override { return std::make_unique<Text>(*this); }
  void load(const nlohmann::json& settings) override;
  void draw(DrawContext& ctx) override;

 private:
  const RichText& parsed();
  void invalidate();

  std::string text_;
  int size_ = 24;
  Color color_{240, 232, 214, 255};
  bool wrap_ = true;

  bool parsed_valid_ = false;
  RichText rich_;
  bool single_valid_ = false;
  TextLayout single_;  // no width limit
  bool wrapped_valid_ = false;
  float wrapped_width_ = 0;
  TextLayout wrapped_;
  uint32_t font_generation_ = 0;
};

}  // namespace sc
