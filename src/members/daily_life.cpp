// One tick of a person's life: the weapon spirit, experience and breakthroughs, ageing and
// healing for everyone alive, then for members the cascade of rare events in its fixed
// order, of which at most one happens per tick.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "adventure/artifacts.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/guest_visits.h"
#include "members/lives.h"
#include "members/rare_events.h"
#include "members/relations.h"
#include "members/romance.h"
#include "platform/random.h"
#include "portraits/face.h"

namespace life {

equip* worn(SectState& sect, const person& p, int slot) {
  if (p.equip[slot] == -1) return nullptr;
  auto& dict = sect.equips[slot];
  auto it = dict.find(p.equip[slot]);
  return it == dict.end() ? nullptr : it->second.get();
}

void records(SectState& sect, person& p, Chronicle code, std::initializer_list<int> args) {
  std::vector<int> own = {to_int(code)};
  own.insert(own.end(), args.begin(), args.end());
  p.addhistory(sect, own);
  own.insert(own.begin() + 1, p.id);
  chronicle::addhistory(sect, own);
}

void tellall(SectState& sect, Chronicle code, std::initializer_list<int> args,
             std::initializer_list<person*> owners) {
  std::vector<int> record = {to_int(code)};
  record.insert(record.end(), args.begin(), args.end());
  for (person* o : owners) o->addhistory(sect, record);
  chronicle::addhistory(sect, record);
}

person& newvisitor(SectState& sect, Sex sex, int level, Origin fami, bool evil, int realm) {
  person& v = members::creatperson(sect, sex, level);
  v.set_fami(fami);
  if (evil) v.addtag(Trait::Fallen);
  v.set_live(true);
  v.set_guest(true);
  v.set_level_l(realm);
  v.set_level_s(2);
  v.set_age(trunc_cast<int>(static_cast<float>(v.agemax()) * 0.6f *
                            sc::random_source().range(0.8f, 1.2f)));
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (!roll(0.5f)) continue;
    equip& e = adventure::createquip(sect, v.level_l(), -1, slot);
    e.set_owner(sect, -2);
    v.setequip(sect, slot, e.id);
  }
  return v;
}

equip& artifactnear(SectState& sect, int l) {
  float u = sc::random_source().value();
  int level = l;
  if (u < 0.25f)
    level = l == 0 ? 0 : l - 1;
  else if (u < 0.5f && l < 6)
    level = l + 1;
  return adventure::createquip(sect, level, -1, -1);
}

}  // namespace life

