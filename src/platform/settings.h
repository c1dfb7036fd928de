#pragma once
// Reading a component's settings from a scene file: every field is optional, a field of
// the wrong kind or one the component does not know is a SettingsError the loader reports.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"

namespace sc {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsReader {
 public:
  SettingsReader(const nlohmann::json& settings, std::string_view component);
  // Leaves `out` unchanged when the field is absent.
  void read(const char* key, bool& out);
  void read(const char* key, int& out);
  void read(const char* key, float& out);
  void read(const char* key, std::string& out);
  void read(const char* key, Color& out);  // "#RRGGBB", "#RRGGBBAA"
  void read(const char* key, Vec2& out);   // [x, y]
  // One of `names`; the index of the name read.
  void read_choice(const char* key, int& out, std::initializer_list<std::string_view> names);
  // The raw field for settings with their own shape; nullptr when absent.
  const nlohmann::json* field(const char* key);
  // Throws for any field no read() asked for.
  void finish() const;
  [[noreturn]] void fail(std::string_view key, std::string_view what) const;

 private:
  const nlohmann::json& settings_;
  std::string component_;
  std::vector<std::string> used_;
};

}  // namespace sc
