// Scene: assets/scene/person_panel.json
#include "screens/person_panel.h"

#include <string>
#include <vector>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/staffing.h"
#include "members/daily_life.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/text.h"
#include "screens/artifact_rows.h"
#include "screens/equipment_slots.h"
#include "screens/panel_kit.h"
#include "screens/person_card.h"
#include "screens/person_texts.h"
#include "screens/screens.h"

namespace {

using dns::af;
using dns::textkey;

constexpr sc::Color kStar{255, 246, 112, 255};
// Alpha of the star when it is not set: about half of the full 255, with the colour unchanged.
constexpr std::uint8_t kStarOff = 130;
constexpr float kLabelRoom = 10;  // a row button is this much wider than its label
constexpr float kHealGap = 30;    // between the strength value and the heal button
constexpr int kWorkRows = 5;      // rows 11..15: work skills of building kinds 2..6
// The stat of each work row, building kinds 2 to 6.
constexpr int kWorkStats[kWorkRows] = {10, 4, 5, 6, 7};

// Unlike the panel kit's lookups, this one is silent on a miss; callers test for null.
sc::Text* label(sc::Node& from, std::string_view path) {
  sc::Node* n = from.find(path);
  return n ? n->get<sc::Text>() : nullptr;
}

// A row's value button starts where the row's own text ends.
void fitvalue(sc::Node& c, int k) {
  sc::Node* row = c.find(textkey("text", k));
  sc::Node* value = row ? row->find("textbt") : nullptr;
  sc::Text* text = row ? row->get<sc::Text>() : nullptr;
  if (!value || !text) return;
  // In a row 300 wide whose text takes 120, the value gets 180. Both texts have to be set before
  // this is measured.
  value->rect.size.x = row->resolved_size().x - text->preferred_width();
}

std::string twodp(float v) {
  return twodecimals(v);
}

}  // namespace

sc::Node* PersonPanel::info() const {
  return root.this1 ? root.this1->find("info") : nullptr;
}

sc::Node* PersonPanel::content() const {
  sc::Node* i = info();
  return i ? i->find("rect/content") : nullptr;
}

bool PersonPanel::shown() const {
  sc::Node* i = info();
  // Asks about the whole chain of parents: a panel switched on below a hidden parent does not
  // count as shown.
  return i && i->active_in_hierarchy();
}

// Takes the id by value, so it is still there after the wait, and reopens through root rather than
// calling this class's showinfo() directly.
sc::Routine PersonPanel::nextfunc(int num) {
  co_await sc::next_frame();
  root.showinfo(num);
}

