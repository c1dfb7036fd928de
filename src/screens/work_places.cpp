// Scene: assets/scene/sect_page.json (blocks 2 to 6)
#include "screens/work_places.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>

#include "core/convert.h"
#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/line_speeds.h"
#include "economy/resource_names.h"
#include "economy/sect_actions.h"
#include "economy/tick_lookups.h"
#include "platform/node.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "screens/dialogs.h"
#include "screens/job_chooser.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"
#include "screens/sect_page.h"

using dns::af;
using dns::textkey;

namespace {

constexpr int kRowSlots = 5;  // member slots a row

// These places have the count with its two buttons and a building level; 3 and 4 have neither.
// showwork0 also uses this test to choose the lines that have a progress bar.
bool hasoutercount(int num) {
  return num == 2 || num == 5 || num == 6;
}

// The member node of slot e on line t's two rows.
std::string membernode(int t, int e) {
  return e < kRowSlots ? textkey("n", t, "0/p", e) : textkey("n", t, "1/p", e - kRowSlots);
}

// Escaped because the labels read rich text: a name holding markup characters would otherwise be
// taken as tags.
std::string personname(const person& p) {
  return sc::escape_rich_text(p.namel + p.namef);
}

// A staff bonus as the slot builders write it: exactly 100 shows "0%".
std::string bonustext(const person& p, int num) {
  // The fraction is cut before 100 is taken off: 112.7 gives "+12%" and 95 gives "-5%". Zero falls
  // in the first branch and so gets no plus sign.
  const int b = trunc_cast<int>(p._work[static_cast<std::size_t>(num)]) - 100;
  return b < 1 ? std::to_string(b) + "%" : "+" + std::to_string(b) + "%";
}

// p is the product's index within the place, and each place has its own family of texts. The
// default branch serves forging, place 6, where the name is the grade's text followed by the word
// for an artifact.
std::string productname(int num, int p) {
  switch (num) {
    case 2:
      return af[textkey("work2tar", p)];
    case 3:
      return af[textkey("g", p)];
    case 4:
      return af[textkey("r", p)];
    case 5:
      return af[textkey("dan", p)];
    default:
      return af[textkey("mlevel", p)] + af["equip"];
  }
}

// The line's name and its leader's title: "青龙队队长", "甲队主炉".
std::string leadertitle(int num, int t) {
  // Indexed by num - 2, so num must lie within 2 to 6.
  static constexpr const char* kTitles[] = {"job4", "job8", "job8", "job13", "job15"};
  const std::string team = num == 2 ? textkey("k", t) : textkey("j", t);
  return af[team] + af[kTitles[num - 2]];
}

// The price depends on the lines already open, so this is the cost of the next one and has to be
// written again after each opening.
std::string addlinetext(const SectState& sect, int num) {
  return textkey(af["cost0"], dns::officecost(econ::linecount(sect, num)), af["r0"],
                 af[textkey("costw", num)]);
}

// The price of the next member slot grows sixfold a slot: shown in tens of thousands from
// 10000 on, so that it fits its button.
std::string slotcosttext(int slots) {
  // The steep growth can leave the 32-bit range, so the price is saturated before shownum formats
  // it.
  return textkey(af["officecost0"], shownum(econ::saturate32(dns::office0cost(slots))), af["money"],
                 af["officecost1"]);
}

std::string speedtext(SectState& sect, int num, int t) {
  // Shared by showworktar and drawworknum, so that a built line and a refreshed one read alike.
  // Place 2 puts the line's strength before its speed.
  const int speed = econ::retarspeed(sect, num, t);
  return num == 2 ? textkey(af["atk"], " ", econ::retaratk(sect, t), " ", af["infot12"], speed, "%")
                  : textkey(af[textkey("infot1", num)], speed, "%");
}

// The (grade, amount) inputs of a brewing (5) or forging (6) product.
std::span<const int> inputs(int num, int p) {
  // A flat row of numbers read two at a time: {1, 50, 2, 20} means 50 of grade 1 and 20 of grade
  // 2. Only places 5 and 6 have inputs; any other num would get the forging table.
  return num == 5 ? dns::dancost[p] : dns::equipcost[p];
}

double inputstock(const SectState& sect, int num, int grade) {
  return sect.floats[textkey(num == 5 ? "grass" : "rock", grade)];
}

// The share of the run that is done: 30 stored against a work time of 120 gives 0.25. The cast
// comes before the division, so it isn't cut to a whole number.
float progress(const SectState& sect, int num, int t, int p) {
  return static_cast<float>(sect.floats[textkey("work", num, "tar", t, "time", p)]) /
         dns::worktime[num][p];
}

}  // namespace

