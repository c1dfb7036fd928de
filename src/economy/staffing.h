#pragma once
// Posts: the store slots of the work posts and the posts' names.
#include <string>
#include <vector>

#include "core/codes.h"

class SectState;

namespace econ {

// Puts p0n (or -1) into the store slot of a post; only work posts have one.
void setjob(SectState& sect, Post post, int p0n);
// The name of a post.
std::string rejob(Post post);

// The person chooser's order of candidates for a post: 0 by work skill at its place, 1 by
// realm, both highest first; any other sort only those without a post or in the fight team,
// by id. Everybody ever met is offered; the list shows only who may take a post.
std::vector<int> choosejobcandidates(const SectState& sect, Post post, int sort);
// The present holder of a post loses it; the slot itself is left to setjob.
void disjob(SectState& sect, Post post);
// Puts p0n (or nobody, -1) into a post: the old holder out, p0n out of his former work post
// or the fight team, then the slot written.
void dischoosejob(SectState& sect, Post post, int p0n);

}  // namespace econ
