// Guests' visits: which kind comes next and when, and each kind's doings: courting, gifts,
// enmity and beatings, broken artifacts, claims for money, the turn to the evil path, the
// bounty on an evil guest, abduction past the sect's defence, friendship and luring away.
#include "members/guest_visits.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

constexpr int kLeader = 1;
constexpr int kSlots = 5;

bool present(SectState& sect, int id) {
  return members::checklive(sect, id);
}

// The first present member of the day's list that fits and passes its own roll.
template <class Fits, class Chance>
person* firstmember(SectState& sect, Fits fits, Chance chance) {
  for (auto [pid, p] : sect.persons0)
    if (present(sect, pid) && fits(*p) && roll(chance(*p))) return p;
  return nullptr;
}

// A money amount for a record: as it is, or in units of ten thousand with the flag 1 when
// it does not fit a record's integer.
struct recorded {
  int amount, flag;
};
recorded forrecord(std::int64_t sum, std::int64_t from) {
  if (sum >= from) return {static_cast<int>(sum / 10000), 1};
  return {static_cast<int>(sum), 0};
}

// The money of a realm's upkeep as a whole number, times a thousand.
std::int64_t upkeepthousands(int l) {
  return trunc_cast<std::int64_t>(dns::lv_money[realmrow(l)]) * 1000;
}

// A visit; true when the guest's next visit is scheduled after it.
using visit = bool (*)(SectState& sect, person& g);

bool courts(SectState& sect, person& g) {
  int l = g.level_l();
  if (l < 2 || g.hastag(14)) return false;
  g.clearfriends(sect);
  person* x = nullptr;
  if (!g.friends.empty()) {
    person& love = at(sect, g.friends[0]);
    if (!present(sect, love.id) || love.partner != -1 || love.age() < 15 || love.hastag(14) ||
        !holds(love.friends, g.id))
      return true;
    x = &love;
  } else {
    g.clearrefriends(sect);
    if (!g.refriends.empty()) {
      person& a = at(sect, g.refriends[pickbelow(static_cast<int>(g.refriends.size()))]);
      if (present(sect, a.id) && a.partner == -1 && a.age() >= 15 && !a.hastag(14)) x = &a;
    }
  }
  if (!x) {
    x = firstmember(
        sect,
        [&](const person& p) {
          return p.level_l() <= l && !holds(g.enemy, p.id) && goesout(p) && p.partner == -1 &&
                 p.friends.empty() && p.sex() != g.sex() && p.age() > 14 && !p.hastag(14) &&
                 !p.hastag(9);
        },
        [](const person&) { return 0.1f; });
  }
  if (!x) return false;
  if (g.father != -1 && x->father == g.father && roll(0.8f)) return false;
  if (g.mother != -1 && x->mother == g.mother && roll(0.8f)) return false;
  hold(*x);
  hold(g);
  g.setfriends0(sect, x->id);
  x->setfriends0(sect, g.id);
  members::addevent(sect, {"event34", std::to_string(x->id), std::to_string(g.id)});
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
      [](const person& o) { return o.hastag(10) ? 0.5f : 0.1f; });
  if (p && p != &g && !p->hastag(19)) {
    g.setenemy(sect, p->id);
    p->addhistory(sect, {54, g.fami(), g.id});
    chronicle::addhistory(sect, {54, p->id, g.fami(), g.id});
  }
  return true;
}