sc::Node* WorkPlaces::block(int num) const {
  return find(textkey("crect1/rect/content/block", num, "/c0"));
}

// This method hides the free function of the same name, so the leading :: is needed to reach it.
void WorkPlaces::flashheight(sc::Node& from) {
  root.start_routine(::flashheight(root, &from));
}

// Builds the whole block: the head, the count and building where the place has them, the add-line
// row, then the nodes of every possible line. Only open lines are filled and shown. It can run
// again on a built block, because nodes are found by name before any is cloned. Later changes go
// through the smaller methods: showwork0 for a refresh, drawslot for one post.
void WorkPlaces::showwork(int num) {
  sc::Node* found = block(num);
  if (!found) return;
  sc::Node& c0 = *found;
  settext(c0, "b0/bt1/Text", af["job6"]);
  onclick(root, c0, "b0/bt1",
          [this, num] { root.screens().job_chooser.showchoosejob(supervisor_post(num), 0); });
  showworkboss(num);

  if (hasoutercount(num)) {
    settext(c0, "b0/text0", af["waimen"]);
    drawwaimen(num);
    setrepeat(c0, "b0/text0/subbt");
    setrepeat(c0, "b0/text0/addbt");
    SectPage& page = root.screens().sect_page;
    onclick(root, c0, "b0/text0/subbt", [this, num, &page] {
      // A refusal changes nothing, so there is nothing to redraw.
      if (!econ::dismisswaimen(sect, num)) return;
      drawwaimen(num);
      page.showxianzhi();
    });
    onclick(root, c0, "b0/text0/addbt", [this, num, &page] {
      if (!econ::hirewaimen(sect, num)) return;
      drawwaimen(num);
      page.showxianzhi();
    });
    page.showhouselv(num);
    // Starts disabled; showwork0 sets it by comparing the sect's money with the price.
    setinteractable(c0, "b0/text2/lvupbt", false);
    // c0 refers to the node itself, not to a local copy, so the capture stays good after this
    // method returns, for as long as the node lives.
    onclick(root, c0, "b0/text2/lvupbt", [this, num, &c0, &page] {
      // Disabled before the action, so a second tap can't buy another level on a price that no
      // longer holds. It stays so until showwork0 has compared money and price again.
      setinteractable(c0, "b0/text2/lvupbt", false);
      if (!perform(sect, econ::LevelUpBuilding{num}).ok()) return;
      page.showhouselv(num);
    });
  }

  sc::Node& addline = *c0.find("b1");
  // At the limit there is no further line to sell, so the row is hidden and needs no price or
  // handler.
  if (econ::linecount(sect, num) < dns::work1lvmax) {
    addline.set_active(true);
    settext(addline, "bt0/Text", addlinetext(sect, num));
    setinteractable(addline, "bt0", false);
    onclick(root, addline, "bt0", [this, num] { openline(num); });
  } else {
    addline.set_active(false);
  }
  // The add-line row goes back last, below every line panel made here.
  std::unique_ptr<sc::Node> held = addline.detach();

  sc::Node& panel = *c0.find("p0");
  sc::Node& row = *c0.find("n00");
  panel.set_active(false);
  row.set_active(false);
  sc::Node* second = c0.find("n01");
  if (!second) second = sc::clone(row, &c0, "n01");
  second->set_active(false);
  // New nodes are made in the order p1, n10, n11, p2 and so on, which puts each line's two member
  // rows right after its panel. All stay hidden until the line is opened.
  for (int i = 1; i < dns::work1lvmax; ++i) {
    for (const std::string& name : {textkey("p", i), textkey("n", i, "0"), textkey("n", i, "1")}) {
      sc::Node* n = c0.find(name);
      // A node left from an earlier build is used again; only a missing one is cloned, from the
      // panel or the row according to its first letter.
      if (!n) n = sc::clone(name[0] == 'p' ? panel : row, &c0, name);
      n->set_active(false);
    }
  }
  // Until this call the held pointer alone owns the add-line row. A return between the detach and
  // here would destroy it.
  c0.add_child(std::move(held));

  for (int t = 0, lines = econ::linecount(sect, num); t < lines; ++t) showworktar(num, t);
}

