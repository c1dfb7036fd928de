// Guests' visits: which kind comes next and when, and each kind's doings: courting, gifts,
// enmity and beatings, broken artifacts, claims for money, the turn to the evil path, the
// bounty on an evil guest, abduction past the sect's defence, friendship and luring away.
#include "members/guest_visits.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/raids.h"
#include "economy/staffing.h"
#include "members/daily_life.h"
#include "members/lives.h"
#include "members/relations.h"
#include "members/romance.h"
#include "platform/random.h"

namespace life {
namespace {

bool present(SectState& sect, int id) {
  return members::checklive(sect, id);
}

// The first present member of the day's list that fits and passes its own roll.
template <class Fits, class Chance>
person* firstmember(SectState& sect, Fits fits, Chance chance) {
  // The roll is made only for members who are present and fit, and the search stops at the first
  // success. Earlier members are therefore favoured: at a chance of 0.1 the first fitting one is
  // taken with 10 %, the second with 0.9 * 0.1 = 9 %.
  for (auto [pid, p] : sect.persons0)
    if (members::checklive(*p) && fits(*p) && roll(chance(*p))) return p;
  return nullptr;
}

// A money amount for a record: as it is, or in units of ten thousand with the flag 1 when
// it does not fit a record's integer.
struct recorded {
  int amount, flag;
};
// A sum of 3000000000 reaches the limit and becomes 300000 with flag 1. The division drops the
// last four digits, so the record is then only approximate.
recorded forrecord(std::int64_t sum, std::int64_t from) {
  if (sum >= from) return {static_cast<int>(sum / 10000), 1};
  return {static_cast<int>(sum), 0};
}

// The money of a realm's upkeep as a whole number, times a thousand.
std::int64_t upkeepthousands(int l) {
  // The fraction goes before the multiplication: a table value of 2.5 would count as 2000, not
  // 2500.
  return trunc_cast<std::int64_t>(dns::lv_money[realmrow(l)]) * 1000;
}

// A visit; true when the guest's next visit is scheduled after it.
using visit = bool (*)(SectState& sect, person& g);

bool courts(SectState& sect, person& g) {
  int l = g.level_l();
  if (l < 2 || g.hastag(Trait::Celibate)) return false;
  g.clearfriends(sect);
  person* x = nullptr;
  // Someone already in the guest's friends comes before anyone else. Only the first entry counts,
  // and the feeling must be mutual; if that person does not qualify, the visit ends without
  // looking for another.
  if (!g.friends.empty()) {
    person& love = at(sect, g.friends[0]);
    if (!present(sect, love.id) || love.partner != -1 || love.age() < 15 ||
        love.hastag(Trait::Celibate) || !holds(love.friends, g.id))
      return true;
    x = &love;
  } else {
    g.clearrefriends(sect);
    if (!g.refriends.empty()) {
      // One admirer is picked at random. If that one does not qualify, x stays null and the search
      // among the members below takes over.
      person& a = at(sect, g.refriends[pickbelow(static_cast<int>(g.refriends.size()))]);
      if (present(sect, a.id) && a.partner == -1 && a.age() >= 15 && !a.hastag(Trait::Celibate))
        x = &a;
    }
  }
  if (!x) {
    x = firstmember(
        sect,
        [&](const person& p) {
          return p.level_l() <= l && !holds(g.enemy, p.id) && goesout(p) && p.partner == -1 &&
                 p.friends.empty() && p.sex() != g.sex() && p.age() > 14 &&
                 !p.hastag(Trait::Celibate) && !p.hastag(Trait::Plain);
        },
        [](const person&) { return 0.1f; });
  }
  if (!x) return false;
  // Sharing a parent stops the courtship in 80 % of cases, rolled separately for father and
  // mother. With both in common only 0.2 * 0.2 = 4 % go on.
  if (g.father != -1 && x->father == g.father && roll(0.8f)) return false;
  if (g.mother != -1 && x->mother == g.mother && roll(0.8f)) return false;
  hold(*x);
  hold(g);
  g.setfriends0(sect, x->id);
  x->setfriends0(sect, g.id);
  members::addevent(sect, Chronicle::Courtship, {x->id, g.id});
  return false;
}

bool makesenemy(SectState& sect, person& g) {
  int l = g.level_l();
  person* p = firstmember(
      sect,
      [&](const person& o) {
        int w = workplace(o);
        return o.level_l() == l && !holds(g.refriends, o.id) && !holds(g.friends, o.id) &&
               !holds(g.enemy, o.id) && (w == 0 || w == 2);
      },
      [](const person& o) { return o.hastag(Trait::HotTempered) ? 0.5f : 0.1f; });
  // Kindhearted is checked after the draw and not in the filter, so drawing such a member ends the
  // visit without an enemy instead of passing on to the next one.
  if (p && p != &g && !p->hastag(Trait::Kindhearted)) {
    g.setenemy(sect, p->id);
    records(sect, *p, Chronicle::BecameEnemies, {to_int(g.fami()), g.id});
  }
  return true;
}

bool givesgift(SectState& sect, person& g) {
  g.clearfriends(sect);
  int x = -1;
  if (g.friends.empty() || g.hastag(Trait::Amorous)) {
    int n = static_cast<int>(g.friends.size());
    // The extra value n stands for someone new. With three friends each is picked with 1 in 4 and
    // a new member is sought with 1 in 4; with no friends k can only be 0, which equals n, so the
    // search is certain.
    int k = pickbelow(n + 1);
    if (k < n) {
      x = g.friends[k];
      if (!present(sect, x)) x = -1;
    } else if (person* p = firstmember(
                   sect,
                   [&](const person& o) {
                     return !holds(g.enemy, o.id) && o.sex() != g.sex() && !holds(g.friends, o.id);
                   },
                   [](const person& o) {
                     return o.hastag(Trait::Beautiful) ? 0.5f
                            : o.hastag(Trait::Plain)   ? 0.01f
                                                       : 0.1f;
                   })) {
      x = p->id;
    }
  } else if (present(sect, g.friends[0])) {
    // A guest who has friends and is not Amorous gives to the first of them and looks no further.
    x = g.friends[0];
  }
  if (x == -1 || x == g.id) return true;

  person& r = at(sect, x);
  g.setfriends(sect, x);
  // The second roll happens only when the first fails, so it succeeds in 0.9 * 0.05 = 4.5 % of
  // gifts. When the first succeeds but the receiver has friends and is not Amorous, nothing
  // changes on the receiver's side.
  if (roll(0.1f)) {
    if (r.friends.empty() || r.hastag(Trait::Amorous)) r.setfriends(sect, g.id);
  } else if (roll(0.05f)) {
    r.setfriends0(sect, g.id);
  }
  equip& a = artifactnear(sect, g.level_l());
  a.set_owner(sect, x);
  wearifempty(sect, r, a);
  tellall(sect, Chronicle::ArtifactGiven, {to_int(g.fami()), g.id, x, a.type, a.id}, {&r});
  return true;
}

// The enemy the guest goes after, present; null for none.
person* victim(SectState& sect, person& g) {
  // The list is cleared up before the pick, and it may be empty afterwards even if it was not
  // before. A picked enemy who is not present gives null; no second pick is made.
  g.clearenemy(sect);
  if (g.enemy.empty()) return nullptr;
  int e = g.enemy[pickbelow(static_cast<int>(g.enemy.size()))];
  return present(sect, e) ? &at(sect, e) : nullptr;
}

// An admirer of the victim of Origin::Protector may come to the rescue: true when one did,
// with its records.
bool rescued(SectState& sect, person& g, person& e) {
  // Each admirer of that origin rolls separately and the first success ends the search: two of
  // them rescue with 1 - 0.8 * 0.8 = 36 %. The guest may be among the admirers and is skipped.
  for (int q : e.refriends) {
    if (q == g.id || at(sect, q).fami() != Origin::Protector || !roll(0.2f)) continue;
    tellall(sect, Chronicle::RescuedByAdmirer, {e.id, to_int(g.fami()), g.id, q}, {&e});
    return true;
  }
  return false;
}

bool beats(SectState& sect, person& g) {
  person* e = victim(sect, g);
  // The rescue is settled before anything happens to the victim, and it has already written its
  // own record, so nothing more is told here.
  if (!e || rescued(sect, g, *e)) return true;
  e->set_atk(1);
  tellall(sect, Chronicle::Beaten, {e->id, to_int(g.fami()), g.id}, {e});
  g.setenemy(sect, e->id);
  return true;
}

bool breaksartifact(SectState& sect, person& g) {
  person* e = victim(sect, g);
  if (!e || rescued(sect, g, *e)) return true;
  std::vector<int> slots;
  // Only occupied slots are collected, so the random pick below cannot land on an empty one and
  // the dereference after it holds.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (worn(sect, *e, slot)) slots.push_back(slot);
  if (slots.empty()) return true;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(sect, *e, slot);
  Chronicle code = Chronicle::ArtifactAttackFailed;
  // An artifact above the guest's realm withstands it.
  if (g.level_l() >= a.level) {
    a.mar = true;
    a.onchange = true;
    // The damaged artifact is noted by type and id, and the slot is then emptied. The record after
    // this block still needs the artifact's type and id.
    sect.marks.equips.emplace_back(a.type, a.id);
    e->setequip(sect, slot, -1);
    code = Chronicle::ArtifactDamagedByEnemy;
  }
  tellall(sect, code, {e->id, to_int(g.fami()), g.id, a.type, a.id}, {e});
  g.setenemy(sect, e->id);
  return true;
}

bool turnsdown(SectState& sect, person& g) {
  g.clearrefriends(sect);
  if (g.refriends.empty()) return true;
  person& x = at(sect, g.refriends[pickbelow(static_cast<int>(g.refriends.size()))]);
  // The feeling is unanswered only while the guest does not hold this admirer among the friends.
  // If the one picked does not qualify, the visit passes without a record.
  if (x.age() > 14 && !holds(g.friends, x.id) && present(sect, x.id)) {
    x.set_feel(x.feel() - 5);
    tellall(sect, Chronicle::LoveUnanswered, {x.id, to_int(g.fami()), g.id}, {&x});
  }
  return true;
}

bool claimsmoney(SectState& sect, person& g) {
  const Origin f = g.fami();
  // Goes on only for the two origins named, and only when the guest is neither HotTempered nor
  // Amorous.
  if ((f != Origin::Charmer && f != Origin::TalismanMaker) || g.hastag(Trait::HotTempered) ||
      g.hastag(Trait::Amorous))
    return true;
  g.clearfriends(sect);
  if (g.friends.empty()) return true;
  person& x = at(sect, g.friends[pickbelow(static_cast<int>(g.friends.size()))]);
  int l = g.level_l();
  // The one asked must still belong to the sect, be at least of the guest's realm and not hold the
  // guest among the friends.
  if (x.leave() || x.level_l() < l || holds(x.friends, g.id)) return true;

  float factor = sc::random_source().range(0.8f, 1.2f);
  std::int64_t sum = trunc_cast<std::int64_t>(factor * static_cast<float>(upkeepthousands(l)));
  double money = sect.floats["money"] - static_cast<double>(sum);
  // The money stops at 0, yet the record names the full claim: 3000 claimed from 2000 leaves 0 and
  // is recorded as 3000.
  sect.floats["money"] = money < 0 ? 0 : money;
  recorded r = forrecord(sum, 2147483648LL);
  tellall(sect, Chronicle::LoveCostMoney, {to_int(f), g.id, x.id, r.amount, r.flag}, {&x});
  if (roll(0.5f) && !g.hastag(Trait::Kindhearted)) {
    g.defriends(sect, x.id);
    g.setenemy(sect, x.id);
  }
  return true;
}

bool turnsevil(SectState& sect, person& g) {
  g.addtag(Trait::Fallen);
  // Written before the origin changes, because the record carries the old one. Once the new origin
  // is set, guestevent draws this guest's next visit from the evil bands.
  chronicle::addhistory(sect, Chronicle::TurnedToEvilPath, {to_int(g.fami()), g.id});
  g.set_fami(Origin::EvilPath);
  if (is_work_post(g.job())) {
    // The post is read for the record and for setjob before set_job clears it on the guest.
    chronicle::addhistory(sect, Chronicle::PostVacant, {to_int(g.job())});
    econ::setjob(sect, g.job(), -1);
    g.set_job(Post::None);
  }
  return true;
}

bool isslain(SectState& sect, person& g) {
  int l = g.level_l();
  int s = -1;
  for (int e : g.enemy) {
    // An enemy of the guest's realm or above is taken at once; a weaker one gets through in about
    // 10 % of cases. The first to pass ends the search.
    if (sc::random_source().value() >= 0.9f || at(sect, e).level_l() >= l) {
      s = e;
      break;
    }
  }
  // Members at large are tried only when no enemy passed. An enemy who passed but is not present
  // does not lead here; the guest then survives the visit.
  if (s == -1) {
    person* p = firstmember(
        sect, [&](const person& o) { return o.level_l() >= l && goesout(o); },
        [](const person&) { return 0.3f; });
    if (p) s = p->id;
  }
  if (s == -1 || !present(sect, s)) return true;
  g.set_live(false);
  double factor = sc::random_source().range(0.8f, 1.2f);
  // Unlike the claim for money, the fraction is kept until the end: a table value of 2.5 with a
  // factor of 1.0 pays 2500.
  std::int64_t bounty =
      trunc_cast<std::int64_t>(static_cast<double>(dns::lv_money[realmrow(l)]) * 1000 * factor);
  sect.floats["money"] += static_cast<double>(bounty);
  recorded r = forrecord(bounty, 2147483647LL);
  records(sect, at(sect, s), Chronicle::EvilGuestSlain, {g.id, r.amount, r.flag});
  // The guest is dead, so no next visit may be scheduled.
  return false;
}

bool makesevilenemy(SectState& sect, person& g) {
  int l = g.level_l();
  person* p = firstmember(
      sect,
      [&](const person& o) {
        return o.level_l() == l && !holds(g.friends, o.id) && !holds(g.enemy, o.id) && goesout(o);
      },
      [](const person& o) { return o.hastag(Trait::HotTempered) ? 0.5f : 0.1f; });
  // Here it is the guest's own Kindhearted that prevents the enmity; in makesenemy it is the
  // member's.
  if (p && !g.hastag(Trait::Kindhearted)) {
    g.setenemy(sect, p->id);
    records(sect, *p, Chronicle::EnemyFromEvilPath, {g.id});
  }
  return true;
}

bool abducts(SectState& sect, person& g) {
  g.clearfriends(sect);
  // Only the first friend is at risk, and an Amorous guest abducts nobody.
  if (g.friends.empty() || g.hastag(Trait::Amorous)) return true;
  person& x = at(sect, g.friends[0]);
  if (!present(sect, x.id) || isleader(x) || x.level_l() > g.level_l()) return true;
  // The guest's attack is scaled by a random factor from 5 up to at most 10, so an attack of 100
  // strikes with 500 to 1000.
  float strength =
      static_cast<float>(g.atk()) * static_cast<float>(sc::random_source().range(5, 10));
  if (econ::checkprot(sect, strength, 1, 0)) {
    tellall(sect, Chronicle::AbductionRepelled, {g.id, x.id}, {&x});
    return true;
  }
  // A member of the fight team may have fallen to the attack itself: the dead are not
  // carried off.
  if (!present(sect, x.id)) return true;
  x.set_leave(true);
  x.set_live(false);
  x.set_partner0(g.id);
  members::leaveevent(sect, 0, x);
  tellall(sect, Chronicle::Abducted, {g.id, x.id}, {&x});
  x.leavec(sect, -1);
  return true;
}

bool befriends(SectState& sect, person& g) {
  g.clearfriends(sect);
  int l = g.level_l();
  person* x0 = nullptr;
  person* x = nullptr;
  // A first friend who has not left is kept as x0 and chosen outright half the time. Otherwise a
  // member is drawn, and x0 is the fallback when the draw finds nobody, so a guest with such a
  // friend does not come in vain.
  if (!g.friends.empty() && !at(sect, g.friends[0]).leave()) {
    x0 = &at(sect, g.friends[0]);
    if (sc::random_source().value() >= 0.5f) x = x0;
  }
  if (!x) {
    x = firstmember(
        sect,
        [&](const person& o) { return o.level_l() <= l && !holds(g.enemy, o.id) && goesout(o); },
        [](const person& o) {
          return o.hastag(Trait::Lucky) || o.hastag(Trait::Beautiful) ? 0.3f : 0.1f;
        });
    if (!x) x = x0;
  }
  if (!x) return true;
  if (x->sex() != g.sex()) {
    // Which side gains the tie depends on the origin: an evil guest takes the member as a friend,
    // while with other guests it is the member who takes the guest. Between two of the same sex
    // only the record is written.
    if (g.fami() == Origin::EvilPath) {
      if (g.hastag(Trait::Amorous) || g.friends.empty()) g.setfriends(sect, x->id);
    } else if (x->hastag(Trait::Amorous) || x->friends.empty()) {
      x->setfriends(sect, g.id);
    } else if (roll(0.3f)) {
      x->setfriends0(sect, g.id);
    }
  }
  records(sect, *x, Chronicle::BecameClose, {to_int(g.fami()), g.id});
  return true;
}

bool notices(SectState& sect, person& g) {
  int l = g.level_l();
  person* p = firstmember(
      sect,
      [&](const person& o) { return o.level_l() >= l && !holds(g.enemy, o.id) && goesout(o); },
      [](const person&) { return 0.1f; });
  if (!p) return true;
  if (p->sex() != g.sex()) {
    if (g.hastag(Trait::Amorous) || g.friends.empty())
      g.setfriends(sect, p->id);
    else if (roll(0.3f))
      g.setfriends0(sect, p->id);
  }
  records(sect, *p, Chronicle::Noticed, {to_int(g.fami()), g.id});
  return true;
}

bool luresaway(SectState& sect, person& g) {
  g.clearfriends(sect);
  if (g.friends.empty() || g.hastag(Trait::Amorous)) return true;
  person& x = at(sect, g.friends[0]);
  // The realm must be strictly below the guest's, whereas an abduction also reaches an equal. The
  // sect's defence is not asked here.
  if (!present(sect, x.id) || !goesout(x) || x.level_l() >= g.level_l() || x.age() <= 14)
    return true;
  if (x.hastag(Trait::Lucky) || x.hastag(Trait::Undying)) return true;
  x.set_leave(true);
  x.set_live(false);
  members::leaveevent(sect, 0, x);
  records(sect, x, Chronicle::LuredAway);
  x.set_partner0(g.id);
  x.leavec(sect, -1);
  return true;
}

// Each kind of visit is named by the record it mostly writes.
struct visitkind {
  Chronicle kind;
  visit run;
};
// Every kind that the bands in guestevent can draw needs an entry here. Without one guestday finds
// nothing to run and schedules nothing, and the guest's visits stop.
constexpr std::array<visitkind, 14> kVisits = {{
    {Chronicle::Courtship, courts},
    {Chronicle::BecameEnemies, makesenemy},
    {Chronicle::ArtifactGiven, givesgift},
    {Chronicle::Beaten, beats},
    {Chronicle::ArtifactDamagedByEnemy, breaksartifact},
    {Chronicle::LoveUnanswered, turnsdown},
    {Chronicle::LoveCostMoney, claimsmoney},
    {Chronicle::TurnedToEvilPath, turnsevil},
    {Chronicle::EvilGuestSlain, isslain},
    {Chronicle::EnemyFromEvilPath, makesevilenemy},
    {Chronicle::AbductionRepelled, abducts},
    {Chronicle::BecameClose, befriends},
    {Chronicle::Noticed, notices},
    {Chronicle::LuredAway, luresaway},
}};

}  // namespace

void guestday(SectState& sect, person& g) {
  // An eventnum of 0 holds the countdown as well, so a guest drawn no visit stays as he is until
  // guestevent runs for him again.
  if (g.eventtime() < 1 || g.eventnum < 1) return;
  // One step for each call: with eventtime 3 the visit runs on the third call, when the count
  // reaches 0.
  g.set_eventtime(g.eventtime() - 1);
  if (g.eventtime() > 0) return;
  for (const visitkind& v : kVisits) {
    if (to_int(v.kind) != g.eventnum) continue;
    // On false eventtime stays at 0, and the check at the top turns the guest away until a new
    // time is set.
    if (v.run(sect, g)) members::guestevent(g);
    return;
  }
}

}  // namespace life

