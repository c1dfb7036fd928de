#pragma once
// Preferences: a small JSON object of named strings and integers in `<data dir>/prefs.json`.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace sc {

class Prefs {
 public:
  // Reads `<data dir>/prefs.json`.
  Prefs();
  // Reads the given file (an absolute path or a name inside the data directory). A missing file is
  // an empty store; a damaged one (not JSON, or not a JSON object) is an empty store too, reported
  // with one debug line.
  explicit Prefs(std::filesystem::path file);

  // Nothing when the key is absent or holds another kind of value.
  std::optional<std::string> get_string(std::string_view key) const;
  std::optional<int> get_int(std::string_view key) const;

  // Each set writes the whole store to disk at once (replacing the file atomically). The value
  // is kept in memory even when the write fails; the result says whether it reached the disk.
  bool set_string(std::string_view key, std::string_view value);
  bool set_int(std::string_view key, int value);

  const std::filesystem::path& file() const { return file_; }

 private:
  bool write() const;

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace sc
