// Cultivation: the day's derived rates, breakthroughs and the ascension with the sect's
// heavenly ladder, and the lifespan.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <tuple>

#include "adventure/artifacts.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/relations.h"
#include "platform/random.h"

namespace {

// Realm 8 is the last one climbed by stages. Realm 9 is written by ascend, which switches live off
// and fly on in the same step.
constexpr int kTopRealm = 8;
constexpr int kAscended = 9;
constexpr int kLadderFull = 100;

using life::cell;
using life::qualityrow;
using life::realmrow;

// Manuals, worn artifacts, held inheritance and the sect's merit together, for kind k.
float bonus(const SectState& sect, const person& p, int k) {
  // Kind 0 feeds cultivation speed, 2 the attack percentage, 3 flat attack, 4 to 7 and 10 the work
  // rates, 8 the breakthrough chance and 9 its risk.
  return p._effect0[k] + p._effect1[k] + p._effect2[k] + sect.rooteffect[k];
}

// The element that favours a building kind, and its bonus.
struct elementwork {
  int element, kind;
  float value;
};
// element indexes lgs and kind indexes _work and _lg_work. The two don't run in step: element 3
// favours kind 5 and element 0 kind 6.
constexpr std::array<elementwork, 5> kElementWork = {{
    {1, 2, dns::lg_work2},
    {2, 3, dns::lg_work3},
    {4, 4, dns::lg_work4},
    {3, 5, dns::lg_work5},
    {0, 6, dns::lg_work6},
}};

// The stage count of a realm: nine in realms 0 and 1, three above.
int stagecount(int l) {
  return l <= 1 ? 9 : 3;
}

// lvup asks this before it calls renextlv, so a person at the last stage of realm 8 ascends
// instead of being stepped to realm 9, stage 0.
bool ascends(person& p) {
  return p.level_l() >= kAscended || (p.level_l() == kTopRealm && p.level_s() >= 2);
}

// The best undamaged artifact of a slot type that `from` owns, does not wear and p may use.
equip* handeddown(SectState& sect, person& p, int slot, int from, bool own) {
  // The walk starts at the back of the slot's dictionary and stops at the first artifact that
  // passes. No levels are compared, so the order of the dictionary decides what counts as best.
  for (auto it = sect.equips[slot].rbegin(); it != sect.equips[slot].rend(); ++it) {
    equip& e = *it->second;
    if (e.owner() != from || e.mar) continue;
    // A giver keeps what it is wearing. The own search needs no such test, because reequip calls
    // it only while that slot of p is empty.
    if (!own && life::at(sect, from).equip[slot] == e.id) continue;
    if (p.ccond(sect, e.cond)) return &e;
  }
  return nullptr;
}

// At a new realm: what no longer fits comes off, and each empty slot takes the best own
// artifact, else one of the master's, else one of the partner's.
void reequip(SectState& sect, person& p) {
  // The flags gather gifts over all slots, so several artifacts from one giver still make a single
  // record.
  bool frommaster = false, frompartner = false;
  bool masterhere = members::checklive(sect, p.master),
       partnerhere = members::checklive(sect, p.partner);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (p.equip[slot] != -1) {
      equip* e = life::worn(sect, p, slot);
      if (!e || !p.ccond(sect, e->cond)) p.setequip(sect, slot, -1);
    }
    if (p.equip[slot] != -1) continue;
    if (equip* e = handeddown(sect, p, slot, p.id, true)) {
      p.setequip(sect, slot, e->id);
      continue;
    }
    for (auto [giver, here, got] : {std::tuple{p.master, masterhere, &frommaster},
                                    std::tuple{p.partner, partnerhere, &frompartner}}) {
      if (!here) continue;
      if (equip* e = handeddown(sect, p, slot, giver, false)) {
        p.setequip(sect, slot, e->id);
        // The gift changes owner, so a later search among the giver's artifacts no longer finds
        // it.
        e->set_owner(sect, p.id);
        *got = true;
        break;
      }
    }
  }
  if (frommaster) life::records(sect, p, Chronicle::EquippedByRelative, {0, p.master});
  if (frompartner) life::records(sect, p, Chronicle::EquippedByRelative, {3, p.partner});
}

// The ladder points of one ascension, the heavenly artifacts of the tens reached, and the
// end of the game once the ladder is full.
void climbladder(SectState& sect, int points) {
  sect.ints["tianti"] += points;
  int tianti = sect.ints["tianti"];
  // Each call starts again at k = 1 and the flags skip what was already granted. Going from 18 to
  // 32, k runs 1 to 3, finds 1 flagged and grants 2 and 3.
  if (tianti >= 10 && tianti < kLadderFull) {
    for (int k = 1; k <= tianti / 10; ++k) {
      std::string key = dns::textkey("tianti", k);
      if (sect.flags[key]) continue;
      sect.flags[key] = true;
      // goldequip stores it under its fixed id; the dictionary's order by id is kept.
      equip& e = adventure::goldequip(sect, k);
      e.set_owner(sect, -1);
      chronicle::addhistory(sect, Chronicle::HeavenlyArtifactGranted, {10 * k, e.type, e.id});
    }
  }
  // The total is cut back before the equality test below; 95 + 7 = 102 would otherwise miss it.
  // The flag stops later ascensions, which leave the total at 100, from queuing the ending again.
  if (tianti > kLadderFull) sect.ints["tianti"] = kLadderFull;
  if (sect.ints["tianti"] == kLadderFull && !sect.flags["gameend"]) {
    sect.flags["gameend"] = true;
    sect.events.push_back({"gameend"});
  }
}

