/*
 * Writes floats as plain decimal text without an exponent; 64 characters hold the longest result
 * either format can give, so nothing is cut.
 */
#include "economy/help_numbers.h"

#include <charconv>
#include <cstdio>

namespace econ {

std::string shortfloat(float v) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

std::string fixed4(float v) {
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(v));
  return std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
}

}  // namespace econ
