// The game loop and the fixed order of one tick: the day step (production, timers, one pass
// over every person, the sect totals, the leader check, the merit effects), the panel
// refreshes, the calendar step with the yearly intake and the raid roll, and last the
// event queue.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/help_numbers.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/random.h"

using econ::key;

namespace {

constexpr int kYear = 36;                       // ticks
constexpr float kRaidChance = 1.0f / 3600.0f;   // per tick
constexpr float kPetGuardChance = 0.05f;        // a masterless pet drives the raiders off
constexpr int kWorkPlaces[] = {2, 3, 4, 5, 6};  // the staffed work places, in tick order

// Members counted by realm in the person pass.
struct RealmCounts {
  std::array<int, 10> members{};
  std::array<int, 10> idle{};  // without a post: these pay upkeep
};

}  // namespace

sc::Routine Root::mainloop() {
  for (;;) {
    mainloop0();
    co_await sc::seconds(dns::waittime[sf["gamespeed"]]);
  }
}

sc::Routine Root::loadsceen() {
  co_await sc::next_frame();
  for (const char* panel : {"lrect", "rrect", "rrect1", "tabs"})
    if (sc::Node* n = find(panel)) n->set_active(true);
  set_onloop(true);
  loadsc = true;
}

void Root::mainloop0() {
  if (!dayloopruns()) return;
  set_onloop(false);
  ctoday();
  showlrect0();
  switch (ints["page0"]) {
    case 0:
      showcrect00();
      break;
    case 1:
      showcrect10();
      break;
    default:
      break;
  }
  if (ints["page0"] != 1)
    for (int n : kWorkPlaces) checkworkspeedflag(n);
  if (sc::Node* info = this1 ? this1->find("info") : nullptr; info && info->active_self())
    showinfo0();
  addday();
  dayevent();
}

void Root::ctoday() {
  clearspeed();
  cw2speed();
  cw3speed();
  cw4speed();
  cw5speed();
  cw6speed();
  cwaimen();
  ccrect0();
  ccrect1();

  ints["peoples"] = 0;
  helps["peoples"] = "";
  helps["allneimen"] = "";

  // The pass walks the persons as they stand now: anyone born or recruited during it waits
  // for the next tick.
  std::vector<person*> pass;
  pass.reserve(persons.size());
  persons0.clear();
  for (const auto& [id, p] : persons) {
    pass.push_back(p.get());
    if (checklive(id)) persons0.emplace_hint(persons0.end(), id, p.get());
  }

  RealmCounts realms;
  int neimen = 0;
  std::int64_t places = 0, atk = 0, atkmax = 0;
  for (person* p : pass) {
    if (p->ispet) {
      p->addage();
      continue;
    }
    if (p->guest()) {
      if (p->live()) {
        p->cday();
        p->addday();
      }
      continue;
    }
    if (p->fly()) continue;
    if (p->leave()) {
      p->leaveevent();
      continue;
    }
    if (!p->live()) continue;

    const int r = p->level_l();
    ++realms.members[r];
    ++neimen;
    places += std::max(0, dns::apprentice[r] - p->apprenticescount());
    if (p->job() < 1) {
      ++realms.idle[r];
      // Paid in id order while the money lasts; equal to the upkeep is not enough.
      p->nomoney = !(floats["money"] > dns::lv_money[r]);
      if (!p->nomoney) floats["money"] -= dns::lv_money[r];
    } else {
      p->nomoney = false;
    }
    p->cday();
    if (p->job() == 1 || p->job() == -1) {
      atk += p->atk();
      atkmax += p->atkmax;
    }
    p->addday();
  }

  ints["neimen"] = neimen;
  ints["atk"] = econ::saturate32(atk);
  ints["atkmax"] = econ::saturate32(atkmax);
  ints["allneimen"] = econ::saturate32(places);

  std::int64_t peoples = 0;
  for (int r = 0; r < static_cast<int>(realms.members.size()); ++r) {
    const int n = realms.members[r], k = realms.idle[r];
    if (n == 0) continue;
    const std::string& realm = dns::af[key("level_l", r)];
    if (k >= 1) {
      floats["moneyspeed"] -= dns::lv_money[r] * static_cast<float>(k);
      helps["moneyspeed"] +=
          key(realm, k, dns::af["ren"], " x -", econ::shortfloat(dns::lv_money[r]), "\n");
    }
    helps["allneimen"] += key(realm, n, dns::af["helpallneimen0"], dns::af["helpallneimen1"],
                              dns::apprentice[r], dns::af["helpallneimen2"], "\n");
    peoples += static_cast<std::int64_t>(dns::peoples[r]) * n;
    helps["peoples"] += key(realm, n, dns::af["ren"], " x ", dns::peoples[r], "\n");
  }
  const int fly = ints["fly"];
  peoples += static_cast<std::int64_t>(dns::peoples[9]) * fly;
  ints["peoples"] = econ::saturate32(peoples);
  if (floats["people"] > ints["peoples"]) floats["people"] = ints["peoples"];
  helps["peoples"] += key(dns::af["level_l9"], fly, dns::af["ren"], " x ", dns::peoples[9], "\n");
  ints["allneimen"] = econ::saturate32(std::int64_t{ints["allneimen"]} + ints["neimen"]);

  int freeequip = 0;
  for (const auto& dict : equips)
    for (const auto& [id, e] : dict)
      if (e->owner() == -1 && !e->mar) ++freeequip;
  ints["freeequip"] = freeequip;

  if (person* leader = econ::personat(*this, ints["job1"])) {
    if (leader->fly()) leader->set_live(false);
    if (!leader->live() || leader->guest() || leader->leave()) addevent({"job1dead"});
  }

  for (std::size_t j = 0; j < rooteffect.size(); ++j)
    rooteffect[j] = dns::gongdeeffect[j] * static_cast<float>(sf[key("gd", j)]);
}

void Root::addday() {
  ints["time"] += 1;
  if (ints["time"] % kYear == 0 && ints["waimenspeed"] != 0) {
    ints["waimen"] = std::min<std::int64_t>(std::int64_t{ints["waimen"]} + ints["waimenspeed"],
                                            ints["waimenmax"]);
  }

  sc::Random& random = sc::random_source();
  if (!(random.value() < kRaidChance)) return;
  std::vector<int> beaten;
  for (int t = 0; t < static_cast<int>(dns::fightatk.size()); ++t)
    if (flags[key("fighttar", t)]) beaten.push_back(t);
  if (beaten.empty()) return;
  float pick = random.range(0.0f, static_cast<float>(beaten.size()) - 0.01f);
  int t = beaten[std::min(trunc_cast<std::size_t>(pick), beaten.size() - 1)];

  for (int id = 0, count = static_cast<int>(persons.size()); id < count; ++id) {
    const person* p = econ::personat(*this, id);
    if (!p || !p->ispet || checklive(p->master)) continue;
    if (random.value() < kPetGuardChance) {
      addhistory({116, id});
      return;
    }
  }
  checkprot(static_cast<float>(dns::fightatk[t]) * 0.25f, 0, t);
}

void Root::dayevent() {
  // Entries wait for their answers with the loop off; each answer comes back here.
  if (!events.empty()) return;
  flags["ondayevent"] = false;
  set_onloop(true);
  savegameloop();
}
