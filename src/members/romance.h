#pragma once
// Love, family and pets: the rows of a member's daily cascade about admirers and loves,
// proposals and matchmaking, elopement and breakup, dual cultivation, children, the pet and
// the look-alike of a dead partner. Each is tried after its roll has passed and returns
// whether it happened (which ends the member's tick); one whose conditions fail or which
// finds nobody changes nothing.
//
// Also what these rows share with the guests' visits.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "members/daily_life.h"

namespace life {

bool childborn(person& p);
bool vowofsolitude(person& p);
bool dualcultivation(person& p);
bool admirergift(person& p);
bool newacquaintance(person& p);
bool unansweredlove(person& p);
bool noticed(person& p);
bool masterlove(person& p);
bool evillove(person& p);
bool proposal(person& p);
bool matchmaking(person& p);
bool elopement(person& p);
bool loveluredaway(person& p);
bool breakup(person& p);
bool petnear(person& p);
bool petarrives(person& p);
bool petjoy(person& p);
bool petcomesofage(person& p);
bool pethumanform(person& p);
bool petandpartner(person& p);
bool apprenticematch(person& p);
bool rivalinlove(person& p);
bool admirertokens(person& p);
bool lookalike(person& p);
bool lookalikegift(person& p);
bool lookalikelove(person& p);
bool secondmarriagebreaks(person& p);

// ---- shared with the guests' visits -------------------------------------------------------

// Without a post, in the fight team or at work place 2: those who go out and meet people.
inline bool goesout(const person& p) {
  int w = workplace(p);
  return w == -1 || w == 0 || w == 2;
}
inline int othersex(const person& p) {
  return p.sex() == kMale ? kFemale : kMale;
}
// Waiting on the player's answer: out of every scan and of the cascade until then.
inline void hold(person& p) {
  p.onevent = true;
  p.onchange = true;
}
inline void wearifempty(person& p, equip& e) {
  if (p.equip[e.type] == -1) p.setequip(e.type, e.id);
}
// The same record in the own chronicle of each person named and in the sect's.
inline void tellall(const std::vector<int>& record, std::initializer_list<person*> owners) {
  for (person* o : owners) o->addhistory(record);
  dns::root0->addhistory(record);
}

}  // namespace life
