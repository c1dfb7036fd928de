// Love, family and pets in a member's daily cascade: fondness from gifts and meetings,
// unanswered and forbidden loves, proposals and matchmaking that wait for the player,
// elopement and breakup, dual cultivation, births, the pet's arc and the look-alike of a
// dead partner.
#include "members/romance.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/daily_life.h"
#include "platform/random.h"

namespace life {
namespace {

constexpr int kLeader = 1;
constexpr int kMostChildren = 5;
// The pet's two kinds: the owner's trait, the pet's ear trait and ear, its hair colour.
struct petkind {
  int ownertrait, code, eartrait, ear, hairval, hairsat, hairhue;
  const char* name;
};
constexpr petkind kFirstPet = {20, 108, 22, 2, 124, 76, 180, "pet0"};
constexpr petkind kSecondPet = {21, 109, 23, 3, 133, 200, 15, "pet1"};

bool isleader(const person& p) {
  return p.job() == kLeader;
}
bool present(int id) {
  return dns::root0->checklive(id);
}
// A present member or a living guest.
bool reachable(int id) {
  return dns::root0->checklive(id) || dns::root0->checkguestlive(id);
}
bool lovesnobody(const person& p) {
  return p.friends.empty();
}
// Free to take up a new love besides the old ones.
bool opentolove(const person& p) {
  return p.friends.empty() || p.hastag(13);
}
int facepart(const person& p, const char* key) {
  const int* v = p.face.find(key);
  return v ? *v : 0;
}
// Dead in the sense of the look-alike rows: not a pet, not living, not ascended, not away.
bool dead(const person& q) {
  return !q.ispet && !q.live() && !q.fly() && !q.leave();
}
std::string idtext(int id) {
  return std::to_string(id);
}

// A shared father, then a shared mother, each calls it off with chance 0.8.
bool siblingscancel(const person& a, const person& b) {
  if (a.father != -1 && b.father == a.father && roll(0.8f)) return true;
  if (a.mother != -1 && b.mother == a.mother && roll(0.8f)) return true;
  return false;
}

// The pick among `list` plus one extra place: the index, or the list's size for the extra.
int pickorextra(const std::vector<int>& list) {
  return pickbelow(static_cast<int>(list.size()) + 1);
}

// The ears a child takes from a pet parent or from a parent's own beast ears.
void inheritears(person& child, const person& member, const person& partner) {
  if (partner.ispet) {
    if (roll(0.5f)) {
      child.face.set("ear", facepart(partner, "ear"));
      if (partner.hastag(22))
        child.addtag(22);
      else if (partner.hastag(23))
        child.addtag(23);
      std::erase(child.tags, 9);
    } else {
      child.face.set("ear", 0);
    }
  }
  for (auto [trait, ear] : {std::pair{22, 2}, std::pair{23, 3}}) {
    if (!member.hastag(trait) || child.hastag(trait) || !roll(0.5f)) continue;
    child.face.set("ear", ear);
    child.addtag(trait);
  }
}

// The other one of a new acquaintance or of being noticed: a present member of the scan,
// or a new visitor. Null when the scan finds nobody or finds the member itself.
template <class Fits>
person* scanorvisitor(person& p, Fits fits, int hifaction) {
  Root& root = *dns::root0;
  if (roll(0.7f)) {
    for (auto [pid, other] : root.persons0) {
      if (!present(pid) || !fits(*other) || holds(p.enemy, pid) || !roll(0.1f)) continue;
      return pid == p.id ? nullptr : other;
    }
    return nullptr;
  }
  int type = drawsex();
  int faction = rangeint(4, hifaction + 0.99f);
  person& v = newvisitor(type, p.level_l(), faction, faction == kEvilPath, p.level_l());
  root.guestevent(v);
  return &v;
}

// The first of the member's loves who is one of its apprentices; -1 for none.
int firstlovedapprentice(const person& p) {
  for (int f : p.friends)
    if (holds(p.apprentices, f)) return f;
  return -1;
}

// The partner q is dead and the first love g is not q, has q's eyes and is present.
person* lookalikeof(const person& p) {
  if (p.partner == -1 || p.friends.empty()) return nullptr;
  const person& q = at(p.partner);
  int g = p.friends[0];
  if (!dead(q) || g == p.partner) return nullptr;
  person& look = at(g);
  if (facepart(look, "eye") != facepart(q, "eye") || !present(g)) return nullptr;
  return &look;
}

}  // namespace

// ---- family ------------------------------------------------------------------------------

bool childborn(person& p) {
  Root& root = *dns::root0;
  if (p.apprenticescount() >= dns::apprentice[realmrow(p.level_l())]) return false;
  if (p.partner == -1 || !(present(p.partner) || at(p.partner).ispet)) return false;
  if (p.children.size() >= kMostChildren) return false;
  person& q = at(p.partner);

  // The better root of the two parents, a pet's aside, one grade better still.
  int quality = p.linggen();
  if (!q.ispet && q.linggen() < quality) quality = q.linggen();
  int type = drawsex();
  person& child = root.creatperson(type, std::max(0, quality - 1));
  child.face = root.beanface(type, p.face, q.face);
  inheritears(child, p, q);

  child.set_fami(-1);
  child.set_age(0);
  child.set_level_l(0);
  child.set_level_s(0);
  child.setmaster(p.id);
  person& father = p.sex() == kMale ? p : q;
  person& mother = p.sex() == kMale ? q : p;
  child.setfather(father.id);
  child.setmother(mother.id);
  child.namel = q.ispet ? p.namel : father.namel;

  child.addhistory({87});
  p.addhistory({88, q.id, child.id});
  q.addhistory({88, p.id, child.id});
  root.addhistory({88, p.id, q.id, child.id});
  return true;
}

bool vowofsolitude(person& p) {
  if (p.lvuptime < 100 || p.level_l() > 3 || p.fami() != 2) return false;
  if (p.hastag(14) || p.partner != -1) return false;
  p.addtag(14);
  if (roll(0.9f)) {
    p.set_feel(p.feel() - 10);
    records(p, 89);
  } else {
    p.set_feel(p.feel() + 100);
    records(p, 90);
  }
  return true;
}

bool dualcultivation(person& p) {
  if (p.lvuptime < 100 || p.level_l() > 3 || isleader(p)) return false;
  for (int t : {17, 18, 4, 12, 13})
    if (p.hastag(t)) return false;
  if (p.partner == -1 || !present(p.partner)) return false;
  person& q = at(p.partner);
  if (q.hastag(4) || q.hastag(12) || isleader(q) || q.level_l() > p.level_l()) return false;

  int t = p.sex() == kFemale ? 18 : 17;
  p.addtag(t);
  std::vector<int> record = {91, p.id, t, q.id};
  if (roll(0.3f)) {
    p._lvupsrate = 100;
    p.onchange = true;
    p.lvup();
  } else {
    record[0] = 92;
    p.set_live(false);
  }
  tellall(record, {&p, &q});
  // The partner gives all; its kin hold the member to blame.
  q.set_live(false);
  q.dead(p.id);
  q.relasetenemy(p.id);
  if (record[0] == 92) p.dead(-1);
  return true;
}

// ---- admirers and loves ------------------------------------------------------------------

bool admirergift(person& p) {
  Root& root = *dns::root0;
  if (p.age() <= 14) return false;
  person* g = nullptr;
  equip* a = nullptr;
  int k = pickorextra(p.refriends);
  if (k < static_cast<int>(p.refriends.size())) {
    g = &at(p.refriends[k]);
    if (g->guest()) {
      a = &artifactnear(g->level_l());
      a->set_owner(-2);
    } else {
      if (g->leave()) return false;
      a = root.freeequip(g->id, p.id);
    }
  } else if (roll(0.7f)) {
    for (auto [pid, other] : root.persons0) {
      if (!present(pid) || other->sex() == p.sex()) continue;
      if (holds(other->enemy, p.id) || holds(other->friends, p.id)) continue;
      if (!opentolove(*other) || other->partner != -1 || other->age() < 16) continue;
      if (root.checkrela(p.id, pid, 0) || pid == p.id || !roll(0.3f)) continue;
      if (equip* e = root.freeequip(pid, p.id)) {
        g = other;
        a = e;
        break;
      }
    }
  } else if (goesout(p) || isleader(p)) {
    int faction = rangeint(4, 7.99f);
    int realm = roll(0.6f) ? p.level_l() : rangeint(1, 6.99f);
    g = &newvisitor(othersex(p), p.linggen(), faction, faction == kEvilPath, realm);
    root.guestevent(*g);
    a = &artifactnear(g->level_l());
    a->set_owner(-2);
  }
  if (!g || !a) return false;

  g->setfriends(p.id);
  float c = g->hastag(9) ? 0.01f : 0.1f;
  if (roll(c)) {
    if (opentolove(p)) p.setfriends(g->id);
  } else if (roll(c / 10)) {
    p.setfriends0(g->id);
  }
  a->set_owner(p.id);
  wearifempty(p, *a);
  int f = g->guest() ? g->fami() : -1;
  std::vector<int> record = {55, f, p.id, g->id, a->type, a->id};
  root.addhistory(record);
  p.addhistory(record);
  if (!g->guest()) g->addhistory(record);
  return true;
}

bool newacquaintance(person& p) {
  Root& root = *dns::root0;
  int w = workplace(p);
  if (w != 0 && w != 2) return false;
  person* x = nullptr;
  int k = pickorextra(p.refriends);
  if (k < static_cast<int>(p.refriends.size())) {
    if (reachable(p.refriends[k])) x = &at(p.refriends[k]);
  } else {
    int l = p.level_l();
    x = scanorvisitor(
        p, [l](const person& o) { return o.level_l() >= l; }, kEvilPath);
  }
  if (!x) return false;

  int f = x->fami();
  if (x->sex() != p.sex()) {
    if (x->fami() == kEvilPath) {
      if (opentolove(*x)) x->setfriends(p.id);
    } else if (opentolove(p)) {
      p.setfriends(x->id);
    } else if (roll(0.2f)) {
      p.setfriends0(x->id);
    }
  }
  if (!x->guest()) {
    x->addhistory({66, -1, p.id});
    f = -1;
  }
  p.addhistory({65, f, x->id});
  root.addhistory({65, p.id, f, x->id});
  return true;
}

bool unansweredlove(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(14) || p.friends.empty()) return false;
  person& x = at(p.friends[pickbelow(static_cast<int>(p.friends.size()))]);
  if (x.fami() == kEvilPath || holds(x.friends, p.id) || x.age() <= 14 || !reachable(x.id))
    return false;
  p.set_feel(p.feel() - 5);
  int f = x.fami();
  if (!x.guest()) {
    f = -1;
    x.addhistory({58, p.id, -1, x.id});
  }
  p.addhistory({58, p.id, f, x.id});
  root.addhistory({58, p.id, f, x.id});
  return true;
}

