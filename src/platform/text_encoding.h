#pragma once
// UTF-8 and ASCII helpers. Texts are UTF-8 in std::string; a "character" here is one Unicode
// code point.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sc {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Decodes the code point that starts at byte `pos` and moves `pos` past it; nothing at the
// end of the text. A malformed sequence reads as U+FFFD and consumes its longest valid-looking
// prefix (at least one byte), so every byte of the text is visited exactly once.
std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& pos);

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text);

std::size_t code_point_count(std::string_view utf8);

// The `count` characters starting at character `start`, cut from the original bytes; shorter
// when the text ends first, empty when `start` lies past the end.
std::string utf8_substr(std::string_view utf8, std::size_t start, std::size_t count);

// One byte per character: ASCII characters as they are, every other character (and every
// malformed sequence) as "?".
std::string ascii_encode(std::string_view utf8);

}  // namespace sc
