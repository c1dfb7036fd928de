/*
 * Runs the UTF-8 functions over one table of well-formed and malformed texts, then checks decoded
 * values and substrings on their own. The rule that ties the results together is how malformed
 * input is divided: each piece counts as one character and becomes one "?", so counts, iteration
 * steps and ASCII lengths agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace sc {
namespace {

struct Case {
  const char* what;
  std::string text;
  bool valid;
  std::size_t count;  // code points, each malformed piece counting as one
  std::string ascii;
  // Makes GoogleTest print the row's name instead of a dump of the struct.
  friend void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }
};

// A sequence that starts correctly but is cut short is one piece: "ab" plus E5 AE counts 3. Where
// the second byte is already impossible, each byte stands alone: C0 AF counts 2, and the surrogate
// ED A0 80 counts 3.
const Case kCases[] = {
    {"empty", "", true, 0, ""},
    {"ascii", "uuid-42", true, 7, "uuid-42"},
    {"chinese", "\xE5\xAE\x97\xE9\x97\xA8\xE5\xBF\x97", true, 3, "???"},
    {"two_byte", "caf\xC3\xA9", true, 4, "caf?"},
    {"four_byte",
     "a\xF0\x9F\x90\x89"
     "b",
     true, 3, "a?b"},
    {"real_replacement_char", "\xEF\xBF\xBD", true, 1, "?"},
    {"largest", "\xF4\x8F\xBF\xBF", true, 1, "?"},
    {"truncated_at_end", "ab\xE5\xAE", false, 3, "ab?"},
    {"truncated_mid",
     "\xE5\xAE"
     "x",
     false, 2, "?x"},
    {"lone_continuation", "\x80", false, 1, "?"},
    {"overlong_slash", "\xC0\xAF", false, 2, "??"},
    {"overlong_three", "\xE0\x80\xAF", false, 3, "???"},
    {"surrogate", "\xED\xA0\x80", false, 3, "???"},
    {"above_max", "\xF4\x90\x80\x80", false, 4, "????"},
    {"invalid_lead",
     "\xFF"
     "a",
     false, 2, "?a"},
};

class TextEncodingTest : public ::testing::TestWithParam<Case> {};

TEST_P(TextEncodingTest, ValidityCountAndAscii) {
  const Case& c = GetParam();
  EXPECT_EQ(is_valid_utf8(c.text), c.valid);
  EXPECT_EQ(code_point_count(c.text), c.count);
  EXPECT_EQ(ascii_encode(c.text), c.ascii);
}

TEST_P(TextEncodingTest, IterationVisitsEveryByteOnce) {
  const Case& c = GetParam();
  std::size_t pos = 0, steps = 0;
  while (next_code_point(c.text, pos)) {
    // next_code_point moves pos forward itself; a step past the end would make the next call start
    // outside the text.
    ASSERT_LE(pos, c.text.size());
    ++steps;
  }
  EXPECT_EQ(pos, c.text.size());
  EXPECT_EQ(steps, c.count);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextEncodingTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(NextCodePoint, DecodesValues) {
  // One character of each encoded length, from one to four bytes.
  const std::string text = "A\xC3\xA9\xE5\xAE\x97\xF0\x9F\x90\x89";
  std::vector<char32_t> got;
  std::size_t pos = 0;
  while (const auto cp = next_code_point(text, pos)) got.push_back(*cp);
  EXPECT_EQ(got, (std::vector<char32_t>{U'A', U'\u00E9', U'\u5B97', U'\U0001F409'}));
}

TEST(Utf8Substr, CutsAtCharacters) {
  // Positions and lengths count characters, not bytes: character 3 starts at byte 5. A length
  // beyond the end is cut to what is there, and a start at or past the 7 characters gives an empty
  // string.
  const std::string text = "ab\xE5\xAE\x97\xE9\x97\xA8xyz";  // a b 宗 门 x y z
  EXPECT_EQ(utf8_substr(text, 2, 2), "\xE5\xAE\x97\xE9\x97\xA8");
  EXPECT_EQ(utf8_substr(text, 3, 100), "\xE9\x97\xA8xyz");
  EXPECT_EQ(utf8_substr(text, 0, 0), "");
  EXPECT_EQ(utf8_substr(text, 7, 1), "");
  EXPECT_EQ(utf8_substr(text, 100, 1), "");
  // Malformed bytes pass through untouched, one character each.
  EXPECT_EQ(utf8_substr("a\xFF"
                        "b",
                        1, 1),
            "\xFF");
}

}  // namespace
}  // namespace sc
