/*
 * Runs the tournament as steps that share state in the sect. opentournament stops the loop and
 * clears the choice, HoldTournament stores the prize's type and id and makes the winner,
 * setchampionmaster notes a master, and dischampion reads all this back, settles the winner and
 * restarts the loop. An artifact's owner is a person's id, -1 while it lies free in the
 * storehouse, or -2 for a newcomer's own artifact and a lost prize.
 */
#include "adventure/tournament.h"

#include <algorithm>

#include "adventure/artifacts.h"
#include "chronicle/records.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "members/generation.h"
#include "members/relations.h"
#include "platform/random.h"

namespace {

constexpr int kOuterNeeded = 3;
constexpr int kTopOriginLevel = 6;
constexpr int kAgeFirst = 15, kAgeEnd = 40;  // the winner's age, the end excluded

// Null for a type out of range as well, so the -1 that opentournament stores simply finds no
// prize.
equip* artifact(const SectState& sect, int type, int id) {
  if (type < 0 || type >= kSlotCount) return nullptr;
  auto it = sect.equips[type].find(id);
  return it == sect.equips[type].end() ? nullptr : it->second.get();
}

// An artifact of the winner's origin: worn, and gone with the winner unless taken in.
void originartifact(SectState& sect, person& winner, int level) {
  equip& e = adventure::createquip(sect, level, -1, -1);
  e.set_owner(sect, -2);
  winner.setequip(sect, e.type, e.id);
}

// The winner of a prize of level L: the better the prize, the better the root.
person& makewinner(SectState& sect, int level) {
  sc::Random& random = sc::random_source();
  const Sex sex = random.value() < 0.5f ? Sex::Female : Sex::Male;
  person& p = members::creatperson(sect, sex, 7 - level);
  p.set_age(random.range(kAgeFirst, kAgeEnd));
  const float v = random.value();
  // One value splits three ways: up to 0.1 great clan, up to 0.4 minor clan, the remaining six
  // tenths commoner. Only the first two bring an artifact.
  if (v <= 0.1f) {
    p.set_fami(Origin::GreatClan);
    if (random.value() < 0.1f && !p.hastag(Trait::Blessed)) p.addtag(Trait::Blessed);
    // Two levels above the prize, capped: 3 gives 5, while 5 gives 6.
    originartifact(sect, p, std::min(level + 2, kTopOriginLevel));
  } else if (v <= 0.4f) {
    p.set_fami(Origin::MinorClan);
    originartifact(sect, p, level);
  } else {
    p.set_fami(Origin::Commoner);
  }
  p.set_level_l(0);
  p.set_level_s(trunc_cast<int>(random.range(0.0f, 7.99f)));
  return p;
}

// The master's spare artifacts: per slot the first (highest id) the master owns, does not
// wear and has whole, for an empty slot of the winner that the winner may use.
bool passspares(SectState& sect, person& master, person& winner) {
  bool passed = false;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (winner.equip[slot] != -1) continue;
    auto& dict = sect.equips[slot];
    for (auto it = dict.rbegin(); it != dict.rend(); ++it) {
      equip& e = *it->second;
      if (e.owner() != master.id || e.id == master.equip[slot] || e.mar ||
          !winner.ccond(sect, e.cond))
        continue;
      winner.setequip(sect, slot, e.id);
      e.set_owner(sect, winner.id);
      passed = true;
      break;
    }
  }
  return passed;
}

// The winner sent away. While the card is open no tick runs, so the winner is the newest
// person and leaves no gap in the ids; should it ever not be, it stays on as a guest who left.
void sendaway(SectState& sect, person& winner) {
  const int id = winner.id;
  // Ids run from 0 to size minus 1, so among 12 persons only id 11 may be erased. After a gap,
  // loops that count up to persons.size(), as mastercandidates does, would miss the highest id.
  if (id == static_cast<int>(sect.persons.size()) - 1) {
    sect.persons.erase(id);
    return;
  }
  winner.set_guest(true);
  winner.set_leave(true);
}

}  // namespace

