/*
 * Turns the keyed stores into pairs of JSON texts and back. Writing walks the entries twice in the
 * same order, once for keys and once for values, so entry i of one list belongs to entry i of the
 * other. Reading parses both lists through fromjson, which checks each element with the
 * read_element overload for its type, and then refills the dictionary pair by pair. Failures come
 * back as false, nullopt or an empty text.
 */
#include "core/stores.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

bool read_element(const json& j, std::int32_t& out) {
  using limits = std::numeric_limits<std::int32_t>;
  // Unsigned values are checked apart because a huge one would turn negative as int64:
  // 18446744073709551615 would become -1 and pass the range check below. Here 2147483648 is
  // already refused.
  if (j.is_number_unsigned()) {
    auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(limits::max())) return false;
    out = static_cast<std::int32_t>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  auto v = j.get<std::int64_t>();
  if (v < limits::min() || v > limits::max()) return false;
  out = static_cast<std::int32_t>(v);
  return true;
}

bool read_element(const json& j, double& out) {
  if (j.is_null()) {
    out = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  // Integers count too, so 3 reads as 3.0.
  if (!j.is_number()) return false;
  out = j.get<double>();
  return true;
}

bool read_element(const json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

bool read_element(const json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

// Runs `attempt` up to `times` times, until it succeeds.
template <typename F>
bool retried(int times, F attempt) {
  for (int i = 0; i < times; ++i)
    if (attempt()) return true;
  return false;
}

// Both lists are read before the dictionary is touched; a repeated key or a key without a
// value stops the filling where it stands.
template <typename KeyList, typename ValueList, typename Dict>
bool fill_from_lists(Dict& re, std::string_view keys, std::string_view values) {
  auto k = KeyList::fromjson(keys);
  auto v = ValueList::fromjson(values);
  // A list that fails to parse returns before clear, so the old content survives.
  if (!k || !v) return false;
  re.clear();
  for (std::size_t i = 0; i < k->re.size(); ++i) {
    // Keys ["a","b"] with values [1] leave a = 1 and return false. Surplus values are ignored.
    if (i >= v->re.size()) return false;
    if (!re.add(k->re[i], v->re[i])) return false;
  }
  return true;
}

constexpr int kSetreAttempts = 5;
constexpr int kCacheWriteAttempts = 5;

}  // namespace

template <typename T>
std::string jsonlist<T>::tojson() const {
  // The replace handler keeps dump from throwing on invalid UTF-8; -1 selects the compact form.
  return json{{"re", re}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

template <typename T>
std::optional<std::string> jsonlist<T>::tojson_strict() const {
  try {
    return json{{"re", re}}.dump();
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

template <typename T>
std::optional<jsonlist<T>> jsonlist<T>::fromjson(std::string_view text) {
  // With exceptions turned off, broken text yields a discarded value instead of a throw.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  auto it = j.find("re");
  if (it == j.end() || !it->is_array()) return std::nullopt;
  jsonlist out;
  out.re.reserve(it->size());
  for (const json& element : *it) {
    T value{};
    // One bad element rejects the whole list, since dropping it would shift later values onto the
    // wrong keys.
    if (!read_element(element, value)) return std::nullopt;
    out.re.push_back(std::move(value));
  }
  return out;
}

// The member bodies live only in this file, so a new element type needs an instantiation here and
// a read_element overload.
template struct jsonlist<std::int32_t>;
template struct jsonlist<double>;
template struct jsonlist<std::string>;
template struct jsonlist<bool>;

template <typename Derived, typename V>
std::string saved_store<Derived, V>::keytojson() const {
  mystringlist keys;
  keys.re.reserve(this->re.size());
  for (const auto& e : this->re) keys.re.push_back(e.key);
  return keys.tojson();
}

template <typename Derived, typename V>
std::string saved_store<Derived, V>::valuetojson() const {
  jsonlist<V> values;
  values.re.reserve(this->re.size());
  for (const auto& e : this->re) values.re.push_back(e.value);
  return values.tojson();
}

template <typename Derived, typename V>
bool saved_store<Derived, V>::setre(std::string_view keys, std::string_view values) {
  return retried(kSetreAttempts, [&] {
    // Fills re directly and not through set, so loading a mydicfloat leaves its flag store
    // untouched.
    return fill_from_lists<mystringlist, jsonlist<V>>(this->re, keys, values);
  });
}

template class saved_store<mydicint, std::int32_t>;
template class saved_store<mydicfloat, double>;
template class saved_store<mydicbool, bool>;
template class saved_store<mydicstring, std::string>;

std::string savestring::keytojson() const {
  myintlist ids;
  ids.re.reserve(re.size());
  for (const auto& e : re) ids.re.push_back(e.key);
  return ids.tojson();
}

std::string savestring::valuetojson() const {
  mystringlist texts;
  texts.re.reserve(re.size());
  for (const auto& e : re) texts.re.push_back(e.value);
  std::string written;
  retried(kCacheWriteAttempts, [&] {
    auto text = texts.tojson_strict();
    // Only a clean write is kept. An empty store still gives {"re":[]}, so "" tells a failure from
    // an empty store.
    if (text) written = std::move(*text);
    return text.has_value();
  });
  return written;
}

bool savestring::setre(std::string_view keys, std::string_view values) {
  return fill_from_lists<myintlist, mystringlist>(re, keys, values);
}
