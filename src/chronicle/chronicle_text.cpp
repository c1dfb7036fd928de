/*
 * Supplies the strings and segment lists that chronicle entries are put together from. Words come
 * from the dns::af table, while a token carries just a kind and its ids. SegmentsBuilder keeps
 * texts at even positions and links at odd ones, with afterlink_ telling which of the two was
 * added last.
 */
#include "chronicle/chronicle_text.h"

#include "core/dns.h"
#include "economy/resource_names.h"

namespace chronicle {

using dns::textkey;

std::string dateprefix(int year) {
  return dns::af["event0"] + std::to_string(year) + dns::af["event1"];
}

std::string nametoken(int id) {
  return textkey("name", id);
}
std::string infotoken(int id) {
  return textkey("info", id);
}
std::string equiptoken(int type, int id) {
  return textkey("equip", type, "_", id);
}
std::string booktoken(int id) {
  return textkey("book", id);
}
std::string legacytoken(int id) {
  return textkey("legacy", id);
}
std::string whotoken(int id, int fami) {
  return fami == -1 ? nametoken(id) : infotoken(id);
}

std::string faction(int fami) {
  if (fami == -1) return {};
  return dns::af[textkey("fami", fami)] + dns::af["de"];
}

std::string rewardtail(const std::vector<int>& rec, std::size_t first) {
  std::string text;
  // Stops when no full pair is left, so a lone last value is ignored.
  for (std::size_t k = first; k + 1 < rec.size(); k += 2)
    text += econ::rereward(rec[k], 0) + "X" + std::to_string(rec[k + 1]) + " ";
  return text;
}

std::string money(int amount, bool inwan) {
  return std::to_string(amount) + (inwan ? dns::af["wan"] : std::string()) + dns::af["money"];
}

SegmentsBuilder& SegmentsBuilder::text(std::string_view s) {
  if (afterlink_) {
    segments_.emplace_back();
    afterlink_ = false;
  }
  segments_.back() += s;
  return *this;
}

SegmentsBuilder& SegmentsBuilder::key(std::string_view key) {
  return text(dns::af[key]);
}

SegmentsBuilder& SegmentsBuilder::link(std::string token) {
  // Two links in a row, started from an empty text, give four segments: empty, first link, empty,
  // second link.
  if (afterlink_) segments_.emplace_back();
  segments_.push_back(std::move(token));
  afterlink_ = true;
  return *this;
}

}  // namespace chronicle
