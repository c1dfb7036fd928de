// Love, family and pets in a member's daily cascade: fondness from gifts and meetings,
// unanswered and forbidden loves, proposals and matchmaking that wait for the player,
// elopement and breakup, dual cultivation, births, the pet's arc and the look-alike of a
// dead partner.
#include "members/romance.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventure/artifacts.h"
#include "chronicle/records.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/lives.h"
#include "members/relations.h"
#include "platform/random.h"
#include "portraits/face.h"

namespace life {
namespace {

constexpr int kMostChildren = 5;
// How far ahead of a scan the records it will read are asked for.
constexpr std::size_t kScanAhead = 8;
// The pet's two kinds: the owner's trait and record, the pet's ear trait and ear, its hair
// colour.
struct petkind {
  Trait ownertrait;
  Chronicle code;
  std::pair<Trait, int> blood;
  int hairval, hairsat, hairhue;
  // Joined with the pet's sex into the key that finds its namel in dns::af.
  const char* name;
};
constexpr petkind kFirstPet = {
    Trait::FoxCompanion, Chronicle::FoxArrived, kBloodEars[0], 124, 76, 180, "pet0"};
constexpr petkind kSecondPet = {
    Trait::CatCompanion, Chronicle::CatArrived, kBloodEars[1], 133, 200, 15, "pet1"};

bool present(SectState& sect, int id) {
  return members::checklive(sect, id);
}
// A present member or a living guest.
bool reachable(SectState& sect, int id) {
  return members::checklive(sect, id) || members::checkguestlive(sect, id);
}
bool lovesnobody(const person& p) {
  return p.friends.empty();
}
// Free to take up a new love besides the old ones.
bool opentolove(const person& p) {
  return p.friends.empty() || p.hastag(Trait::Amorous);
}
// A missing key reads as 0, so two faces that both lack a part compare as equal in the look-alike
// tests.
int facepart(const person& p, const char* key) {
  const int* v = p.face.find(key);
  return v ? *v : 0;
}
// Dead in the sense of the look-alike rows: not a pet, not living, not ascended, not away.
bool dead(const person& q) {
  // fly is asked separately because an ascended person is also marked not living, and the
  // look-alike rows must not take one for dead.
  return !q.ispet && !q.live() && !q.fly() && !q.leave();
}

// A shared father, then a shared mother, each calls it off with chance 0.8.
bool siblingscancel(const person& a, const person& b) {
  // Someone who shares both parents faces both rolls and is stopped with chance 0.8 + 0.2 * 0.8 =
  // 0.96. An unset parent is excluded, so two unknown fathers do not make siblings.
  if (a.father != -1 && b.father == a.father && roll(0.8f)) return true;
  if (a.mother != -1 && b.mother == a.mother && roll(0.8f)) return true;
  return false;
}

// The pick among `list` plus one extra place: the index, or the list's size for the extra.
int pickorextra(const std::vector<int>& list) {
  // An empty list can give only 0, which equals its size, so the callers' test k < size sends them
  // to the other way of finding someone.
  return pickbelow(static_cast<int>(list.size()) + 1);
}

// The ears a child takes from a pet parent or from a parent's own beast ears.
void inheritears(person& child, const person& member, const person& partner) {
  if (partner.ispet) {
    if (roll(0.5f)) {
      child.face.set("ear", facepart(partner, "ear"));
      if (partner.hastag(Trait::FoxBlood))
        child.addtag(Trait::FoxBlood);
      else if (partner.hastag(Trait::CatBlood))
        child.addtag(Trait::CatBlood);
      std::erase(child.tags, to_int(Trait::Plain));
    } else {
      // Clears whatever ear the child's face already had, so a failed roll leaves no trace of the
      // pet.
      child.face.set("ear", 0);
    }
  }
  // Only the member's own blood is read here, not that of a human partner. With both traits and
  // both rolls passed the child carries both tags, but the ear set last is the one that stays.
  for (auto [trait, ear] : kBloodEars) {
    if (!member.hastag(trait) || child.hastag(trait) || !roll(0.5f)) continue;
    child.face.set("ear", ear);
    child.addtag(trait);
  }
}

// The other one of a new acquaintance or of being noticed: a present member of the scan,
// or a new visitor. Null when the scan finds nobody or finds the member itself.
template <class Fits>
person* scanorvisitor(SectState& sect, person& p, Fits fits, Origin hifaction) {
  // The two ways do not back each other up: a scan that finds nobody brings no visitor.
  if (roll(0.7f)) {
    for (auto [pid, other] : sect.persons0) {
      // Presence is tested again because persons0 is a list made earlier and people may have died
      // or left since. The roll stands last, so it is drawn just for those who fit; with three of
      // them somebody is picked with chance 1 - 0.9 * 0.9 * 0.9 = 0.271.
      if (!members::checklive(*other) || !fits(*other) || holds(p.enemy, pid) || !roll(0.1f))
        continue;
      // The member is not skipped in the walk, so being picked oneself uses up the chance and
      // gives nobody.
      return pid == p.id ? nullptr : other;
    }
    return nullptr;
  }
  Sex sex = drawsex();
  Origin faction = drawfaction(hifaction);
  person& v = newvisitor(sect, sex, p.level_l(), faction, faction == Origin::EvilPath, p.level_l());
  members::guestevent(v);
  return &v;
}

// The first of the member's loves who is one of its apprentices; -1 for none.
int firstlovedapprentice(const person& p) {
  for (int f : p.friends)
    if (holds(p.apprentices, f)) return f;
  return -1;
}

// The partner q is dead and the first love g is not q, has q's eyes and is present.
person* lookalikeof(SectState& sect, const person& p) {
  if (p.partner == -1 || p.friends.empty()) return nullptr;
  const person& q = at(sect, p.partner);
  int g = p.friends[0];
  // The first love may still be the dead partner, who would trivially have matching eyes.
  if (!dead(q) || g == p.partner) return nullptr;
  person& look = at(sect, g);
  if (facepart(look, "eye") != facepart(q, "eye") || !present(sect, g)) return nullptr;
  return &look;
}

}  // namespace

// ---- family ------------------------------------------------------------------------------

bool childborn(SectState& sect, person& p) {
  // The child becomes the member's apprentice, so there must be a free place for one at the
  // member's realm. Nothing is made before the tests here have passed.
  if (p.apprenticescount(sect) >= dns::apprentice[realmrow(p.level_l())]) return false;
  // A pet fails the presence test by its kind, so it has to be admitted separately.
  if (p.partner == -1 || !(present(sect, p.partner) || at(sect, p.partner).ispet)) return false;
  if (p.children.size() >= kMostChildren) return false;
  person& q = at(sect, p.partner);

  // The better root of the two parents, a pet's aside, one grade better still.
  int quality = p.linggen();
  // A smaller number is the better root: parents of 4 and 2 give 2, and the child gets 1. A best
  // root of 0 stays 0, since max stops it from going negative.
  if (!q.ispet && q.linggen() < quality) quality = q.linggen();
  Sex sex = drawsex();
  person& child = members::creatperson(sect, sex, std::max(0, quality - 1));
  // The blended face has to be in place before inheritears, which overwrites its ear.
  child.face = beanface(sex, p.face, q.face);
  inheritears(child, p, q);

  child.set_fami(Origin::Sect);
  child.set_age(0);
  child.set_level_l(0);
  child.set_level_s(0);
  child.setmaster(sect, p.id);
  // The member's sex alone decides the roles, so a pet too is entered as father or mother and
  // gains the child in its children.
  person& father = p.sex() == Sex::Male ? p : q;
  person& mother = p.sex() == Sex::Male ? q : p;
  child.setfather(sect, father.id);
  child.setmother(sect, mother.id);
  child.namel = q.ispet ? p.namel : father.namel;

  child.addhistory(sect, Chronicle::Born);
  p.addhistory(sect, Chronicle::ChildBorn, {q.id, child.id});
  q.addhistory(sect, Chronicle::ChildBorn, {p.id, child.id});
  chronicle::addhistory(sect, Chronicle::ChildBorn, {p.id, q.id, child.id});
  return true;
}

bool vowofsolitude(SectState& sect, person& p) {
  if (p.lvuptime < 100 || p.level_l() > 3 || p.fami() != Origin::MinorClan) return false;
  if (p.hastag(Trait::Celibate) || p.partner != -1) return false;
  // The tag keeps this row from happening twice, and proposal, matchmaking and unansweredlove all
  // refuse a member who has it.
  p.addtag(Trait::Celibate);
  if (roll(0.9f)) {
    p.set_feel(p.feel() - 10);
    records(sect, p, Chronicle::VowTaken);
  } else {
    p.set_feel(p.feel() + 100);
    records(sect, p, Chronicle::VowBroughtPeace);
  }
  return true;
}

bool dualcultivation(SectState& sect, person& p) {
  if (p.lvuptime < 100 || p.level_l() > 3 || isleader(p)) return false;
  // Ruthless and Ambitious are the tags given out below, so a member who survives this once cannot
  // do it again.
  for (Trait t : {Trait::Ruthless, Trait::Ambitious, Trait::Lucky, Trait::Undying, Trait::Amorous})
    if (p.hastag(t)) return false;
  if (p.partner == -1 || !present(sect, p.partner)) return false;
  person& q = at(sect, p.partner);
  if (q.hastag(Trait::Lucky) || q.hastag(Trait::Undying) || isleader(q) ||
      q.level_l() > p.level_l())
    return false;

  Trait t = p.sex() == Sex::Female ? Trait::Ambitious : Trait::Ruthless;
  p.addtag(t);
  Chronicle outcome = Chronicle::DualCultivationBreakthrough;
  if (roll(0.3f)) {
    // The rate is raised before lvup is called. The field is written directly, so the record has
    // to be marked changed by hand.
    p._lvupsrate = 100;
    p.onchange = true;
    p.lvup(sect);
  } else {
    outcome = Chronicle::DualCultivationDeath;
    p.set_live(false);
  }
  tellall(sect, outcome, {p.id, to_int(t), q.id}, {&p, &q});
  // The partner gives all; its kin hold the member to blame.
  q.set_live(false);
  q.dead(sect, p.id);
  // The partner's kin take up the feud even when the member dies as well. The member is among that
  // kin as partner, but relasetenemy passes over the one it is told to blame.
  q.relasetenemy(sect, p.id);
  if (outcome == Chronicle::DualCultivationDeath) p.dead(sect, -1);
  return true;
}

// ---- admirers and loves ------------------------------------------------------------------

bool admirergift(SectState& sect, person& p) {
  if (p.age() <= 14) return false;
  person* g = nullptr;
  equip* a = nullptr;
  int k = pickorextra(p.refriends);
  // When a known admirer is drawn and has nothing to give, the row fails; the scan and the visitor
  // are not tried instead.
  if (k < static_cast<int>(p.refriends.size())) {
    g = &at(sect, p.refriends[k]);
    if (g->guest()) {
      a = &artifactnear(sect, g->level_l());
      a->set_owner(sect, -2);
    } else {
      if (g->leave()) return false;
      a = adventure::freeequip(sect, g->id, p.id);
    }
  } else if (roll(0.7f)) {
    // Every candidate draws; each is searched among its own artifacts only, gathered once
    // for the pass while no artifact changes hands.
    std::optional<adventure::SpareArtifacts> unpassed;
    // During a pass its shared list is used. Outside one, the list is gathered at the first
    // candidate who gets this far, so a scan that stops nobody costs nothing.
    auto spares = [&]() -> const adventure::SpareArtifacts& {
      if (sect.pass) return sect.pass->spares();
      return unpassed ? *unpassed : unpassed.emplace(sect);
    };
    const std::vector<PresentMembers::value_type>& candidates = sect.persons0.notofsex(p.sex());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
      // Asks for a record eight places on; near the end of the list nothing is left to ask for,
      // hence the bound.
      if (i + kScanAhead < candidates.size()) prefetchhead(*candidates[i + kScanAhead].second);
      auto [pid, other] = candidates[i];
      if (!members::checklive(*other)) continue;
      if (holds(other->enemy, p.id) || holds(other->friends, p.id)) continue;
      if (!opentolove(*other) || other->partner != -1 || other->age() < 16) continue;
      // Kinship is tested with type 0, so a master or an apprentice may be the admirer. The roll
      // follows the other tests, and the artifact search is left for those who pass it.
      if (members::checkrela(sect, p, *other, 0) || pid == p.id || !roll(0.3f)) continue;
      // A candidate without a fitting artifact does not end the scan; the next one is still tried.
      if (equip* e = spares().gift(sect, *other, p)) {
        g = other;
        a = e;
        break;
      }
    }
  } else if (goesout(p) || isleader(p)) {
    Origin faction = drawfaction(Origin::EvilPath);
    int realm = roll(0.6f) ? p.level_l() : rangeint(1, 6.99f);
    g = &newvisitor(sect, othersex(p), p.linggen(), faction, faction == Origin::EvilPath, realm);
    members::guestevent(*g);
    a = &artifactnear(sect, g->level_l());
    a->set_owner(sect, -2);
  }
  // Leaves before any love is written, so an admirer who found no artifact gains no new love for
  // the member.
  if (!g || !a) return false;

