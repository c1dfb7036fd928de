#pragma once
// The visits of guests: outsiders met by members, and former members gone over to the evil
// path, eloped or expelled. Each living guest counts down to its next visit; the visit's
// kind was chosen when it was scheduled (members::guestevent).
struct person;
class SectState;

namespace life {

// The guest's part of its tick, after the part every living person has: the countdown and,
// when it runs out, the visit and the next one scheduled.
void guestday(SectState& sect, person& g);

}  // namespace life