void WorkPlaces::drawwaimen(int num) {
  if (sc::Node* c0 = block(num))
    settext(*c0, "b0/text0/Text",
            shownum(sect.ints[textkey("w", num)]) + "/" + shownum(econ::waimencapacity(sect, num)));
}

// Adds one line without building the block again. Its nodes were already made, hidden, by
// showwork.
void WorkPlaces::openline(int num) {
  // The button was enabled at the last refresh; the ore may have gone since.
  if (!perform(sect, econ::OpenLine{num}).ok()) return;
  sc::Node* c0 = block(num);
  if (!c0) return;
  const int lines = econ::linecount(sect, num);
  if (lines >= dns::work1lvmax) setactive(*c0, "b1", false);
  // The count already includes the new line: going from 2 lines to 3, the new one has index 2.
  showworktar(num, lines - 1);
  flashheight(*c0);
}

// Fills and shows one line: its leader, speed, product and member slots. tar counts from 0, and
// the line's nodes must exist already. The add-line price is written first because openline calls
// this right after the number of lines has grown.
void WorkPlaces::showworktar(int num, int tar) {
  sc::Node* found = block(num);
  if (!found) return;
  sc::Node& c0 = *found;
  settext(c0, "b1/bt0/Text", addlinetext(sect, num));
  setpayable(c0, "b1/bt0", dns::officecost(econ::linecount(sect, num)) <= sect.floats["rock0"]);

  const std::string line = textkey("p", tar);
  setactive(c0, line, true);
  settext(c0, line + "/bt1/Text", leadertitle(num, tar));
  // The post is worked out at the tap from the captured numbers, so the handler holds no pointer
  // to a node.
  onclick(root, c0, line + "/bt1", [this, num, tar] {
    root.screens().job_chooser.showchoosejob(line_leader_post(num, tar), 0);
  });
  // Draws the product part of the line too, as showworktarboss ends in changeworktar.
  showworktarboss(num, tar);
  settext(c0, line + "/text1", speedtext(sect, num, tar));
  // The step is taken in the sect first, and changeworktar then draws what is stored there. Both
  // arrows work this way.
  onclick(root, c0, line + "/tarname/lbt", [this, num, tar] {
    econ::stepproduct(sect, num, tar, -1);
    changeworktar(num, tar);
  });
  onclick(root, c0, line + "/tarname/rbt", [this, num, tar] {
    econ::stepproduct(sect, num, tar, +1);
    changeworktar(num, tar);
  });
  // The text is read at the tap, so it is the one changeworktar wrote last and follows the product
  // as it changes.
  onclick(root, c0, line + "/tarname/helpbt", [this, num, tar] {
    root.screens().dialogs.showtip(sect.helps[textkey("work", num, "tar", tar)].get());
  });

  const std::string first = textkey("n", tar, "0"), second = textkey("n", tar, "1");
  setactive(c0, first, true);
  // All members of both rows are hidden first and the bought ones shown below, so nothing remains
  // from an earlier drawing.
  for (int i = 0; i < kRowSlots; ++i) {
    setactive(c0, first + textkey("/p", i), false);
    setactive(c0, second + textkey("/p", i), false);
  }
  const int slots = econ::slotcount(sect, num, tar);
  for (int i = 0; i < std::min(slots, kRowSlots); ++i) shown00p(num, tar, i);
  settext(c0, first + "/p99/bt/Text", slotcosttext(slots));
  // The buy button stands on the first row while it has room, then on the second. With exactly 5
  // slots the first row is full, and the second opens with the button alone.
  setactive(c0, first + "/p99", slots < kRowSlots);
  onclick(root, c0, first + "/p99/bt", [this, num, tar] { buyslot(num, tar); });
  setactive(c0, second + "/p99", slots < econ::kLineSlots);
  onclick(root, c0, second + "/p99/bt", [this, num, tar] { buyslot(num, tar); });
  // With fewer than 5 slots the second row is not switched on, so its button, though set above,
  // stays out of sight.
  if (slots < kRowSlots) return;
  setactive(c0, second, true);
  for (int i = kRowSlots; i < slots; ++i) shown00p(num, tar, i);
  settext(c0, second + "/p99/bt/Text", slotcosttext(slots));
}