bool givesgift(SectState& sect, person& g) {
  g.clearfriends(sect);
  int x = -1;
  if (g.friends.empty() || g.hastag(13)) {
    int n = static_cast<int>(g.friends.size());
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
                     return o.hastag(0) ? 0.5f : o.hastag(9) ? 0.01f : 0.1f;
                   })) {
      x = p->id;
    }
  } else if (present(sect, g.friends[0])) {
    x = g.friends[0];
  }
  if (x == -1 || x == g.id) return true;

  person& r = at(sect, x);
  g.setfriends(sect, x);
  if (roll(0.1f)) {
    if (r.friends.empty() || r.hastag(13)) r.setfriends(sect, g.id);
  } else if (roll(0.05f)) {
    r.setfriends0(sect, g.id);
  }
  equip& a = artifactnear(sect, g.level_l());
  a.set_owner(sect, x);
  wearifempty(sect, r, a);
  std::vector<int> record = {55, g.fami(), g.id, x, a.type, a.id};
  chronicle::addhistory(sect, record);
  r.addhistory(sect, record);
  return true;
}

// The enemy the guest goes after, present; null for none.
person* victim(SectState& sect, person& g) {
  g.clearenemy(sect);
  if (g.enemy.empty()) return nullptr;
  int e = g.enemy[pickbelow(static_cast<int>(g.enemy.size()))];
  return present(sect, e) ? &at(sect, e) : nullptr;
}

// An admirer of the victim of faction 5 may come to the rescue: true when one did, with its
// records.
bool rescued(SectState& sect, person& g, person& e) {
  for (int q : e.refriends) {
    if (q == g.id || at(sect, q).fami() != 5 || !roll(0.2f)) continue;
    tellall(sect, {137, e.id, g.fami(), g.id, q}, {&e});
    return true;
  }
  return false;
}

bool beats(SectState& sect, person& g) {
  person* e = victim(sect, g);
  if (!e || rescued(sect, g, *e)) return true;
  e->set_atk(1);
  chronicle::addhistory(sect, {56, e->id, g.fami(), g.id});
  e->addhistory(sect, {56, e->id, g.fami(), g.id});
  g.setenemy(sect, e->id);
  return true;
}

bool breaksartifact(SectState& sect, person& g) {
  person* e = victim(sect, g);
  if (!e || rescued(sect, g, *e)) return true;
  std::vector<int> slots;
  for (int slot = 0; slot < kSlots; ++slot)
    if (worn(sect, *e, slot)) slots.push_back(slot);
  if (slots.empty()) return true;
  int slot = slots[pickbelow(static_cast<int>(slots.size()))];
  equip& a = *worn(sect, *e, slot);
  int code = 73;
  // An artifact above the guest's realm withstands it.
  if (g.level_l() >= a.level) {
    a.mar = true;
    a.onchange = true;
    sect.marks.equips.emplace_back(a.type, a.id);
    e->setequip(sect, slot, -1);
    code = 57;
  }
  tellall(sect, {code, e->id, g.fami(), g.id, a.type, a.id}, {e});
  g.setenemy(sect, e->id);
  return true;
}

bool turnsdown(SectState& sect, person& g) {
  g.clearrefriends(sect);
  if (g.refriends.empty()) return true;
  person& x = at(sect, g.refriends[pickbelow(static_cast<int>(g.refriends.size()))]);
  if (x.age() > 14 && !holds(g.friends, x.id) && present(sect, x.id)) {
    x.set_feel(x.feel() - 5);
    tellall(sect, {58, x.id, g.fami(), g.id}, {&x});
  }
  return true;
}

bool claimsmoney(SectState& sect, person& g) {
  int f = g.fami();
  if ((f != 4 && f != 6) || g.hastag(10) || g.hastag(13)) return true;
  g.clearfriends(sect);
  if (g.friends.empty()) return true;
  person& x = at(sect, g.friends[pickbelow(static_cast<int>(g.friends.size()))]);
  int l = g.level_l();
  if (x.leave() || x.level_l() < l || holds(x.friends, g.id)) return true;

  float factor = sc::random_source().range(0.8f, 1.2f);
  std::int64_t sum = trunc_cast<std::int64_t>(factor * static_cast<float>(upkeepthousands(l)));
  double money = sect.floats["money"] - static_cast<double>(sum);
  sect.floats["money"] = money < 0 ? 0 : money;
  recorded r = forrecord(sum, 2147483648LL);
  tellall(sect, {59, f, g.id, x.id, r.amount, r.flag}, {&x});
  if (roll(0.5f) && !g.hastag(19)) {
    g.defriends(sect, x.id);
    g.setenemy(sect, x.id);
  }
  return true;
}