void members::guestevent(person& p0) {
  // The bounds are cumulative and the first one above the draw wins, so they must rise. A kind's
  // chance is the distance from the bound before it.
  struct band {
    float below;
    Chronicle kind;
  };
  // A draw of 0.62 falls between 0.6 and 0.7 and gives ArtifactGiven. From 0.85 up no band
  // matches, so 15 % of draws bring no visit.
  static constexpr std::array<band, 8> kEvil = {{{0.1f, Chronicle::EvilGuestSlain},
                                                 {0.2f, Chronicle::EnemyFromEvilPath},
                                                 {0.4f, Chronicle::Beaten},
                                                 {0.6f, Chronicle::ArtifactDamagedByEnemy},
                                                 {0.7f, Chronicle::ArtifactGiven},
                                                 {0.75f, Chronicle::AbductionRepelled},
                                                 {0.8f, Chronicle::BecameClose},
                                                 {0.85f, Chronicle::LuredAway}}};
  // The same draw of 0.62 gives LoveUnanswered here, with a width of 5 %. Only draws from 0.9 up
  // bring no visit.
  static constexpr std::array<band, 10> kOutside = {{{0.1f, Chronicle::BecameEnemies},
                                                     {0.2f, Chronicle::ArtifactGiven},
                                                     {0.4f, Chronicle::Beaten},
                                                     {0.6f, Chronicle::ArtifactDamagedByEnemy},
                                                     {0.65f, Chronicle::LoveUnanswered},
                                                     {0.7f, Chronicle::Courtship},
                                                     {0.75f, Chronicle::LoveCostMoney},
                                                     {0.8f, Chronicle::TurnedToEvilPath},
                                                     {0.85f, Chronicle::Noticed},
                                                     {0.9f, Chronicle::BecameClose}}};
  float u = sc::random_source().value();
  std::optional<Chronicle> kind;  // none: no visit
  // Generic because the two tables differ in length and so in type.
  auto choose = [&](const auto& bands) {
    for (const band& b : bands) {
      if (u < b.below) {
        kind = b.kind;
        return;
      }
    }
  };
  if (p0.fami() == Origin::EvilPath)
    choose(kEvil);
  else
    choose(kOutside);
  // Beatings and broken artifacts need an enemy to go after.
  if ((kind == Chronicle::Beaten || kind == Chronicle::ArtifactDamagedByEnemy) && p0.enemy.empty())
    kind.reset();
  // The waiting time is set even when no kind was drawn; eventnum is then 0, which guestday takes
  // as no visit.
  p0.set_eventtime(sc::random_source().range(kWaitTicksMin, kWaitTicksEnd));
  p0.eventnum = kind ? to_int(*kind) : 0;
}
