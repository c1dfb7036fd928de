#pragma once
// The shipped Simplified Chinese text tables, as the game loads them, for tests and
// benchmarks that need the texts without a scene.
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/stores.h"

namespace support {

// The shipped texts and the two language names; the text tables as they stood before, to
// put back.
class ShippedTexts {
 public:
  ShippedTexts();

  // dns::init from these texts.
  bool init(const mydicint& sf = {}) const;
  // dns::af and dns::lf back as they were when these texts were read.
  void restore() const;

 private:
  nlohmann::ordered_json texts_;
  nlohmann::ordered_json lan_;
  dns::texttable saved_af_, saved_lf_;
};

}  // namespace support