bool noticed(person& p) {
  Root& root = *dns::root0;
  person* x = nullptr;
  int k = pickorextra(p.friends);
  if (k < static_cast<int>(p.friends.size())) {
    if (reachable(p.friends[k])) x = &at(p.friends[k]);
  } else {
    int l = p.level_l();
    auto fits = [l](const person& o) {
      int w = workplace(o);
      return o.level_l() <= l && (w == 0 || w == 2);
    };
    x = scanorvisitor(p, fits, 6);
  }
  if (!x) return false;

  int f = x->fami();
  if (x->sex() != p.sex()) {
    if (opentolove(*x))
      x->setfriends(p.id);
    else if (roll(0.5f))
      x->setfriends0(p.id);
  }
  if (!x->guest()) {
    x->addhistory({65, -1, p.id});
    f = -1;
  }
  p.addhistory({66, f, x->id});
  root.addhistory({66, p.id, f, x->id});
  return true;
}

bool masterlove(person& p) {
  if (p.partner != -1) return false;
  if (p.master != -1 && holds(p.friends, p.master) && present(p.master)) {
    person& m = at(p.master);
    p.set_feel(p.feel() - 10);
    if (holds(m.friends, p.id)) {
      m.set_feel(m.feel() - 10);
      p.addhistory({77, 0, m.id});
      m.addhistory({77, 4, p.id});
      dns::root0->addhistory({77, p.id, 0, m.id});
    } else {
      tellall({120, p.id, m.id}, {&p});
    }
    return true;
  }
  bool anyapprentice = std::any_of(p.apprentices.begin(), p.apprentices.end(), present);
  int f = anyapprentice ? firstlovedapprentice(p) : -1;
  if (f == -1) return false;
  p.set_feel(p.feel() - 10);
  tellall({121, p.id, f}, {&p});
  return true;
}