// Fills the whole panel for one person: titles, handlers, relatives, groups and slots are set
// here, while the figures that change as the panel stays open are left to showinfo0(), which can
// then be run alone.
void PersonPanel::showinfo(int num) {
  auto it = sect.persons.find(num);
  sc::Node* panel = info();
  sc::Node* found = content();
  if (it == sect.persons.end() || !panel || !found) {
    sc::debug_log("showinfo: no person " + std::to_string(num));
    return;
  }
  person& p = *it->second;
  // Pets leave before sect.infonum is changed, so opening a pet's card does not alter whom this
  // panel belongs to.
  if (p.ispet) {
    root.screens().person_cards.showpet(num);
    return;
  }
  // Must be set before showinfo0() runs, which reads its person from here. The item, slot and
  // exile handlers also read it, at the tap.
  sect.infonum = num;
  // Hidden while it is being filled; shown again near the end, once the fields are in place.
  panel->set_active(false);
  sc::Node& c = *found;

  renderportrait(root, p.face, p.age(), c.find("face"), p.fami());
  settext(c, "line/title", af["infotitle"]);
  showstar(c, p);
  // Looks up both the person and the content again at the tap, since the references of this call
  // may no longer hold then.
  onclick(root, c, "line/starbt", [this, num] {
    auto who = sect.persons.find(num);
    sc::Node* now = content();
    if (who == sect.persons.end() || !now) return;
    who->second->set_onstar(!who->second->onstar());
    showstar(*now, *who->second);
  });
  settext(c, "closeinfo/Text", af["closebt"]);
  onclick(root, c, "closeinfo", [this] {
    if (sc::Node* i = info()) i->set_active(false);
  });

  settext(c, "text0", af["name"] + shownname(p));
  showstatus(c, num);
  settext(c, "text3", af["fami"] + originname(sect, p));
  settext(c, "text5", af["linggen"] + " " + relinggen(p));

  settext(c, "text9", af["infot9"]);
  settext(c, "text10", af["infot10"]);
  settext(c, "text9/bt/Text", af["usedanbt"]);
  onclick(root, c, "text9/bt", [this] { root.callbyname("usedan", -1); });
  settext(c, "text7/bt/Text", af["heal"]);
  // Healing changes the strength, so the figures are refreshed at once; that also hides the button
  // when nothing is left to heal.
  onclick(root, c, "text7/bt", [this, num] {
    root.callbyname("heal", num);
    showinfo0();
  });
  setactive(c, "text7/bt", p.atk() < p.atkmax);
  // Title numbers run one ahead of the rows: row text11 takes infot12 and row text15 takes
  // infot16, because infot11 is the title of the parents' row. The help keys do not shift: row
  // text11 reads helps "infot11".
  for (int i = 0; i < kWorkRows; ++i)
    settext(c, textkey("text", 11 + i), af[textkey("infot", 12 + i)]);
  // The handler reads the breakdown at the tap, so it shows what showinfo0() stored last, not what
  // stood there when the button was wired.
  for (int k : kHelpRows)
    onclick(root, c, textkey("text", k, "/textbt"), [this, k] {
      // Every line of a breakdown ends with a break; the tip needs none after the last.
      std::string help = sect.helps[textkey("infot", k)].get();
      // help is a copy, so the stored breakdown keeps its final break.
      if (help.ends_with('\n')) help.pop_back();
      root.screens().dialogs.showtip(help);
    });

  showrelatives(c, p);
  showgroups(c, p);
  showslots(c, p);

  settext(c, "itembt/Text", af["infoi0"]);
  onclick(root, c, "itembt", [this] { root.screens().equipment_slots.showitemlist(sect.infonum); });
  setactive(*panel, "listsolo", false);
  setactive(*panel, "listread", false);
  // showslots() has just switched the slots off; this opens them for a person who is neither away
  // nor a guest, and showinfo0() then decides again with fly() added.
  for (int i = 0; i < kSlotCount; ++i)
    setinteractable(c, textkey("equibt", i), !p.leave() && !p.guest());

  settext(c, "historybt/Text", af["infoh0"]);
  onclick(root, c, "historybt", [this] {
    if (sc::Node* i = info()) setactive(*i, "rrect", true);
  });
  settext(*panel, "rrect/line/title", shownname(p));
  settext(*panel, "rrect/closebt/Text", af["closebt"]);
  onclick(root, *panel, "rrect/closebt", [this] {
    if (sc::Node* i = info()) setactive(*i, "rrect", false);
  });

  // Runs after the titles and the slots: it measures row texts to place the values and has the
  // last word on which buttons answer.
  showinfo0();

  // The history list starts closed at each opening, even if it was left open for the person
  // before.
  setactive(*panel, "rrect", false);
  sc::Node* list = panel->find("rrect/rect/content");
  if (list)
    for (const auto& child : list->children()) child->destroy();
  panel->set_active(true);
  if (list) root.screens().member_chronicle.sethisbts(*list, p.history);
}

// The caption and the star image share one colour, so they fade together. Called at opening and
// again after each tap on the star.
void PersonPanel::showstar(sc::Node& c, const person& p) {
  sc::Color star = kStar;
  if (!p.onstar()) star.a = kStarOff;
  settext(c, "line/starbt/Text", af[p.onstar() ? "starbt0" : "starbt1"], star);
  if (sc::Node* image = c.find("line/starbt/Image"))
    if (auto* img = image->get<sc::Image>()) img->color = star;
}