// Only a want of money is told to the player; other refusals pass in silence. After a purchase
// just the new slot and the two buy buttons are redrawn.
void WorkPlaces::buyslot(int num, int tar) {
  const ActionResult bought = perform(sect, econ::BuySlot{num, tar});
  if (!bought.ok()) {
    if (bought.refusal == "nomoney") root.screens().dialogs.showtip(af["nomoney"]);
    return;
  }
  sc::Node* found = block(num);
  if (!found) return;
  sc::Node& c0 = *found;
  const int slots = econ::slotcount(sect, num, tar);
  // The count already includes the new slot, so its index is one less: buying the fifth draws slot
  // 4, takes the first row's button away and opens the second row.
  shown00p(num, tar, slots - 1);
  const std::string first = textkey("n", tar, "0"), second = textkey("n", tar, "1");
  settext(c0, first + "/p99/bt/Text", slotcosttext(slots));
  setactive(c0, first + "/p99", slots < kRowSlots);
  if (slots >= kRowSlots) {
    setactive(c0, second, true);
    settext(c0, second + "/p99/bt/Text", slotcosttext(slots));
    setactive(c0, second + "/p99", slots < econ::kLineSlots);
  }
  flashheight(c0);
}

// Redraws all that hangs on a line's product: name, status, arrows, help text and, for brewing and
// forging, the inputs and the run time. It also writes to the sect, namely the product brought
// into range and the help text. Call it after anything that changes the product, its lock or the
// line's leader.
void WorkPlaces::changeworktar(int num, int tar) {
  sc::Node* found = block(num);
  if (!found) return;
  sc::Node& c0 = *found;
  // A stored product (from a save) past either end is written back inside the range.
  const int p = econ::lineproduct(sect, num, tar);
  sect.ints[textkey("work", num, "tar", tar)] = p;
  const std::string line = textkey("p", tar);
  const std::string status = line + "/tarname/text0";
  settext(c0, line + "/tarname", productname(num, p));

  // 0 means the product is open to the line. 1 is a locked product, which the gathering places 3
  // and 4 answer with an unlock button in place of the status text. 2 and 3 are two other
  // obstacles, each with its own text in red.
  const int lock = econ::worklock(sect, num, tar);
  const bool gathers = num == 3 || num == 4;
  if (gathers) {
    setactive(c0, line + "/tarname/bt1", lock == 1);
    setactive(c0, status, lock != 1);
  }
  if (lock == 2 || lock == 3) {
    settext(c0, status, af[lock == 2 ? "lock0" : "lock1"]);
    setcolor(c0, status, dns::colorr);
  } else if (lock == 1) {
    setcolor(c0, status, dns::colorr);
    if (gathers) {
      settext(c0, line + "/tarname/bt1/Text", af["unlock"]);
      const std::string stock = textkey(num == 3 ? "grass" : "rock", p);
      // Unlocking needs at least one unit of that very herb or ore in stock.
      setinteractable(c0, line + "/tarname/bt1", sect.floats[stock] >= 1);
      // Every line of the place is redrawn, not just this one, since another line may be set to
      // the same product and would still show it as locked.
      onclick(root, c0, line + "/tarname/bt1", [this, num, p] {
        econ::unlockma(sect, num, p);
        showwork0(num);
        for (int t = 0, lines = econ::linecount(sect, num); t < lines; ++t) changeworktar(num, t);
      });
    } else {
      settext(c0, status, af["lock"]);
    }
  } else if (gathers) {
    // For gathering, the table entry is multiplied by the speed and gives an amount: 2 at 150%
    // gives 3. Brewing and forging divide by the speed instead, which gives a time.
    const float yield =
        dns::worktime[num][p] * static_cast<float>(econ::retarspeed(sect, num, tar)) / 100.0f;
    settext(c0, status, af["workt0"] + econ::fixed4(yield));
    setcolor(c0, status, dns::colorw);
  } else if (num == 2) {
    settext(c0, status, textkey(af["work2atk"], dns::work2atk[p]));
    // White when the line's strength reaches what the product asks, equality included; red below
    // that.
    setcolor(c0, status, econ::retaratk(sect, tar) >= dns::work2atk[p] ? dns::colorw : dns::colorr);
  } else {
    // Clears the text that a locked product may have left here before.
    settext(c0, status, "");
  }

  // Each arrow disappears at its end of the range: the left one at product 0, the right one at
  // topproduct.
  setactive(c0, line + "/tarname/lbt", p >= 1);
  setactive(c0, line + "/tarname/rbt", p < econ::topproduct(num));
  setactive(c0, line + "/tarname/helpbt", true);

  std::string help;
  if (num == 2) {
    help = af["work2tart0"] + af[textkey("level_l", dns::worklock[2][p])] + af["work2tart1"];
    std::span<const int> reward = dns::work2reward[p];
    // The rewards are pairs too. Testing i + 1 keeps the read of the second number inside the
    // table.
    for (std::size_t i = 0; i + 1 < reward.size(); i += 2)
      help += econ::rereward(reward[i], 0) + " ";
  } else if (gathers) {
    // The gathered product is turned into rereward's numbering by an offset per place: product 3
    // becomes 5 in place 3 and 13 in place 4.
    help = af["work3tart0"] + econ::rereward(p + (num == 3 ? 2 : 10), 0) + af["work3tart1"];
  } else {
    help = lock == 1 ? af["lock2"] : af["work5tart0"];
  }
  // Stored and not shown: the line's help button reads it at the tap.
  sect.helps[textkey("work", num, "tar", tar)] = help;
  // Places 2 to 4 end here, 2 with its progress bar. What follows reads input tables that only
  // brewing and forging have.
  if (num < 5) {
    if (num == 2) setbar(c0, line + "/tarname/fightbar/Image", progress(sect, num, tar, p));
    return;
  }

  setbar(c0, line + "/tarname/fightbar/Image", progress(sect, num, tar, p));
  if (num == 5) {
    // The stock is held as a fraction and cut to whole elixirs: 7.9 shows 7.
    settext(
        c0, line + "/Image/text0",
        textkey(af["outputt0"], trunc_cast<int>(sect.floats[textkey("dan", p)].get()), af["mei"]));
    const bool plain = p == 0 || p == econ::topproduct(5);  // no breakthrough points
    settext(c0, line + "/Image/text1",
            plain ? textkey(af["outputt1"], af[textkey("dan", p, "c")], "\n")
                  : textkey(af["outputt1"], af[textkey("dan", p, "c")], dns::danbuff, "%\n"));
  }
  settext(c0, line + "/Image/text2_0", af["outputt5"]);
  std::string list;
  bool covered = true;
  std::span<const int> pairs = inputs(num, p);
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    // The amount of a whole run spread over its ticks at 100% speed: 50 over a work time of 20 is
    // 2.5 a tick.
    const float use = static_cast<float>(pairs[i + 1]) / dns::worktime[num][p];
    list += dns::relvcolors(pairs[i]) + af[textkey(num == 5 ? "g" : "r", pairs[i])] + af["color"] +
            " x" + econ::fixed4(use) + " ";
    // The stock is measured against one tick's share, not the whole run. A single input that falls
    // short is enough to turn the heading red.
    if (inputstock(sect, num, pairs[i]) < use) covered = false;
  }
  settext(c0, line + "/Image/text2", list);
  setcolor(c0, line + "/Image/text2_0", covered ? dns::colorw : dns::colorr);
  // Without a leader the time is given for a speed of 100%, so the panel still shows what the
  // product takes.
  const bool led = sect.ints[textkey("work", num, "tar", tar, "boss")] != -1;
  const float speed = led ? static_cast<float>(econ::retarspeed(sect, num, tar)) : 100.0f;
  const float ticks = 100.0f / speed * dns::worktime[num][p];
  // Rounded up to whole ticks: a work time of 50 at 150% is 33.3 and shows 34. At speed 0 the
  // division has no usable result, and the test keeps it from being converted.
  settext(c0, line + "/Image/text3",
          speed > 0 ? textkey(af["outputt4"], trunc_cast<int>(std::ceil(ticks)), af["s"])
                    : af["outputt4"] + "？？？");
}