namespace {

// One row of a member's cascade: its chance this tick, and what happens once the roll has
// passed (true when it happened, which ends the tick). A row whose roll passes but whose
// conditions fail goes on to the next row, so every later row sees the same draws.
//
// The chance is 1 in `ticks`, or 1 in `traitticks` with trait `trait`; a tenth of that with
// trait `tenth`; divided by realm + 1 or multiplied by it as `realm` says.
enum class realmscale { none, per, times };
struct liferow {
  float ticks;
  std::optional<Trait> trait = std::nullopt;
  float traitticks = 1;
  std::optional<Trait> tenth = std::nullopt;
  realmscale realm = realmscale::none;
  bool (*happen)(SectState& sect, person& p);
  // The two plain chances, worked out once.
  float chance = 1.0f / ticks;
  float traitchance = 1.0f / traitticks;
};

// Whether the bits hold the trait a row names; never for none.
bool has(std::uint32_t traits, std::optional<Trait> t) {
  return t && life::has(traits, *t);
}

float chance(const liferow& row, std::uint32_t traits, int realm) {
  bool traited = has(traits, row.trait);
  float c;
  if (row.realm == realmscale::per)
    c = 1.0f / ((traited ? row.traitticks : row.ticks) * static_cast<float>(realm + 1));
  else if (row.realm == realmscale::times)
    c = static_cast<float>(realm + 1) / row.ticks;
  else
    c = traited ? row.traitchance : row.chance;
  if (has(traits, row.tenth)) c *= 0.1f;
  return c;
}

constexpr std::array<liferow, 47> kRows = {{
    {.ticks = 3600,
     .trait = Trait::HotTempered,
     .traitticks = 360,
     .happen = life::feudwithsupervisor},
    {.ticks = 36000, .trait = Trait::Lucky, .traitticks = 3600, .happen = life::mutation},
    {.ticks = 3600, .trait = Trait::Lucky, .traitticks = 360, .happen = life::joyatwork},
    {.ticks = 3600, .trait = Trait::Lucky, .traitticks = 360, .happen = life::insight},
    {.ticks = 3600, .trait = Trait::Lucky, .traitticks = 360, .happen = life::foundinheritance},
    {.ticks = 3600, .trait = Trait::Lucky, .traitticks = 360, .happen = life::foundartifact},
    {.ticks = 3600, .happen = life::goodday},
    {.ticks = 3600, .realm = realmscale::per, .happen = life::mishap},
    {.ticks = 7200, .happen = life::recruitbrought},
    {.ticks = 3600, .trait = Trait::HotTempered, .traitticks = 1800, .happen = life::newenemy},
    {.ticks = 7200, .happen = life::evilenemy},
    {.ticks = 3600, .realm = realmscale::per, .happen = life::childborn},
    {.ticks = 360, .happen = life::vowofsolitude},
    {.ticks = 3600, .happen = life::dualcultivation},
    {.ticks = 3600,
     .trait = Trait::Beautiful,
     .traitticks = 720,
     .tenth = Trait::Plain,
     .happen = life::admirergift},
    {.ticks = 360000, .happen = life::newacquaintance},
    {.ticks = 1800, .realm = realmscale::per, .happen = life::beatenbyenemy},
    {.ticks = 1800, .realm = realmscale::per, .happen = life::artifactattacked},
    {.ticks = 3600, .happen = life::murderofrelative},
    {.ticks = 3600, .happen = life::unansweredlove},
    {.ticks = 360000, .happen = life::noticed},
    {.ticks = 3600, .happen = life::masterlove},
    {.ticks = 3600, .happen = life::evillove},
    {.ticks = 3600, .trait = Trait::Amorous, .traitticks = 36000, .happen = life::proposal},
    {.ticks = 7200,
     .trait = Trait::HotTempered,
     .traitticks = 144000,
     .tenth = Trait::Amorous,
     .happen = life::matchmaking},
    {.ticks = 3600, .happen = life::elopement},
    {.ticks = 36000, .happen = life::loveluredaway},
    {.ticks = 3600, .happen = life::breakup},
    {.ticks = 360000, .trait = Trait::Lucky, .traitticks = 36000, .happen = life::petnear},
    {.ticks = 36000, .trait = Trait::Lucky, .traitticks = 3600, .happen = life::petarrives},
    {.ticks = 3600, .trait = Trait::Lucky, .traitticks = 360, .happen = life::petjoy},
    {.ticks = 36000, .trait = Trait::Lucky, .traitticks = 3600, .happen = life::petcomesofage},
    {.ticks = 36000, .happen = life::pethumanform},
    {.ticks = 3600, .happen = life::petandpartner},
    {.ticks = 3600, .happen = life::apprenticematch},
    {.ticks = 3600, .realm = realmscale::times, .happen = life::apprenticesfight},
    {.ticks = 36000, .happen = life::rivalinlove},
    {.ticks = 36000, .happen = life::injuryheals},
    {.ticks = 360000, .happen = life::demonstirs},
    {.ticks = 3600, .happen = life::demonrises},
    {.ticks = 7200, .happen = life::demonfeeds},
    {.ticks = 36000, .happen = life::demonfought},
    {.ticks = 3600, .happen = life::admirertokens},
    {.ticks = 36000, .happen = life::lookalike},
    {.ticks = 360, .happen = life::lookalikegift},
    {.ticks = 3600, .happen = life::lookalikelove},
    {.ticks = 3600, .happen = life::secondmarriagebreaks},
}};

// The traits the rows' chances depend on; nothing else in the traits changes a chance.
constexpr std::array<Trait, 5> kChanceTraits = {Trait::HotTempered, Trait::Lucky, Trait::Beautiful,
                                                Trait::Amorous, Trait::Plain};
constexpr bool chancetrait(std::optional<Trait> t) {
  return !t || std::find(kChanceTraits.begin(), kChanceTraits.end(), *t) != kChanceTraits.end();
}
static_assert(std::all_of(kRows.begin(), kRows.end(),
                          [](const liferow& r) {
                            return chancetrait(r.trait) && chancetrait(r.tenth);
                          }),
              "every trait a row's chance names is a chance trait");

using rowchances = std::array<float, kRows.size()>;
constexpr int kTableRealms = 10;  // the realms of the tables, 0..9

// Every row's chance for a member's traits and realm. The cascade of every member asks
// this, so the chances of each mix of the chance traits and each realm 0..9 are worked out
// once; another realm (only a damaged save holds one) is worked out each time.
rowchances chancesfor(std::uint32_t traits, int realm) {
  auto work = [](std::uint32_t bits, int l) {
    rowchances c;
    for (std::size_t i = 0; i < kRows.size(); ++i) c[i] = chance(kRows[i], bits, l);
    return c;
  };
  constexpr std::size_t kMixes = std::size_t{1} << kChanceTraits.size();
  auto mixbits = [](std::size_t mix) {
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < kChanceTraits.size(); ++k)
      if (mix >> k & 1u) bits |= 1u << to_int(kChanceTraits[k]);
    return bits;
  };
  static const std::vector<rowchances> table = [&] {
    std::vector<rowchances> t;
    for (int l = 0; l < kTableRealms; ++l)
      for (std::size_t mix = 0; mix < kMixes; ++mix) t.push_back(work(mixbits(mix), l));
    return t;
  }();
  if (realm < 0 || realm >= kTableRealms) return work(traits, realm);
  std::size_t mix = 0;
  for (std::size_t k = 0; k < kChanceTraits.size(); ++k)
    if (life::has(traits, kChanceTraits[k])) mix |= std::size_t{1} << k;
  return table[static_cast<std::size_t>(realm) * kMixes + mix];
}

