// The fixed order of one tick's mechanisms: the day step (production, timers, one pass over
// every person, the sect totals, the leader check, the merit effects), the calendar step
// with the yearly intake and the raid roll, and last the event queue with the autosave
// countdown. The controller runs the panel refreshes between the day and the calendar step.
#include "economy/day_loop.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chronicle/day_events.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/production.h"
#include "economy/raids.h"
#include "economy/tick_lookups.h"
#include "economy/timers.h"
#include "members/lives.h"
#include "members/relations.h"
#include "platform/random.h"

using dns::textkey;

namespace {

constexpr float kRaidChance = 1.0f / 3600.0f;  // per tick
constexpr float kPetGuardChance = 0.05f;       // a masterless pet drives the raiders off

// Members counted by realm in the person pass.
struct RealmCounts {
  std::array<int, 10> members{};
  std::array<int, 10> idle{};  // without a post: these pay upkeep
};

}  // namespace

namespace econ {

void ctoday(SectState& sect) {
  clearspeed(sect);
  cw2speed(sect);
  cw3speed(sect);
  cw4speed(sect);
  cw5speed(sect);
  cw6speed(sect);
  cwaimen(sect);
  ccrect0(sect);
  ccrect1(sect);

  sect.ints["peoples"] = 0;
  sect.helps["peoples"] = "";
  sect.helps["allneimen"] = "";

  // The pass walks the persons as they stand now: anyone born or recruited during it waits
  // for the next tick.
  const members::PeoplePass pass(sect);

  RealmCounts realms;
  int neimen = 0;
  std::int64_t places = 0, atk = 0, atkmax = 0;
  const std::vector<person*>& people = pass.people();
  for (std::size_t i = 0; i < people.size(); ++i) {
    // The day reads most of every record: the next ones are asked for while this one works.
    if (i + 2 < people.size()) prefetchrecord(*people[i + 2]);
    if (i + 1 < people.size()) prefetchlists(*people[i + 1]);
    person* p = people[i];
    if (p->ispet) {
      p->addage();
      continue;
    }
    if (p->guest()) {
      if (p->live()) {
        p->cday(sect);
        p->addday(sect);
      }
      continue;
    }
    if (p->fly()) continue;
    if (p->leave()) {
      p->leaveevent(sect);
      continue;
    }
    if (!p->live()) continue;

    const int r = p->level_l();
    ++realms.members[r];
    ++neimen;
    places += std::max(0, dns::apprentice[r] - p->apprenticescount(sect));
    if (p->job() == Post::None || p->job() == Post::FightTeam) {
      ++realms.idle[r];
      // Paid in id order while the money lasts; equal to the upkeep is not enough.
      p->nomoney = !(sect.floats["money"] > dns::lv_money[r]);
      if (!p->nomoney) sect.floats["money"] -= dns::lv_money[r];
    } else {
      p->nomoney = false;
    }
    p->cday(sect);
    if (p->job() == Post::Leader || p->job() == Post::FightTeam) {
      atk += p->atk();
      atkmax += p->atkmax;
    }
    p->addday(sect);
  }

  sect.ints["neimen"] = neimen;
  sect.ints["atk"] = saturate32(atk);
  sect.ints["atkmax"] = saturate32(atkmax);
  sect.ints["allneimen"] = saturate32(places);

  std::int64_t peoples = 0;
  for (int r = 0; r < static_cast<int>(realms.members.size()); ++r) {
    const int n = realms.members[r], k = realms.idle[r];
    if (n == 0) continue;
    const std::string& realm = dns::af[textkey("level_l", r)];
    if (k >= 1) {
      sect.floats["moneyspeed"] -= dns::lv_money[r] * static_cast<float>(k);
      sect.helps["moneyspeed"] +=
          textkey(realm, k, dns::af["ren"], " x -", shortfloat(dns::lv_money[r]), "\n");
    }
    sect.helps["allneimen"] +=
        textkey(realm, n, dns::af["helpallneimen0"], dns::af["helpallneimen1"], dns::apprentice[r],
                dns::af["helpallneimen2"], "\n");
    peoples += static_cast<std::int64_t>(dns::peoples[r]) * n;
    sect.helps["peoples"] += textkey(realm, n, dns::af["ren"], " x ", dns::peoples[r], "\n");
  }
  const int fly = sect.ints["fly"];
  peoples += static_cast<std::int64_t>(dns::peoples[9]) * fly;
  sect.ints["peoples"] = saturate32(peoples);
  if (sect.floats["people"] > sect.ints["peoples"]) sect.floats["people"] = sect.ints["peoples"];
  sect.helps["peoples"] +=
      textkey(dns::af["level_l9"], fly, dns::af["ren"], " x ", dns::peoples[9], "\n");
  sect.ints["allneimen"] = saturate32(std::int64_t{sect.ints["allneimen"]} + sect.ints["neimen"]);

  int freeequip = 0;
  for (const auto& dict : sect.equips)
    for (const auto& [id, e] : dict)
      if (e->owner() == -1 && !e->mar) ++freeequip;
  sect.ints["freeequip"] = freeequip;

  if (person* leader = personat(sect, sect.ints["job1"])) {
    if (leader->fly()) leader->set_live(false);
    if (!leader->live() || leader->guest() || leader->leave())
      members::addevent(sect, {"job1dead"});
  }

  for (std::size_t j = 0; j < sect.rooteffect.size(); ++j)
    sect.rooteffect[j] = dns::gongdeeffect[j] * static_cast<float>(sect.sf[textkey("gd", j)]);
}

void addday(SectState& sect) {
  sect.ints["time"] += 1;
  if (sect.ints["time"] % kTicksPerYear == 0 && sect.ints["waimenspeed"] != 0) {
    sect.ints["waimen"] = std::min<std::int64_t>(
        std::int64_t{sect.ints["waimen"]} + sect.ints["waimenspeed"], sect.ints["waimenmax"]);
  }

  sc::Random& random = sc::random_source();
  if (!(random.value() < kRaidChance)) return;
  std::vector<int> beaten;
  for (int t = 0; t < static_cast<int>(dns::fightatk.size()); ++t)
    if (sect.flags[textkey("fighttar", t)]) beaten.push_back(t);
  if (beaten.empty()) return;
  float pick = random.range(0.0f, static_cast<float>(beaten.size()) - 0.01f);
  int t = beaten[std::min(trunc_cast<std::size_t>(pick), beaten.size() - 1)];

  for (int id = 0, count = static_cast<int>(sect.persons.size()); id < count; ++id) {
    const person* p = personat(sect, id);
    if (!p || !p->ispet || members::checklive(sect, p->master)) continue;
    if (random.value() < kPetGuardChance) {
      chronicle::addhistory(sect, Chronicle::OwnerlessPet, {id});
      return;
    }
  }
  checkprot(sect, static_cast<float>(dns::fightatk[t]) * 0.25f, 0, t);
}

void dayevent(SectState& sect) {
  // Entries wait for their answers with the loop off; each answer comes back here.
  if (!chronicle::workqueue(sect)) return;
  // A save holds the loop: the pass ends again once the save has ended.
  if (sect.onsave) {
    sect.dayeventaftersave = true;
    return;
  }
  sect.flags["ondayevent"] = false;
  sect._onloop = true;
  savegameloop(sect);
}

void ondayevent(SectState& sect) {
  if (sect.flags["ondayevent"]) dayevent(sect);
}

void savegameloop(SectState& sect) {
  if (sect.savetime <= 0) {
    // A save under way takes this one right after it.
    if (sect.onsave) {
      sect.savedue = true;
      return;
    }
    sect.savetime = saveinterval(sect);
    sect.marks.save = true;
  }
  --sect.savetime;
}

int saveinterval(const SectState& sect) {
  return dns::savetime[static_cast<std::size_t>(sect.sf["savetime"])];
}

}  // namespace econ
