// The opening of every day step: the day's market prices, the outer disciples at work
// places 2 to 6, every production line of those places with its completions, and the
// outer-disciple capacity. Figures are single precision, widened when they meet a stock.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/root.h"
#include "economy/help_numbers.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/random.h"

using econ::key;

namespace {

// The disciples of places 5 and 6 that actually convert: all w while the grade-0 stock
// covers their use, else as many as the stock feeds; none from a negative stock.
template <class Whole>
int converting(double stock, float use, int w) {
  if (stock >= static_cast<double>(use * static_cast<float>(w))) return w;
  Whole m = trunc_cast<Whole>(stock / static_cast<double>(use));
  return static_cast<int>(std::clamp<Whole>(m, 0, w));
}

// Help line of the outer disciples of a place: "<place><waimen>w<ren> x <sign><rate>".
std::string waimenline(std::string_view place, int w, std::string_view sign, float rate) {
  return key(dns::af[place], dns::af["waimen"], w, dns::af["ren"], " x ", sign,
             econ::shortfloat(rate));
}

}  // namespace

void Root::clearspeed() {
  sc::Random& random = sc::random_source();
  for (std::size_t i = 0; i < dns::saleg.size(); ++i) {
    nsaleg[i] = trunc_cast<int>(random.range(0.8f, 1.2f) * static_cast<float>(dns::saleg[i]));
    nsaler[i] = trunc_cast<int>(random.range(0.8f, 1.2f) * static_cast<float>(dns::saler[i]));
  }
  helps["moneyspeed"] = "";
  helps["money"] = "";
  floats["moneyspeed"] = 0;
  helps["peoplespeed"] = "";
  floats["peoplespeed"] = 0;
  for (std::size_t g = 0; g < dns::worktime[3].size(); ++g) {
    floats[key("grass", g, "speed")] = 0;
    helps[key("grass", g, "speed")] = "";
  }
  for (std::size_t g = 0; g < dns::worktime[4].size(); ++g) {
    floats[key("rock", g, "speed")] = 0;
    helps[key("rock", g, "speed")] = "";
  }
}

void Root::cw2speed() {
  int w = ints["w2"];
  if (w > 0) {
    float money = dns::work2_money * static_cast<float>(w);
    float people = dns::work2_people * static_cast<float>(w);
    floats["money"] += money;
    floats["people"] += people;
    floats["moneyspeed"] += money;
    floats["peoplespeed"] += people;
    helps["moneyspeed"] += waimenline("w2", w, "", dns::work2_money) + "\n";
    helps["peoplespeed"] = waimenline("w2", w, "", dns::work2_people);
  } else {
    helps["peoplespeed"] = dns::af["nopeoplespeed"];
  }
  cwtime(2);
}

void Root::cw3speed() {
  int w = ints["w3"];
  if (w > 0) {
    float herbs = dns::work3_grass * static_cast<float>(w);
    floats["grass0"] += herbs;
    floats["grass0speed"] += herbs;
    helps["grass0speed"] +=
        key(dns::af["work0t0"], w, dns::af["ren"], " x ", econ::shortfloat(dns::work3_grass), "\n");
  }
  cwtime(3);
}

void Root::cw4speed() {
  int w = ints["w4"];
  if (w > 0) {
    float ore = dns::work4_rock * static_cast<float>(w);
    floats["rock0"] += ore;
    floats["rock0speed"] += ore;
    helps["rock0speed"] +=
        key(dns::af["work0t1"], w, dns::af["ren"], " x ", econ::shortfloat(dns::work4_rock), "\n");
  }
  cwtime(4);
}

void Root::cw5speed() {
  int w = ints["w5"];
  if (w > 0) {
    float m = static_cast<float>(converting<std::int64_t>(floats["grass0"], dns::work5_grass, w));
    floats["grass0"] -= dns::work5_grass * m;
    floats["dan0"] += dns::work5_drug * m;
    floats["grass0speed"] -= dns::work5_grass * static_cast<float>(w);
    helps["grass0speed"] += waimenline("w5", w, "-", dns::work5_grass) + "\n";
  }
  cwtime(5);
}