// Sets the texts and handlers of the status controls under the name whatever the person's state;
// showinfo0() then picks which of them is visible.
void PersonPanel::showstatus(sc::Node& c, int num) {
  settext(c, "text0/text0", af["infot00"]);
  settext(c, "text0/text0/bt/Text", af["infot00bt"]);
  settext(c, "text0/text1", af["infot01"]);
  settext(c, "text0/text2", af["infot02"]);
  settext(c, "text0/text2/bt/Text", af["infot02bt"]);
  settext(c, "text0/text3", af["infot03"]);
  settext(c, "text0/bt/Text", af["exile"]);
  onclick(root, c, "text0/text0/bt", [this, num] { root.useitemv(num, 0); });
  onclick(root, c, "text0/text2/bt", [this, num] { root.useitemv(num, 1); });
  // Only asks; the dialog is given the action name "exile" and the id of the person shown at the
  // time of the tap.
  onclick(root, c, "text0/bt", [this] {
    root.screens().dialogs.showask(af["askexile"], "exile", sect.infonum, "", {});
  });
}

// Shows either the name button or the blank text, never both. An id of -1 and an id no longer in
// sect.persons are treated alike, so a vanished master reads the same as none.
void PersonPanel::showrelation(sc::Node& row, int id, const char* blank) {
  auto it = id == -1 ? sect.persons.end() : sect.persons.find(id);
  const bool known = it != sect.persons.end();
  setactive(row, "Text", !known);
  setactive(row, "namebt", known);
  if (!known) {
    settext(row, "Text", af[blank]);
    return;
  }
  settext(row, "namebt/Text", shownname(*it->second));
  onclick(root, row, "namebt", [this, id] { showinfo(id); });
}

void PersonPanel::showrelatives(sc::Node& c, const person& p) {
  if (sc::Node* parents = c.find("text16")) {
    parents->get<sc::Text>()->set_text(af["infot11"]);
    // Known parents are packed to the front: with father -1 and mother 12, known is {12}, so the
    // mother takes namebt0 and namebt1 is hidden. A button's number therefore does not tell which
    // parent it is.
    std::vector<int> known;
    for (int id : {p.father, p.mother})
      if (id != -1 && sect.persons.count(id)) known.push_back(id);
    setactive(*parents, "Text", known.empty());
    setactive(*parents, "bts", !known.empty());
    settext(*parents, "Text", af["pblank0"]);
    if (sc::Node* bts = parents->find("bts")) {
      for (std::size_t i = 0; i < 2; ++i) {
        sc::Node* bt = bts->find(textkey("namebt", i));
        if (!bt) continue;
        bt->set_active(i < known.size());
        if (i >= known.size()) continue;
        const int id = known[i];
        settext(*bt, "Text", shownname(*sect.persons.at(id)));
        onclick(root, *bt, "", [this, id] { showinfo(id); });
      }
    }
  }
  // Both rows work alike and differ only in title, id and the text shown when there is nobody.
  const std::tuple<const char*, const char*, int, const char*> rows[] = {
      {"text17", "infot17", p.master, "pblank0"}, {"text18", "infot18", p.partner, "pblank1"}};
  for (const auto& [path, title, id, blank] : rows)
    if (sc::Node* row = c.find(path)) {
      row->get<sc::Text>()->set_text(af[title]);
      showrelation(*row, id, blank);
    }
  if (sc::Node* row = c.find("text19")) {
    row->get<sc::Text>()->set_text(af["infot19"]);
    // Same rule as for persons: -1 or an id missing from sect.legacys gives the placeholder.
    auto held = p.legacy() == -1 ? sect.legacys.end() : sect.legacys.find(p.legacy());
    const bool known = held != sect.legacys.end();
    setactive(*row, "Text", !known);
    setactive(*row, "namebt", known);
    settext(*row, "Text", af["pblank1"]);
    if (known) {
      settext(*row, "namebt/Text", held->second->name());
      // Keeps the id and reads the legacy again at the tap, so the tip shows its present effects,
      // and nothing if it has gone.
      onclick(root, *row, "namebt", [this, id = p.legacy()] {
        auto l = sect.legacys.find(id);
        if (l != sect.legacys.end())
          root.screens().dialogs.showtip(l->second->name() + "\n" + l->second->geteffs());
      });
    }
  }
}

