#pragma once
// Posts by post code.
#include <string>

class SectState;

namespace econ {

// Puts p0n (or -1) into the store slot of post code num; codes below 2 have none.
void setjob(SectState& sect, int num, int p0n);
// The name of a post.
std::string rejob(int job);

}  // namespace econ