// The weapon of level 6 or more gathers soul points until its spirit wakes: a face of its
// own, and every bonus tripled.
void growspirit(SectState& sect, person& p) {
  if (sect.pass && !sect.pass->maygrow(sect, p.equip[to_int(Slot::Weapon)])) return;
  equip* e = life::worn(sect, p, to_int(Slot::Weapon));
  if (!e || e->level < members::kSpiritLevel || e->soulface) return;
  e->onchange = true;
  e->soul += dns::lv_soul[life::realmrow(p.level_l())];
  int full = dns::soul[std::clamp(e->level, 0, 7)];
  if (e->soul < full) return;
  e->soul = full;
  Sex sex = sc::random_source().value() > 0.5f ? Sex::Female : Sex::Male;
  e->soulface = randomsoulface(sex);
  for (int k = 0; k < dns::effectlength; ++k) e->effect[k] *= 3;
  if (p.guest()) return;
  p.addequipeff(sect);
  sect.marks.equips.emplace_back(to_int(Slot::Weapon), e->id);
  life::records(sect, p, Chronicle::WeaponSpiritAwoke, {e->id});
}

// Part of every living person's tick; false when the tick ends here.
bool livingday(SectState& sect, person& p) {
  growspirit(sect, p);

  float cap = static_cast<float>(dns::exp[life::realmrow(p.level_l())]);
  p.set_exp(std::min(p.exp() + p._expspeed, cap));
  if (p.canlvup() && p.lvup(sect) != 1) return false;

  p.set_agecount(p.agecount() - 1);
  if (p.agecount() <= 0) {
    p.set_agecount(kTicksPerYear);
    p.set_age(p.age() + 1);
    p.lvuptime += 1;
    if (p.age() >= p.agemax()) {
      if (!p.guest()) life::records(sect, p, Chronicle::DiedOfAge);
      p.dead(sect, -1);
      return false;
    }
  }

  if (0.6 * static_cast<double>(p.atkmax) > p.atk())
    p.set_atk(p.atk() + std::max(1, trunc_cast<int>(static_cast<float>(p.atkmax) * 0.6f / 3600)));
  return true;
}

// A one-sided partner link is cleared, with the same record to both and to the sect.
void checkpartner(SectState& sect, person& p) {
  if (p.partner == -1) return;
  person& other = life::at(sect, p.partner);
  if (other.partner == p.id) return;
  life::tellall(sect, Chronicle::PartnerLinkDropped, {p.id, p.partner}, {&p, &other});
  p.partner = -1;
  p.onchange = true;
}

void memberday(SectState& sect, person& p) {
  if (p.age() < 15 || p.onevent || p.leave()) return;
  p.clearenemy(sect);
  p.clearrefriends(sect);
  p.clearfriends(sect);
  checkpartner(sect, p);
  // A row that does not happen changes nothing, so traits and realm hold for the whole cascade.
  sc::Random& random = sc::random_source();
  const rowchances chances = chancesfor(life::traitbits(p), p.level_l());
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (random.value() >= chances[i]) continue;
    if (kRows[i].happen(sect, p)) return;
  }
}

}  // namespace

void person::addday(SectState& sect) {
  if (!live()) return;
  if (fly()) {
    set_live(false);
    return;
  }
  if (!livingday(sect, *this)) return;
  // A guest's visits come instead of the members' cascade.
  if (guest()) {
    life::guestday(sect, *this);
    return;
  }
  memberday(sect, *this);
}

void members::addevent(SectState& sect, std::vector<std::string> entry) {
  sect.events.push_back(std::move(entry));
}

void members::addevent(SectState& sect, Chronicle head, std::initializer_list<int> args) {
  std::vector<std::string> entry = {dns::textkey("event", to_int(head))};
  for (int a : args) entry.push_back(std::to_string(a));
  addevent(sect, std::move(entry));
}
