#pragma once
// The sect's chronicle: every record is kept, oldest first; members keep their own.
#include <vector>

class SectState;

namespace chronicle {

// A sect record: the code, then its arguments.
void addhistory(SectState& sect, const std::vector<int>& record);

}  // namespace chronicle