bool evillove(person& p) {
  for (int f : p.friends) {
    if (at(f).fami() != kEvilPath) continue;
    if (roll(0.9f)) {
      p.set_feel(p.feel() - 5);
      tellall({122, p.id, f}, {&p});
    } else {
      p.set_feel(p.feel() + 30);
      tellall({123, p.id, f}, {&p});
      p.defriends(f);
    }
    return true;
  }
  return false;
}

// ---- proposals and matchmaking: the player decides -----------------------------------------

bool proposal(person& p) {
  Root& root = *dns::root0;
  if (p.partner != -1 || p.hastag(14) || p.friends.empty() || p.level_l() <= 1) return false;
  person* x = nullptr;
  for (int f : p.friends) {
    person& o = at(f);
    if (!holds(o.friends, p.id) || !root.checklive0(f) || root.checkrela(p.id, f, 2)) continue;
    if (o.partner != -1 || o.age() <= 14 || o.hastag(14) || o.fami() == kEvilPath) continue;
    x = &o;
    break;
  }
  if (!x || siblingscancel(p, *x)) return false;
  hold(*x);
  hold(p);
  root.addevent({"event78", idtext(p.id), idtext(x->guest() ? x->fami() : -1), idtext(x->id)});
  return true;
}

bool matchmaking(person& p) {
  Root& root = *dns::root0;
  if (p.partner != -1 || p.hastag(14) || p.level_l() <= 1) return false;
  if (!lovesnobody(p) || p.age() <= 14) return false;
  int l = p.level_l();
  person* x = nullptr;
  if (roll(0.7f)) {
    for (auto [pid, o] : root.persons0) {
      if (!present(pid) || o->level_l() != l || holds(p.enemy, pid)) continue;
      if (root.checkrela(p.id, pid, 2) || o->master == p.id || p.master == pid) continue;
      if (!lovesnobody(*o) || o->hastag(10) || o->hastag(14) || o->sex() == p.sex()) continue;
      if (o->partner != -1 || o->age() < 15) continue;
      x = o;
      break;
    }
  } else {
    int w = workplace(p);
    if (w == 0 || w == 2) {
      int faction = rangeint(4, 6.99f);
      float u = sc::random_source().value();
      int realm = u < 0.3f ? std::min(l + 1, 8) : u < 0.6f ? std::max(l - 1, 0) : l;
      x = &newvisitor(othersex(p), p.linggen(), faction, false, realm);
      x->set_age(std::max(x->age(), 15));
      root.guestevent(*x);
    }
  }
  if (!x || siblingscancel(p, *x)) return false;
  p.setfriends0(x->id);
  x->setfriends0(p.id);
  hold(p);
  hold(*x);
  root.addevent({x->guest() ? "event34" : "event81", idtext(p.id), idtext(x->id)});
  return true;
}