bool turnsevil(SectState& sect, person& g) {
  g.addtag(15);
  chronicle::addhistory(sect, {60, g.fami(), g.id});
  g.set_fami(kEvilPath);
  if (g.job() >= 2) {
    chronicle::addhistory(sect, {74, g.job()});
    econ::setjob(sect, g.job(), -1);
    g.set_job(0);
  }
  return true;
}

bool isslain(SectState& sect, person& g) {
  int l = g.level_l();
  int s = -1;
  for (int e : g.enemy) {
    if (sc::random_source().value() >= 0.9f || at(sect, e).level_l() >= l) {
      s = e;
      break;
    }
  }
  if (s == -1) {
    person* p = firstmember(
        sect, [&](const person& o) { return o.level_l() >= l && goesout(o); },
        [](const person&) { return 0.3f; });
    if (p) s = p->id;
  }
  if (s == -1 || !present(sect, s)) return true;
  g.set_live(false);
  double factor = sc::random_source().range(0.8f, 1.2f);
  std::int64_t bounty =
      trunc_cast<std::int64_t>(static_cast<double>(dns::lv_money[realmrow(l)]) * 1000 * factor);
  sect.floats["money"] += static_cast<double>(bounty);
  recorded r = forrecord(bounty, 2147483647LL);
  at(sect, s).addhistory(sect, {61, g.id, r.amount, r.flag});
  chronicle::addhistory(sect, {61, s, g.id, r.amount, r.flag});
  return false;
}

bool makesevilenemy(SectState& sect, person& g) {
  int l = g.level_l();
  person* p = firstmember(
      sect,
      [&](const person& o) {
        return o.level_l() == l && !holds(g.friends, o.id) && !holds(g.enemy, o.id) && goesout(o);
      },
      [](const person& o) { return o.hastag(10) ? 0.5f : 0.1f; });
  if (p && !g.hastag(19)) {
    g.setenemy(sect, p->id);
    p->addhistory(sect, {62, g.id});
    chronicle::addhistory(sect, {62, p->id, g.id});
  }
  return true;
}

bool abducts(SectState& sect, person& g) {
  g.clearfriends(sect);
  if (g.friends.empty() || g.hastag(13)) return true;
  person& x = at(sect, g.friends[0]);
  if (!present(sect, x.id) || x.job() == kLeader || x.level_l() > g.level_l()) return true;
  float strength =
      static_cast<float>(g.atk()) * static_cast<float>(sc::random_source().range(5, 10));
  if (econ::checkprot(sect, strength, 1, 0)) {
    tellall(sect, {63, g.id, x.id}, {&x});
    return true;
  }
  // A member of the fight team may have fallen to the attack itself: the dead are not
  // carried off.
  if (!present(sect, x.id)) return true;
  x.set_leave(true);
  x.set_live(false);
  x.set_partner0(g.id);
  members::leaveevent(sect, 0, x);
  tellall(sect, {64, g.id, x.id}, {&x});
  x.leavec(sect, -1);
  return true;
}

