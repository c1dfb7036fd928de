// The opening of every day step: the day's market prices, the outer disciples at work
// places 2 to 6, every production line of those places with its completions, and the
// outer-disciple capacity. Figures are single precision, widened when they meet a stock.
#include "economy/production.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "adventure/artifacts.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/random.h"

using dns::textkey;

namespace {

// The disciples of places 5 and 6 that actually convert: all w while the grade-0 stock
// covers their use, else as many as the stock feeds; none from a negative stock.
template <class Whole>
int converting(double stock, float use, int w) {
  // A stock of 5 at 2 each can't feed 4 disciples (8 needed), so 5 / 2 is cut to 2 of them; a
  // stock of -5 gives -2, which the clamp lifts to 0.
  if (stock >= static_cast<double>(use * static_cast<float>(w))) return w;
  Whole m = trunc_cast<Whole>(stock / static_cast<double>(use));
  return static_cast<int>(std::clamp<Whole>(m, 0, w));
}

// Help line of the outer disciples of a place: "<place><waimen>w<ren> x <sign><rate>".
std::string waimenline(std::string_view place, int w, std::string_view sign, float rate) {
  return textkey(dns::af[place], dns::af["waimen"], w, dns::af["ren"], " x ", sign,
                 econ::shortfloat(rate));
}

}  // namespace

namespace econ {

// Must run before the place steps, which add to the rates and help texts emptied here; the stocks
// themselves stay.
void clearspeed(SectState& sect) {
  sc::Random& random = sc::random_source();
  for (std::size_t i = 0; i < dns::saleg.size(); ++i) {
    // Herbs and ore are drawn apart, each up to a fifth off its base: 10 gives 8 to 12, cut to
    // whole money.
    sect.nsaleg[i] = trunc_cast<int>(random.range(0.8f, 1.2f) * static_cast<float>(dns::saleg[i]));
    sect.nsaler[i] = trunc_cast<int>(random.range(0.8f, 1.2f) * static_cast<float>(dns::saler[i]));
  }
  sect.helps["moneyspeed"] = "";
  sect.helps["money"] = "";
  sect.floats["moneyspeed"] = 0;
  sect.helps["peoplespeed"] = "";
  sect.floats["peoplespeed"] = 0;
  for (std::size_t g = 0; g < dns::worktime[3].size(); ++g) {
    sect.floats[textkey("grass", g, "speed")] = 0;
    sect.helps[textkey("grass", g, "speed")] = "";
  }
  for (std::size_t g = 0; g < dns::worktime[4].size(); ++g) {
    sect.floats[textkey("rock", g, "speed")] = 0;
    sect.helps[textkey("rock", g, "speed")] = "";
  }
}

void cw2speed(SectState& sect) {
  int w = sect.ints["w2"];
  if (w > 0) {
    float money = dns::work2_money * static_cast<float>(w);
    float people = dns::work2_people * static_cast<float>(w);
    sect.floats["money"] += money;
    sect.floats["people"] += people;
    sect.floats["moneyspeed"] += money;
    sect.floats["peoplespeed"] += people;
    sect.helps["moneyspeed"] += waimenline("w2", w, "", dns::work2_money) + "\n";
    sect.helps["peoplespeed"] = waimenline("w2", w, "", dns::work2_people);
  } else {
    sect.helps["peoplespeed"] = dns::af["nopeoplespeed"];
  }
  cwtime(sect, 2);
}

// ctoday calls this before cw5speed, so herbs gathered in a tick can already be converted in the
// same tick.
void cw3speed(SectState& sect) {
  int w = sect.ints["w3"];
  if (w > 0) {
    float herbs = dns::work3_grass * static_cast<float>(w);
    sect.floats["grass0"] += herbs;
    sect.floats["grass0speed"] += herbs;
    sect.helps["grass0speed"] +=
        textkey(dns::af["work0t0"], w, dns::af["ren"], " x ", shortfloat(dns::work3_grass), "\n");
  }
  cwtime(sect, 3);
}

void cw4speed(SectState& sect) {
  int w = sect.ints["w4"];
  if (w > 0) {
    float ore = dns::work4_rock * static_cast<float>(w);
    sect.floats["rock0"] += ore;
    sect.floats["rock0speed"] += ore;
    sect.helps["rock0speed"] +=
        textkey(dns::af["work0t1"], w, dns::af["ren"], " x ", shortfloat(dns::work4_rock), "\n");
  }
  cwtime(sect, 4);
}

void cw5speed(SectState& sect) {
  int w = sect.ints["w5"];
  if (w > 0) {
    float m =
        static_cast<float>(converting<std::int64_t>(sect.floats["grass0"], dns::work5_grass, w));
    sect.floats["grass0"] -= dns::work5_grass * m;
    sect.floats["dan0"] += dns::work5_drug * m;
    // The rate shows the full demand of all w, while the stock loses only what m used: with 10
    // posted and herbs for 4, grass0 falls by 4 shares and the rate by 10.
    sect.floats["grass0speed"] -= dns::work5_grass * static_cast<float>(w);
    sect.helps["grass0speed"] += waimenline("w5", w, "-", dns::work5_grass) + "\n";
  }
  cwtime(sect, 5);
}

void cw6speed(SectState& sect) {
  int w = sect.ints["w6"];
  if (w > 0) {
    float m =
        static_cast<float>(converting<std::int32_t>(sect.floats["rock0"], dns::work6_rock, w));
    sect.floats["rock0"] -= dns::work6_rock * m;
    sect.floats["money"] += dns::work6_money * m;
    sect.floats["rock0speed"] -= dns::work6_rock * static_cast<float>(w);
    sect.floats["moneyspeed"] += dns::work6_money * m;
    sect.helps["rock0speed"] += waimenline("w6", w, "-", dns::work6_rock) + "\n";
    sect.helps["moneyspeed"] += waimenline("w6", w, "", dns::work6_money) + "\n";
  }
  cwtime(sect, 6);
}

// Advances each running line of a built place by one tick. Places 3 and 4 yield every tick; 5 and
// 6 draw inputs every tick and, like 2, deliver only when their progress reaches the product's
// work time.
void cwtime(SectState& sect, int type) {
  if (!sect.flags[textkey("work", type, "build")]) return;
  for (int t = 0; t < linecount(sect, type); ++t) {
    int p = lineproduct(sect, type, t);
    // One key text names two entries: the speed factor in sect.floats (1.0 is 100 percent) and the
    // running flag in sect.flags, both set by flashworknum.
    const std::string flag = textkey("work", type, "tar", t, "speed");
    float s = static_cast<float>(sect.floats[flag]);
    // A stopped line draws nothing and keeps its progress for the tick in which it runs again.
    if (!sect.flags[flag]) continue;
    auto linename = [&] {
      return textkey(dns::af[textkey("w", type)], dns::af[textkey("j", t)],
                     dns::af[textkey("h", type)]);
    };

    if (type == 3 || type == 4) {
      const std::string stock = textkey(type == 3 ? "grass" : "rock", p);
      // For these places worktime is the yield per tick at factor 1, not a duration: 0.5 at factor
      // 1.2 gives 0.6.
      float yield = dns::worktime[type][p] * s;
      sect.floats[stock + "speed"] += yield;
      sect.floats[stock] += yield;
      sect.helps[stock + "speed"] += linename() + " +" + fixed4(yield) + "\n";
      continue;
    }
    if (type == 5 || type == 6) {
      // Drawn whatever is left: the running flag tested the stock before this tick.
      std::span<const int> list = type == 5 ? dns::dancost[p] : dns::equipcost[p];
      for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
        const std::string stock = textkey(type == 5 ? "grass" : "rock", list[i]);
        // The speed factor has no part in the use: 10 units over a work time of 20 cost 0.5 a
        // tick, so a line at factor 2 finishes in 10 ticks and draws only 5. firstshortinput tests
        // the same quotient, so change both together.
        float use = static_cast<float>(list[i + 1]) / dns::worktime[type][p];
        sect.floats[stock] -= use;
        sect.floats[stock + "speed"] -= use;
        sect.helps[stock + "speed"] += linename() + " -" + fixed4(use) + "\n";
      }
    }
    if (type != 2 && type != 5 && type != 6) continue;

    // The product is part of the key, so a line switched to another product leaves its old
    // progress stored under the old one.
    const std::string progress = textkey("work", type, "tar", t, "time", p);
    sect.floats[progress] += s;
    if (sect.floats[progress] < dns::worktime[type][p]) continue;
    // Progress past the work time is dropped and a line completes at most once a tick: 19.5 + 1.2
    // against 20 restarts at 0.
    sect.floats[progress] = 0;
    if (type == 2) {
      std::vector<int> record = {to_int(Chronicle::ExpeditionReturned), t};
      std::span<const int> reward = dns::work2reward[p];
      for (std::size_t i = 0; i + 1 < reward.size(); i += 2) {
        int v = trunc_cast<int>(sc::random_source().range(0.0f, 2.0f) *
                                static_cast<float>(reward[i + 1]));
        // The pair is recorded even when v is 0, while the stock grows only from 1 up and for
        // codes that rescodekey maps to a stock.
        record.push_back(reward[i]);
        record.push_back(std::max(v, 0));
        const std::string stock = rescodekey(reward[i]);
        if (v >= 1 && !stock.empty()) sect.floats[stock] += v;
      }
      chronicle::addhistory(sect, record);
    } else if (type == 5) {
      sect.floats[textkey("dan", p)] += 1;
      // Grade 0 brews add to the stock without a history entry.
      if (p >= 1) chronicle::addhistory(sect, Chronicle::LineBrewedElixir, {t, p});
    } else {
      equip& e = adventure::createquip(sect, p, sect.ints[textkey("work6tar", t, "boss")], -1);
      sect.marks.equips.emplace_back(e.type, e.id);
      chronicle::addhistory(sect, Chronicle::LineForgedArtifact, {t, e.type, e.id});
    }
  }
}

