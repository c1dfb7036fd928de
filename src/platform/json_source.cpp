/*
 * Parses JSON text and gives faults, whether met by the parser or reported later by a caller, a
 * line and column. The parsed value holds no positions, so the text is kept beside it; the first
 * error_at call has OffsetMapper walk that text and store a byte offset for each JSON pointer,
 * which position_of then converts. Callers' pointers must be spelled as the walk spells them,
 * which is what pointer_child is for.
 */
#include "platform/json_source.h"

#include <fstream>
#include <sstream>

namespace sc {

namespace {

// 1-based line and column (in characters, not bytes) of a byte offset.
std::pair<int, int> position_of(std::string_view text, size_t offset) {
  // An offset past the end becomes the end, so a fault at the end of input is placed just after
  // the last character.
  offset = std::min(offset, text.size());
  int line = 1, column = 1;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      // Continuation bytes of UTF-8 don't count: in "é:" the colon is at byte 2 but in column 2.
      ++column;
    }
  }
  return {line, column};
}

// nlohmann's message without its exception tag and its own position, which we give apart.
std::string parse_message(const nlohmann::json::parse_error& e) {
  std::string_view what = e.what();
  if (auto at = what.find("parse error"); at != std::string_view::npos) {
    if (auto colon = what.find(": ", at); colon != std::string_view::npos)
      return std::string(what.substr(colon + 2));
  }
  return std::string(what);
}

// Escapes a key for use in a JSON pointer, where a bare '/' separates tokens: "a/b~c" becomes
// "a~1b~0c". One pass over the input keeps the added '~' from being escaped again.
std::string escape_token(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// Walks text that is known to parse and records where each value (or member key) starts.
class OffsetMapper {
 public:
  OffsetMapper(std::string_view text, std::unordered_map<std::string, size_t>& out)
      : text_(text), out_(out) {
    if (text_.starts_with("\xEF\xBB\xBF")) i_ = 3;  // a byte-order mark, as the parser allows
  }

  void value(std::string pointer) {
    skip_space();
    // emplace keeps an entry that is already there: object() has stored the key's offset for a
    // member, so only the root and array elements get the start of their value.
    out_.emplace(pointer, i_);
    if (i_ >= text_.size()) return;
    switch (text_[i_]) {
      case '{':
        object(pointer);
        break;
      case '[':
        array(pointer);
        break;
      case '"':
        string();
        break;
      default:
        while (i_ < text_.size() && !is_end_of_scalar(text_[i_])) ++i_;
    }
  }

 private:
  static bool is_end_of_scalar(char c) {
    return c == ',' || c == '}' || c == ']' || c == ' ' || c == '\n' || c == '\r' || c == '\t';
  }
  void skip_space() {
    while (i_ < text_.size() &&
           (text_[i_] == ' ' || text_[i_] == '\n' || text_[i_] == '\r' || text_[i_] == '\t'))
      ++i_;
  }
  // Skips a string literal; returns its decoded contents.
  std::string string() {
    size_t start = i_++;
    bool escaped = false;
    while (i_ < text_.size() && text_[i_] != '"') {
      if (text_[i_] == '\\') {
        escaped = true;
        // Steps over the backslash so that the escaped character, perhaps a quote, can't end the
        // literal.
        ++i_;
      }
      ++i_;
    }
    ++i_;
    std::string_view raw = text_.substr(start, i_ - start);
    if (!escaped) return std::string(raw.substr(1, raw.size() - 2));
    // Only literals with escapes need the parser; the rest are copied without their quotes.
    return nlohmann::json::parse(raw).get<std::string>();
  }
  void object(const std::string& pointer) {
    ++i_;
    skip_space();
    while (i_ < text_.size() && text_[i_] != '}') {
      size_t key_at = i_;
      std::string child = pointer_child(pointer, string());
      out_.emplace(child, key_at);
      skip_space();
      ++i_;  // ':'
      value(child);
      skip_space();
      if (i_ < text_.size() && text_[i_] == ',') ++i_;
      skip_space();
    }
    ++i_;
  }
  void array(const std::string& pointer) {
    ++i_;
    skip_space();
    for (size_t index = 0; i_ < text_.size() && text_[i_] != ']'; ++index) {
      value(pointer_child(pointer, index));
      skip_space();
      if (i_ < text_.size() && text_[i_] == ',') ++i_;
      skip_space();
    }
    ++i_;
  }

  std::string_view text_;
  std::unordered_map<std::string, size_t>& out_;
  size_t i_ = 0;
};

}  // namespace

std::string FileError::describe() const {
  std::ostringstream s;
  s << file;
  if (line > 0) s << ':' << line;
  if (column > 0) s << ':' << column;
  s << ": " << message;
  return s.str();
}

std::string pointer_child(std::string_view pointer, std::string_view key) {
  return std::string(pointer) + '/' + escape_token(key);
}

std::string pointer_child(std::string_view pointer, size_t index) {
  return std::string(pointer) + '/' + std::to_string(index);
}

JsonSource::JsonSource(std::string file, std::string text, nlohmann::ordered_json value)
    : file_(std::move(file)), text_(std::move(text)), value_(std::move(value)) {}

std::variant<JsonSource, FileError> JsonSource::read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileError{path.string(), 0, 0, "cannot be read"};
  std::ostringstream text;
  text << in.rdbuf();
  return parse(path.string(), std::move(text).str());
}

std::variant<JsonSource, FileError> JsonSource::parse(std::string file, std::string text) {
  try {
    // file and text are moved from only after the parse has succeeded, so the handler below can
    // still use both.
    auto value = nlohmann::ordered_json::parse(text);
    return JsonSource(std::move(file), std::move(text), std::move(value));
  } catch (const nlohmann::json::parse_error& e) {
    // `byte` counts from 1 and names the character that broke the parse.
    auto [line, column] = position_of(text, e.byte > 0 ? e.byte - 1 : 0);
    return FileError{std::move(file), line, column, parse_message(e)};
  }
}

void JsonSource::map_offsets() const {
  // The walk stores at least the root under "", so an empty map means it hasn't run yet.
  if (offsets_.empty()) OffsetMapper(text_, offsets_).value("");
}

FileError JsonSource::error_at(std::string_view pointer, std::string message) const {
  map_offsets();
  std::string p(pointer);
  for (;;) {
    if (auto it = offsets_.find(p); it != offsets_.end()) {
      auto [line, column] = position_of(text_, it->second);
      return FileError{file_, line, column, std::move(message)};
    }
    if (p.empty()) return FileError{file_, 0, 0, std::move(message)};
    // Drops the last token: "/a/2/b" falls back to "/a/2", then "/a", then the root "". A
    // non-empty pointer must start with '/', or rfind finds nothing to cut at.
    p.erase(p.rfind('/'));
  }
}

}  // namespace sc
