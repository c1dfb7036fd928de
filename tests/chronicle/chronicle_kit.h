#pragma once
// What the tests of the chronicle's text builders share: the shipped text table and the
// readings of the segments they check.
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chronicle/history.h"

namespace chronicle_kit {

// The shipped Simplified Chinese table as JSON.
inline nlohmann::ordered_json shippedtexts() {
  std::ifstream shipped(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
  return nlohmann::ordered_json::parse(shipped);
}

inline bool islinktoken(const std::string& s) {
  for (std::string_view kind : {"name", "info", "book", "equip", "legacy"})
    if (s.starts_with(kind)) return true;
  return false;
}

// The person id of a "name" or "info" token; -1 for other tokens.
inline int linkedperson(const std::string& token) {
  for (std::string_view kind : {"name", "info"})
    if (token.starts_with(kind)) return std::stoi(token.substr(kind.size()));
  return -1;
}

// The text without its colour tags holds no Latin letter: no key name, no English word.
inline bool readsaschinese(std::string_view text) {
  bool intag = false;
  for (char c : text) {
    if (c == '<') intag = true;
    if (!intag && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    if (c == '>') intag = false;
  }
  return true;
}

// The form every builder's result keeps: links at the odd positions, readable texts (no key
// name, nothing empty) at the even ones. The persons the links name.
inline std::set<int> checkedlinks(const chronicle::Segments& segments) {
  std::set<int> linked;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const std::string& s = segments[i];
    if (i % 2 == 1) {
      EXPECT_TRUE(islinktoken(s)) << "segment " << i << ": " << s;
      if (int id = linkedperson(s); id != -1) linked.insert(id);
    } else {
      EXPECT_FALSE(s.empty()) << "segment " << i;
      EXPECT_FALSE(islinktoken(s)) << "segment " << i << ": " << s;
      EXPECT_TRUE(readsaschinese(s)) << "segment " << i << ": " << s;
    }
  }
  return linked;
}

}  // namespace chronicle_kit
