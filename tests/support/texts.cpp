/*
 * Parses the shipped texts and copies the two global tables on construction, so init can load
 * these texts and restore can put the copies back.
 */
#include "support/texts.h"

#include <fstream>
#include <string>

namespace support {

ShippedTexts::ShippedTexts()
    : lan_({{"lan0", "简体中文"}, {"lan1", "繁體中文"}}), saved_af_(dns::af), saved_lf_(dns::lf) {
  std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
  texts_ = nlohmann::ordered_json::parse(in, nullptr, false);
}

bool ShippedTexts::init(const mydicint& sf) const {
  // Any name other than "lan" is answered with the shipped texts.
  return dns::init(sf, [this](std::string_view name) { return name == "lan" ? &lan_ : &texts_; });
}

void ShippedTexts::restore() const {
  dns::af = saved_af_;
  dns::lf = saved_lf_;
}

}  // namespace support