// ---- leaving together, breaking up ---------------------------------------------------------

bool elopement(person& p) {
  Root& root = *dns::root0;
  if (isleader(p) || p.hastag(13) || p.partner != -1 || p.friends.empty()) return false;
  person& x = at(p.friends[0]);
  if (!present(x.id) || x.partner == -1 || isleader(x)) return false;
  if (roll(0.01f) && !p.hastag(4) && x.level_l() < p.level_l() && !x.hastag(12)) {
    p.addtag(15);
    p.set_guest(true);
    p.set_fami(kEvilPath);
    p.set_leave(true);
    p.leavec0();
    root.guestevent(p);
    x.set_leave(true);
    x.set_live(false);
    root.leaveevent(0, x);
    x.set_partner0(p.id);
    x.leavec(-1);
    tellall({83, p.id, x.id}, {&x, &p});
    return true;
  }
  p.set_feel(p.feel() - 5);
  root.addhistory({84, p.id, x.id});
  p.addhistory({84, x.id});
  return true;
}

bool loveluredaway(person& p) {
  Root& root = *dns::root0;
  if (p.hastag(4) || p.hastag(13) || isleader(p) || p.partner != -1 || p.friends.empty())
    return false;
  person& x = at(p.friends[0]);
  if (!present(x.id) || !goesout(x) || holds(x.friends, p.id) || x.age() <= 14) return false;
  if (x.level_l() >= p.level_l() || x.hastag(4) || x.hastag(12)) return false;
  x.set_leave(true);
  x.set_live(false);
  root.leaveevent(1, x);
  records(x, 67);
  x.set_partner0(p.id);
  x.leavec(p.id);
  return true;
}

