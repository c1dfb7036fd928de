// A member's own rare events: feuds, a changed spiritual root, joy and insight, finds,
// mishaps, recruits, enemies from inside and outside, murder, fights between apprentices
// and the inner demon.
#include "members/rare_events.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "adventure/artifacts.h"
#include "adventure/manuals.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/lives.h"
#include "members/relations.h"
#include "platform/random.h"

namespace life {
namespace {

// One occurrence of n.
void removeone(std::vector<int>& list, int n) {
  // A value that isn't in the list changes nothing, and further copies of it stay.
  auto it = std::find(list.begin(), list.end(), n);
  if (it != list.end()) list.erase(it);
}

// The slots with an artifact worn, in slot order.
std::vector<int> wornslots(SectState& sect, const person& p) {
  // Slots are tested through worn and not by their stored id, so callers may dereference worn for
  // each slot returned here.
  std::vector<int> slots;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (worn(sect, p, slot)) slots.push_back(slot);
  return slots;
}

// A worn artifact is damaged and taken off; it stays its wearer's.
void breakworn(SectState& sect, person& p, int slot, equip& a) {
  // The mar flag also keeps the artifact from being picked again when reequip looks for something
  // to wear.
  a.mar = true;
  a.onchange = true;
  sect.marks.equips.emplace_back(a.type, a.id);
  p.setequip(sect, slot, -1);
}

// The first admirer of Origin::Protector to pass a roll of 0.2 comes to the rescue; -1 for
// none.
int rescuer(SectState& sect, const person& p) {
  // Each protector among the admirers gets its own roll, in list order, so two of them give 0.2 +
  // 0.8 * 0.2 = 0.36. Admirers of other origins use no roll.
  for (int a : p.refriends)
    if (at(sect, a).fami() == Origin::Protector && roll(0.2f)) return a;
  return -1;
}

// The faction an enemy is recorded with: its origin as a guest, -1 as a member.
int enemyfaction(const person& e) {
  return e.guest() ? to_int(e.fami()) : -1;
}

// A rescue from an enemy: the enemy's record (when a member) drops the faction.
void rescued(SectState& sect, person& p, person& e, int q) {
  const int f = enemyfaction(e);
  if (!e.guest()) e.addhistory(sect, Chronicle::RescuedByAdmirer, {p.id, -1, e.id, q});
  p.addhistory(sect, Chronicle::RescuedByAdmirer, {p.id, f, e.id, q});
  chronicle::addhistory(sect, Chronicle::RescuedByAdmirer, {p.id, f, e.id, q});
}

// An artifact attack by an enemy: the records of its outcome, then the enmity.
void attackrecords(SectState& sect, person& p, person& e, Chronicle code, const equip& a) {
  // Both outcomes end in enmity, so a failed attack makes the attacker an enemy just as a
  // successful one does.
  const int f = enemyfaction(e);
  if (!e.guest()) e.addhistory(sect, code, {p.id, -1, e.id, a.type, a.id});
  p.addhistory(sect, code, {p.id, f, e.id, a.type, a.id});
  chronicle::addhistory(sect, code, {p.id, f, e.id, a.type, a.id});
  p.setenemy(sect, e.id);
}

// A new root of one element: quality q and a random element of first..last.
void newroot(person& p, int quality, float first, float last) {
  // The old elements are cleared first, which leaves exactly one set. cday then divides its work
  // favour by 1.
  p.set_linggen(quality);
  p.lgs.fill(false);
  p.lgs[rangeint(first, last)] = true;
  p.onchange = true;
}

void wear(SectState& sect, person& p, equip& e) {
  // An occupied slot is left alone; the artifact is then owned but not worn.
  if (p.equip[e.type] == -1) p.setequip(sect, e.type, e.id);
}

// A candidate's own artifact from outside the sect, worn.
void armcandidate(SectState& sect, person& c, int level) {
  equip& e = adventure::createquip(sect, level, -1, -1);
  e.set_owner(sect, -2);
  c.setequip(sect, e.type, e.id);
}

}  // namespace

bool feudwithsupervisor(SectState& sect, person& p) {
  int w = workplace(p);
  if (p.hastag(Trait::Kindhearted) || w < kFirstWorkPlace || w > kLastWorkPlace) return false;
  // -1 means the place has no supervisor. The test must come before the lookup of the person
  // below.
  int s = sect.ints[dns::textkey("work", w) + "boss"];
  if (s == -1 || is_supervisor_post(p.job())) return false;
  person& boss = at(sect, s);
  // A feud needs a supervisor of a lower realm than the worker's. Relatives, friends, admirers and
  // the kindhearted on either side are spared.
  if (boss.level_l() >= p.level_l() || members::checkrela(sect, s, p.id, 2)) return false;
  if (holds(p.friends, s) || holds(p.refriends, s) || boss.hastag(Trait::Kindhearted)) return false;
  p.setenemy(sect, s);
  tellall(sect, Chronicle::FeudWithSupervisor, {p.id, s, w}, {&p, &boss});
  return true;
}

bool mutation(SectState& sect, person& p) {
  // Only a root of quality 7 can change. With neither trait held, the odds are 0.4 for Prodigy,
  // 0.6 * 0.4 = 0.24 for AlchemyProdigy and 0.36 for a rare root. A trait already held skips its
  // roll and leaves more to the later branches.
  if (p.linggen() != 7) return false;
  Chronicle code;
  if (!p.hastag(Trait::Prodigy) && roll(0.4f)) {
    newroot(p, 3, 0, 4.99f);
    p.addtag(Trait::Prodigy);
    code = Chronicle::MutationProdigy;
  } else if (!p.hastag(Trait::AlchemyProdigy) && roll(0.4f)) {
    newroot(p, 3, 0, 4.99f);
    p.addtag(Trait::AlchemyProdigy);
    code = Chronicle::MutationAlchemyProdigy;
  } else {
    newroot(p, 0, 5, 7.99f);
    code = Chronicle::MutationRareRoot;
  }
  records(sect, p, code);
  // The effects of manuals, artifacts and inheritance are applied again only after the new root
  // and trait are in place.
  p.addbookeff(sect);
  p.addequipeff(sect);
  p.addlegacyeff(sect);
  return true;
}

bool joyatwork(SectState& sect, person& p) {
  int w = workplace(p);
  // This test comes first, so a leader working at places 3 to 6 gets 5 and not the 10 given below.
  if (w >= 3 && w <= 6) {
    p.set_feel(p.feel() + 5);
    records(sect, p, Chronicle::JoyAtWork, {w, 5});
    return true;
  }
  if (w == 0 || w == 2 || isleader(p)) {
    p.set_feel(p.feel() + 10);
    p.addhistory(sect, Chronicle::Contentment, {w, 10});
    // The sect's chronicle shows a leader at place 0, while the leader's own record keeps the real
    // place.
    chronicle::addhistory(sect, Chronicle::Contentment, {p.id, isleader(p) ? 0 : w, 10});
    return true;
  }
  return false;
}

bool insight(SectState& sect, person& p) {
  int w = workplace(p);
  if (w < 0 || w > 2) return false;
  int n = rangeint(10, 20.99f);
  p.set_feel(p.feel() + n);
  records(sect, p, Chronicle::Insight, {w, n});
  return true;
}

bool foundinheritance(SectState& sect, person& p) {
  // A person who already holds an inheritance can't found another, so the existing one is never
  // replaced here.
  if ((workplace(p) != 2 && !isleader(p)) || p.legacy() != -1) return false;
  p.set_legacy(sect, adventure::creatlegacy(sect, p.id));
  records(sect, p, Chronicle::InheritanceFounded, {p.legacy()});
  return true;
}

bool foundartifact(SectState& sect, person& p) {
  int w = workplace(p);
  if (w < -1 || w > 2) return false;
  equip& a = artifactnear(sect, p.level_l());
  a.set_owner(sect, p.id);
  // The find is recorded whether or not it could be worn.
  wear(sect, p, a);
  Chronicle code = w == 2   ? Chronicle::ArtifactFoundOnExpedition
                   : w == 0 ? Chronicle::ArtifactFound
                            : Chronicle::ArtifactFoundFighting;
  records(sect, p, code, {a.type, a.id});
  return true;
}

bool goodday(SectState& sect, person& p) {
  if (workplace(p) != 0 || p.level_l() < 2) return false;
  p.set_feel(p.feel() + 10);
  records(sect, p, Chronicle::GoodDay);
  return true;
}

bool mishap(SectState& sect, person& p) {
  if (p.hastag(Trait::Lucky) || p.hastag(Trait::Undying) || isleader(p)) return false;
  // The draw comes before the check of the place, so a call refused there has still used up a
  // random number. Moving it would shift what later draws receive.
  float u2 = sc::random_source().value();
  int w = workplace(p);
  if (w != -1 && w != 0) return false;

  // One draw picks the outcome: below 0.2 an injury, from 0.95 up a sudden death, and in between a
  // broken artifact. The trait is added only if absent, as injuryheals removes a single entry.
  if (u2 < 0.2f) {
    if (!p.hastag(Trait::Injured)) p.addtag(Trait::Injured);
    records(sect, p, Chronicle::Injured);
    return true;
  }
  if (u2 >= 0.95f) {
    std::array<std::pair<int, int>, 4> kin = {
        {{p.master, 0}, {p.father, 1}, {p.mother, 2}, {p.partner, 3}}};
    // The first undying relative in this order prevents the death, and the code r tells the record
    // which relation it was.
    for (auto [x, r] : kin) {
      if (x != -1 && at(sect, x).hastag(Trait::Undying)) {
        records(sect, p, Chronicle::SavedFromSuddenDeath, {r, x});
        return true;
      }
    }
    records(sect, p, Chronicle::DiedSuddenly);
    p.set_live(false);
    p.dead(sect, -1);
    return true;
  }
  std::vector<int> slots = wornslots(sect, p);
  // With nothing worn there is nothing to break, so the event counts as not having happened.
  if (slots.empty()) return false;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(sect, p, slot);
  breakworn(sect, p, slot, a);
  records(sect, p, Chronicle::ArtifactBroke, {a.type, a.id});
  return true;
}

bool recruitbrought(SectState& sect, person& p) {
  // Passes always while the sect has ten active members or fewer.
  float u = sc::random_source().value();
  // The chance is 10 divided by the number of active members: with 40 of them a draw passes only
  // below 0.25.
  if (u * static_cast<float>(sect.persons0.size()) >= 10) return false;
  // The realm limits how many apprentices a person may have, and at the limit no candidate is
  // created.
  if (p.apprenticescount(sect) >= dns::apprentice[life::realmrow(p.level_l())]) return false;

  Sex sex = drawsex();
  person& c = members::creatperson(sect, sex, rangeint(0, 4.99f));
  c.set_age(sc::random_source().range(15, 30));
  float u3 = sc::random_source().value();
  // One candidate in ten is of a great clan, three are of a minor clan and six are commoners. A
  // minor clan always sends an artifact; a great clan does so in one case of ten, together with
  // Blessed.
  if (u3 <= 0.1f) {
    c.set_fami(Origin::GreatClan);
    if (roll(0.1f)) {
      if (!c.hastag(Trait::Blessed)) c.addtag(Trait::Blessed);
      armcandidate(sect, c, rangeint(4, 6.99f));
    }
  } else if (u3 <= 0.4f) {
    c.set_fami(Origin::MinorClan);
    armcandidate(sect, c, rangeint(0, 5.99f));
  } else {
    c.set_fami(Origin::Commoner);
  }
  c.set_level_l(0);
  c.set_level_s(rangeint(0, 7.99f));
  // The candidate exists as a person but isn't live while the decision waits for the player. The
  // event carries both ids so the answer can find them.
  c.onevent = true;
  c.set_live(false);
  members::addevent(sect, Chronicle::JoinedAsApprentice, {p.id, c.id});
  return true;
}

bool newenemy(SectState& sect, person& p) {
  if (p.hastag(Trait::Kindhearted)) return false;
  float u = sc::random_source().value();
  int w = workplace(p);
  // A visitor becomes the enemy only at places 0 and 2. Every other place, and a draw of 0.8 or
  // more, falls through to the search among members.
  if (u < 0.8f && (w == 0 || w == 2)) {
    Origin faction = drawfaction(Origin::TalismanMaker);
    person& v = newvisitor(sect, drawsex(), p.linggen(), faction, false, p.level_l());
    p.setenemy(sect, v.id);
    records(sect, p, Chronicle::BecameEnemies, {to_int(faction), v.id});
    // Here the enmity already stands when the first visit is chosen, the reverse of the order in
    // evilenemy.
    members::guestevent(v);
    return true;
  }
  for (auto [pid, other] : sect.persons0) {
    if (!members::checklive(*other) || other->level_l() != p.level_l()) continue;
    if (holds(p.enemy, pid) || holds(p.refriends, pid) || holds(p.friends, pid)) continue;
    if (pid == p.master || members::checkrela(sect, *other, p, 2) || isleader(*other)) continue;
    if (other->hastag(Trait::Kindhearted)) continue;
    // The roll comes last, so only members who passed every check use one. The search ends at the
    // first success, which favours those earlier in the dictionary.
    if (!roll(other->hastag(Trait::HotTempered) ? 0.1f : 0.01f)) continue;
    p.setenemy(sect, pid);
    // Each side's record names the other, with -1 as the faction because both are members.
    p.addhistory(sect, Chronicle::BecameEnemies, {-1, pid});
    other->addhistory(sect, Chronicle::BecameEnemies, {-1, p.id});
    chronicle::addhistory(sect, Chronicle::BecameEnemies, {p.id, -1, pid});
    return true;
  }
  return false;
}

bool evilenemy(SectState& sect, person& p) {
  // Six enemies still pass this check, so the event can raise the count to seven.
  if (p.enemy.size() > 6 || workplace(p) != -1 || p.hastag(Trait::Kindhearted)) return false;
  person& v = newvisitor(sect, drawsex(), p.linggen(), Origin::EvilPath, true, p.level_l());
  // Its first visit is chosen before it has an enemy.
  members::guestevent(v);
  p.setenemy(sect, v.id);
  records(sect, p, Chronicle::EnemyFromEvilPath, {v.id});
  return true;
}

bool beatenbyenemy(SectState& sect, person& p) {
  if (p.hastag(Trait::Lucky) || p.hastag(Trait::Kindhearted) || isleader(p) || p.enemy.empty())
    return false;
  // One enemy is drawn and no other is tried: if that one is no longer live, the event doesn't
  // happen.
  int eid = p.enemy[pickbelow(static_cast<int>(p.enemy.size()))];
  if (!members::checklive(sect, eid)) return false;
  person& e = at(sect, eid);
  // A rescue ends the event before any harm, so attack keeps its value.
  if (int q = rescuer(sect, p); q != -1) {
    rescued(sect, p, e, q);
    return true;
  }
  p.set_atk(1);
  const int f = enemyfaction(e);
  if (!e.guest()) e.addhistory(sect, Chronicle::Beaten, {p.id, -1, eid});
  chronicle::addhistory(sect, Chronicle::Beaten, {p.id, f, eid});
  p.addhistory(sect, Chronicle::Beaten, {p.id, f, eid});
  p.setenemy(sect, eid);
  return true;
}

bool artifactattacked(SectState& sect, person& p) {
  if (p.hastag(Trait::Lucky) || p.hastag(Trait::Kindhearted) || p.enemy.empty()) return false;
  int eid = p.enemy[pickbelow(static_cast<int>(p.enemy.size()))];
  std::vector<int> slots = wornslots(sect, p);
  if (slots.empty() || !members::checklive(sect, eid)) return false;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(sect, p, slot);
  person& e = at(sect, eid);
  // The enemy's realm is measured against the artifact's level, and an equal realm is enough to
  // damage it. A failed attack returns before rescuer, so it uses no rescue roll.
  if (e.level_l() < a.level) {
    attackrecords(sect, p, e, Chronicle::ArtifactAttackFailed, a);
    return true;
  }
  if (int q = rescuer(sect, p); q != -1) {
    rescued(sect, p, e, q);
    return true;
  }
  breakworn(sect, p, slot, a);
  attackrecords(sect, p, e, Chronicle::ArtifactDamagedByEnemy, a);
  return true;
}

bool murderofrelative(SectState& sect, person& p) {
  if (!(p.hastag(Trait::Fallen) || p.hastag(Trait::Ruthless) || p.hastag(Trait::Ambitious)))
    return false;
  // The murderer must be at least 15 and have five enemies or more; a leader is excluded.
  if (isleader(p) || p.age() <= 14 || p.enemy.size() <= 4) return false;
  std::vector<std::pair<int, int>> victims;
  // Entries are relations, not persons, so someone who is both partner and apprentice is listed
  // twice and is twice as likely to be drawn. The code r is 0 for master, 1 father, 2 mother, 3
  // partner, 4 apprentice and 5 child.
  auto consider = [&](int v, int r) {
    if (v != -1 && members::checklive(sect, v)) victims.emplace_back(v, r);
  };
  consider(p.partner, 3);
  consider(p.master, 0);
  consider(p.father, 1);
  consider(p.mother, 2);
  for (int c : p.children) consider(c, 5);
  for (int a : p.apprentices) consider(a, 4);
  if (victims.empty()) return false;
  auto [vid, r] = victims[pickbelow(static_cast<int>(victims.size()))];
  person& v = at(sect, vid);
  // An undying victim foils the attempt, and the attacker stays a member with nothing but the
  // records changed.
  if (v.hastag(Trait::Undying)) {
    records(sect, p, Chronicle::MurderFoiled, {r, vid});
    v.addhistory(sect, Chronicle::SurvivedMurder, {p.id});
    return true;
  }
  p.addtag(Trait::Fallen);
  records(sect, p, Chronicle::KilledRelative, {r, vid});
  v.addhistory(sect, Chronicle::MurderedBy, {p.id});
  // The killer is turned into a guest of the evil path and given a first visit before the victim's
  // death is carried out. dead then receives the killer's id, where deaths without a killer pass
  // -1.
  p.set_guest(true);
  p.set_fami(Origin::EvilPath);
  p.set_leave(true);
  p.leavec0(sect);
  members::guestevent(p);
  v.set_live(false);
  v.dead(sect, p.id);
  return true;
}

bool apprenticesfight(SectState& sect, person& p) {
  if (p.apprentices.size() <= 1) return false;
  int n = static_cast<int>(p.apprentices.size());
  // The two draws are independent, and drawing the same apprentice twice cancels the event. With
  // two apprentices that is half of all calls.
  int aid = p.apprentices[pickbelow(n)];
  int bid = p.apprentices[pickbelow(n)];
  if (aid == bid || !members::checklive(sect, aid) || !members::checklive(sect, bid)) return false;
  person& a = at(sect, aid);
  person& b = at(sect, bid);
  if (a.age() <= 9 || b.age() <= 9 || holds(b.friends, aid)) return false;
  if (members::checkrela(sect, aid, bid, 2) || a.hastag(Trait::Kindhearted)) return false;
  // The loss is 100 with a floor of 1: 250 becomes 150, and 80 becomes 1.
  a.set_atk(a.atk() - 100 <= 0 ? 1 : a.atk() - 100);
  // One fight in ten sours for good unless a counts b as a friend: a gains the enemy and b is told
  // to drop a as a friend.
  if (!holds(a.friends, bid) && roll(0.1f)) {
    a.setenemy(sect, bid);
    b.defriends(sect, aid);
  }
  tellall(sect, Chronicle::ApprenticesFought, {bid, aid}, {&a, &b});
  return true;
}

bool injuryheals(SectState& sect, person& p) {
  if (!p.hastag(Trait::Injured)) return false;
  removeone(p.tags, to_int(Trait::Injured));
  records(sect, p, Chronicle::InjuryHealed);
  return true;
}

bool demonstirs(SectState& sect, person& p) {
  // Flag 11 marks a stirred demon and flag 12 a risen one. demonrises needs 11 and either clears
  // it or adds 12, demonfeeds and demonfought need 12, and calm clears both so that the cycle can
  // begin again.
  if (holds(p.flags, 11)) return false;
  p.addflag(11);
  records(sect, p, Chronicle::InnerDemonStirred);
  return true;
}

bool demonrises(SectState& sect, person& p) {
  if (!holds(p.flags, 11) || holds(p.flags, 12)) return false;
  Chronicle code = Chronicle::InnerDemonFaded;
  // For the undying the demon always fades, though the roll is still made first. For others it is
  // an even chance.
  if (roll(0.5f) || p.hastag(Trait::Undying))
    removeone(p.flags, 11);
  else {
    p.addflag(12);
    code = Chronicle::InnerDemonRose;
  }
  p.onchange = true;
  tellall(sect, code, {p.id}, {&p});
  return true;
}

bool demonfeeds(SectState& sect, person& p) {
  if (!holds(p.flags, 12)) return false;
  // The demon has a benefit while it lasts: feel is added to the breakthrough chance in
  // getlvupsrate.
  p.set_feel(p.feel() + 10);
  records(sect, p, Chronicle::InnerDemonFed);
  return true;
}

bool demonfought(SectState& sect, person& p) {
  if (!holds(p.flags, 12)) return false;
  // Both flags must go. If 11 stayed behind, demonstirs would refuse and demonrises could raise
  // the demon again at once.
  auto calm = [&] {
    removeone(p.flags, 12);
    removeone(p.flags, 11);
    p.onchange = true;
  };
  // A living master settles the matter without any roll.
  if (p.master != -1 && members::checklive(sect, p.master)) {
    calm();
    tellall(sect, Chronicle::InnerDemonQuelledByMaster, {p.id, p.master}, {&p});
    return true;
  }
  // Lucky persons and those above realm 7 always win. For the rest the odds are 0.3 to overcome
  // it, then 0.35 each for being lost and for winning with attack cut to 1.
  if (roll(0.3f) || p.hastag(Trait::Lucky) || p.level_l() > 7) {
    calm();
    records(sect, p, Chronicle::InnerDemonOvercome);
    return true;
  }
  if (sc::random_source().value() >= 0.5f) {
    p.set_leave(true);
    p.set_guest(true);
    p.set_fami(Origin::EvilPath);
    p.addtag(Trait::InnerDemon);
    p.blankfriends(sect);
    p.enemy.clear();
    p.leavec(sect, -1);
    tellall(sect, Chronicle::LostToInnerDemon, {p.id}, {&p});
    // The visit is chosen last, when the person already is a guest of the evil path with the enemy
    // list emptied.
    members::guestevent(p);
    return true;
  }
  calm();
  p.set_atk(1);
  tellall(sect, Chronicle::InnerDemonOvercomeWeakened, {p.id}, {&p});
  return true;
}

}  // namespace life
