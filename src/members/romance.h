#pragma once
// Love, family and pets: the rows of a member's daily cascade about admirers and loves,
// proposals and matchmaking, elopement and breakup, dual cultivation, children, the pet and
// the look-alike of a dead partner. Each is tried after its roll has passed and returns
// whether it happened (which ends the member's tick); one whose conditions fail or which
// finds nobody changes nothing.
//
// Also what these rows share with the guests' visits.
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "members/daily_life.h"

namespace life {

bool childborn(SectState& sect, person& p);
bool vowofsolitude(SectState& sect, person& p);
bool dualcultivation(SectState& sect, person& p);
bool admirergift(SectState& sect, person& p);
bool newacquaintance(SectState& sect, person& p);
bool unansweredlove(SectState& sect, person& p);
bool noticed(SectState& sect, person& p);
bool masterlove(SectState& sect, person& p);
bool evillove(SectState& sect, person& p);
bool proposal(SectState& sect, person& p);
bool matchmaking(SectState& sect, person& p);
bool elopement(SectState& sect, person& p);
bool loveluredaway(SectState& sect, person& p);
bool breakup(SectState& sect, person& p);
bool petnear(SectState& sect, person& p);
bool petarrives(SectState& sect, person& p);
bool petjoy(SectState& sect, person& p);
bool petcomesofage(SectState& sect, person& p);
bool pethumanform(SectState& sect, person& p);
bool petandpartner(SectState& sect, person& p);
bool apprenticematch(SectState& sect, person& p);
bool rivalinlove(SectState& sect, person& p);
bool admirertokens(SectState& sect, person& p);
bool lookalike(SectState& sect, person& p);
bool lookalikegift(SectState& sect, person& p);
bool lookalikelove(SectState& sect, person& p);
bool secondmarriagebreaks(SectState& sect, person& p);

// ---- shared with the guests' visits -------------------------------------------------------

// Without a post, in the fight team or at work place 2: those who go out and meet people.
inline bool goesout(const person& p) {
  int w = workplace(p);
  return w == -1 || w == 0 || w == 2;
}
inline Sex othersex(const person& p) {
  return p.sex() == Sex::Male ? Sex::Female : Sex::Male;
}
// Waiting on the player's answer: out of every scan and of the cascade until then.
inline void hold(person& p) {
  p.onevent = true;
  p.onchange = true;
}
inline void wearifempty(SectState& sect, person& p, equip& e) {
  if (p.equip[e.type] == -1) p.setequip(sect, e.type, e.id);
}

}  // namespace life
