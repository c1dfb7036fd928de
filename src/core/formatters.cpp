#include "core/formatters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"

namespace {

std::string printed(double v) {
  int n = std::snprintf(nullptr, 0, "%.2f", v);
  std::string text(static_cast<std::size_t>(n), '\0');
  std::snprintf(text.data(), text.size() + 1, "%.2f", v);
  return text;
}

std::string from_cents(std::int64_t cents) {
  std::int64_t whole = std::llabs(cents) / 100, part = std::llabs(cents) % 100;
  return (cents < 0 ? "-" : "") + std::to_string(whole) + (part < 10 ? ".0" : ".") +
         std::to_string(part);
}

}  // namespace

std::string twodecimals(double v) {
  if (!std::isfinite(v)) return printed(v);
  // printf rounds exact halves to even. A binary value lies exactly halfway between two
  // hundredths only when it is an odd number of eighths (x.125, x.375, ...); those are
  // rounded away from zero here, everything else printf rounds correctly.
  double eighths = v * 8;
  if (std::fabs(v) < 0x1p50 && eighths == std::trunc(eighths) && std::fmod(eighths, 2) != 0) {
    auto m = static_cast<std::int64_t>(eighths);  // v = m / 8, so 100 v = 25 m / 2
    return from_cents((25 * m + (m > 0 ? 1 : -1)) / 2);
  }
  std::string text = printed(v);
  return text == "-0.00" ? "0.00" : text;
}

std::string shownum(std::int32_t num) {
  if (num <= 9999) return std::to_string(num);
  return twodecimals(static_cast<float>(num) / 10000.0f) + dns::af["wan"];
}

std::string shownumf(float num) {
  if (num < 10000) return twodecimals(num);
  return twodecimals(num / 10000.0f) + dns::af["wan"];
}

std::string relevel(int l, int s) {
  if (l == 9) return dns::af["level_l9"];
  const std::string& realm = dns::af[dns::textkey("level_l", l)];
  // Realms 0 and 1 count nine stages, the higher realms three; the stage words differ.
  if (l > 1) return realm + dns::af[dns::textkey("level_s1", s)];
  return realm + dns::af[dns::textkey("level_s0", std::min(s, 9))];
}

float to2(float num) {
  return static_cast<float>(trunc_cast<std::int32_t>(num * 100.0f)) / 100.0f;
}

std::string relinggen(const person& p0) {
  constexpr int kCommonElements = 5;
  const int q = p0.linggen();
  std::string s;
  for (int i = 0; i < kCommonElements; ++i)
    if (p0.lgs[static_cast<std::size_t>(i)]) s += dns::af[dns::textkey("lg", i)];
  if (!s.empty() || (q != 0 && q != 2)) return s + dns::af[dns::textkey("linggen", q)];
  s = dns::af["linggent"];
  for (std::size_t i = kCommonElements; i < p0.lgs.size(); ++i)
    if (p0.lgs[i]) s += dns::af[dns::textkey("lg", i)];
  return s + dns::af[dns::textkey("linggent", q)];
}
