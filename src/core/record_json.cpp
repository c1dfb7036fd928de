/*
 * Turns records into JSON text and back through two sets of overloads, write and read, which
 * recurse into nested values. A record type lists its members once, in a static fields function
 * that hands a visitor each name and member, and that list drives both directions. The parse
 * template gives out a record only when read accepted the text.
 */
#include "core/record_json.h"

#include <array>
#include <cmath>
#include <concepts>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::ordered_json;

// Where this holds, the record overloads are chosen over the general ones, being more constrained.
template <class T>
concept record = requires(T& t) {
  T::fields(t, [](const char*, auto&) {});
};

// Declared ahead of the list overloads, whose inner write call sees just what was declared before
// them; otherwise a list of records would reach the general overload.
template <record T>
ordered_json write(const T& r);

template <class T>
ordered_json write(const T& v) {
  return ordered_json(v);
}
template <class T>
ordered_json write(const std::vector<T>& v) {
  ordered_json a = ordered_json::array();
  for (const T& x : v) a.push_back(write(x));
  return a;
}
template <class T, std::size_t N>
ordered_json write(const std::array<T, N>& v) {
  ordered_json a = ordered_json::array();
  for (const T& x : v) a.push_back(write(x));
  return a;
}
template <record T>
ordered_json write(const T& r) {
  ordered_json o = ordered_json::object();
  T::fields(r, [&](const char* name, const auto& member) { o[name] = write(member); });
  return o;
}

bool read(const ordered_json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}
bool read(const ordered_json& j, int& out) {
  using limits = std::numeric_limits<int>;
  // The parser stores 5 as unsigned and -5 as signed, so the two are tested apart. 2147483648 is
  // refused here rather than wrapped, and 3.0, stored as a floating number, is refused below.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(limits::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto v = j.get<std::int64_t>();
  if (v < limits::min() || v > limits::max()) return false;
  out = static_cast<int>(v);
  return true;
}
// A non-finite float is written as null.
bool read(const ordered_json& j, float& out) {
  if (j.is_null()) {
    out = std::numeric_limits<float>::quiet_NaN();
    return true;
  }
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // Tested as a double, before the cast: 1e39 is beyond the float range and is refused.
  if (std::fabs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}
bool read(const ordered_json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
template <record T>
bool read(const ordered_json& j, T& out);
template <class T>
bool read(const ordered_json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> v(j.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!read(j[i], v[i])) return false;
  out = std::move(v);
  return true;
}
template <class T, std::size_t N>
bool read(const ordered_json& j, std::array<T, N>& out) {
  if (!j.is_array() || j.size() != N) return false;
  // Filled in place, unlike a vector: earlier elements stay changed when a later one is refused,
  // and parse then drops the whole record.
  for (std::size_t i = 0; i < N; ++i)
    if (!read(j[i], out[i])) return false;
  return true;
}
template <record T>
bool read(const ordered_json& j, T& out) {
  if (!j.is_object()) return false;
  bool ok = true;
  T::fields(out, [&](const char* name, auto& member) {
    auto it = j.find(name);
    // A missing member keeps its constructed value. After the first refusal fields goes on
    // visiting, but ok stops further reading.
    if (ok && it != j.end()) ok = read(*it, member);
  });
  return ok;
}

template <record T>
std::string dump(const T& r) {
  return write(r).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

template <record T>
std::unique_ptr<T> parse(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, tested before read.
  ordered_json j = ordered_json::parse(text, nullptr, false);
  auto r = std::make_unique<T>();
  if (j.is_discarded() || !read(j, *r)) return nullptr;
  return r;
}

}  // namespace

std::string tojson(const person& p) {
  return dump(p);
}
std::string tojson(const equip& e) {
  return dump(e);
}
std::string tojson(const book& b) {
  return dump(b);
}
std::string tojson(const legacy& l) {
  return dump(l);
}

std::unique_ptr<person> person_fromjson(std::string_view text) {
  return parse<person>(text);
}
std::unique_ptr<equip> equip_fromjson(std::string_view text) {
  return parse<equip>(text);
}
std::unique_ptr<book> book_fromjson(std::string_view text) {
  return parse<book>(text);
}
std::unique_ptr<legacy> legacy_fromjson(std::string_view text) {
  return parse<legacy>(text);
}
