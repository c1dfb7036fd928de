/*
 * Turns reward codes into display names, money and people plain, herbs and ore by grade, and
 * strings them into a cost text.
 */
#include "economy/resource_names.h"

#include "core/dns.h"

namespace econ {

namespace {

constexpr int kGrades = 8;
constexpr int kFirstHerb = 2;
constexpr int kFirstOre = kFirstHerb + kGrades;

}  // namespace

// Codes 2 to 9 are herbs and 10 to 17 ore, so 12 is ore grade 2; codes outside 0 to 17 give an
// empty name.
std::string rereward(int code, int style) {
  if (code == 0) return dns::af["money"];
  if (code == 1) return dns::af["people"];
  std::string key;
  int grade = 0;
  if (code >= kFirstHerb && code < kFirstOre) {
    grade = code - kFirstHerb;
    key = dns::textkey("g", grade);
  } else if (code >= kFirstOre && code < kFirstOre + kGrades) {
    grade = code - kFirstOre;
    key = dns::textkey("r", grade);
  } else {
    return {};
  }
  if (style == 1) return dns::af[key];
  return dns::relvcolors(grade) + dns::af[key] + dns::af["color"];
}

std::string recosts(const std::vector<int>& list, int style) {
  std::string text;
  // Reads (code, amount) pairs; a last code without an amount is skipped.
  for (std::size_t i = 0; i + 1 < list.size(); i += 2)
    text += rereward(list[i], style) + "x" + std::to_string(list[i + 1]) + " ";
  return text;
}

}  // namespace econ