  g->setfriends(sect, p.id);
  // For c = 0.1 the member may add the giver as a love with chance 0.1, and otherwise switches to
  // the giver with chance 0.9 * 0.01 = 0.009. A Plain giver has 0.01 and 0.99 * 0.001. When the
  // first roll passes but the member is not open to love, the second is not drawn.
  float c = g->hastag(Trait::Plain) ? 0.01f : 0.1f;
  if (roll(c)) {
    if (opentolove(p)) p.setfriends(sect, g->id);
  } else if (roll(c / 10)) {
    p.setfriends0(sect, g->id);
  }
  a->set_owner(sect, p.id);
  wearifempty(sect, p, *a);
  // The record carries the faction of a guest but -1 for a member, and a guest gets no entry in
  // its own history.
  const int f = g->guest() ? to_int(g->fami()) : -1;
  const std::vector<int> record = {
      to_int(Chronicle::ArtifactGiven), f, p.id, g->id, a->type, a->id};
  chronicle::addhistory(sect, record);
  p.addhistory(sect, record);
  if (!g->guest()) g->addhistory(sect, record);
  return true;
}

bool newacquaintance(SectState& sect, person& p) {
  int w = workplace(p);
  if (w != 0 && w != 2) return false;
  person* x = nullptr;
  int k = pickorextra(p.refriends);
  if (k < static_cast<int>(p.refriends.size())) {
    if (reachable(sect, p.refriends[k])) x = &at(sect, p.refriends[k]);
  } else {
    int l = p.level_l();
    // Looks for somebody of the member's level or higher; noticed is the mirror image and looks
    // for the same level or lower.
    x = scanorvisitor(
        sect, p, [l](const person& o) { return o.level_l() >= l; }, Origin::EvilPath);
  }
  if (!x) return false;

  int f = to_int(x->fami());
  // Between two of the same sex the meeting is still recorded, but no love comes of it.
  if (x->sex() != p.sex()) {
    // With an evil one the love runs the other way: the stranger may fall for the member, never
    // the member for the stranger here.
    if (x->fami() == Origin::EvilPath) {
      if (opentolove(*x)) x->setfriends(sect, p.id);
    } else if (opentolove(p)) {
      p.setfriends(sect, x->id);
    } else if (roll(0.2f)) {
      p.setfriends0(sect, x->id);
    }
  }
  if (!x->guest()) {
    // The two histories hold opposite codes: the other was noticed, the member became close.
    // noticed writes them the other way round.
    x->addhistory(sect, Chronicle::Noticed, {-1, p.id});
    f = -1;
  }
  p.addhistory(sect, Chronicle::BecameClose, {f, x->id});
  chronicle::addhistory(sect, Chronicle::BecameClose, {p.id, f, x->id});
  return true;
}

