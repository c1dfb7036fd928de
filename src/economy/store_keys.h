#pragma once
// The stock key of a resource code (keys themselves are made by dns::textkey).
#include <string>

namespace econ {

// The floats key of a resource code: 0 "money", 1 "people", 2..9 "grass0".."grass7",
// 10..17 "rock0".."rock7"; "" for any other code, which names no stock.
std::string rescodekey(int code);

}  // namespace econ
