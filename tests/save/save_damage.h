#pragma once
// Damage done to a save: bits flipped, files cut short, bytes shuffled and numbers swapped for
// edge values, either in the bytes on disk or in the JSON inside them (a deciphered store, a
// single record text).
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save_files.h"
#include "core/sect_state.h"
#include "save/save_sect.h"

class Damage {
 public:
  explicit Damage(std::uint32_t seed) : rng_(seed) {}

  std::size_t below(std::size_t n) {
    return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0;
  }

  void operator()(std::string& text) {
    switch (below(5)) {
      case 0:  // a few bits flipped
        for (std::size_t i = 0, n = 1 + below(8); i < n && !text.empty(); ++i)
          text[below(text.size())] ^= static_cast<char>(1u << below(8));
        break;
      case 1:  // cut short
        text.resize(below(text.size() + 1));
        break;
      case 2: {  // a window of bytes shuffled
        if (text.empty()) break;
        const std::size_t from = below(text.size());
        const std::size_t to = std::min(text.size(), from + 2 + below(24));
        std::shuffle(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(to), rng_);
        break;
      }
      case 3: {  // two windows swapped
        if (text.size() < 4) break;
        const std::size_t n = 1 + below(text.size() / 4);
        const std::size_t a = below(text.size() - n), b = below(text.size() - n);
        std::string first = text.substr(a, n);
        text.replace(a, n, text.substr(b, n));
        text.replace(b, n, first);
        break;
      }
      default:  // a number swapped for an edge value
        swapnumber(text);
        break;
    }
  }

  // The damaged text of the save file `base` of `sect`, which holds `text`: its bytes, or the
  // JSON they carry (enciphered under kUuid).
  std::string file(SectState& sect, std::string_view base, std::string text) {
    using nlohmann::ordered_json;
    const bool inside = below(2) == 0;
    const bool cipher = enciphered(savetarget(sect, base.substr(0, base.rfind('_'))));
    if (inside && cipher) {
      std::string plain = dns::DecryptDES(text, kUuid);
      (*this)(plain);
      return dns::EncryptDES(plain, kUuid);
    }
    if (inside && base.ends_with("_value")) {  // one record text of a cache
      ordered_json values = ordered_json::parse(text);
      auto& list = values["re"];
      if (list.empty()) return text;
      auto& record = list[below(list.size())];
      std::string inner = record.get<std::string>();
      (*this)(inner);
      record = inner;
      return values.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    }
    (*this)(text);
    return text;
  }

 private:
  void swapnumber(std::string& text) {
    static const char* const edges[] = {"-1",  "-2",         "9",          "10",          "25",
                                        "99",  "2147483647", "2147483648", "-2147483649", "1e40",
                                        "0.5", "\"0\"",      "null"};
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (std::isdigit(static_cast<unsigned char>(text[i])) &&
          (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))
        starts.push_back(i);
    if (starts.empty()) return;
    const std::size_t at = starts[below(starts.size())];
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    text.replace(at, end - at, edges[below(std::size(edges))]);
  }

  std::mt19937 rng_;
};
