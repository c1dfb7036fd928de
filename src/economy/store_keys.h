#pragma once
// Store keys of the economy: a stem and numbers joined ("work" 2 "tar" 0 "speed"), and the
// stock key of a resource code.
#include <concepts>
#include <string>
#include <string_view>

namespace econ {

namespace detail {
inline void append(std::string& key, std::string_view part) {
  key += part;
}
inline void append(std::string& key, std::integral auto number) {
  key += std::to_string(number);
}
}  // namespace detail

// The parts in order, numbers in decimal: key("grass", 3, "speed") is "grass3speed".
template <class... Parts>
std::string key(const Parts&... parts) {
  std::string out;
  (detail::append(out, parts), ...);
  return out;
}

// The floats key of a resource code: 0 "money", 1 "people", 2..9 "grass0".."grass7",
// 10..17 "rock0".."rock7"; "" for any other code, which names no stock.
std::string rescodekey(int code);

}  // namespace econ