bool unansweredlove(SectState& sect, person& p) {
  if (p.hastag(Trait::Celibate) || p.friends.empty()) return false;
  // One love is drawn, and if that one does not qualify the row fails without trying another.
  // Loves on the evil path are left to evillove.
  person& x = at(sect, p.friends[pickbelow(static_cast<int>(p.friends.size()))]);
  if (x.fami() == Origin::EvilPath || holds(x.friends, p.id) || x.age() <= 14 ||
      !reachable(sect, x.id))
    return false;
  p.set_feel(p.feel() - 5);
  int f = to_int(x.fami());
  if (!x.guest()) {
    f = -1;
    x.addhistory(sect, Chronicle::LoveUnanswered, {p.id, -1, x.id});
  }
  p.addhistory(sect, Chronicle::LoveUnanswered, {p.id, f, x.id});
  chronicle::addhistory(sect, Chronicle::LoveUnanswered, {p.id, f, x.id});
  return true;
}

bool noticed(SectState& sect, person& p) {
  person* x = nullptr;
  int k = pickorextra(p.friends);
  if (k < static_cast<int>(p.friends.size())) {
    if (reachable(sect, p.friends[k])) x = &at(sect, p.friends[k]);
  } else {
    int l = p.level_l();
    // The workplace asked about here is the candidate's, while newacquaintance asks the member's
    // own. A visitor or a known love is not asked.
    auto fits = [l](const person& o) {
      int w = workplace(o);
      return o.level_l() <= l && (w == 0 || w == 2);
    };
    x = scanorvisitor(sect, p, fits, Origin::TalismanMaker);
  }
  if (!x) return false;

  int f = to_int(x->fami());
  // It is the other who falls in love here. One not open to new love switches to the member with
  // chance 0.5, against 0.2 in newacquaintance.
  if (x->sex() != p.sex()) {
    if (opentolove(*x))
      x->setfriends(sect, p.id);
    else if (roll(0.5f))
      x->setfriends0(sect, p.id);
  }
  if (!x->guest()) {
    x->addhistory(sect, Chronicle::BecameClose, {-1, p.id});
    f = -1;
  }
  p.addhistory(sect, Chronicle::Noticed, {f, x->id});
  chronicle::addhistory(sect, Chronicle::Noticed, {p.id, f, x->id});
  return true;
}