// Builds four groups in the same three steps: group() sets the title and empties the old buttons,
// button() adds one per entry, and placeholder() swaps the button area for a blank text when there
// are none. If the group or its tag list is missing from the scene, group() returns null and the
// step is skipped as a whole.
void PersonPanel::showgroups(sc::Node& c, person& p) {
  // Each group: its title, its buttons, and the placeholder when it has none.
  auto group = [&](int g, const std::string& title) -> sc::Node* {
    sc::Node* node = c.find(textkey("group", g));
    if (!node) return nullptr;
    node->get<sc::Text>()->set_text(title);
    settext(*node, "Text", af["pblank1"]);
    sc::Node* tags = node->find("tags/content");
    if (tags)
      for (const auto& child : tags->children()) child->destroy();
    return tags;
  };
  auto placeholder = [&](int g, bool none) {
    if (sc::Node* node = c.find(textkey("group", g))) {
      setactive(*node, "Text", none);
      setactive(*node, "tags", !none);
    }
  };
  // n only names the button. The width is taken from the label, so the text has to go in first.
  auto button = [&](sc::Node& tags, int n, const std::string& text) -> sc::Node* {
    sc::Node* bt = clonerow(root, "tagbt", tags, textkey("tagbt", n));
    if (!bt) return nullptr;
    settext(*bt, "Text", text);
    if (sc::Text* t = label(*bt, "Text")) bt->rect.size.x = t->preferred_width() + kLabelRoom;
    return bt;
  };

  if (sc::Node* tags = group(0, af["infog0"])) {
    bool any = false;
    for (int t = 0; t < dns::tagnum; ++t) {
      if (!p.hastag(from_int<Trait>(t))) continue;
      if (sc::Node* bt = button(*tags, t, af[textkey("tag", t)])) {
        onclick(root, *bt, "",
                [this, t] { root.screens().dialogs.showtip(af[textkey("tag", t, "c")]); });
        any = true;
      }
    }
    placeholder(0, !any);
  }

  const int living = p.apprenticescount(sect);
  // The row for this person's level in dns::apprentice and dns::book, which give the limits shown
  // in two of the titles.
  const int realm = life::realmrow(p.level_l());
  if (sc::Node* tags = group(1, af["infog1"] + "(" + std::to_string(living) + "/" +
                                    std::to_string(dns::apprentice[realm]) + ")")) {
    // Decided by the count, not by the buttons made: with three ids of whom none is living, the
    // title starts its count at 0 and the blank text shows.
    placeholder(1, living < 1);
    if (living >= 1)
      for (std::size_t i = 0; i < p.apprentices.size(); ++i) {
        // Buttons are numbered by place in p.apprentices, so gaps are normal: if only the first
        // and third of three are living, the names are tagbt0 and tagbt2.
        auto a = sect.persons.find(p.apprentices[i]);
        if (a == sect.persons.end() || !a->second->live()) continue;
        if (sc::Node* bt = button(*tags, static_cast<int>(i), shownname(*a->second)))
          onclick(root, *bt, "", [this, id = a->first] { showinfo(id); });
      }
  }

  if (sc::Node* tags = group(2, af["infog2"])) {
    bool any = false;
    for (std::size_t i = 0; i < p.children.size(); ++i) {
      auto child = sect.persons.find(p.children[i]);
      // No live() test here, unlike for apprentices: a child who has died keeps a button as long
      // as sect.persons holds the entry.
      if (child == sect.persons.end()) continue;
      if (sc::Node* bt = button(*tags, static_cast<int>(i), shownname(*child->second))) {
        onclick(root, *bt, "", [this, id = child->first] { showinfo(id); });
        any = true;
      }
    }
    placeholder(2, !any);
  }

  // The title counts the ids p holds, while a button is made only for an id found in sect.books.
  if (sc::Node* tags = group(3, af["infog3"] + "(" + std::to_string(p.books.size()) + "/" +
                                    std::to_string(dns::book[realm]) + ")")) {
    bool any = false;
    for (std::size_t i = 0; i < p.books.size(); ++i) {
      auto b = sect.books.find(p.books[i]);
      if (b == sect.books.end()) continue;
      if (sc::Node* bt = button(*tags, static_cast<int>(i), b->second->name())) {
        // The name and effects as they are now: the tip keeps them even if the manual
        // changes.
        onclick(root, *bt, "", [this, tip = b->second->name() + "\n" + b->second->geteffs()] {
          root.screens().dialogs.showtip(tip);
        });
        any = true;
      }
    }
    placeholder(3, !any);
  }
}

