/*
 * Turns tagged text into plain bytes plus colour runs, then places those bytes on lines as
 * positioned pieces. Runs, segments and pieces all refer to byte ranges of the same plain string,
 * so the RichText must stay unchanged while its layout is in use. LineBreaker reads the runs one
 * code point at a time, collects a word in word_ and hands it to flush_word(), which chooses the
 * line and calls place(). A word may cross runs, but a piece belongs to one run.
 */
#include "platform/rich_text.h"

#include "platform/text_encoding.h"

namespace sc {

namespace {

constexpr std::string_view kColorOpen = "<color=";
constexpr std::string_view kColorClose = "</color>";

// Characters that allow a line break on either side. The first range includes the wide space
// 0x3000, so run() has to test for spaces before calling this.
bool is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

}  // namespace

std::string escape_rich_text(std::string_view typed) {
  // An empty span right after each "<" keeps it from reading as the start of a tag.
  static constexpr std::string_view kBreak = "<color=#00000000></color>";
  std::string out;
  out.reserve(typed.size());
  for (char c : typed) {
    out += c;
    // "<b" becomes "<<color=#00000000></color>b", which parses back to the plain text "<b".
    if (c == '<') out += kBreak;
  }
  return out;
}

void parse_rich_text(std::string_view text, RichText& out) {
  out.plain.clear();
  out.runs.clear();
  Color stack[16];
  int depth = 0;
  // Opens a run at the current end of the plain text. A run still empty at that point is replaced,
  // so adjacent tags leave no empty runs between them.
  auto start_run = [&] {
    uint32_t at = static_cast<uint32_t>(out.plain.size());
    if (!out.runs.empty() && out.runs.back().begin == at) out.runs.pop_back();
    TextRun run;
    run.begin = run.end = at;
    run.tagged = depth > 0;
    if (depth > 0) run.color = stack[depth - 1];
    out.runs.push_back(run);
  };
  start_run();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::string_view rest = text.substr(i);
      if (rest.starts_with(kColorClose)) {
        // A closing tag without an open span is still taken out of the text.
        if (depth > 0) --depth;
        i += kColorClose.size();
        start_run();
        continue;
      }
      if (rest.starts_with(kColorOpen)) {
        size_t close = rest.find('>');
        auto color = close == std::string_view::npos
                         ? std::nullopt
                         : Color::parse(rest.substr(kColorOpen.size(), close - kColorOpen.size()));
        // With no ">" or an unreadable colour, control falls through and the "<" is kept as
        // ordinary text.
        if (color) {
          // Spans nested deeper than the stack keep the innermost colour they can hold.
          if (depth < 16) ++depth;
          stack[depth - 1] = *color;
          i += close + 1;
          start_run();
          continue;
        }
      }
    }
    out.plain.push_back(text[i]);
    out.runs.back().end = static_cast<uint32_t>(out.plain.size());
    ++i;
  }
  // Drops the empty run left by a tag at the very end: "a<color=#FF0000>b</color>" ends with runs
  // 0-1 and 1-2. Empty text keeps its single empty run.
  if (out.runs.size() > 1 && out.runs.back().begin == out.runs.back().end) out.runs.pop_back();
}

namespace {

// Greedy line breaking. Text since the last break opportunity (a word) is held back and
// placed whole: on this line when it fits, else at the start of the next one; a word wider
// than a line is placed character by character.
class LineBreaker {
 public:
  LineBreaker(const RichText& text, FontEngine& fonts, int size, float max_width, TextLayout& out)
      : text_(text), fonts_(fonts), size_(size), max_(max_width), out_(out) {
    word_.clear();
  }

