// Scene: assets/scene/sect_page.json
#include "screens/sect_page.h"

#include <string>

#include "core/dns.h"
#include "core/dns_tables.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/help_numbers.h"
#include "economy/production.h"
#include "economy/resource_names.h"
#include "economy/sect_actions.h"
#include "economy/tick_lookups.h"
#include "members/founding_actions.h"
#include "platform/node.h"
#include "platform/rich_text.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "screens/dialogs.h"
#include "screens/market_block.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"
#include "screens/work_places.h"

using dns::af;
using dns::textkey;

namespace {

constexpr const char* kPage = "crect1";
constexpr const char* kContent = "crect1/rect/content";
// The hall's block number, which showhouselv and the level-up action take as well.
constexpr int kHall = 0;

// The upgrades with a row: those whose bonus per level is not 0.
bool hasrow(int j) {
  // showmerit and flashwork7 both skip by this test, so an entry of 0 in the table takes its row
  // out of the binding and out of the refresh alike.
  return dns::gongdeeffect[j] != 0;
}

std::string coloured(int grade, const std::string& name) {
  return dns::relvcolors(grade) + name + af["color"];
}

// A block's build cost: its (buildcode, amount) pair named.
std::string buildcaption(int block) {
  const dns::int2& cost = dns::workunlock[block];
  // One code range covers two kinds of goods. Below kFirstOreBuildcode the code itself is the
  // number after "g"; from there on the start is subtracted, so the first ore code reads "r0".
  const std::string name = cost[0] < econ::kFirstOreBuildcode
                               ? af[textkey("g", cost[0])]
                               : af[textkey("r", cost[0] - econ::kFirstOreBuildcode)];
  return textkey(af["cost0"], " ", name, "X", cost[1], " ", af["cost1"]);
}

// The price is that of the level held now, the same figure showcrect10 compares with the money
// when it enables the button.
std::string housecosttext(int level) {
  return textkey(af["cost0"], dns::housecost(level), af["money"], af["cost2"]);
}

std::string countof(int placed, int capacity) {
  return shownum(placed) + "/" + shownum(capacity);
}

// The help text of block p, with the rates of the tables where it has them.
std::string blockhelp(int p) {
  using econ::shortfloat;
  // Blocks 0, 2, 5 and 6 weave table numbers into their text. Any other block has its whole text
  // under one key, so block 3 reads "helpw3".
  switch (p) {
    case 0:
      return af["helpw00"] + shortfloat(dns::work3_grass) + af["ge"] + coloured(0, af["g0"]) +
             af["helpw01"] + shortfloat(dns::work4_rock) + af["ge"] + coloured(0, af["r0"]) +
             af["helpw02"] + std::to_string(dns::houselvup) + af["helpw03"];
    case 2:
      return af["helpw20"] + shortfloat(dns::work2_money) + af["helpw21"] +
             shortfloat(dns::work2_people) + af["helpw22"];
    case 5:
      return af["helpw50"] + shortfloat(dns::work5_grass) + af["g0"] + af["helpw51"] +
             shortfloat(dns::work5_drug) + af["dan0"] + af["helpw52"];
    case 6:
      return af["helpw60"] + shortfloat(dns::work6_rock) + af["r0"] + af["helpw61"] +
             shortfloat(dns::work6_money) + af["helpw62"];
    default:
      return af[textkey("helpw", p)];
  }
}

}  // namespace

sc::Node* SectPage::content() const {
  return find(kContent);
}

// Null when the scene has no hall. The methods here that draw the hall test for that and return or
// skip, so state changes elsewhere may call them without checking first.
sc::Node* SectPage::hall() const {
  return find("crect1/rect/content/block0/c0");
}

