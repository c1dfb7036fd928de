/*
 * Turns a resource code into its stock key by subtracting the range's first code: 12 gives
 * "rock2".
 */
#include "economy/store_keys.h"

#include "core/dns.h"

namespace econ {

std::string rescodekey(int code) {
  if (code == 0) return "money";
  if (code == 1) return "people";
  if (code >= 2 && code <= 9) return dns::textkey("grass", code - 2);
  if (code >= 10 && code <= 17) return dns::textkey("rock", code - 10);
  return {};
}

}  // namespace econ