void cwaimen(SectState& sect) {
  const int hall = sect.ints["work0lv"], w2 = sect.ints["work2lv"], w5 = sect.ints["work5lv"],
            w6 = sect.ints["work6lv"];
  // The hall counts twice and places 3 and 4 not at all: with houselvup 5, hall 2, w2 1 and the
  // rest 0, the capacity is 10 + 5 * 5 = 35.
  sect.ints["waimenmax"] = 10 + dns::houselvup * (2 * hall + w2 + w5 + w6);
  sect.helps["waimenmax"] =
      textkey(dns::af["base"], " 10\n", dns::af["w0"], " ", 2 * hall * dns::houselvup, "\n",
              dns::af["w2"], " ", w2 * dns::houselvup, "\n", dns::af["w5"], " ",
              w5 * dns::houselvup, "\n", dns::af["w6"], " ", w6 * dns::houselvup, "\n");
  cxianzhiwaimen(sect);
}

// Recomputed from the counts, not adjusted, so it must be called again after a posting changes: 20
// disciples with 3, 4, 5, 0 and 2 posted leave 6 idle.
void cxianzhiwaimen(SectState& sect) {
  sect.ints["xianzhiwaimen"] = sect.ints["waimen"] - sect.ints["w2"] - sect.ints["w3"] -
                               sect.ints["w4"] - sect.ints["w5"] - sect.ints["w6"];
}

}  // namespace econ