// Sets up each block by its built flag, binds the handlers, then lets the hall, market, work
// places and merit rows build themselves. Build buttons start disabled and wait for showcrect10 to
// compare the cost with the stock. Which block is visible is not decided here but in
// showcrect1title.
void SectPage::showcrect1() {
  sc::Node* page = find(kPage);
  sc::Node* blocks = content();
  if (!page || !blocks) return;
  setactive(*page, "listsolo", false);
  // A tap on the list's own node closes it and leaves crect1page as it was.
  onclick(root, *page, "listsolo", [page] { page->find("listsolo")->set_active(false); });
  // The tip is looked up at the tap, not at binding, so it is the text showcrect1title last stored
  // for the block on show.
  onclick(root, *page, "title/helpbt",
          [this] { root.screens().dialogs.showtip(sect.helps["crect1title"].get()); });
  settext(*page, "title/text0", af["gongde"] + std::to_string(sect.sf["gongde"]));
  onclick(root, *page, "title/titlebt", [this] { showcrect1titlechoose(); });

  for (int i = 0; i < econ::kBlocks; ++i) {
    const std::string block = textkey("block", i);
    const bool built = sect.flags[textkey("work", i, "build")];
    settext(*blocks, block + "/bt/Text", buildcaption(i));
    // One of the two is active at a time: the content c0 once the block is built, the build button
    // before that.
    setactive(*blocks, block + "/c0", built);
    setactive(*blocks, block + "/bt", !built);
    setinteractable(*blocks, block + "/bt", false);
    onclick(root, *blocks, block + "/bt", [this, i] { buildblock(i); });
  }

  bindhall();
  root.screens().market_block.showmarket();
  for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) root.screens().work_places.showwork(n);
  showmerit();
}

void SectPage::bindhall() {
  sc::Node* found = hall();
  if (!found) return;
  sc::Node& c0 = *found;
  settext(c0, "text0", af["work0t0"]);
  settext(c0, "text1", af["work0t1"]);
  for (const char* row : {"text0", "text1"}) {
    // row[4] is the digit after "text": "text0" stands for place 3 and "text1" for place 4.
    // drawwaimen maps the places back to the same rows, so the two must agree.
    const int place = row[4] == '0' ? 3 : 4;  // herb gatherers, then miners
    setrepeat(c0, std::string(row) + "/subbt");
    setrepeat(c0, std::string(row) + "/addbt");
    onclick(root, c0, std::string(row) + "/subbt", [this, place] {
      if (!econ::dismisswaimen(sect, place)) return;
      // A successful move changes two numbers, the row's placed count and the idle count on the
      // left panel. A refused one has returned above and redraws nothing.
      drawwaimen(place);
      showxianzhi();
    });
    onclick(root, c0, std::string(row) + "/addbt", [this, place] {
      if (!econ::hirewaimen(sect, place)) return;
      drawwaimen(place);
      showxianzhi();
    });
  }
  showhouselv(0);

  // A stored level past the top is the top.
  if (sect.ints["work01lv"] > econ::kTopProtection) sect.ints["work01lv"] = econ::kTopProtection;
  showprotection();
  flashdef();
  // flashdef has just set this button itself; turning it off here leaves the decision to the next
  // page refresh. The order matters, as the later call wins.
  setinteractable(c0, "text3/bt", false);
  onclick(root, c0, "text3/bt", [this, &c0] {
    // Off before the action, so that a second tap has to wait for a redraw. After a refusal the
    // button stays off until the next refresh decides again.
    setinteractable(c0, "text3/bt", false);
    if (!perform(sect, econ::RefillDefence{}).ok()) return;
    flashdef();
  });
  onclick(root, c0, "text3/helpbt", [this] { root.screens().dialogs.showtip(af["helpdef"]); });
  setinteractable(c0, "text2/lvupbt", false);
  onclick(root, c0, "text2/lvupbt", [this, &c0] {
    setinteractable(c0, "text2/lvupbt", false);
    if (!perform(sect, econ::LevelUpBuilding{kHall}).ok()) return;
    // Rewrites the level, the disciple counts and the next price, but leaves the button off;
    // showcrect10 turns it on if the sect can pay the new price.
    showhouselv(kHall);
  });
  setinteractable(c0, "text3/lvupbt", false);
  onclick(root, c0, "text3/lvupbt", [this, &c0] {
    setinteractable(c0, "text3/lvupbt", false);
    // At the top the tap ends before RaiseProtection, so no price is taken for a level that does
    // not exist.
    if (sect.ints["work01lv"] >= econ::kTopProtection) {
      sect.ints["work01lv"] = econ::kTopProtection;
      return;
    }
    if (!perform(sect, econ::RaiseProtection{}).ok()) return;
    showprotection();
    // The defence line shows its cap, which flashdef reads afresh now that the protection has
    // changed.
    flashdef();
  });

  settext(c0, "bt1/Text", af["write"]);
  showwriter();
  onclick(root, c0, "bt1", [this] { root.showchoosewriter(); });
  onclick(root, c0, "bt1/helpbt", [this] { root.screens().dialogs.showtip(af["helpwrite"]); });
}

