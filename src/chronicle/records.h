#pragma once
// The sect's chronicle: every record is kept, oldest first; members keep their own.
#include <initializer_list>
#include <vector>

#include "core/codes.h"

class SectState;

namespace chronicle {

// A sect record: the code, then its arguments.
void addhistory(SectState& sect, const std::vector<int>& record);
void addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args = {});

}  // namespace chronicle
