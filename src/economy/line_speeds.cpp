// How fast each production line runs and whether it may run at all, worked out from its
// staff, its product and the stocks; unlocking a gathering grade; the yearly outer-disciple
// intake.
#include "economy/line_speeds.h"

#include <cstdint>
#include <span>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/tick_lookups.h"

using dns::textkey;

namespace {

constexpr int kNoSkill = 100;  // the neutral work efficiency, in percent

// The work efficiency of a person at work place num, cut to whole percent.
int workskill(const person& p, int num) {
  if (num < 0 || num >= static_cast<int>(p._work.size())) return kNoSkill;
  return trunc_cast<int>(p._work[num]);
}

// The staffed person of a slot, or nullptr for an empty one.
person* staffed(SectState& sect, const std::string& slot) {
  int id = sect.ints[slot];
  return id == -1 ? nullptr : econ::personat(sect, id);
}

std::string memberslot(int n, int t, int p) {
  return textkey("work", n, "tar", t, "p", p);
}

// The input stocks a line of place 5 (herbs) or 6 (ore) draws on, and what one run takes.
std::string_view inputstem(int n) {
  return n == 5 ? "grass" : "rock";
}
std::span<const int> inputs(int n, int p) {
  return n == 5 ? dns::dancost[p] : dns::equipcost[p];
}

// The first (grade, amount) pair of a brewing or forging line whose stock is below one
// tick's use, as a pair index; -1 when every input is covered. The use does not depend on
// the line's speed.
int firstshortinput(SectState& sect, int n, int p) {
  std::span<const int> list = inputs(n, p);
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    float use = static_cast<float>(list[i + 1]) / dns::worktime[n][p];
    if (sect.floats[textkey(inputstem(n), list[i])] < use) return static_cast<int>(i / 2);
  }
  return -1;
}

// Whether line t of place n may run this tick: unlocked and led, an expedition strong
// enough for its target, a brewing or forging line with every input in stock.
bool lineruns(SectState& sect, int n, int t) {
  if (econ::worklock(sect, n, t) != 0) return false;
  int p = econ::lineproduct(sect, n, t);
  if (n == 2) return econ::retaratk(sect, t) >= dns::work2atk[p];
  if (n == 5 || n == 6) return firstshortinput(sect, n, p) < 0;
  return true;
}

}  // namespace

namespace econ {

int retarspeed(SectState& sect, int num, int tar) {
  person* boss = staffed(sect, textkey("work", num, "boss"));
  int speed = boss ? workskill(*boss, num) : kNoSkill;
  if (person* leader = staffed(sect, textkey("work", num, "tar", tar, "boss")))
    speed += workskill(*leader, num) - kNoSkill;
  for (int e = 0, slots = slotcount(sect, num, tar); e < slots; ++e)
    if (person* member = staffed(sect, memberslot(num, tar, e)))
      speed += workskill(*member, num) - kNoSkill;
  return speed;
}

int retaratk(SectState& sect, int tar) {
  int atk = 0;
  if (person* leader = staffed(sect, textkey("work2tar", tar, "boss"))) atk += leader->atk();
  for (int e = 0, slots = slotcount(sect, 2, tar); e < slots; ++e)
    if (person* member = staffed(sect, memberslot(2, tar, e))) atk += member->atk();
  return atk;
}

std::string respeed(SectState& sect, int num, int p0n) {
  person* p = p0n == -1 ? nullptr : personat(sect, p0n);
  if (!p) return "+0%";
  int b = workskill(*p, num) - kNoSkill;
  return b < 0 ? std::to_string(b) + "%" : "+" + std::to_string(b) + "%";
}

int worklock(SectState& sect, int num, int tar) {
  int leader = sect.ints[textkey("work", num, "tar", tar, "boss")];
  if (num == 2) {
    person* l = leader < 0 ? nullptr : personat(sect, leader);
    if (!l) return 3;
    return l->level_l() < dns::worklock[2][lineproduct(sect, 2, tar)] ? 2 : 0;
  }
  if (num >= 3 && num <= 6) {
    static constexpr std::string_view unlock[] = {"grass", "rock", "makedan", "makeequip"};
    if (!sect.flags[textkey(unlock[num - 3], lineproduct(sect, num, tar))]) return 1;
  }
  return leader >= 0 ? 0 : 3;
}

void checkworkspeedflag(SectState& sect, int num) {
  for (int t = 0, lines = linecount(sect, num); t < lines; ++t)
    sect.flags[textkey("work", num, "tar", t, "speed")] = lineruns(sect, num, t);
}

void flashworknum(SectState& sect, int num) {
  for (int t = 0, lines = linecount(sect, num); t < lines; ++t)
    sect.floats[textkey("work", num, "tar", t, "speed")] =
        static_cast<float>(retarspeed(sect, num, t)) / 100.0f;
  checkworkspeedflag(sect, num);
}

void unlockma(SectState& sect, int num, int tar0) {
  if (num != 3 && num != 4) return;
  const std::string stock = textkey(num == 3 ? "grass" : "rock", tar0);
  if (sect.floats[stock] < 1) return;
  sect.floats[stock] -= 1;
  sect.flags[stock] = true;
  flashworknum(sect, num);
}

std::string waimenspeeds(SectState& sect) {
  bool room = sect.ints["waimen"] < sect.ints["waimenmax"];
  sect.helps["waimenspeed"] = dns::af[room ? "help_waimenspeed" : "nowaimenspeed"];
  std::int64_t thousands = trunc_cast<std::int32_t>(sect.floats["people"] / 1000);
  int intake = room ? saturate32(thousands + 1) : 0;
  sect.ints["waimenspeed"] = intake;
  return "+" + std::to_string(intake) + "/" + dns::af["y"];
}

}  // namespace econ