void SectPage::showprotection() {
  sc::Node* c0 = hall();
  if (!c0) return;
  const int level = econ::protectionlevel(sect);
  settext(*c0, "text3", af["work0t3"] + std::to_string(level));
  // protcost is indexed by the level held now: at level 0 the button shows protcost[0], and the
  // last entry used is the one for kTopProtection - 1. At the top there is no next price, so the
  // button is hidden and the table is left alone.
  const bool top = level >= econ::kTopProtection;
  setactive(*c0, "text3/lvupbt", !top);
  if (!top)
    settext(*c0, "text3/lvupbt/Text",
            af["cost0"] +
                econ::recosts({dns::protcost[level].begin(), dns::protcost[level].end()}, 1) +
                af["cost2"]);
}

void SectPage::flashdef() {
  sc::Node* c0 = hall();
  if (!c0) return;
  const int cap = econ::defencecap(sect);
  settext(*c0, "text3/text0", textkey(af["def"], " ", sect.ints["def"].get(), "/", cap));
  settext(*c0, "text3/bt/Text", af["def0"]);
  setinteractable(*c0, "text3/bt", sect.floats["money"] >= cap - sect.ints["def"] && cap >= 1);
}

void SectPage::showwriter() {
  sc::Node* c0 = hall();
  if (!c0) return;
  const person* writer = econ::personat(sect, sect.ints["writer"]);
  // Two cases share the blank row: no writer chosen (-1), and an id for which no person is found.
  // The second test also keeps the lines below from using a null pointer.
  if (sect.ints["writer"] == -1 || !writer) {
    setinteractable(*c0, "bt1/namebt", false);
    settext(*c0, "bt1/namebt/Text", af["pblank1"]);
    setbar(*c0, "bt1/bar/Image", 0);
    return;
  }
  // The handler keeps the id and not the person pointer, so it does not depend on the person
  // object still being there when the button is tapped.
  const int id = writer->id;
  setinteractable(*c0, "bt1/namebt", true);
  // Names are data shown in a rich text field; escaping makes markup characters in them appear as
  // written instead of styling the line.
  settext(*c0, "bt1/namebt/Text", sc::escape_rich_text(writer->namel + writer->namef));
  onclick(root, *c0, "bt1/namebt", [this, id] { root.showinfo(id); });
  // The share of the writing done: a writenum of half writetime fills half the bar.
  setbar(*c0, "bt1/bar/Image",
         static_cast<float>(writer->writenum()) / static_cast<float>(dns::writetime));
}

// The counts of places 3 and 4 stand in the hall's rows, those of the other places on the work
// places' own screen. The return applies even without a hall, so 3 and 4 are not passed on.
void SectPage::drawwaimen(int place) {
  if (place == 3 || place == 4) {
    if (sc::Node* c0 = hall())
      settext(*c0, place == 3 ? "text0/Text" : "text1/Text",
              countof(sect.ints[textkey("w", place)], econ::waimencapacity(sect, place)));
    return;
  }
  root.screens().work_places.drawwaimen(place);
}

void SectPage::showhouselv(int num) {
  if (num == kHall) {
    sc::Node* c0 = hall();
    if (!c0) return;
    settext(*c0, "text2", af["work0t2"] + std::to_string(sect.ints["work0lv"]));
    // The hall's level row is redrawn together with both of its disciple counts, as each shows a
    // capacity next to the number placed.
    drawwaimen(3);
    drawwaimen(4);
    settext(*c0, "text2/lvupbt/Text", housecosttext(sect.ints["work0lv"]));
    return;
  }
  // Blocks without a level row are ignored, which lets buildblock call this for every work place
  // without sorting them first.
  if (num != 2 && num != 5 && num != 6) return;
  sc::Node* b0 = find(textkey("crect1/rect/content/block", num, "/c0/b0"));
  if (!b0) return;
  settext(*b0, "text2", af["work0t2"] + std::to_string(sect.ints[textkey("work", num, "lv")]));
  drawwaimen(num);
  settext(*b0, "text2/lvupbt/Text", housecosttext(sect.ints[textkey("work", num, "lv")]));
}

