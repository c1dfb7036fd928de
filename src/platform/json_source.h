#pragma once
// JSON resource files that can say where in their text a value stands, so a damaged or
// wrong file is reported with its line and column.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include <nlohmann/json.hpp>

namespace sc {

struct FileError {
  std::string file;
  int line = 0, column = 0;  // 1-based; 0 when unknown
  std::string message;
  // "file:line:column: message" (without the parts that are unknown).
  std::string describe() const;
  friend bool operator==(const FileError&, const FileError&) = default;
};

class JsonSource {
 public:
  // Reads and parses a whole file; a file that cannot be read or does not parse is an error
  // with the position of the fault.
  static std::variant<JsonSource, FileError> read(const std::filesystem::path& path);
  static std::variant<JsonSource, FileError> parse(std::string file, std::string text);

  const std::string& file() const { return file_; }
  const nlohmann::ordered_json& value() const { return value_; }

  // An error placed at the value named by a JSON pointer ("/children/2/name"); an object
  // member is placed at its key. A pointer the text lacks (a value merged in from
  // elsewhere) is placed at its nearest ancestor that the text has.
  FileError error_at(std::string_view pointer, std::string message) const;

 private:
  JsonSource(std::string file, std::string text, nlohmann::ordered_json value);
  void map_offsets() const;

  std::string file_, text_;
  nlohmann::ordered_json value_;
  // Byte offset of every value by pointer; built on the first error only.
  mutable std::unordered_map<std::string, size_t> offsets_;
};

// The pointer of member `key` of the value at `pointer`.
std::string pointer_child(std::string_view pointer, std::string_view key);
std::string pointer_child(std::string_view pointer, size_t index);

}  // namespace sc
