#pragma once
// A member's own rare events: the rows of the daily cascade that concern the member alone.
// Each is tried after its roll has passed and returns whether it happened (which ends the
// member's tick); one that finds its conditions unmet or nothing to act on changes nothing.
struct person;

namespace life {

bool feudwithsupervisor(person& p);
bool mutation(person& p);
bool joyatwork(person& p);
bool insight(person& p);
bool foundinheritance(person& p);
bool foundartifact(person& p);
bool goodday(person& p);
bool mishap(person& p);
// Draws its own second roll, which depends on the number of active members.
bool recruitbrought(person& p);
bool newenemy(person& p);
bool evilenemy(person& p);
bool beatenbyenemy(person& p);
bool artifactattacked(person& p);
bool murderofrelative(person& p);
bool apprenticesfight(person& p);
bool injuryheals(person& p);
bool demonstirs(person& p);
bool demonrises(person& p);
bool demonfeeds(person& p);
bool demonfought(person& p);

}  // namespace life