int ascend(SectState& sect, person& p) {
  p.lvuptime = 0;
  p.set_level_l(kAscended);
  p.set_live(false);
  p.set_fly(true);
  // A guest is gone at this point, but the sect gets no mark, record or ladder points for it.
  if (p.guest()) return 2;
  sect.marks.ascension = true;
  life::records(sect, p, Chronicle::Ascended);
  // Empty slots let the passing-on hand over everything.
  for (int slot = 0; slot < kSlotCount; ++slot) p.setequip(sect, slot, -1);
  int points = sc::random_source().range(7, 14);
  // "fly" still holds the count of earlier ascensions here, because it is raised only after the
  // ladder has climbed. The first ascension earns points too, though its record doesn't carry
  // them.
  if (sect.ints["fly"] <= 0)
    chronicle::addhistory(sect, Chronicle::FirstAscension);
  else
    chronicle::addhistory(sect, Chronicle::LadderRaised, {points});
  climbladder(sect, points);
  sect.ints["fly"] += 1;
  p.deadfly(sect);
  return 2;
}

}  // namespace

void person::cday(SectState& sect) {
  onchange = true;
  // Both cases satisfy ascends, so a success in lvup leads to ascend. The rate of 100 beats every
  // draw below 1, and the day's other rates are skipped.
  if (!fly() && (level_l() >= kAscended || (level_l() == kTopRealm && level_s() >= 4))) {
    _lvupsrate = 100;
    lvup(sect);
    return;
  }

  std::uint32_t traits = life::traitbits(*this);
  auto has = [traits](Trait t) { return life::has(traits, t); };
  float base = has(Trait::Perceptive) ? 105 : 100;
  if (has(Trait::Prodigy)) base += 100;
  if (has(Trait::DaoBody)) base += 100;
  if (has(Trait::FoxBlood)) base += 50;
  if (has(Trait::CatBlood)) base += 50;
  if (partner != -1 && (life::at(sect, partner).ispet || members::checklive(sect, partner)))
    base += 10;
  // Root and bonuses multiply: a root row of 50 with base 110 and bonus 20 gives 0.5 * 1.3 = 0.65.
  _expspeed = static_cast<float>(dns::lg_exp[qualityrow(linggen())]) / 100 *
              (base + bonus(sect, *this, 0)) / 100;
  if (has(Trait::Fallen)) _expspeed *= 2;
  if (nomoney && (job() == Post::None || job() == Post::FightTeam)) _expspeed /= 2;

  getatkmax(sect);
  // A newborn starts at full attack, which needs the atkmax computed just above.
  if (born) {
    born = false;
    set_atk(atkmax);
  }

  // Work kinds 3 to 6 read the bonus kind one higher, while work kind 2 reads bonus kind 10. The
  // flat trait bonuses go in before the element step, which scales them as well.
  _work[3] = 100 + bonus(sect, *this, 4);
  _work[4] = 100 + bonus(sect, *this, 5);
  if (has(Trait::Diligent)) {
    _work[3] += 10;
    _work[4] += 10;
  }
  _work[5] = 100 + bonus(sect, *this, 6);
  if (has(Trait::AlchemyProdigy)) _work[5] += 100;
  _work[6] = 100 + bonus(sect, *this, 7);
  _work[2] = 100 + bonus(sect, *this, 10);

  // Roots with several elements split each favour. With two elements a value of 30 becomes 15, and
  // a rate of 120 becomes 138. The division can't meet zero, since the loop passes only elements
  // that are present.
  int elements = static_cast<int>(std::count(lgs.begin(), lgs.end(), true));
  for (const elementwork& w : kElementWork) {
    if (!lgs[w.element]) continue;
    _lg_work[w.kind] = trunc_cast<int>(w.value / static_cast<float>(elements));
    _work[w.kind] = _work[w.kind] * static_cast<float>(_lg_work[w.kind] + 100) / 100;
  }

  getlvupsrate(sect);

  float risk = static_cast<float>(dns::danger[realmrow(level_l())] + fu() * dns::fueffect) +
               bonus(sect, *this, 9);
  if (has(Trait::Blessed)) risk -= 10;
  // The floor comes before the doubling for the evil path: 12 with Blessed becomes 2 and then 4,
  // while 8 with Blessed stays at 0.
  if (risk < 0) risk = 0;
  if (fami() == Origin::EvilPath) risk *= 2;
  _lvupdrate = risk;
}