// A negative id and an id that finds nobody are treated alike: blank name, dead button, "+0%". The
// bonus written here stands until drawworknum puts respeed's text in its place.
void WorkPlaces::showworkboss(int num) {
  sc::Node* c0 = block(num);
  if (!c0) return;
  const std::string slot = textkey("work", num, "boss");
  const person* boss = econ::personat(sect, sect.ints[slot]);
  if (sect.ints[slot] < 0 || !boss) {
    settext(*c0, "b0/bt1/namebt/Text", af["pblank1"]);
    setinteractable(*c0, "b0/bt1/namebt", false);
    settext(*c0, "b0/bt1/text0", "+0%");
    return;
  }
  settext(*c0, "b0/bt1/namebt/Text", personname(*boss));
  setinteractable(*c0, "b0/bt1/namebt", true);
  // Reads the post at the tap, so it opens whoever holds it then.
  onclick(root, *c0, "b0/bt1/namebt", [this, slot] { root.showinfo(sect.ints[slot]); });
  settext(*c0, "b0/bt1/text0", bonustext(*boss, num));
}

// The name button keeps the id it was drawn with, unlike the supervisor's, so this must run again
// when the leader changes; drawslot does that.
void WorkPlaces::showworktarboss(int num, int tar) {
  sc::Node* c0 = block(num);
  if (!c0) return;
  const std::string line = textkey("p", tar, "/bt1");
  const int id = sect.ints[textkey("work", num, "tar", tar, "boss")];
  const person* leader = id < 0 ? nullptr : econ::personat(sect, id);
  if (!leader) {
    settext(*c0, line + "/namebt/Text", af["pblank1"]);
    setinteractable(*c0, line + "/namebt", false);
    settext(*c0, line + "/text0", "+0%");
  } else {
    settext(*c0, line + "/namebt/Text", personname(*leader));
    setinteractable(*c0, line + "/namebt", true);
    onclick(root, *c0, line + "/namebt", [this, id] { root.showinfo(id); });
    settext(*c0, line + "/text0", bonustext(*leader, num));
  }
  // Needed after a change of leader, because the run time shown depends on whether the line has
  // one.
  changeworktar(num, tar);
}

