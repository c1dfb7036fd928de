/*
 * Checks colour-tag parsing on its own, then how a Text label measures, wraps and marks its layout
 * dirty inside a headless scene. The fixture tests hang a label under the canvas, set its string
 * and read back preferred sizes or the lines from layout_for. Expected widths and heights are
 * mostly measured with the same backend's fonts, so they hold for whatever font is loaded.
 */
#include <gtest/gtest.h>

#include "platform/rich_text.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;
using test::SceneTest;

TEST(SceneRichText, TagsBecomeRunsAndTakeNoText) {
  struct Case {
    const char* text;
    const char* plain;
    size_t runs;
  } cases[] = {
      {"plain", "plain", 1},
      {"a<color=#ff0000>red</color>b", "aredb", 3},
      {"<color=#00ff0080>x</color>", "x", 1},
      {"<color=#ff0000><color=#00ff00>in</color>out</color>", "inout", 2},
      {"<b>bold</b>", "<b>bold</b>", 1},            // not a colour tag: text
      {"<color=red>x</color>", "<color=red>x", 1},  // no hex colour: text; the close still closes
      {"</color>stray", "stray", 1},
      {"", "", 1},
  };
  for (const Case& c : cases) {
    RichText r;
    parse_rich_text(c.text, r);
    EXPECT_EQ(r.plain, c.plain) << c.text;
    // Runs follow colour changes in the plain text: a, red, b makes three, and the nested case
    // makes two, one for "in" and one for "out". Empty text still has one run.
    EXPECT_EQ(r.runs.size(), c.runs) << c.text;
  }
  RichText r;
  parse_rich_text("a<color=#11223344>b</color>", r);
  ASSERT_EQ(r.runs.size(), 2u);
  EXPECT_FALSE(r.runs[0].tagged);
  EXPECT_TRUE(r.runs[1].tagged);
  // Eight hex digits are read in pairs as red, green, blue and alpha, so the last pair, 44, is the
  // alpha.
  EXPECT_EQ(r.runs[1].color, (Color{0x11, 0x22, 0x33, 0x44}));
}

class SceneText : public SceneTest {
 protected:
  // The size 24 set here must match the 24 in line() and in the measure calls below, or the
  // expected values no longer fit the label.
  Text& label(const std::string& s, float width = 400) {
    Text& t = box(&canvas, "label", 0, 0, width, 40)->add<Text>();
    t.set_font_size(24);
    t.set_text(s);
    return t;
  }
  float line() { return backend->fonts().line_height(24); }
};

TEST_F(SceneText, AColourTagAddsNoWidth) {
  Text& t = label("灵石一百");
  float plain = t.preferred_width();
  EXPECT_GT(plain, 0);
  t.set_text("灵石<color=#ffcc00ff>一百</color>");
  EXPECT_FLOAT_EQ(t.preferred_width(), plain);
  t.set_text("<color=#ffcc00>灵石一百</color>");
  EXPECT_FLOAT_EQ(t.preferred_width(), plain);
}

TEST_F(SceneText, AWrappedLabelGrowsByWholeLines) {
  Text& t = label("宗", 200);
  ASSERT_GT(line(), 0);
  EXPECT_FLOAT_EQ(t.preferred_height(), line());
  std::string s;
  float last = 0;
  for (int i = 0; i < 60; ++i) {
    s += "宗";
    t.set_text(s);
    float h = t.preferred_height();
    EXPECT_GE(h, last);
    last = h;
  }
  // 60 wide characters in 200 units: several lines, each no wider than the label.
  const TextLayout& lines = t.layout_for(200);
  EXPECT_GT(lines.lines.size(), 3u);
  // The height is an exact multiple of the line height, with nothing added between lines or around
  // them.
  EXPECT_FLOAT_EQ(t.preferred_height(), line() * lines.lines.size());
  for (auto& l : lines.lines) EXPECT_LE(l.width, 200.01f);
  t.set_wrap(false);
  EXPECT_FLOAT_EQ(t.preferred_height(), line());
  EXPECT_GT(t.preferred_width(), 200);
}