bool breakup(person& p) {
  Root& root = *dns::root0;
  if (p.partner == -1) return false;
  person& q = at(p.partner);
  if (q.ispet || !root.checklive0(q.id) || holds(p.friends, q.id)) return false;
  if (p.master == -1 || q.master == -1) return false;
  q.defriends(p.id);
  p.departner();
  int code = 103;
  if (roll(0.3f)) {
    p.setfriends0(q.id);
    code = 104;
  }
  tellall({code, p.id, q.id}, {&q, &p});
  return true;
}

// ---- the pet -----------------------------------------------------------------------------

bool petnear(person& p) {
  if (p.hastag(20) || p.hastag(21) || holds(p.flags, 0)) return false;
  p.addflag(0);
  records(p, 107);
  return true;
}

bool petarrives(person& p) {
  Root& root = *dns::root0;
  if (!holds(p.flags, 0)) return false;
  std::erase(p.flags, 0);
  p.onchange = true;

  auto made = std::make_unique<person>();
  person& pet = *made;
  pet.id = static_cast<int>(root.persons.size());
  root.persons[pet.id] = std::move(made);
  p.set_pet(pet.id);
  pet.ispet = true;
  pet.set_fami(-1);
  pet.set_age(0);
  pet.master = p.id;
  pet.face = root.randomface(othersex(p));
  pet.face.set("bodyval", 110);
  pet.face.set("bodysat", 80);
  pet.face.set("bodyhue", 0);

  const petkind& kind = roll(0.5f) ? kFirstPet : kSecondPet;
  p.addtag(kind.ownertrait);
  tellall({kind.code, p.id}, {&p});
  pet.namel = dns::af[dns::textkey(kind.name, pet.sex())];
  pet.addtag(kind.eartrait);
  pet.face.set("ear", kind.ear);
  pet.face.set("hairval", kind.hairval);
  pet.face.set("hairsat", kind.hairsat);
  pet.face.set("hairhue", kind.hairhue);
  root.beauty(pet);
  pet.namef = pickword("soulname");
  pet.namef += pickword("soulname");
  return true;
}

bool petjoy(person& p) {
  if (!p.hastag(20) && !p.hastag(21)) return false;
  p.set_feel(p.feel() + 20);
  if (holds(p.flags, 1))
    tellall({111, p.pet(), p.id}, {&p});
  else
    tellall({110, p.id}, {&p});
  return true;
}

bool petcomesofage(person& p) {
  if (p.pet() == -1 || holds(p.flags, 1) || at(p.pet()).age() <= 14) return false;
  p.addflag(1);
  tellall({112, p.id, p.pet()}, {&p});
  return true;
}

bool pethumanform(person& p) {
  if (!holds(p.flags, 1) || p.partner != -1) return false;
  hold(p);
  dns::root0->addevent({"event113", idtext(p.id), idtext(p.pet())});
  p.blankfriends();
  return true;
}

bool petandpartner(person& p) {
  if (!holds(p.flags, 1) || p.partner == -1 || p.partner == p.pet()) return false;
  person& q = at(p.partner);
  if (present(q.id)) {
    int atk = q.atk() - 100;
    q.set_atk(atk < 0 ? 1 : atk);
    tellall({115, p.pet(), q.id}, {&q});
    return true;
  }
  if (q.live()) return false;
  p.set_feel(p.feel() - 5);
  tellall({q.fly() ? 138 : 117, p.pet(), p.id}, {&p});
  return true;
}

// ---- apprentices and rivals --------------------------------------------------------------

