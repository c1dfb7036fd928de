// How fast each production line runs and whether it may run at all, worked out from its
// staff, its product and the stocks; the numbers on a work place's block; unlocking a
// gathering grade; the yearly outer-disciple intake.
#include <cmath>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/help_numbers.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/text.h"

using econ::key;

namespace {

constexpr int kNoSkill = 100;  // the neutral work efficiency, in percent

// The work efficiency of a person at work place num, cut to whole percent.
int workskill(const person& p, int num) {
  if (num < 0 || num >= static_cast<int>(p._work.size())) return kNoSkill;
  return trunc_cast<int>(p._work[num]);
}

// The staffed person of a slot, or nullptr for an empty one.
person* staffed(Root& root, const std::string& slot) {
  int id = root.ints[slot];
  return id == -1 ? nullptr : econ::personat(root, id);
}

std::string memberslot(int n, int t, int p) {
  return key("work", n, "tar", t, "p", p);
}

// The member node of slot e on line t's two rows (five members a row).
std::string membernode(int t, int e) {
  return e < 5 ? key("n", t, "0/p", e) : key("n", t, "1/p", e - 5);
}

// The input stocks a line of place 5 (herbs) or 6 (ore) draws on, and what one run takes.
std::string_view inputstem(int n) {
  return n == 5 ? "grass" : "rock";
}
std::span<const int> inputs(int n, int p) {
  return n == 5 ? dns::dancost[p] : dns::equipcost[p];
}

// The label of the node at `path` under `base`; nullptr when the block lacks it.
sc::Text* label(sc::Node* base, const std::string& path) {
  sc::Node* n = base ? base->find(path) : nullptr;
  return n ? n->get<sc::Text>() : nullptr;
}
void settext(sc::Node* base, const std::string& path, std::string text) {
  if (sc::Text* t = label(base, path)) t->set_text(std::move(text));
}
void setcolor(sc::Node* base, const std::string& path, sc::Color c) {
  if (sc::Text* t = label(base, path)) t->set_color(c);
}

// The first (grade, amount) pair of a brewing or forging line whose stock is below one
// tick's use, as a pair index; -1 when every input is covered. The use does not depend on
// the line's speed.
int firstshortinput(Root& root, int n, int p) {
  std::span<const int> list = inputs(n, p);
  for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
    float use = static_cast<float>(list[i + 1]) / dns::worktime[n][p];
    if (root.floats[key(inputstem(n), list[i])] < use) return static_cast<int>(i / 2);
  }
  return -1;
}

// Whether line t of place n may run this tick: unlocked and led, an expedition strong
// enough for its target, a brewing or forging line with every input in stock.
bool lineruns(Root& root, int n, int t) {
  if (root.worklock(n, t) != 0) return false;
  int p = econ::lineproduct(root, n, t);
  if (n == 2) return root.retaratk(t) >= dns::work2atk[p];
  if (n == 5 || n == 6) return firstshortinput(root, n, p) < 0;
  return true;
}

}  // namespace

int Root::retarspeed(int num, int tar) {
  person* boss = staffed(*this, key("work", num, "boss"));
  int speed = boss ? workskill(*boss, num) : kNoSkill;
  if (person* leader = staffed(*this, key("work", num, "tar", tar, "boss")))
    speed += workskill(*leader, num) - kNoSkill;
  for (int e = 0, slots = econ::slotcount(*this, num, tar); e < slots; ++e)
    if (person* member = staffed(*this, memberslot(num, tar, e)))
      speed += workskill(*member, num) - kNoSkill;
  return speed;
}

int Root::retaratk(int tar) {
  int atk = 0;
  if (person* leader = staffed(*this, key("work2tar", tar, "boss"))) atk += leader->atk();
  for (int e = 0, slots = econ::slotcount(*this, 2, tar); e < slots; ++e)
    if (person* member = staffed(*this, memberslot(2, tar, e))) atk += member->atk();
  return atk;
}

std::string Root::respeed(int num, int p0n) {
  person* p = p0n == -1 ? nullptr : econ::personat(*this, p0n);
  if (!p) return "+0%";
  int b = workskill(*p, num) - kNoSkill;
  return b < 0 ? std::to_string(b) + "%" : "+" + std::to_string(b) + "%";
}

