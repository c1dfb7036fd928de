#pragma once
// The chronicle's texts: a record turned into the segments of one entry. Segments alternate
// text (even positions) and link tokens (odd positions, see screens/link_text.h); segment 0
// begins with the date. Nothing (no entry) for a code without text, and for a record that
// does not hold what its code needs or names a person who does not exist.
#include <optional>
#include <string>
#include <vector>

class SectState;

namespace chronicle {

using Segments = std::vector<std::string>;

// What a code's record must hold: its argument count (after the code, or after the year and
// the code in a member record) and which of the arguments name persons. A code without text
// has args -1.
struct RecordShape {
  int args = -1;
  unsigned persons = 0;  // bit k: argument k + 1 is a person id that must exist

  bool hastext() const { return args >= 0; }
};

// The highest chronicle code.
inline constexpr int kLastCode = 148;

// The sect chronicle: rec = {code, arguments...}, dated with the current year.
struct history {
  static std::optional<Segments> re(const SectState& sect, const std::vector<int>& rec);
  static RecordShape shape(int code);
};

// A member's own chronicle: rec = {year, code, arguments...}, dated with its own year.
struct infohistory {
  static std::optional<Segments> re(const SectState& sect, const std::vector<int>& rec);
  static RecordShape shape(int code);
};

// Whether rec holds what `shape` asks: the arguments from position `first` on, and every
// person they name present in sect.persons. A record that fails gets one debug line.
bool fitsshape(const SectState& sect, const std::vector<int>& rec, std::size_t first,
               RecordShape shape);

}  // namespace chronicle