bool apprenticematch(person& p) {
  Root& root = *dns::root0;
  if (p.apprentices.size() <= 1) return false;
  auto first = std::find_if(p.apprentices.begin(), p.apprentices.end(), present);
  if (first == p.apprentices.end()) return false;
  person& a = at(*first);
  for (auto it = first + 1; it != p.apprentices.end(); ++it) {
    if (!present(*it) || !roll(0.1f)) continue;
    person& b = at(*it);
    if (!opentolove(b) || b.sex() == a.sex() || holds(b.enemy, a.id)) continue;
    if (root.checkrela(a.id, b.id, 0) || b.age() <= 14 || b.partner != -1) continue;
    b.setfriends(a.id);
    tellall({118, a.id, p.id, b.id}, {&a, &b});
    return true;
  }
  return false;
}

bool rivalinlove(person& p) {
  Root& root = *dns::root0;
  if (p.friends.empty() || !root.checklive0(p.friends[0])) return false;
  person& m = at(p.friends[0]);
  if (m.friends.empty() || m.friends[0] == p.id || !root.checklive0(m.friends[0])) return false;
  person& r = at(m.friends[0]);
  int atk = r.atk() - 100;
  r.set_atk(atk <= 0 ? 1 : atk);
  tellall({124, p.id, m.id, r.id}, {&r, &p});
  return true;
}

bool admirertokens(person& p) {
  Root& root = *dns::root0;
  if (p.refriends.empty()) return false;
  int a = p.refriends[pickbelow(static_cast<int>(p.refriends.size()))];
  auto it = root.persons.find(a);
  if (it == root.persons.end() || !it->second->live()) return false;
  const person& admirer = *it->second;
  int code;
  if (admirer.fami() == 4 && !holds(p.enemy, a)) {
    p.set_feel(p.feel() + 1);
    code = 135;
  } else if (admirer.fami() == 6 && roll(0.1f)) {
    p.set_fu(p.fu() + 1);
    code = 136;
  } else {
    return false;
  }
  tellall({code, a, p.id}, {&p});
  return true;
}

// ---- the look-alike of a dead partner ----------------------------------------------------

bool lookalike(person& p) {
  Root& root = *dns::root0;
  if (p.partner == -1 || !dead(at(p.partner))) return false;
  person& q = at(p.partner);
  for (auto [mid, m] : root.persons0) {
    if (m->sex() != q.sex() || facepart(*m, "eye") != facepart(q, "eye")) continue;
    if (m->level_l() > p.level_l() || m->age() >= p.age() || m->partner != -1) continue;
    if (!roll(0.3f) || root.checkrela(p.id, mid, 0)) continue;
    p.setfriends0(mid);
    tellall({q.sex() == kMale ? 141 : 140, p.id, q.id, mid}, {&p, m});
    return true;
  }
  return false;
}

bool lookalikegift(person& p) {
  Root& root = *dns::root0;
  person* g = lookalikeof(p);
  if (!g) return false;
  equip* a = root.freeequip(p.id, p.partner);
  if (!a) a = root.freeequip(p.id, g->id);
  if (!a) return false;
  a->set_owner(g->id);
  if ((roll(0.2f) && lovesnobody(*g)) || g->hastag(13))
    g->setfriends(p.id);
  else if (roll(0.05f))
    g->setfriends0(p.id);
  tellall({142, p.id, g->id, a->type, a->id}, {&p, g});
  return true;
}

bool lookalikelove(person& p) {
  Root& root = *dns::root0;
  person* g = lookalikeof(p);
  if (!g || !holds(g->friends, p.id)) return false;
  if (roll(0.1f) || at(p.partner).master == -1) {
    g->defriends(p.id);
    g->enemy.push_back(p.id);
    tellall({p.sex() == kMale ? 143 : 144, g->id, p.id}, {&p, g});
    return true;
  }
  hold(p);
  hold(*g);
  root.addevent({"event145", idtext(g->id), idtext(p.id)});
  return true;
}

bool secondmarriagebreaks(person& p) {
  if (p.partner == -1 || !holds(p.flags, 20) || !present(p.partner)) return false;
  person& q = at(p.partner);
  p.defriends(q.id);
  p.enemy.push_back(q.id);
  std::erase(p.flags, 20);
  p.departner();
  tellall({148, p.id, q.id}, {&p, &q});
  return true;
}

}  // namespace life