bool masterlove(SectState& sect, person& p) {
  if (p.partner != -1) return false;
  // A present master who is loved settles the row; loves among the apprentices are not looked at
  // then. If the love is returned, both lose 10 and both histories record it, otherwise the member
  // alone does.
  if (p.master != -1 && holds(p.friends, p.master) && present(sect, p.master)) {
    person& m = at(sect, p.master);
    p.set_feel(p.feel() - 10);
    if (holds(m.friends, p.id)) {
      m.set_feel(m.feel() - 10);
      p.addhistory(sect, Chronicle::ForbiddenLove, {0, m.id});
      m.addhistory(sect, Chronicle::ForbiddenLove, {4, p.id});
      chronicle::addhistory(sect, Chronicle::ForbiddenLove, {p.id, 0, m.id});
    } else {
      tellall(sect, Chronicle::LoveForMaster, {p.id, m.id}, {&p});
    }
    return true;
  }
  bool anyapprentice = std::any_of(p.apprentices.begin(), p.apprentices.end(),
                                   [&](int a) { return present(sect, a); });
  int f = anyapprentice ? firstlovedapprentice(p) : -1;
  if (f == -1) return false;
  p.set_feel(p.feel() - 10);
  tellall(sect, Chronicle::LoveForApprentice, {p.id, f}, {&p});
  return true;
}