bool befriends(SectState& sect, person& g) {
  g.clearfriends(sect);
  int l = g.level_l();
  person* x0 = nullptr;
  person* x = nullptr;
  if (!g.friends.empty() && !at(sect, g.friends[0]).leave()) {
    x0 = &at(sect, g.friends[0]);
    if (sc::random_source().value() >= 0.5f) x = x0;
  }
  if (!x) {
    x = firstmember(
        sect,
        [&](const person& o) { return o.level_l() <= l && !holds(g.enemy, o.id) && goesout(o); },
        [](const person& o) { return o.hastag(4) || o.hastag(0) ? 0.3f : 0.1f; });
    if (!x) x = x0;
  }
  if (!x) return true;
  if (x->sex() != g.sex()) {
    if (g.fami() == kEvilPath) {
      if (g.hastag(13) || g.friends.empty()) g.setfriends(sect, x->id);
    } else if (x->hastag(13) || x->friends.empty()) {
      x->setfriends(sect, g.id);
    } else if (roll(0.3f)) {
      x->setfriends0(sect, g.id);
    }
  }
  x->addhistory(sect, {65, g.fami(), g.id});
  chronicle::addhistory(sect, {65, x->id, g.fami(), g.id});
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
    if (g.hastag(13) || g.friends.empty())
      g.setfriends(sect, p->id);
    else if (roll(0.3f))
      g.setfriends0(sect, p->id);
  }
  p->addhistory(sect, {66, g.fami(), g.id});
  chronicle::addhistory(sect, {66, p->id, g.fami(), g.id});
  return true;
}

bool luresaway(SectState& sect, person& g) {
  g.clearfriends(sect);
  if (g.friends.empty() || g.hastag(13)) return true;
  person& x = at(sect, g.friends[0]);
  if (!present(sect, x.id) || !goesout(x) || x.level_l() >= g.level_l() || x.age() <= 14)
    return true;
  if (x.hastag(4) || x.hastag(12)) return true;
  x.set_leave(true);
  x.set_live(false);
  members::leaveevent(sect, 0, x);
  records(sect, x, 67);
  x.set_partner0(g.id);
  x.leavec(sect, -1);
  return true;
}

struct visitkind {
  int kind;
  visit run;
};
constexpr std::array<visitkind, 14> kVisits = {{
    {34, courts},
    {54, makesenemy},
    {55, givesgift},
    {56, beats},
    {57, breaksartifact},
    {58, turnsdown},
    {59, claimsmoney},
    {60, turnsevil},
    {61, isslain},
    {62, makesevilenemy},
    {63, abducts},
    {65, befriends},
    {66, notices},
    {67, luresaway},
}};

}  // namespace

void guestday(SectState& sect, person& g) {
  if (g.eventtime() < 1 || g.eventnum < 1) return;
  g.set_eventtime(g.eventtime() - 1);
  if (g.eventtime() > 0) return;
  for (const visitkind& v : kVisits) {
    if (v.kind != g.eventnum) continue;
    if (v.run(sect, g)) members::guestevent(g);
    return;
  }
}

}  // namespace life

void members::guestevent(person& p0) {
  struct band {
    float below;
    int kind;
  };
  static constexpr std::array<band, 8> kEvil = {{{0.1f, 61},
                                                 {0.2f, 62},
                                                 {0.4f, 56},
                                                 {0.6f, 57},
                                                 {0.7f, 55},
                                                 {0.75f, 63},
                                                 {0.8f, 65},
                                                 {0.85f, 67}}};
  static constexpr std::array<band, 10> kOutside = {{{0.1f, 54},
                                                     {0.2f, 55},
                                                     {0.4f, 56},
                                                     {0.6f, 57},
                                                     {0.65f, 58},
                                                     {0.7f, 34},
                                                     {0.75f, 59},
                                                     {0.8f, 60},
                                                     {0.85f, 66},
                                                     {0.9f, 65}}};
  float u = sc::random_source().value();
  int kind = 0;
  auto choose = [&](const auto& bands) {
    for (const band& b : bands) {
      if (u < b.below) {
        kind = b.kind;
        return;
      }
    }
  };
  if (p0.fami() == life::kEvilPath)
    choose(kEvil);
  else
    choose(kOutside);
  // Beatings and broken artifacts need an enemy to go after.
  if ((kind == 56 || kind == 57) && p0.enemy.empty()) kind = 0;
  p0.set_eventtime(sc::random_source().range(360, 7200));
  p0.eventnum = kind;
}