// Shows and fills one member slot. It also switches the node on, so it must be called only for
// slots that have been bought.
void WorkPlaces::shown00p(int num, int tar, int p) {
  sc::Node* c0 = block(num);
  sc::Node* member = c0 ? c0->find(membernode(tar, p)) : nullptr;
  if (!member) return;
  member->set_active(true);
  settext(*member, "bt/Text", af["job5"]);
  onclick(root, *member, "bt", [this, num, tar, p] {
    root.screens().job_chooser.showchoosejob(line_member_post(num, tar, p), 0);
  });
  const std::string slot = textkey("work", num, "tar", tar, "p", p);
  const person* holder = sect.ints[slot] == -1 ? nullptr : econ::personat(sect, sect.ints[slot]);
  if (!holder) {
    settext(*member, "bt/namebt/Text", af["pblank1"]);
    setinteractable(*member, "bt/namebt", false);
    return;
  }
  settext(*member, "bt/namebt/Text", personname(*holder));
  setinteractable(*member, "bt/namebt", true);
  onclick(root, *member, "bt/namebt", [this, slot] { root.showinfo(sect.ints[slot]); });
}

// Redraws the one place a post is shown, for use after its holder has changed. Posts outside the
// work places are ignored.
void WorkPlaces::drawslot(Post post) {
  const int num = dns::rejobt(post);
  if (num < kFirstWorkPlace || num > kLastWorkPlace) return;
  if (is_supervisor_post(post)) {
    showworkboss(num);
  } else if (is_line_leader_post(post)) {
    // Lines not open and slots not bought are skipped. Their nodes are hidden, and shown00p would
    // bring such a slot into view.
    if (post_line(post) < econ::linecount(sect, num)) showworktarboss(num, post_line(post));
  } else if (post_line(post) < econ::linecount(sect, num) &&
             post_member(post) < econ::slotcount(sect, num, post_line(post))) {
    shown00p(num, post_line(post), post_member(post));
  }
}

