#pragma once
// A running sect for long runs and benchmarks: a leader, `members` grown members, work
// places 2 to 6 built with two staffed lines each, outer disciples at every place, a fight
// team, a writer, and a first target beaten (so raids can come).
#include "core/codes.h"

class SectState;

namespace support {

inline constexpr int kBuiltLines = 2;
inline constexpr int kBuiltSlots = 2;

// Puts id into post `code` the way the person chooser does.
void post(SectState& sect, Post code, int id);
// Work place n built at level `level` with `lines` lines, every post and slot empty.
void build_workplace(SectState& sect, int n, int lines, int level = 1, int slots = 0);
void build_running_sect(SectState& sect, int members);

}  // namespace support