namespace adventure {

bool tournamentdue(const SectState& sect) {
  return sect.ints["waimen"] >= kOuterNeeded && sect.ints["championtime"] <= 1;
}

bool tournamentopens(const SectState& sect) {
  return sect.ints["freeequip"] > 0 && sect.ints["neimen"] < sect.ints["allneimen"];
}

void opentournament(SectState& sect) {
  sect._onloop = false;
  sect.championopen = true;
  sect.ints["tempnum"] = -1;
  sect.ints["temptype"] = -1;
}

void canceltournament(SectState& sect) {
  sect.championopen = false;
  sect._onloop = true;
}

std::vector<equip*> prizecandidates(SectState& sect) {
  std::vector<equip*> out;
  for (auto& dict : sect.equips)
    for (auto it = dict.rbegin(); it != dict.rend(); ++it)
      if (it->second->owner() == -1 && !it->second->mar) out.push_back(it->second.get());
  // The list was gathered type by type, and a stable sort keeps that order among equal ids;
  // std::sort could swap them.
  std::stable_sort(out.begin(), out.end(),
                   [](const equip* a, const equip* b) { return a->id > b->id; });
  return out;
}

ActionResult HoldTournament::test(const SectState& sect) const {
  if (!tournamentdue(sect) || !tournamentopens(sect)) return {"nochampion"};
  const equip* prize = artifact(sect, type_, id_);
  if (!prize || prize->owner() != -1 || prize->mar) return {"noprize"};
  return {};
}

// Relies on test() having passed on the same state: the prize is dereferenced unchecked.
void HoldTournament::apply(SectState& sect) const {
  sect.ints["temptype"] = type_;
  sect.ints["tempnum"] = id_;
  person& winner = makewinner(sect, artifact(sect, type_, id_)->level);
  sect.champion = winner.id;
  sect.ints["championtime"] = dns::championtime;
}

void setchampionmaster(SectState& sect, int master) {
  if (person* winner = econ::personat(sect, sect.champion)) winner->master = master;
}

std::vector<int> mastercandidates(SectState& sect) {
  std::vector<int> ids;
  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id) {
    if (!members::checklive(sect, id)) continue;
    const person& p = *sect.persons.at(id);
    // The clamp keeps the index within 0 to 10. A master at the limit is left out: with a limit of
    // 3, two apprentices pass and three do not.
    if (p.apprenticescount(sect) < dns::apprentice[std::clamp(p.level_l(), 0, 10)])
      ids.push_back(id);
  }
  return ids;
}

void dischampion(SectState& sect) {
  // Both are looked up before champion is cleared, and the loop is restarted before the early
  // return, so play resumes even when the winner is not found.
  person* found = econ::personat(sect, sect.champion);
  equip* prize = artifact(sect, sect.ints["temptype"], sect.ints["tempnum"]);
  sect.champion = -1;
  sect.championopen = false;
  sect._onloop = true;
  if (!found) return;
  person& winner = *found;
  person* master = winner.master == -1 ? nullptr : econ::personat(sect, winner.master);
  if (!master) {
    // This may erase the winner, so only the prize is used afterwards.
    sendaway(sect, winner);
    chronicle::addhistory(sect, Chronicle::ChampionSentAway);
    if (prize) prize->set_owner(sect, -2);
    return;
  }
  // Until now master was only a noted id; setmaster makes the bond.
  winner.setmaster(sect, master->id);
  winner.itemtohome(sect);
  chronicle::addhistory(sect, Chronicle::ChampionTakenIn, {winner.id, master->id});
  winner.addhistory(sect, Chronicle::ChampionTakenIn,
                    {prize ? prize->type : -1, prize ? prize->id : -1, master->id, winner.age()});
  master->addhistory(sect, Chronicle::ChampionSentAway, {winner.id});
  if (prize) {
    // Put on before passspares runs, which skips filled slots, so no spare takes the prize's
    // place.
    winner.setequip(sect, prize->type, prize->id);
    prize->set_owner(sect, winner.id);
  }
  if (passspares(sect, *master, winner))
    chronicle::addhistory(sect, Chronicle::ChampionGivenSpares, {master->id, winner.id});
  // Comes after the master and the artifacts are settled, so that it works from the winner's final
  // state.
  winner.cday(sect);
  sect.ints["waimen"] -= 1;
}

}  // namespace adventure