// Refreshes what changes as the game runs: prices, bars, unlock buttons and numbers. It makes no
// nodes and sets no handlers. With no block in the scene the sect's own numbers are still brought
// up to date through flashworknum.
void WorkPlaces::showwork0(int num) {
  sc::Node* found = block(num);
  if (!found) {
    econ::flashworknum(sect, num);
    return;
  }
  sc::Node& c0 = *found;
  if (hasoutercount(num)) {
    const std::int64_t price = dns::housecost(sect.ints[textkey("work", num, "lv")]);
    settext(c0, "b0/text2/lvupbt/Text", textkey(af["cost0"], price, af["money"], af["cost2"]));
    // The price is a 64-bit integer and is compared as a double, the type the money is compared
    // in.
    setpayable(c0, "b0/text2/lvupbt", sect.floats["money"] >= static_cast<double>(price));
  }
  setpayable(c0, "b1/bt0", dns::officecost(econ::linecount(sect, num)) <= sect.floats["rock0"]);
  for (int t = 0, lines = econ::linecount(sect, num); t < lines; ++t) {
    const bool pays = sect.floats["money"] >=
                      static_cast<double>(dns::office0cost(econ::slotcount(sect, num, t)));
    // Both rows carry a buy button for the same next slot, so both follow one comparison; the
    // hidden one does no harm.
    setpayable(c0, textkey("n", t, "0/p99/bt"), pays);
    setpayable(c0, textkey("n", t, "1/p99/bt"), pays);
    const int p = econ::lineproduct(sect, num, t);
    const std::string line = textkey("p", t, "/tarname/");
    if (hasoutercount(num)) setbar(c0, line + "fightbar/Image", progress(sect, num, t, p));
    if (num == 3 || num == 4) {
      const std::string stock = textkey(num == 3 ? "grass" : "rock", p);
      // One key serves two tables: flags tells whether the herb or ore is unlocked, floats how
      // much of it there is.
      const bool unlocked = sect.flags[stock];
      setactive(c0, line + "text0", unlocked);
      setactive(c0, line + "bt1", !unlocked);
      if (!unlocked) setinteractable(c0, line + "bt1", sect.floats[stock] >= 1);
    }
  }
  // Must come before the drawing, so that drawworknum shows the state flashworknum leaves.
  econ::flashworknum(sect, num);
  drawworknum(num);
}

// Writes the texts that follow from the work numbers, for the supervisor and for every open line
// with its leader and members. The block must exist, as it is used without a test; showwork0 has
// checked it by then.
void WorkPlaces::drawworknum(int num) {
  sc::Node& c0 = *block(num);
  settext(c0, "b0/bt1/text0", econ::respeed(sect, num, sect.ints[textkey("work", num, "boss")]));
  for (int t = 0, lines = econ::linecount(sect, num); t < lines; ++t) {
    const std::string line = textkey("p", t, "/");
    settext(c0, line + "bt1/text0",
            econ::respeed(sect, num, sect.ints[textkey("work", num, "tar", t, "boss")]));
    // Runs over bought slots only, but over empty ones too: their -1 goes to respeed like any
    // other id.
    for (int e = 0, slots = econ::slotcount(sect, num, t); e < slots; ++e)
      settext(c0, membernode(t, e) + "/text0",
              econ::respeed(sect, num, sect.ints[textkey("work", num, "tar", t, "p", e)]));
    settext(c0, line + "text1", speedtext(sect, num, t));
    // A locked line keeps the status changeworktar gave it. Only brewing and forging need a change
    // here, as their run time becomes unknown.
    if (econ::worklock(sect, num, t) != 0) {
      if (num >= 5) settext(c0, line + "Image/text3", af["outputt4"] + "？？？");
      continue;
    }
    // Unlocked, a line stands still only for want of strength or of an input.
    const bool runs = sect.flags[textkey("work", num, "tar", t, "speed")];
    const int p = econ::lineproduct(sect, num, t);
    const int speed = econ::retarspeed(sect, num, t);
    if (num == 2) {
      settext(c0, line + "tarname/text0", textkey(af["work2atk"], dns::work2atk[p]));
      setcolor(c0, line + "tarname/text0", runs ? dns::colorw : dns::colorr);
    } else if (num == 3 || num == 4) {
      // The same sum as in changeworktar, taken again because the speed may have changed since the
      // line was drawn.
      const float yield = dns::worktime[num][p] * static_cast<float>(speed) / 100.0f;
      settext(c0, line + "tarname/text0", af["workt0"] + econ::fixed4(yield));
      setcolor(c0, line + "tarname/text0", dns::colorw);
    } else {
      if (num == 5)
        settext(c0, line + "Image/text0",
                textkey(af["outputt0"], trunc_cast<int>(sect.floats[textkey("dan", p)].get()),
                        af["mei"]));
      // A line with no speed left never finishes: it shows no run time.
      const float ticks = dns::worktime[num][p] * 100.0f / static_cast<float>(speed);
      // The speed is tested before the ticks are converted, as a speed of 0 makes them infinite.
      settext(c0, line + "Image/text3",
              speed > 0 ? textkey(af["outputt4"], trunc_cast<int>(std::ceil(ticks)), af["s"])
                        : af["outputt4"] + "？？？");
      // The colour follows the line's stored running flag here, where changeworktar compares the
      // stocks itself.
      setcolor(c0, line + "Image/text2_0", runs ? dns::colorw : dns::colorr);
    }
  }
}