void SectPage::showxianzhi() {
  // Runs before the panel is looked up, so the idle count in the state is brought up to date even
  // when there is no panel to show it.
  econ::cxianzhiwaimen(sect);
  if (sc::Node* rows = find("lrect/content"))
    settext(*rows, "text5/Text", shownum(sect.ints["xianzhiwaimen"]));
}

void SectPage::buildblock(int block) {
  // The button was enabled at the last refresh; the stock may have gone since.
  if (!perform(sect, econ::BuildBlock{block}).ok()) return;
  // The block is already built in the state by now; what follows is display, so a missing page
  // loses nothing but the redraw.
  sc::Node* blocks = content();
  if (!blocks) return;
  const std::string name = textkey("block", block);
  if (block >= kFirstWorkPlace && block <= kLastWorkPlace) {
    showhouselv(block);
    root.screens().work_places.showworktar(block, 0);
  }
  if (block == kHall) showhouselv(kHall);
  if (block == 5 || block == 6) drawwaimen(block);
  // The same swap showcrect1 makes from the built flag, done here for one block so that the page
  // need not be built again.
  setactive(*blocks, name + "/bt", false);
  setactive(*blocks, name + "/c0", true);
  // Comes after the swap, so that the height is refreshed with the new content active and the
  // build button gone.
  root.screens().work_places.flashheight(*blocks->find(name));
}

void SectPage::showcrect1title() {
  sc::Node* page = find(kPage);
  sc::Node* blocks = content();
  if (!page || !blocks) return;
  // The clamped number is written back before it is used, since it goes on to index tables and to
  // form text keys and node names.
  crect1page = econ::clampindex(crect1page, dns::workunlock);
  const int p = crect1page;
  if (auto* view = page->find("rect")->get<sc::ScrollView>()) view->set_normalized_position({0, 1});
  settext(*page, "title/titlebt/Text", af[textkey("w", p)]);
  sect.helps["crect1title"] = blockhelp(p);
  setactive(*page, "title/text0", p == econ::kMeritBlock);
  for (int i = 0; i < econ::kBlocks; ++i) setactive(*blocks, textkey("block", i), i == p);
  // Refreshed at the switch, so the block just shown has current prices and buttons without
  // waiting for the next tick.
  showcrect10();
  root.screens().work_places.flashheight(*blocks->find(textkey("block", p)));
}

void SectPage::showcrect1titlechoose() {
  sc::Node* page = find(kPage);
  const sc::Scene* scene = root.scene();
  if (!page || !scene) return;
  page->find("listsolo")->set_active(true);
  sc::Node& list = *page->find("listsolo/rect/content");
  // The rows are made anew at each opening, which keeps the "notbuilt" marks current. Destroyed
  // rows linger until the frame's end under the same names as the new ones, so use the pointer
  // that clone_template returns rather than a lookup by name.
  for (const auto& row : list.children()) row->destroy();
  for (int i = 0; i < econ::kBlocks; ++i) {
    sc::Node* row = scene->clone_template("choosetextbt0", &list, textkey("bt", i));
    if (!row) return;
    const bool built = sect.flags[textkey("work", i, "build")];
    // The list tells which blocks still wait to be built.
    settext(*row, "Text",
            built ? af[textkey("w", i)] : af[textkey("w", i)] + "  " + af["notbuilt"]);
    onclick(root, *row, "", [this, page, i] {
      page->find("listsolo")->set_active(false);
      // Set before the call, because showcrect1title takes the block to show from this field.
      crect1page = i;
      showcrect1title();
    });
  }
}

