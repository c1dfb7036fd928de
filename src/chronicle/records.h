#pragma once
// The sect's chronicle: a record becomes its text the moment it is written, dated with the
// year then, and is left for the sect lists to show (SectMarks::chronicle); nothing keeps it.
// Members keep their own chronicle (person::addhistory).
#include <initializer_list>
#include <vector>

#include "core/codes.h"

class SectState;

namespace chronicle {

// A sect record: the code, then its arguments.
void addhistory(SectState& sect, const std::vector<int>& record);
void addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args = {});

}  // namespace chronicle
