#pragma once
// The sect-level steps of members' lives: expulsion, the return of those who left and the
// day-event queue they write to.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/codes.h"

struct person;
class SectState;

namespace members {

// Expels member num (the named call "exile"); nothing for an id that names nobody.
void exile(SectState& sect, int num);
// Schedules the return of p0, who just left: type 1 with a companion who stays, 0 alone.
void leaveevent(SectState& sect, int type, person& p0);
// Queues a day event: its head, then person ids as decimal text.
void addevent(SectState& sect, std::vector<std::string> entry);
// Queues a decision for the player: the head "event{code}" of the record its answer writes,
// then the arguments as decimal text.
void addevent(SectState& sect, Chronicle head, std::initializer_list<int> args);
// Chooses p0's next visit and the ticks until it (kWaitTicksMin to under kWaitTicksEnd).
void guestevent(person& p0);

}  // namespace members
