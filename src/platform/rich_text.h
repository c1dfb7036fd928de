#pragma once
// Rich text: colour tags parsed into styled runs, then broken into lines for a width.
// Labels use the same lines for their preferred sizes and for drawing, so what is measured
// is what is drawn, headless or windowed.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/geometry.h"

namespace sc {

// A stretch of the plain text in one colour; `tagged` runs carry their tag's colour, the
// others take the label's.
struct TextRun {
  uint32_t begin = 0, end = 0;  // bytes of RichText::plain
  bool tagged = false;
  Color color;
};

// The text with its tags taken out. `<color=#RRGGBB>` / `<color=#RRGGBBAA>` open a span,
// `</color>` closes the innermost; spans nest. Anything else between < and > is text.
struct RichText {
  std::string plain;
  std::vector<TextRun> runs;
};

void parse_rich_text(std::string_view text, RichText& out);

// Text typed by a player, made safe to show inside rich text: every "<" shows as itself and
// can never open or close a colour tag.
std::string escape_rich_text(std::string_view typed);

// One drawn piece: bytes of one run on one line, at x from the line's left edge.
struct TextPiece {
  uint32_t begin = 0, end = 0;
  uint32_t run = 0;
  float x = 0;
};

struct TextLine {
  uint32_t first_piece = 0, piece_count = 0;
  float width = 0;
};

struct TextLayout {
  std::vector<TextPiece> pieces;
  std::vector<TextLine> lines;
  float width = 0;        // the widest line
  float line_height = 0;  // baseline to baseline
  float height() const { return line_height * static_cast<float>(lines.size()); }
};

// Breaks `text` into lines no wider than `max_width` (no limit when it is 0 or less): at
// explicit newlines, between any two CJK characters, and at spaces between other words; a
// word wider than a whole line breaks between its characters. Empty text has no lines; a
// trailing newline starts one more, empty, line.
void layout_rich_text(const RichText& text, FontEngine& fonts, int size, float max_width,
                      TextLayout& out);

}  // namespace sc