// Shows what is worn and wires each slot to the list of artifacts for it. The handler takes the
// slot number by value and the person from sect.infonum at the tap.
void PersonPanel::showslots(sc::Node& c, const person& p) {
  for (int i = 0; i < kSlotCount; ++i) {
    sc::Node* slot = c.find(textkey("equibt", i));
    if (!slot) continue;
    settext(*slot, "Text", af[textkey("equip", i)]);
    equip* e = p.equip[i] == -1 ? nullptr : root.screens().artifact_rows.findequip(i, p.equip[i]);
    if (e)
      settext(*slot, "text7", sc::escape_rich_text(e->name()), levelcolor(e->level));
    else
      settext(*slot, "text7", af["pblank1"], dns::colorw);
    // Off until the caller decides: whether a slot answers depends on the person's state, which
    // showinfo() and showinfo0() judge.
    setinteractable(c, textkey("equibt", i), false);
    onclick(root, c, textkey("equibt", i),
            [this, i] { root.screens().equipment_slots.showequiplist(i, sect.infonum); });
  }
}

// Refreshes the changing figures, buttons and help texts of the person in sect.infonum without
// wiring a handler, so it relies on showinfo() having run for that person. It returns quietly if
// the person or the panel is gone.
void PersonPanel::showinfo0() {
  auto it = sect.persons.find(sect.infonum);
  sc::Node* found = content();
  if (it == sect.persons.end() || !found) return;
  person& p = *it->second;
  sc::Node& c = *found;
  const int num = sect.infonum;

  // First hides the five status controls, then shows at most one. The order of the tests matters:
  // fly() wins over leave(), and leave() over live(). A guest who is away, or one who is present,
  // gets none.
  for (const char* path : {"text0/text0", "text0/text1", "text0/text2", "text0/text3", "text0/bt"})
    setactive(c, path, false);
  if (p.fly())
    setactive(c, "text0/text1", true);
  else if (p.leave()) {
    if (!p.guest()) setactive(c, "text0/text3", true);
  } else if (p.live()) {
    // The person whose id stands in sect.ints["job1"] cannot be exiled from here, nor can a guest.
    if (num != sect.ints["job1"] && !p.guest()) setactive(c, "text0/bt", true);
  } else {
    // Reached only by someone no longer living. Dead at 60 with a limit of 80 shows text0, whose
    // button calls useitemv with 0; at 80 of 80 it is text2, which calls it with 1.
    setactive(c, p.age() < p.agemax() ? "text0/text0" : "text0/text2", true);
  }

  // Needed for healing and for the pill button below; someone dead or away gets neither, however
  // low the figures are.
  const bool present = p.live() && !p.leave();
  settext(c, "text1", af["age0"] + std::to_string(p.age()));
  settext(c, "text1/textbt/Text", "/" + std::to_string(p.agemax()));
  settext(c, "text2", af["job"] + econ::rejob(p.job()));
  settext(c, "text4", af["level"] + relevel(p.level_l(), p.level_s()));
  const int realm = life::realmrow(p.level_l());
  // The cast cuts a fraction instead of rounding it, so 99.9 of 100 reads 99/100 and does not look
  // full too early.
  settext(c, "text6",
          af["exp"] + " " + std::to_string(static_cast<std::int64_t>(p.exp())) + "/" +
              std::to_string(dns::exp[realm]));
  settext(c, "text6/textbt/Text", "+" + twodp(p._expspeed));
  settext(c, "text7", af["atk"] + " " + std::to_string(p.atk()));
  settext(c, "text7/textbt/Text", "/" + std::to_string(p.atkmax));
  setactive(c, "text7/bt", p.atk() < p.atkmax && present);
  // The clamp keeps the index within rows 0 to 10: a level of 12 reads row 10 and a negative one
  // row 0.
  settext(
      c, "text8",
      af["peoples"] + " " +
          std::to_string(dns::peoples[static_cast<std::size_t>(std::clamp(p.level_l(), 0, 10))]));
  settext(c, "text9/textbt/Text", twodp(p._lvupsrate) + "%");
  settext(c, "text10/textbt/Text", twodp(p._lvupdrate) + "%");
  // At 100 or more there is nothing left to raise, so the button goes.
  setactive(c, "text9/bt", p._lvupsrate < 100 && present);

  // Has to follow the text changes above, since a longer number leaves less room for the value
  // beside it.
  for (int k : {1, 6, 7}) fitvalue(c, k);
  // Places the heal button behind the two strength texts. Taking off half the row's width turns a
  // distance from the left edge into one from the middle: texts of 80 and 40 in a row of 400 give
  // 80 + 40 + 30 - 200 = -50.
  if (sc::Node* heal = c.find("text7/bt")) {
    sc::Node* row = c.find("text7");
    sc::Text* own = row ? row->get<sc::Text>() : nullptr;
    sc::Text* value = label(c, "text7/textbt/Text");
    if (own && value)
      heal->rect.pos = {value->preferred_width() + own->preferred_width() + kHealGap -
                            0.5f * row->resolved_size().x,
                        0};
  }

  // The base lifespan of this level and stage, followed by a line for pills if any were taken: an
  // agedrug of 2 adds 200.
  std::string lifespan = relevel(p.level_l(), p.level_s()) + " " +
                         std::to_string(life::cell(dns::age, p.level_l(), p.level_s())) + "\n";
  if (p.agedrug() > 0) lifespan += af["helpinfo8"] + std::to_string(100 * p.agedrug()) + "\n";
  // sect.helps holds one set of breakdowns for whoever is on show, not one per person, so each
  // refresh has to overwrite it before a tip is opened.
  sect.helps["infot1"] = lifespan;
  sect.helps["infot6"] = reeffecthelp(sect, num, kStatExp);
  sect.helps["infot7"] = reeffecthelp(sect, num, kStatAtk);
  sect.helps["infot9"] = reeffecthelp(sect, num, kStatLvup);
  sect.helps["infot10"] = reeffecthelp(sect, num, kStatDanger);
  // Three numberings meet here: i = 0 is row text11, _work[2] and stat 10; i = 4 is row text15,
  // _work[6] and stat 7. Changing the order of kWorkStats would put a breakdown under the wrong
  // skill.
  for (int i = 0; i < kWorkRows; ++i) {
    const int k = 11 + i;
    settext(c, textkey("text", k, "/textbt/Text"), twodp(p._work[2 + i]) + "%");
    sect.helps[textkey("infot", k)] = reeffecthelp(sect, num, kWorkStats[i]);
  }

  // live() is not asked, so the slots of a dead person still answer.
  const bool usable = !p.leave() && !p.guest() && !p.fly();
  for (int i = 0; i < kSlotCount; ++i) setinteractable(c, textkey("equibt", i), usable);
}