bool evillove(SectState& sect, person& p) {
  // The first love on the evil path decides the outcome: nine times in ten it costs 5, otherwise
  // it is given up and brings 30.
  for (int f : p.friends) {
    if (at(sect, f).fami() != Origin::EvilPath) continue;
    if (roll(0.9f)) {
      p.set_feel(p.feel() - 5);
      tellall(sect, Chronicle::LoveForEvilOne, {p.id, f}, {&p});
    } else {
      p.set_feel(p.feel() + 30);
      tellall(sect, Chronicle::LoveForEvilOneRenounced, {p.id, f}, {&p});
      // This erases from the list the loop is walking, so the return that follows is needed; going
      // on to the next element would use an invalid iterator.
      p.defriends(sect, f);
    }
    return true;
  }
  return false;
}

// ---- proposals and matchmaking: the player decides -----------------------------------------

bool proposal(SectState& sect, person& p) {
  if (p.partner != -1 || p.hastag(Trait::Celibate) || p.friends.empty() || p.level_l() <= 1)
    return false;
  person* x = nullptr;
  for (int f : p.friends) {
    person& o = at(sect, f);
    // The love has to be mutual. checklive0 lets a guest through as well as a member, and type 2
    // rules out master and apprentice besides blood.
    if (!holds(o.friends, p.id) || !members::checklive0(sect, f) ||
        members::checkrela(sect, p.id, f, 2))
      continue;
    if (o.partner != -1 || o.age() <= 14 || o.hastag(Trait::Celibate) ||
        o.fami() == Origin::EvilPath)
      continue;
    x = &o;
    break;
  }
  // Siblings by the father alone pass checkrela, so this is what stops them, four times in five. A
  // match called off here is not replaced by the next love in the list.
  if (!x || siblingscancel(p, *x)) return false;
  hold(*x);
  hold(p);
  // No partner is set here: the event carries the question, with -1 in the second place for a
  // member and the faction for a guest.
  members::addevent(sect, Chronicle::ProposalAccepted,
                    {p.id, x->guest() ? to_int(x->fami()) : -1, x->id});
  return true;
}

bool matchmaking(SectState& sect, person& p) {
  if (p.partner != -1 || p.hastag(Trait::Celibate) || p.level_l() <= 1) return false;
  if (!lovesnobody(p) || p.age() <= 14) return false;
  int l = p.level_l();
  person* x = nullptr;
  if (roll(0.7f)) {
    // No roll is drawn inside this scan, so the first member in list order who fits is the one
    // chosen.
    for (auto [pid, o] : sect.persons0) {
      if (!members::checklive(*o) || o->level_l() != l || holds(p.enemy, pid)) continue;
      if (members::checkrela(sect, p, *o, 2) || o->master == p.id || p.master == pid) continue;
      if (!lovesnobody(*o) || o->hastag(Trait::HotTempered) || o->hastag(Trait::Celibate) ||
          o->sex() == p.sex())
        continue;
      if (o->partner != -1 || o->age() < 15) continue;
      x = o;
      break;
    }
  } else {
    int w = workplace(p);
    if (w == 0 || w == 2) {
      Origin faction = drawfaction(Origin::TalismanMaker);
      // One draw is split into three shares: below 0.3 a level up, below 0.6 a level down,
      // otherwise the same. The clamps make a step up from 8 stay 8 and a step down from 0 stay 0.
      float u = sc::random_source().value();
      int realm = u < 0.3f ? std::min(l + 1, 8) : u < 0.6f ? std::max(l - 1, 0) : l;
      x = &newvisitor(sect, othersex(p), p.linggen(), faction, false, realm);
      // Raises a young visitor to 15, the age the scan above demands of members.
      x->set_age(std::max(x->age(), 15));
      members::guestevent(*x);
    }
  }
  if (!x || siblingscancel(p, *x)) return false;
  // The love is entered on both sides before the question is put, so the two love each other
  // whatever the answer will be.
  p.setfriends0(sect, x->id);
  x->setfriends0(sect, p.id);
  hold(p);
  hold(*x);
  members::addevent(sect, x->guest() ? Chronicle::Courtship : Chronicle::MatchAccepted,
                    {p.id, x->id});
  return true;
}

// ---- leaving together, breaking up ---------------------------------------------------------

