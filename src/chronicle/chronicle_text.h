#pragma once
// The pieces the chronicle's text builders share: the date prefix, link tokens, origin words,
// money and reward texts, and a builder that keeps texts and links alternating.
#include <string>
#include <string_view>
#include <vector>

#include "chronicle/history.h"

namespace chronicle {

// af["event0"] + year + af["event1"].
std::string dateprefix(int year);

// Link tokens (screens/link_text.h lays them out as buttons).
std::string nametoken(int id);
std::string infotoken(int id);
std::string equiptoken(int type, int id);
std::string booktoken(int id);
std::string legacytoken(int id);
// A person whose origin is `fami`: a member's link (-1) or an outsider's preview link.
std::string whotoken(int id, int fami);

// Nothing for -1, else the origin's name and af["de"].
std::string faction(int fami);
// The cost-list pairs of rec from position `first` on: each resource name, "X", the amount
// and a blank.
std::string rewardtail(const std::vector<int>& rec, std::size_t first = 2);
// An amount of money, with the unit word when the writer stored it in tens of thousands.
std::string money(int amount, bool inwan);

// Segments built in reading order: texts joined until a link, links each a segment of their
// own; two links in a row get an empty text between them.
class SegmentsBuilder {
 public:
  explicit SegmentsBuilder(std::string start) { segments_.push_back(std::move(start)); }

  // Appends to the current text (a new text segment after a link).
  SegmentsBuilder& text(std::string_view s);
  // text(af[key]).
  SegmentsBuilder& key(std::string_view key);
  SegmentsBuilder& link(std::string token);
  Segments done() && { return std::move(segments_); }

 private:
  Segments segments_;
  bool afterlink_ = false;
};

}  // namespace chronicle