void Root::cw6speed() {
  int w = ints["w6"];
  if (w > 0) {
    float m = static_cast<float>(converting<std::int32_t>(floats["rock0"], dns::work6_rock, w));
    floats["rock0"] -= dns::work6_rock * m;
    floats["money"] += dns::work6_money * m;
    floats["rock0speed"] -= dns::work6_rock * static_cast<float>(w);
    floats["moneyspeed"] += dns::work6_money * m;
    helps["rock0speed"] += waimenline("w6", w, "-", dns::work6_rock) + "\n";
    helps["moneyspeed"] += waimenline("w6", w, "", dns::work6_money) + "\n";
  }
  cwtime(6);
}

void Root::cwtime(int type) {
  if (!flags[key("work", type, "build")]) return;
  for (int t = 0; t < econ::linecount(*this, type); ++t) {
    int p = econ::lineproduct(*this, type, t);
    const std::string flag = key("work", type, "tar", t, "speed");
    float s = static_cast<float>(floats[flag]);
    if (!flags[flag]) continue;
    auto linename = [&] {
      return key(dns::af[key("w", type)], dns::af[key("j", t)], dns::af[key("h", type)]);
    };

    if (type == 3 || type == 4) {
      const std::string stock = key(type == 3 ? "grass" : "rock", p);
      float yield = dns::worktime[type][p] * s;
      floats[stock + "speed"] += yield;
      floats[stock] += yield;
      helps[stock + "speed"] += linename() + " +" + econ::fixed4(yield) + "\n";
      continue;
    }
    if (type == 5 || type == 6) {
      // Drawn whatever is left: the running flag tested the stock before this tick.
      std::span<const int> list = type == 5 ? dns::dancost[p] : dns::equipcost[p];
      for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        const std::string stock = key(type == 5 ? "grass" : "rock", list[i]);
        float use = static_cast<float>(list[i + 1]) / dns::worktime[type][p];
        floats[stock] -= use;
        floats[stock + "speed"] -= use;
        helps[stock + "speed"] += linename() + " -" + econ::fixed4(use) + "\n";
      }
    }
    if (type != 2 && type != 5 && type != 6) continue;

    const std::string progress = key("work", type, "tar", t, "time", p);
    floats[progress] += s;
    if (floats[progress] < dns::worktime[type][p]) continue;
    floats[progress] = 0;
    if (type == 2) {
      std::vector<int> record = {9, t};
      std::span<const int> reward = dns::work2reward[p];
      for (std::size_t i = 0; i + 1 < reward.size(); i += 2) {
        int v = trunc_cast<int>(sc::random_source().range(0.0f, 2.0f) *
                                static_cast<float>(reward[i + 1]));
        record.push_back(reward[i]);
        record.push_back(std::max(v, 0));
        const std::string stock = econ::rescodekey(reward[i]);
        if (v >= 1 && !stock.empty()) floats[stock] += v;
      }
      addhistory(record);
    } else if (type == 5) {
      floats[key("dan", p)] += 1;
      if (p >= 1) addhistory({10, t, p});
    } else {
      equip& e = createquip(p, ints[key("work6tar", t, "boss")], -1);
      flashequipbt(e.type, e.id);
      addhistory({11, t, e.type, e.id});
    }
  }
}

void Root::cwaimen() {
  const int hall = ints["work0lv"], w2 = ints["work2lv"], w5 = ints["work5lv"],
            w6 = ints["work6lv"];
  ints["waimenmax"] = 10 + dns::houselvup * (2 * hall + w2 + w5 + w6);
  helps["waimenmax"] =
      key(dns::af["base"], " 10\n", dns::af["w0"], " ", 2 * hall * dns::houselvup, "\n",
          dns::af["w2"], " ", w2 * dns::houselvup, "\n", dns::af["w5"], " ", w5 * dns::houselvup,
          "\n", dns::af["w6"], " ", w6 * dns::houselvup, "\n");
  cxianzhiwaimen();
}

void Root::cxianzhiwaimen() {
  ints["xianzhiwaimen"] =
      ints["waimen"] - ints["w2"] - ints["w3"] - ints["w4"] - ints["w5"] - ints["w6"];
}
