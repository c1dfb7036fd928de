#include "platform/text_encoding.h"

namespace sc {

namespace {

bool is_continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

// Byte offset of character `index`, or the text's size when it has fewer characters.
std::size_t byte_offset_of(std::string_view utf8, std::size_t index) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < index && next_code_point(utf8, pos); ++i) {
  }
  return pos;
}

}  // namespace

std::optional<char32_t> next_code_point(std::string_view utf8, std::size_t& pos) {
  if (pos >= utf8.size()) return std::nullopt;
  const auto lead = static_cast<unsigned char>(utf8[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length;
  char32_t cp;
  // The allowed range of the second byte narrows for E0, ED, F0 and F4 so that overlong
  // forms, surrogates and values above U+10FFFF are rejected at the first wrong byte.
  unsigned char second_lo = 0x80, second_hi = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) second_lo = 0xA0;
    if (lead == 0xED) second_hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) second_lo = 0x90;
    if (lead == 0xF4) second_hi = 0x8F;
  } else {
    ++pos;
    return kReplacementCharacter;
  }
  std::size_t i = 1;
  for (; i < length && pos + i < utf8.size(); ++i) {
    const auto b = static_cast<unsigned char>(utf8[pos + i]);
    const bool ok = i == 1 ? (b >= second_lo && b <= second_hi) : is_continuation(b);
    if (!ok) break;
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += i;
  return i == length ? cp : kReplacementCharacter;
}

bool is_valid_utf8(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t cp = *next_code_point(text, pos);
    // A real U+FFFD in the text is three bytes; a replacement for a fault is not.
    if (cp == kReplacementCharacter && text.substr(start, pos - start) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

std::size_t code_point_count(std::string_view utf8) {
  std::size_t pos = 0, count = 0;
  while (next_code_point(utf8, pos)) ++count;
  return count;
}

std::string utf8_substr(std::string_view utf8, std::size_t start, std::size_t count) {
  const std::size_t begin = byte_offset_of(utf8, start);
  const std::size_t end = begin + byte_offset_of(utf8.substr(begin), count);
  return std::string(utf8.substr(begin, end - begin));
}

std::string ascii_encode(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (const auto cp = next_code_point(utf8, pos)) {
    out.push_back(*cp < 0x80 ? static_cast<char>(*cp) : '?');
  }
  return out;
}

}  // namespace sc
