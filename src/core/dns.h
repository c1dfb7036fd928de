#pragma once
// The game's static tables: the balance numbers (dns_tables.h), the text tables of the
// chosen language, the grade colour tags, the building kind of a post and the cost formulas.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "core/codes.h"
#include "core/dns_tables.h"
#include "core/stores.h"

namespace sc {
class Resources;
}

namespace dns {

// Texts by key.
class texttable {
 public:
  // The text under `key`; a key the table lacks gives "" and one debug line naming it.
  const std::string& operator[](std::string_view key) const;
  bool contains(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  std::size_t size() const { return texts_.size(); }

  // Nothing unless `object` is a JSON object whose members are all strings.
  static std::optional<texttable> fromjson(const nlohmann::ordered_json& object);

 private:
  std::unordered_map<std::string, std::string, string_hash, std::equal_to<>> texts_;
};

// Texts of the chosen language, and the language names under "lan0" and "lan1". Empty
// until the first init.
extern texttable af;
extern texttable lf;

// A text or store key: the parts in order, numbers in decimal ("level_s" 1 2 -> "level_s12",
// "work" 2 "tar" 0 "speed" -> "work2tar0speed").
template <class... Parts>
std::string textkey(const Parts&... parts) {
  std::string key;
  auto append = [&key](const auto& part) {
    if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>)
      key += std::to_string(part);
    else
      key += part;
  };
  (append(parts), ...);
  return key;
}

// The text table of the language in sf["lan"]: "chstext/af" for 0 (or no entry), else
// "chztext/af".
std::string_view text_table_name(const mydicint& sf);

// Gives the parsed text resource of a name ("lan", "chstext/af"), or nullptr when missing.
using text_source = std::function<const nlohmann::ordered_json*(std::string_view name)>;

// (Re)loads lf from "lan" and af from the table of sf["lan"], each replaced whole. False,
// with both tables unchanged, when a resource is missing or is not an object of texts.
bool init(const mydicint& sf, const text_source& source);
bool init(const mydicint& sf, sc::Resources& resources);

// The opening rich-text colour tag of grade 0..8 ("<color=#FAFFD1FF>"); af["color"] closes it.
std::string relvcolors(int num);

// The building kind of a post: -1 fight team, 0 none, 1 leader, 2..6 work places.
constexpr int rejobt(Post post) {
  const int n = to_int(post);
  if (is_line_member_post(post)) return n / 100;
  if (is_line_leader_post(post)) return n / 10;
  return n;
}

// Merit points for the next merit-upgrade level.
int gongdecost(int lv);
// Money for the next level of a building.
std::int64_t housecost(int lv);
// Grade-0 ore for the next production line, given the lines already open.
int officecost(int lv);
// Money for the next worker place of a line, given the places it has.
std::int64_t office0cost(int lv);

}  // namespace dns
