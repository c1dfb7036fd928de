/*
 * Loads a JSON object from disk once, answers typed lookups from memory and writes the whole
 * object back on each set. The constructor fills values_ only from a parsed object, so the getters
 * and setters can rely on it being one. Getters check the stored type before converting and give
 * nothing on a mismatch.
 */
#include "platform/prefs.h"

#include <limits>

#include "platform/data_dir.h"
#include "platform/files.h"
#include "platform/log.h"

namespace sc {

namespace {

const nlohmann::json* find_value(const nlohmann::json& values, std::string_view key) {
  const auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

}  // namespace

Prefs::Prefs() : Prefs(data_dir() / "prefs.json") {}

Prefs::Prefs(std::filesystem::path file) : file_(std::move(file)) {
  const auto text = read_text_file(file_.string());
  if (!text) return;
  // With exceptions off, malformed text gives a discarded value, which fails is_object() just as a
  // valid array or number does.
  nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_object()) {
    values_ = std::move(parsed);
  } else {
    debug_log("preferences " + file_.string() + " are damaged; starting with none");
  }
}

std::optional<std::string> Prefs::get_string(std::string_view key) const {
  const nlohmann::json* v = find_value(values_, key);
  if (!v || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<int> Prefs::get_int(std::string_view key) const {
  const nlohmann::json* v = find_value(values_, key);
  if (!v || !v->is_number_integer()) return std::nullopt;
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Large unsigned values need their own check: 18446744073709551615 read as int64_t would become
  // -1 and pass the range test below.
  if (v->is_number_unsigned()) {
    const auto n = v->get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<int>(n);
  }
  const auto n = v->get<std::int64_t>();
  if (n < lo || n > hi) return std::nullopt;
  return static_cast<int>(n);
}

bool Prefs::set_string(std::string_view key, std::string_view value) {
  values_[std::string(key)] = std::string(value);
  return write();
}

bool Prefs::set_int(std::string_view key, int value) {
  values_[std::string(key)] = value;
  return write();
}

bool Prefs::write() const {
  // Malformed UTF-8 in a key or value is written as U+FFFD rather than throwing.
  const std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  if (write_text_file(file_.string(), text + "\n")) return true;
  debug_log("preferences " + file_.string() + " cannot be written");
  return false;
}

}  // namespace sc