int Root::worklock(int num, int tar) {
  int leader = ints[key("work", num, "tar", tar, "boss")];
  if (num == 2) {
    person* l = leader < 0 ? nullptr : econ::personat(*this, leader);
    if (!l) return 3;
    return l->level_l() < dns::worklock[2][econ::lineproduct(*this, 2, tar)] ? 2 : 0;
  }
  if (num >= 3 && num <= 6) {
    static constexpr std::string_view unlock[] = {"grass", "rock", "makedan", "makeequip"};
    if (!flags[key(unlock[num - 3], econ::lineproduct(*this, num, tar))]) return 1;
  }
  return leader >= 0 ? 0 : 3;
}

void Root::checkworkspeedflag(int num) {
  for (int t = 0, lines = econ::linecount(*this, num); t < lines; ++t)
    flags[key("work", num, "tar", t, "speed")] = lineruns(*this, num, t);
}

void Root::flashworknum(int num) {
  sc::Node* block = find(key("crect1/rect/content/block", num, "/c0"));
  settext(block, "b0/bt1/text0", respeed(num, ints[key("work", num, "boss")]));
  for (int t = 0, lines = econ::linecount(*this, num); t < lines; ++t) {
    const std::string line = key("p", t, "/");
    settext(block, line + "bt1/text0", respeed(num, ints[key("work", num, "tar", t, "boss")]));
    for (int e = 0, slots = econ::slotcount(*this, num, t); e < slots; ++e)
      settext(block, membernode(t, e) + "/text0", respeed(num, ints[memberslot(num, t, e)]));

    int atk = retaratk(t);
    int speed = retarspeed(num, t);
    const std::string flag = key("work", num, "tar", t, "speed");
    floats[flag] = static_cast<float>(speed) / 100.0f;
    flags[flag] = true;
    settext(block, line + "text1",
            num == 2 ? key(dns::af["atk"], " ", atk, " ", dns::af["infot12"], speed, "%")
                     : key(dns::af[key("infot1", num)], speed, "%"));

    if (worklock(num, t) != 0) {
      flags[flag] = false;
      if (num >= 5) settext(block, line + "Image/text3", dns::af["outputt4"] + "？？？");
      continue;
    }
    int p = econ::lineproduct(*this, num, t);
    if (num == 2) {
      bool weak = atk < dns::work2atk[p];
      settext(block, line + "tarname/text0", key(dns::af["work2atk"], dns::work2atk[p]));
      setcolor(block, line + "tarname/text0", weak ? dns::colorr : dns::colorw);
      if (weak) flags[flag] = false;
    } else if (num == 3 || num == 4) {
      float yield = dns::worktime[num][p] * static_cast<float>(speed) / 100.0f;
      settext(block, line + "tarname/text0", dns::af["workt0"] + econ::fixed4(yield));
      setcolor(block, line + "tarname/text0", dns::colorw);
    } else if (num == 5 || num == 6) {
      if (num == 5)
        settext(
            block, line + "Image/text0",
            key(dns::af["outputt0"], trunc_cast<int>(floats[key("dan", p)].get()), dns::af["mei"]));
      // A line with no speed left never finishes: it shows no run time.
      float ticks = dns::worktime[num][p] * 100.0f / static_cast<float>(speed);
      settext(block, line + "Image/text3",
              speed > 0 ? key(dns::af["outputt4"], trunc_cast<int>(std::ceil(ticks)), dns::af["s"])
                        : dns::af["outputt4"] + "？？？");
      const std::string inputlabel = line + "Image/text2_0";
      setcolor(block, inputlabel, dns::colorw);
      if (firstshortinput(*this, num, p) >= 0) {
        setcolor(block, inputlabel, dns::colorr);
        flags[flag] = false;
      }
    }
  }
}

void Root::unlockma(int num, int tar0) {
  if (num != 3 && num != 4) return;
  const std::string stock = key(num == 3 ? "grass" : "rock", tar0);
  if (floats[stock] < 1) return;
  floats[stock] -= 1;
  flags[stock] = true;
  showwork0(num);
}

std::string Root::waimenspeeds() {
  bool room = ints["waimen"] < ints["waimenmax"];
  helps["waimenspeed"] = dns::af[room ? "help_waimenspeed" : "nowaimenspeed"];
  std::int64_t thousands = trunc_cast<std::int32_t>(floats["people"] / 1000);
  int intake = room ? econ::saturate32(thousands + 1) : 0;
  ints["waimenspeed"] = intake;
  return "+" + std::to_string(intake) + "/" + dns::af["y"];
}