void person::getatkmax(SectState& sect) {
  std::uint32_t traits = life::traitbits(*this);
  auto has = [traits](Trait t) { return life::has(traits, t); };
  float x = static_cast<float>(dns::lg_atkmax[qualityrow(linggen())]) + bonus(sect, *this, 2);
  if (has(Trait::InbornStrength)) x += 100;
  if (has(Trait::Robust)) x += 10;
  if (has(Trait::FoxCompanion) || has(Trait::CatCompanion)) x += 100;
  // The percentage scales the base attack and the flat bonus is added after it: x = 150, base 200
  // and flat 30 give 330.
  atkmax = trunc_cast<int>(x * static_cast<float>(cell(dns::baseatk, level_l(), level_s())) / 100 +
                           bonus(sect, *this, 3));
  if (has(Trait::HotTempered)) atkmax = trunc_cast<int>(static_cast<float>(atkmax) * 0.9f);
  if (atkmax <= 0) atkmax = 1;
  // Current attack is only ever lowered here. Callers that want it full, such as lvup and
  // resetatk, set it to atkmax themselves.
  if (atk() > atkmax) set_atk(atkmax);
}

void person::getlvupsrate(SectState& sect) {
  float rate =
      static_cast<float>(cell(dns::lvup, level_l(), level_s()) + feel()) + bonus(sect, *this, 8);
  // Having both traits still adds 10 only once.
  if (hastag(Trait::Ruthless) || hastag(Trait::Ambitious)) rate += 10;
  rate += static_cast<float>(dan() * dns::danbuff);
  if (partner != -1 && life::at(sect, partner).live()) rate += dns::parbuff;
  _lvupsrate = std::min(rate, 100.0f);
}

bool person::canlvup() const {
  return exp() >= static_cast<float>(dns::exp[realmrow(level_l())]);
}

int person::lvupl() {
  // 2 means the next success ascends, 1 that it enters a new realm, 0 that it stays inside the
  // realm. lvup rolls for death only on 1, so a failed ascension isn't fatal.
  int l = level_l(), s = level_s();
  if (l == kTopRealm && s >= 2) return 2;
  if (l <= 1 ? s >= 8 : s >= 2) return 1;
  return 0;
}

std::array<int, 2> person::renextlv(int l, int s) {
  // Stages count from 0: (1, 7) leads to (1, 8), (1, 8) to (2, 0) and (2, 2) to (3, 0).
  if (s + 1 < stagecount(l)) return {l, s + 1};
  return {l + 1, 0};
}

// Returns 0 for failure or death, 1 for a stage or realm gained and 2 for an ascension. The
// comparison is strict, so a rate of 0 or less can't succeed.
int person::lvup(SectState& sect) {
  float u = sc::random_source().value();
  if (_lvupsrate > 100 * u && _lvupsrate > 0) {
    if (life::isleader(*this)) sect.marks.leader_breakthrough = 1;
    set_feel(0);
    set_dan(0);
    set_fu(0);
    if (ascends(*this)) return ascend(sect, *this);
    lvuptime = 0;
    auto [l, s] = renextlv(level_l(), level_s());
    set_level_l(l);
    set_level_s(s);
    // The level must be set first, because getatkmax reads the base attack by realm and stage.
    getatkmax(sect);
    set_atk(atkmax);
    if (!guest()) {
      life::records(sect, *this, Chronicle::LevelReached, {l, level_s()});
      // Stage 0 means a new realm was entered, the point at which artifacts are checked and handed
      // down.
      if (level_s() == 0) {
        reequip(sect, *this);
        addbookeff(sect);
      }
    }
    set_exp(0);
    return 1;
  }

  if (life::isleader(*this)) sect.marks.leader_breakthrough = 0;
  float u2 = sc::random_source().value();
  if (lvupl() == 1 && _lvupdrate > 100 * u2) {
    if (!hastag(Trait::Undying)) {
      set_live(false);
      // A guest dies without a record and without the dead call that members go through.
      if (guest()) return 0;
      life::records(sect, *this, Chronicle::DiedInBreakthrough);
      dead(sect, -1);
      return 0;
    }
    // An undying person survives with attack 1, then goes on through the ordinary failure below.
    set_atk(1);
    life::records(sect, *this, Chronicle::SurvivedBreakthrough);
  }
  if (!guest()) {
    auto [l, s] = renextlv(level_l(), level_s());
    life::records(sect, *this, Chronicle::BreakthroughFailed, {l, s});
  }
  int s = level_s();
  // A failure at the last stage parks the person one past it, at 9 or 3. The stage tests use >=
  // and <, so the next success from (1, 9) still leads to (2, 0).
  if (level_l() <= 1 ? s >= 8 : s >= 2) set_level_s(level_l() <= 1 ? 9 : 3);
  set_feel(0);
  set_exp(0);
  set_fu(0);
  return 0;
}

void person::resetatk(SectState& sect) {
  getatkmax(sect);
  set_atk(atkmax);
}

int person::agemax() {
  return cell(dns::age, level_l(), level_s()) + 100 * agedrug();
}

void person::addage() {
  // agecount holds the ticks left until the next birthday and is refilled when it runs out.
  set_agecount(agecount() - 1);
  if (agecount() <= 0) {
    set_agecount(kTicksPerYear);
    set_age(age() + 1);
  }
}