bool elopement(SectState& sect, person& p) {
  if (isleader(p) || p.hastag(Trait::Amorous) || p.partner != -1 || p.friends.empty()) return false;
  person& x = at(sect, p.friends[0]);
  // The first love has to have a partner already; for a free one this row does nothing.
  if (!present(sect, x.id) || x.partner == -1 || isleader(x)) return false;
  // Flight needs the one-in-a-hundred roll and the three conditions after it. If one of them
  // fails, the love declines, the member loses 5, and the row still counts as having happened.
  if (roll(0.01f) && !p.hastag(Trait::Lucky) && x.level_l() < p.level_l() &&
      !x.hastag(Trait::Undying)) {
    p.addtag(Trait::Fallen);
    // The member lives on as an evil guest who has left, while the loved one is marked dead. The
    // member therefore still passes checkguestlive, and the loved one does not.
    p.set_guest(true);
    p.set_fami(Origin::EvilPath);
    p.set_leave(true);
    p.leavec0(sect);
    members::guestevent(p);
    x.set_leave(true);
    x.set_live(false);
    members::leaveevent(sect, 0, x);
    // partner0 makes clearfriends keep this person in the lists of those who love them, although
    // they no longer count as living.
    x.set_partner0(p.id);
    x.leavec(sect, -1);
    tellall(sect, Chronicle::Eloped, {p.id, x.id}, {&x, &p});
    return true;
  }
  p.set_feel(p.feel() - 5);
  records(sect, p, Chronicle::ElopementDeclined, {x.id});
  return true;
}

bool loveluredaway(SectState& sect, person& p) {
  if (p.hastag(Trait::Lucky) || p.hastag(Trait::Amorous) || isleader(p) || p.partner != -1 ||
      p.friends.empty())
    return false;
  person& x = at(sect, p.friends[0]);
  // The loved one must be present, go out, be over 14 and not love the member back. Whether they
  // have a partner is not asked.
  if (!present(sect, x.id) || !goesout(x) || holds(x.friends, p.id) || x.age() <= 14) return false;
  if (x.level_l() >= p.level_l() || x.hastag(Trait::Lucky) || x.hastag(Trait::Undying))
    return false;
  // The changes fall on the loved one: dead and departed to the sect, with partner0 naming the
  // member. The member's own partner stays unset.
  x.set_leave(true);
  x.set_live(false);
  members::leaveevent(sect, 1, x);
  records(sect, x, Chronicle::LuredAway);
  x.set_partner0(p.id);
  x.leavec(sect, p.id);
  return true;
}

bool breakup(SectState& sect, person& p) {
  if (p.partner == -1) return false;
  person& q = at(sect, p.partner);
  // The partner must be free for a new event, and the member must have stopped loving them. A pet
  // is not parted from its owner by this row.
  if (q.ispet || !members::checklive0(sect, q.id) || holds(p.friends, q.id)) return false;
  if (p.master == -1 || q.master == -1) return false;
  // q was looked up beforehand, because departner resets p.partner to -1. That call clears both
  // sides of the partnership, while the member's own love for q is already gone.
  q.defriends(sect, p.id);
  p.departner(sect);
  Chronicle code = Chronicle::BrokeUp;
  // Three times in ten the member loves the former partner again, one-sidedly, since the partner's
  // love was just removed. setfriends0 gives up the member's first other love for it.
  if (roll(0.3f)) {
    p.setfriends0(sect, q.id);
    code = Chronicle::BrokeUpStillInLove;
  }
  tellall(sect, code, {p.id, q.id}, {&q, &p});
  return true;
}

// ---- the pet -----------------------------------------------------------------------------

bool petnear(SectState& sect, person& p) {
  // Flag 0 means a pet has been met but has not come yet. It blocks a second meeting, and
  // petarrives needs it and takes it away.
  if (p.hastag(Trait::FoxCompanion) || p.hastag(Trait::CatCompanion) || holds(p.flags, 0))
    return false;
  p.addflag(0);
  records(sect, p, Chronicle::PetNear);
  return true;
}

bool petarrives(SectState& sect, person& p) {
  if (!holds(p.flags, 0)) return false;
  std::erase(p.flags, 0);
  p.onchange = true;

  auto made = std::make_unique<person>();
  person& pet = *made;
  // The count serves as the next free id because ids run from 0 without gaps. It must be read
  // before the insertion, which raises it.
  pet.id = static_cast<int>(sect.persons.size());
  sect.persons[pet.id] = std::move(made);
  p.set_pet(pet.id);
  pet.ispet = true;
  pet.set_fami(Origin::Sect);
  pet.set_age(0);
  // Written directly instead of through setmaster, so the pet is not entered among the apprentices
  // and takes none of their places.
  pet.master = p.id;
  pet.face = randomface(othersex(p));
  pet.face.set("bodyval", 110);
  pet.face.set("bodysat", 80);
  pet.face.set("bodyhue", 0);

  const petkind& kind = roll(0.5f) ? kFirstPet : kSecondPet;
  p.addtag(kind.ownertrait);
  tellall(sect, kind.code, {p.id}, {&p});
  pet.namel = dns::af[dns::textkey(kind.name, to_int(pet.sex()))];
  pet.addtag(kind.blood.first);
  pet.face.set("ear", kind.blood.second);
  pet.face.set("hairval", kind.hairval);
  pet.face.set("hairsat", kind.hairsat);
  pet.face.set("hairhue", kind.hairhue);
  members::beauty(pet);
  pet.namef = pickword("soulname");
  pet.namef += pickword("soulname");
  return true;
}