void SectPage::showcrect10() {
  if (sc::Node* blocks = content())
    for (int i = 0; i < econ::kBlocks; ++i)
      if (!sect.flags[textkey("work", i, "build")])
        setpayable(*blocks, textkey("block", i, "/bt"), econ::checkbuildcost(sect, i));

  if (sc::Node* c0 = hall()) {
    settext(*c0, "text2/lvupbt/Text", housecosttext(sect.ints["work0lv"]));
    setpayable(*c0, "text2/lvupbt",
               sect.floats["money"] >= static_cast<double>(dns::housecost(sect.ints["work0lv"])));
    const int level = econ::protectionlevel(sect);
    if (level < econ::kTopProtection) {
      showprotection();
      setpayable(*c0, "text3/lvupbt", econ::checkcost(sect, dns::protcost[level]));
    } else {
      setactive(*c0, "text3/lvupbt", false);
    }
    const int cap = econ::defencecap(sect);
    setinteractable(*c0, "text3/bt",
                    sect.floats["money"] >= 1 && cap >= 1 && cap - sect.ints["def"] >= 1);

    // While the writing runs just the bar moves. Once writenum reaches writetime the whole row is
    // drawn again by showwriter, which looks the writer up afresh and may find the place empty.
    if (const person* writer = econ::personat(sect, sect.ints["writer"])) {
      setbar(*c0, "bt1/bar/Image",
             static_cast<float>(writer->writenum()) / static_cast<float>(dns::writetime));
      if (writer->writenum() >= dns::writetime) showwriter();
    }
  }

  root.screens().market_block.showprices();
  // The work places' refresh also writes the line speeds, which the tick needs with or
  // without a scene.
  for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) root.screens().work_places.showwork0(n);
  if (sc::Node* merit = find("crect1/rect/content/block7/c0"))
    settext(*merit, "p99/lvupbt/Text", newgametext());
}

// The merit figure is worked out from the current state at each call, so the page refresh has to
// write this text again to keep it true.
std::string SectPage::newgametext() const {
  return af["newgame"] + std::to_string(members::regongde(sect)) + af["gongde"];
}

void SectPage::showmerit() {
  sc::Node* c0 = find("crect1/rect/content/block7/c0");
  if (!c0) return;
  settext(*c0, "p99/lvupbt/Text", newgametext());
  // Enabled without a price test, since the tap opens a question and starts nothing by itself.
  setinteractable(*c0, "p99/lvupbt", true);
  onclick(root, *c0, "p99/lvupbt",
          [this] { root.screens().dialogs.showask(af["asknewgame"], "newgame", {}, "", {}); });
  for (int j = 0; j < econ::kMeritUpgrades; ++j) {
    if (!hasrow(j)) continue;
    showmeritrow(j);
    onclick(root, *c0, textkey("p", j, "/lvupbt"), [this, j] {
      const ActionResult done = perform(sect, econ::MeritUpgrade{j});
      // The hall's buttons drop a refusal silently; here it is told to the player, with the
      // refusal serving as the text key of the tip.
      if (!done.ok()) {
        root.screens().dialogs.showtip(af[done.refusal]);
        return;
      }
      showmeritrow(j);
      // Spending changes the shared balance, so the title and the buttons of all merit rows are
      // redrawn, not just row j.
      changegongde();
    });
  }
  flashwork7();
}

void SectPage::showmeritrow(int j) {
  sc::Node* c0 = find("crect1/rect/content/block7/c0");
  if (!c0) return;
  // The price follows the level held now: a row at level 0 shows gongdecost(0), and showmeritrow
  // must run after a purchase to show the next one.
  const int level = sect.sf[textkey("gd", j)];
  const std::string row = textkey("p", j);
  settext(*c0, row + "/text3",
          textkey(af[textkey("gd", j)], " lv", level, " ", af[textkey("gd", j, "t")]));
  settext(*c0, row + "/lvupbt/Text",
          textkey(af["cost0"], dns::gongdecost(level), af["gongde"], af["cost2"]));
}

void SectPage::changegongde() {
  if (sc::Node* page = find(kPage))
    settext(*page, "title/text0", af["gongde"] + std::to_string(sect.sf["gongde"]));
  flashwork7();
}

// Compares the balance with the same gongdecost figure the row shows; a balance equal to the price
// is enough. showcrect10 does not call this, so code that changes the merit balance has to call
// changegongde for the buttons to follow.
void SectPage::flashwork7() {
  sc::Node* c0 = find("crect1/rect/content/block7/c0");
  if (!c0) return;
  for (int j = 0; j < econ::kMeritUpgrades; ++j)
    if (hasrow(j))
      setpayable(*c0, textkey("p", j, "/lvupbt"),
                 sect.sf["gongde"] >= dns::gongdecost(sect.sf[textkey("gd", j)]));
}
