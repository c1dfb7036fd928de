#pragma once
// Who is present, and the kinship tests that courting and matchmaking filter by.
#include <vector>

struct person;
class SectState;

namespace members {

// A present, living member; an ascended person is first marked dead.
bool checklive(SectState& sect, int p0n);
// The same for a person in hand: the scans over the day's members test it without a lookup.
bool checklive(person& p);
// sect.persons0 anew: the present living members as they stand now, in id order; and
// everybody in `everyone`, in id order, in the same walk (the tick's pass list).
void listpresent(SectState& sect, std::vector<person*>& everyone);
// The same, but one away on an event still counts.
bool checklivewithonevent(SectState& sect, int p0n);
bool checkguestlive(SectState& sect, int p0n);
// A present member or a visiting guest, free for a new event.
bool checklive0(const SectState& sect, int p0n);
// Too closely related to court: blood, and from type 1 master, from type 2 partner.
bool checkrela(const SectState& sect, int p0n, int p1n, int type);
// The same for two persons in hand (the scans test it of every candidate).
bool checkrela(const SectState& sect, const person& a, const person& b, int type);
// p3 is a grandchild or a later descendant of p2.
bool checkrela0(const SectState& sect, int p2, int p3);
bool checkrela0(const SectState& sect, const person& p2, int p3);
void setpar(SectState& sect, int p1, int p2);
void setapp(SectState& sect, int master, int app);

}  // namespace members