bool petjoy(SectState& sect, person& p) {
  if (!p.hastag(Trait::FoxCompanion) && !p.hastag(Trait::CatCompanion)) return false;
  p.set_feel(p.feel() + 20);
  // Flag 1 is the one petcomesofage sets; it chooses between the two tellings, while the gain is
  // 20 either way.
  if (holds(p.flags, 1))
    tellall(sect, Chronicle::JoyWithGrownPet, {p.pet(), p.id}, {&p});
  else
    tellall(sect, Chronicle::JoyWithPet, {p.id}, {&p});
  return true;
}

bool petcomesofage(SectState& sect, person& p) {
  // The -1 test has to come before at, which would throw for a member without a pet. Flag 1 makes
  // this happen once, and pethumanform and petandpartner wait for it.
  if (p.pet() == -1 || holds(p.flags, 1) || at(sect, p.pet()).age() <= 14) return false;
  p.addflag(1);
  tellall(sect, Chronicle::PetCameOfAge, {p.id, p.pet()}, {&p});
  return true;
}

bool pethumanform(SectState& sect, person& p) {
  if (!holds(p.flags, 1) || p.partner != -1) return false;
  hold(p);
  members::addevent(sect, Chronicle::PetTakenAsPartner, {p.id, p.pet()});
  // The old loves are dropped as the question is put, not when it is answered. blankfriends also
  // takes the member out of their refriends lists.
  p.blankfriends(sect);
  return true;
}

bool petandpartner(SectState& sect, person& p) {
  // A partner who is the pet itself is excluded, so there is always a third party here.
  if (!holds(p.flags, 1) || p.partner == -1 || p.partner == p.pet()) return false;
  person& q = at(sect, p.partner);
  if (present(sect, q.id)) {
    int atk = q.atk() - 100;
    q.set_atk(atk < 0 ? 1 : atk);
    tellall(sect, Chronicle::PetWoundedPartner, {p.pet(), q.id}, {&q});
    return true;
  }
  // An absent but living partner gives no event. present has already marked an ascended partner as
  // not living, so such a one gets past this line and fly then tells ascension from death.
  if (q.live()) return false;
  p.set_feel(p.feel() - 5);
  tellall(sect, q.fly() ? Chronicle::PetAfterPartnerAscended : Chronicle::PetAfterPartnerDied,
          {p.pet(), p.id}, {&p});
  return true;
}

// ---- apprentices and rivals --------------------------------------------------------------

bool apprenticematch(SectState& sect, person& p) {
  if (p.apprentices.size() <= 1) return false;
  auto first = std::find_if(p.apprentices.begin(), p.apprentices.end(),
                            [&](int a) { return present(sect, a); });
  if (first == p.apprentices.end()) return false;
  person& a = at(sect, *first);
  // The first present apprentice is the fixed half of the pair, and just the later ones are tried,
  // each with one chance in ten. Pairs among the later ones do not arise.
  for (auto it = first + 1; it != p.apprentices.end(); ++it) {
    if (!present(sect, *it) || !roll(0.1f)) continue;
    person& b = at(sect, *it);
    if (!opentolove(b) || b.sex() == a.sex() || holds(b.enemy, a.id)) continue;
    if (members::checkrela(sect, a, b, 0) || b.age() <= 14 || b.partner != -1) continue;
    // The love is entered on one side: b loves a, and a's own loves are unchanged.
    b.setfriends(sect, a.id);
    tellall(sect, Chronicle::ApprenticesMatched, {a.id, p.id, b.id}, {&a, &b});
    return true;
  }
  return false;
}

bool rivalinlove(SectState& sect, person& p) {
  if (p.friends.empty() || !members::checklive0(sect, p.friends[0])) return false;
  person& m = at(sect, p.friends[0]);
  // There is a rival only when the first love's own first love is somebody other than the member.
  if (m.friends.empty() || m.friends[0] == p.id || !members::checklive0(sect, m.friends[0]))
    return false;
  person& r = at(sect, m.friends[0]);
  int atk = r.atk() - 100;
  // An atk of 250 falls to 150. One of 100 would reach 0 and is set to 1 instead.
  r.set_atk(atk <= 0 ? 1 : atk);
  tellall(sect, Chronicle::RivalInLove, {p.id, m.id, r.id}, {&r, &p});
  return true;
}