TEST_F(SceneText, LinesBreakAtSpacesForWordsAndAnywhereInChineseText) {
  FontEngine& f = backend->fonts();
  // Two words and the space between them take two hellos and one space, which leaves half a space
  // of the width given below. The space after the second word does not fit in that, yet it stays
  // on the first line.
  float hello = f.measure("hello", 24), space = f.measure(" ", 24);
  // Room for "hello hello" but not for a third word: the break comes at a space.
  Text& t = label("hello hello hello", hello * 2 + space * 1.5f);
  const TextLayout& l = t.layout_for(hello * 2 + space * 1.5f);
  ASSERT_EQ(l.lines.size(), 2u);
  const RichText& r = t.rich();
  // A line owns piece_count consecutive pieces starting at first_piece, and each piece is a
  // begin/end range into the plain text, tags already removed.
  auto line_text = [&](const TextLine& line) {
    std::string s;
    for (uint32_t p = line.first_piece; p < line.first_piece + line.piece_count; ++p)
      s += r.plain.substr(l.pieces[p].begin, l.pieces[p].end - l.pieces[p].begin);
    return s;
  };
  EXPECT_EQ(line_text(l.lines[0]), "hello hello ");
  EXPECT_EQ(line_text(l.lines[1]), "hello");
  EXPECT_FLOAT_EQ(l.lines[0].width, f.measure("hello hello", 24));  // trailing space not counted

  float ch = f.measure("门", 24);
  t.set_text("门派门派门");
  // Two and a half characters of room hold two, so five characters split 2 + 2 + 1.
  const TextLayout& c = t.layout_for(ch * 2.5f);
  ASSERT_EQ(c.lines.size(), 3u);
  EXPECT_EQ(line_text(c.lines[0]), "门派");

  t.set_text("一\n二\n");
  EXPECT_EQ(t.layout_for(1000).lines.size(), 3u);  // the trailing newline starts a line

  // A word wider than the line breaks between its letters rather than overflowing.
  t.set_text("abcdefghijklmnopqrstuvwxyz");
  const TextLayout& w = t.layout_for(f.measure("abcdefgh", 24));
  EXPECT_GE(w.lines.size(), 3u);
  for (auto& line : w.lines) EXPECT_LE(line.width, f.measure("abcdefgh", 24) + 0.01f);
}

TEST_F(SceneText, AColouredSpanKeepsItsColourAcrossALineBreak) {
  FontEngine& f = backend->fonts();
  Text& t = label("");
  t.set_text("<color=#ff0000ff>一二三四</color>");
  // Room for two of the four characters, with one unit to spare, forces exactly one break inside
  // the tagged span.
  const TextLayout& l = t.layout_for(f.measure("一二", 24) + 1);
  ASSERT_EQ(l.lines.size(), 2u);
  for (auto& piece : l.pieces) EXPECT_TRUE(t.rich().runs[piece.run].tagged);
}

TEST_F(SceneText, ChangingTheTextMarksTheLayoutDirtyAndTheLabelFollows) {
  Node* holder = box(&canvas, "holder", 0, 0, 300, 40);
  Text& t = box(holder, "Text", 0, 0, 300, 40)->add<Text>();
  // The first frame settles the layout, so the dirty flag seen after set_text can only come from
  // that call.
  engine.run_frames(1);
  EXPECT_FALSE(t.node()->layout_dirty());
  t.set_text("新的文字");
  EXPECT_TRUE(t.node()->layout_dirty());
  EXPECT_FALSE(holder->layout_dirty());  // no layout group above: only its own branch
  t.set_text("新的文字");                // the same text changes nothing
  engine.run_frames(1);
  EXPECT_FALSE(t.node()->layout_dirty());
}

}  // namespace
}  // namespace sc
