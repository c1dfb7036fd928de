#pragma once
// The names of resource codes in cost and reward texts.
#include <string>
#include <vector>

namespace econ {

// The name of a resource code: 0 money, 1 people, 2..9 herbs and 10..17 ore of grades 0..7
// ("" for any other code). Style 1 gives the plain name; any other style wraps a herb or ore
// name in the colour tag of its grade.
std::string rereward(int code, int style);
// A cost list (code, amount pairs) as text: each pair's name, "x", the amount and a blank.
std::string recosts(const std::vector<int>& list, int style);

}  // namespace econ