bool admirertokens(SectState& sect, person& p) {
  if (p.refriends.empty()) return false;
  int a = p.refriends[pickbelow(static_cast<int>(p.refriends.size()))];
  // find is used instead of at, so an admirer whose id is no longer held ends the row quietly.
  // Being alive is enough: the admirer may have left or be a guest.
  auto it = sect.persons.find(a);
  if (it == sect.persons.end() || !it->second->live()) return false;
  const person& admirer = *it->second;
  Chronicle code;
  if (admirer.fami() == Origin::Charmer && !holds(p.enemy, a)) {
    p.set_feel(p.feel() + 1);
    code = Chronicle::AdmirerCheered;
  } else if (admirer.fami() == Origin::TalismanMaker && roll(0.1f)) {
    p.set_fu(p.fu() + 1);
    code = Chronicle::AdmirerGaveTalisman;
  } else {
    return false;
  }
  tellall(sect, code, {a, p.id}, {&p});
  return true;
}

// ---- the look-alike of a dead partner ----------------------------------------------------

bool lookalike(SectState& sect, person& p) {
  if (p.partner == -1 || !dead(at(sect, p.partner))) return false;
  person& q = at(sect, p.partner);
  for (auto [mid, m] : sect.persons0) {
    if (m->sex() != q.sex() || facepart(*m, "eye") != facepart(q, "eye")) continue;
    // Requiring somebody younger also keeps the member from being taken for the look-alike, as
    // one's own age is never below itself.
    if (m->level_l() > p.level_l() || m->age() >= p.age() || m->partner != -1) continue;
    if (!roll(0.3f) || members::checkrela(sect, p, *m, 0)) continue;
    // If the late partner was the only love, [q] becomes [mid], which puts the look-alike first,
    // where lookalikegift and lookalikelove will look.
    p.setfriends0(sect, mid);
    tellall(
        sect,
        q.sex() == Sex::Male ? Chronicle::LookalikeOfLateHusband : Chronicle::LookalikeOfLateWife,
        {p.id, q.id, mid}, {&p, m});
    return true;
  }
  return false;
}

bool lookalikegift(SectState& sect, person& p) {
  person* g = lookalikeof(sect, p);
  if (!g) return false;
  // An artifact is asked for with the late partner as the other party, and if there is none, again
  // with the look-alike. Without one, no love changes.
  equip* a = adventure::freeequip(sect, p.id, p.partner);
  if (!a) a = adventure::freeequip(sect, p.id, g->id);
  if (!a) return false;
  a->set_owner(sect, g->id);
  // An Amorous look-alike falls in love for certain. One who loves nobody does so with chance 0.2
  // + 0.8 * 0.05 = 0.24, and one who loves another switches with chance 0.05.
  if ((roll(0.2f) && lovesnobody(*g)) || g->hastag(Trait::Amorous))
    g->setfriends(sect, p.id);
  else if (roll(0.05f))
    g->setfriends0(sect, p.id);
  tellall(sect, Chronicle::GiftToLookalike, {p.id, g->id, a->type, a->id}, {&p, g});
  return true;
}

bool lookalikelove(SectState& sect, person& p) {
  person* g = lookalikeof(sect, p);
  if (!g || !holds(g->friends, p.id)) return false;
  // When the late partner had no master the look-alike leaves for certain; otherwise one time in
  // ten, and the remaining cases lead to the marriage event.
  if (roll(0.1f) || at(sect, p.partner).master == -1) {
    g->defriends(sect, p.id);
    // The enmity is one-sided, and the member goes on loving the look-alike. defriends has just
    // marked both records changed, so this direct write needs no mark of its own.
    g->enemy.push_back(p.id);
    tellall(sect,
            p.sex() == Sex::Male ? Chronicle::LookalikeLeftWidower : Chronicle::LookalikeLeftWidow,
            {g->id, p.id}, {&p, g});
    return true;
  }
  hold(p);
  hold(*g);
  members::addevent(sect, Chronicle::LookalikeMarried, {g->id, p.id});
  return true;
}

bool secondmarriagebreaks(SectState& sect, person& p) {
  // Flag 20 is required and erased below, so one setting of it allows one break.
  if (p.partner == -1 || !holds(p.flags, 20) || !present(sect, p.partner)) return false;
  person& q = at(sect, p.partner);
  p.defriends(sect, q.id);
  p.enemy.push_back(q.id);
  std::erase(p.flags, 20);
  // Called after the love and the enmity are settled; it clears the partnership on both sides and
  // marks both records changed, which covers the flag erased by hand.
  p.departner(sect);
  tellall(sect, Chronicle::SecondMarriageBroke, {p.id, q.id}, {&p, &q});
  return true;
}

}  // namespace life