  void run() {
    out_.pieces.clear();
    out_.lines.clear();
    out_.width = 0;
    out_.line_height = fonts_.line_height(size_);
    if (text_.plain.empty()) return;
    new_line(false);
    std::string_view plain = text_.plain;
    for (uint32_t r = 0; r < text_.runs.size(); ++r) {
      const TextRun& run = text_.runs[r];
      // Decoding stops at the run's end, so a code point can't take bytes from the next run.
      std::string_view upto = plain.substr(0, run.end);
      size_t pos = run.begin;
      while (pos < run.end) {
        uint32_t b = static_cast<uint32_t>(pos);
        char32_t c = next_code_point(upto, pos).value_or(0);
        uint32_t e = static_cast<uint32_t>(pos);
        if (c == '\n') {
          flush_word();
          end_line();
          new_line(false);
        } else if (c == ' ' || c == 0x3000) {
          flush_word();
          // Spaces that open a wrapped line vanish, but those at the start of the text or after a
          // newline are kept as indentation.
          if (wrapped_ && line().piece_count == 0) continue;  // no space at a wrapped start
          float w = measure(b, e);
          place(r, b, e, w);
          // Spaces are placed without a fit test and may pass the limit; trailing_ lets end_line()
          // leave them out of the width.
          trailing_ += w;
        } else if (is_cjk(c)) {
          flush_word();
          word_.push_back(Segment{r, b, e});
          flush_word();
        } else if (!word_.empty() && word_.back().run == r && word_.back().end == b) {
          word_.back().end = e;
        } else {
          // A change of run inside a word adds a segment without flushing, so a colour change is
          // no place to break.
          word_.push_back(Segment{r, b, e});
        }
      }
    }
    flush_word();
    end_line();
  }

 private:
  struct Segment {
    uint32_t run, begin, end;
    float width = 0;
  };

  float measure(uint32_t b, uint32_t e) {
    return fonts_.measure(std::string_view(text_.plain).substr(b, e - b), size_);
  }

  TextLine& line() { return out_.lines.back(); }
  // The small tolerance absorbs rounding in summed widths: with a limit of 100, x_ at 60 and a
  // width of 40.005 still fit.
  bool fits(float w) const { return max_ <= 0 || x_ + w <= max_ + 0.01f; }

  void new_line(bool wrapped) {
    TextLine l;
    l.first_piece = static_cast<uint32_t>(out_.pieces.size());
    out_.lines.push_back(l);
    x_ = trailing_ = 0;
    wrapped_ = wrapped;
  }

  void end_line() {
    line().width = x_ - trailing_;
    if (line().width > out_.width) out_.width = line().width;
  }

  void wrap() {
    end_line();
    new_line(true);
  }

  void place(uint32_t run, uint32_t b, uint32_t e, float w) {
    TextLine& l = line();
    // Looks back only within the current line, so a piece is never extended across a wrap.
    TextPiece* last = l.piece_count > 0 ? &out_.pieces.back() : nullptr;
    if (last && last->run == run && last->end == b)
      last->end = e;
    else {
      out_.pieces.push_back(TextPiece{b, e, run, x_});
      ++l.piece_count;
    }
    x_ += w;
  }

  void flush_word() {
    // Returning before trailing_ is reset lets several spaces in a row add up.
    if (word_.empty()) return;
    float total = 0;
    for (auto& s : word_) total += s.width = measure(s.begin, s.end);
    // With a limit of 100 and x_ at 60, a word of 50 wraps and fits. A word of 130 wraps, still
    // doesn't fit and is split below.
    if (!fits(total) && line().piece_count > 0) wrap();
    if (fits(total)) {
      for (auto& s : word_) place(s.run, s.begin, s.end, s.width);
    } else {
      std::string_view plain = text_.plain;
      for (auto& s : word_) {
        size_t pos = s.begin;
        std::string_view upto = plain.substr(0, s.end);
        while (pos < s.end) {
          uint32_t b = static_cast<uint32_t>(pos);
          next_code_point(upto, pos);
          uint32_t e = static_cast<uint32_t>(pos);
          float w = measure(b, e);
          // An empty line accepts a character even if it is too wide, so each line makes progress.
          if (!fits(w) && line().piece_count > 0) wrap();
          place(s.run, b, e, w);
        }
      }
    }
    trailing_ = 0;
    word_.clear();
  }

  const RichText& text_;
  FontEngine& fonts_;
  int size_;
  float max_;
  TextLayout& out_;
  float x_ = 0, trailing_ = 0;
  bool wrapped_ = false;
  // Shared by the breakers of a thread to reuse its storage, so two must not run at once on one
  // thread; the constructor clears leftovers.
  static thread_local std::vector<Segment> word_;
};

thread_local std::vector<LineBreaker::Segment> LineBreaker::word_;

}  // namespace

void layout_rich_text(const RichText& text, FontEngine& fonts, int size, float max_width,
                      TextLayout& out) {
  LineBreaker(text, fonts, size, max_width, out).run();
}

}  // namespace sc
