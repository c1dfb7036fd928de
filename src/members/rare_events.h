#pragma once
// A member's own rare events: the rows of the daily cascade that concern the member alone.
// Each is tried after its roll has passed and returns whether it happened (which ends the
// member's tick); one that finds its conditions unmet or nothing to act on changes nothing.
struct person;
class SectState;

namespace life {

bool feudwithsupervisor(SectState& sect, person& p);
bool mutation(SectState& sect, person& p);
bool joyatwork(SectState& sect, person& p);
bool insight(SectState& sect, person& p);
bool foundinheritance(SectState& sect, person& p);
bool foundartifact(SectState& sect, person& p);
bool goodday(SectState& sect, person& p);
bool mishap(SectState& sect, person& p);
// Draws its own second roll, which depends on the number of active members.
bool recruitbrought(SectState& sect, person& p);
bool newenemy(SectState& sect, person& p);
bool evilenemy(SectState& sect, person& p);
bool beatenbyenemy(SectState& sect, person& p);
bool artifactattacked(SectState& sect, person& p);
bool murderofrelative(SectState& sect, person& p);
bool apprenticesfight(SectState& sect, person& p);
bool injuryheals(SectState& sect, person& p);
bool demonstirs(SectState& sect, person& p);
bool demonrises(SectState& sect, person& p);
bool demonfeeds(SectState& sect, person& p);
bool demonfought(SectState& sect, person& p);

}  // namespace life
