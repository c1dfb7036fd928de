/*
 * Loads the two global text tables and works out the costs that grow with a level or a count. Both
 * init overloads take one path: load_table asks the source for a resource, texttable::fromjson
 * checks and copies it, and the finished tables are moved into lf and af. Until an init succeeds,
 * lookups in them give the empty text.
 */
#include "core/dns.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/convert.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace dns {

texttable af;
texttable lf;

const std::string& texttable::operator[](std::string_view key) const {
  // Static, so that the reference returned for a missing key stays valid after the call.
  static const std::string none;
  auto it = texts_.find(key);
  if (it != texts_.end()) return it->second;
  sc::debug_log(std::string("missing text key: ") + std::string(key));
  return none;
}

std::optional<texttable> texttable::fromjson(const nlohmann::ordered_json& object) {
  if (!object.is_object()) return std::nullopt;
  texttable table;
  for (const auto& [key, text] : object.items()) {
    if (!text.is_string()) return std::nullopt;
    table.texts_.insert_or_assign(key, text.get<std::string>());
  }
  return table;
}

std::string_view text_table_name(const mydicint& sf) {
  return sf["lan"] != 0 ? "chztext/af" : "chstext/af";
}

namespace {

// The parsed resource as a table; a missing one was already reported by the source.
std::optional<texttable> load_table(const text_source& source, std::string_view name) {
  const nlohmann::ordered_json* object = source(name);
  if (!object) return std::nullopt;
  auto table = texttable::fromjson(*object);
  if (!table)
    sc::debug_log(std::string("text table ") + std::string(name) + " is not an object of texts");
  return table;
}

}  // namespace

bool init(const mydicint& sf, const text_source& source) {
  auto names = load_table(source, "lan");
  if (!names) return false;
  auto texts = load_table(source, text_table_name(sf));
  if (!texts) return false;
  lf = std::move(*names);
  af = std::move(*texts);
  return true;
}

bool init(const mydicint& sf, sc::Resources& resources) {
  return init(sf, [&](std::string_view name) { return resources.text_table(name); });
}

std::string relvcolors(int num) {
  const sc::Color& c = lvcolors[num];
  char tag[32];
  // %X does not pad, so a channel below 16 would print one digit and shorten the tag; the smallest
  // in lvcolors is 208.
  std::snprintf(tag, sizeof tag, "<color=#%X%X%X%X>", unsigned{c.r}, unsigned{c.g}, unsigned{c.b},
                unsigned{c.a});
  return tag;
}

// Each formula multiplies step by step and cuts where stated. The loops stop early once
// the value has reached the cap of its result type, which no further step can change.

int gongdecost(int lv) {
  constexpr float cap = 2147483648.0f;  // 2^31
  float r = 1.0f;
  // Makes lv + 1 steps: level 0 gives 1.5, cut to 1, and level 2 gives 3.375, cut to 3.
  for (long long i = 0; i <= lv && r < cap; ++i) r = r * 1.5f;
  return trunc_cast<int>(r);
}

std::int64_t housecost(int lv) {
  int n = std::min(lv, 100);
  std::int64_t c = 50;
  if (n < 0) return c;
  // Each cut feeds the next step: level 2 runs 50, 70, 98, 137 (from 137.2). Levels above 100 cost
  // the same as 100.
  for (int i = 0; i <= n; ++i) c = trunc_cast<std::int64_t>(static_cast<double>(c) * 1.4);
  return c;
}

int officecost(int lv) {
  constexpr double cap = 2147483648.0;  // 2^31
  double d = 1000.0;
  for (int i = 0; i < lv && d < cap; ++i) d = d * 2.5;
  return trunc_cast<int>(d);
}

std::int64_t office0cost(int lv) {
  constexpr double cap = 9223372036854775808.0;  // 2^63
  if (lv < 1) return 200;
  double d = 200.0;
  for (int i = 0; i < lv && d < cap; ++i) d = d * 6.0;
  return trunc_cast<std::int64_t>(d);
}

}  // namespace dns
