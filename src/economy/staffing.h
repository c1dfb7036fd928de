#pragma once
// Posts: the store slots of the work posts and the posts' names.
#include <string>

#include "core/codes.h"

class SectState;

namespace econ {

// Puts p0n (or -1) into the store slot of a post; only work posts have one.
void setjob(SectState& sect, Post post, int p0n);
// The name of a post.
std::string rejob(Post post);

}  // namespace econ
