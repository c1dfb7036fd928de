/*
 * Reads typed fields out of a JSON object into variables that already hold their defaults. Each
 * lookup goes through field(), which notes the key, and finish() compares the object's keys with
 * those notes, so it must follow the last read. Errors leave through fail(), which throws; values
 * read before that stay written.
 */
#include "platform/settings.h"

#include <algorithm>

namespace sc {

SettingsReader::SettingsReader(const nlohmann::json& settings, std::string_view component)
    : settings_(settings), component_(component) {
  // Null counts as no settings at all: each lookup then finds nothing and the defaults stand.
  if (!settings_.is_null() && !settings_.is_object()) fail("", "settings must be an object");
}

const nlohmann::json* SettingsReader::field(const char* key) {
  // Noted before the lookup, so a key fetched raw through field() also passes finish().
  used_.emplace_back(key);
  if (!settings_.is_object()) return nullptr;
  auto it = settings_.find(key);
  // The pointer leads into the caller's JSON, which the reader holds by reference, so that JSON
  // must outlive both.
  return it == settings_.end() ? nullptr : &*it;
}

void SettingsReader::read(const char* key, bool& out) {
  if (auto* f = field(key)) {
    if (!f->is_boolean()) fail(key, "expects true or false");
    out = f->get<bool>();
  }
}

void SettingsReader::read(const char* key, int& out) {
  if (auto* f = field(key)) {
    // The JSON type decides, not the value: 3 passes, 3.0 does not. The float overload takes both.
    if (!f->is_number_integer()) fail(key, "expects an integer");
    out = f->get<int>();
  }
}

void SettingsReader::read(const char* key, float& out) {
  if (auto* f = field(key)) {
    if (!f->is_number()) fail(key, "expects a number");
    out = f->get<float>();
  }
}

void SettingsReader::read(const char* key, std::string& out) {
  if (auto* f = field(key)) {
    if (!f->is_string()) fail(key, "expects a string");
    out = f->get<std::string>();
  }
}

void SettingsReader::read(const char* key, Color& out) {
  if (auto* f = field(key)) {
    // A non-string becomes nullopt, so a wrong type and an unparsable colour share one error.
    auto c = f->is_string() ? Color::parse(f->get<std::string>()) : std::nullopt;
    if (!c) fail(key, "expects a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    out = *c;
  }
}

void SettingsReader::read(const char* key, Vec2& out) {
  if (auto* f = field(key)) {
    if (!f->is_array() || f->size() != 2 || !(*f)[0].is_number() || !(*f)[1].is_number())
      fail(key, "expects [x, y]");
    out = Vec2{(*f)[0].get<float>(), (*f)[1].get<float>()};
  }
}

void SettingsReader::read_choice(const char* key, int& out,
                                 std::initializer_list<std::string_view> names) {
  if (auto* f = field(key)) {
    if (f->is_string()) {
      int i = 0;
      for (auto n : names) {
        if (n == f->get<std::string>()) {
          out = i;
          return;
        }
        ++i;
      }
    }
    // Reached by a non-string as well as by an unmatched name, since a match has already returned.
    std::string all;
    for (auto n : names) all += (all.empty() ? "" : ", ") + std::string(n);
    fail(key, "expects one of " + all);
  }
}

void SettingsReader::finish() const {
  if (!settings_.is_object()) return;
  for (auto& [key, value] : settings_.items())
    if (std::find(used_.begin(), used_.end(), key) == used_.end()) fail(key, "unknown field");
}

void SettingsReader::fail(std::string_view key, std::string_view what) const {
  // Component "Slider" with key "min" gives "Slider.min: expects a number"; an empty key drops the
  // dot and the name.
  std::string msg = component_;
  if (!key.empty()) msg += "." + std::string(key);
  msg += ": ";
  msg += what;
  throw SettingsError(msg);
}

}  // namespace sc
