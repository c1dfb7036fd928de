#pragma once
// The player's answer to a day-event decision: it changes the persons the decision names,
// writes the sect's and their own records, and goes on with the event queue.
#include <vector>

class SectState;

namespace chronicle {

// `answer` is the answer code, then the numbers of its queue entry; it is also the sect
// record written. An unknown code, or one naming a person who is not there, changes nothing
// (one debug line); the queue goes on either way.
void doevent(SectState& sect, const std::vector<int>& answer);

}  // namespace chronicle
