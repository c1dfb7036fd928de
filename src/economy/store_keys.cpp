#include "economy/store_keys.h"

namespace econ {

std::string rescodekey(int code) {
  if (code == 0) return "money";
  if (code == 1) return "people";
  if (code >= 2 && code <= 9) return key("grass", code - 2);
  if (code >= 10 && code <= 17) return key("rock", code - 10);
  return {};
}

}  // namespace econ
