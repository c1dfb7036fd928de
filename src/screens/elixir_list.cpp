// Scene: assets/scene/elixir_list.json (rows: assets/scene/home_templates.json)
#include "screens/elixir_list.h"

#include <cstdlib>
#include <string>

#include "adventure/elixirs.h"
#include "adventure/fight_team.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

using dns::af;
using dns::textkey;

namespace {

constexpr int kBatch = 30;
// Starting at 2 leaves 1 to the fight-team panel and -1 to nothing open, so elixir 0 is 2 and
// elixir 10 is 12.
constexpr int kListBase = 2;  // ints["multpagenum"] of elixir n's list: n + 2

std::string dankey(int n) {
  return textkey("dan", n);
}

}  // namespace

sc::Node* ElixirList::panel() const {
  return root.this1 ? root.this1->find("listmult") : nullptr;
}

// The id is resolved (-1 becomes infonum) and parked in ints["tempusedan"] because the dialog
// calls "usedan0" without an argument; usedan0 reads it back from there. Any later offer
// overwrites it.
void ElixirList::usedan(int num) {
  if (num == -1) num = sect.infonum;
  sect.ints["tempusedan"] = num;
  person* p = econ::personat(sect, num);
  if (!p) return;
  const int k = adventure::realmelixir(*p);
  const long long stock = adventure::danstock(sect, k);
  if (stock <= 0) {
    root.screens().dialogs.showtip(af["nodan"] + af[dankey(k)]);
    return;
  }
  root.screens().dialogs.showask(textkey(af["askusedan0"], af[dankey(k)], af["askusedan1"],
                                         dns::danbuff, af["askusedan2"], af[dankey(k)], "X", stock),
                                 "usedan0", {}, "", {});
}

// The action decides again from the parked id, since the stock or the person may have changed
// while the question stood. A refusal is itself a text key; the elixir's name is added only if the
// person can still be found to name it.
void ElixirList::usedan0() {
  const int id = sect.ints["tempusedan"];
  person* p = econ::personat(sect, id);
  const ActionResult result = perform(sect, adventure::TakeRealmElixir(id));
  if (!result.ok()) {
    root.screens().dialogs.showtip(p ? af[result.refusal] + af[dankey(adventure::realmelixir(*p))]
                                     : af[result.refusal]);
    return;
  }
  sc::Node* info = root.this1 ? root.this1->find("info") : nullptr;
  if (info && info->active_self()) {
    p->getlvupsrate(sect);
    root.showinfo0();
  }
}

void ElixirList::showtitle(int num) {
  if (sc::Node* list = panel())
    settext(*list, "Text",
            textkey(af["shopbt1"], af[dankey(num)], adventure::danstock(sect, num), af["mei"]));
}

// multpagenum is set to num + 2 here and back to -1 by the close button, so it has to match what
// is on show. Old rows are cleared before setdanbts starts the new ones.
void ElixirList::chooseusedan(int num) {
  sc::Node* list = panel();
  if (!list) return;
  sect.ints["multpagenum"] = num + kListBase;
  list->set_active(true);
  sc::Node& content = *list->find("rect/content");
  clearrows(content);
  showtitle(num);
  settext(*list, "enterbt/Text", af["closebt"]);
  setinteractable(*list, "enterbt", true);
  onclick(root, *list, "enterbt", [this] {
    sect.ints["multpagenum"] = -1;
    panel()->set_active(false);
  });
  setdanbts(content, adventure::elixirtargets(sect, num), num);
}

// The candidates become a queue that show10dan eats from the front, so a second call replaces
// whatever was still waiting. The paging hook captures the type because the queue holds ids only.
void ElixirList::setdanbts(sc::Node& content, std::vector<int> ids, int type) {
  danlist_.assign(ids.begin(), ids.end());
  danlistpa_ = &content;
  if (auto* paging = content.get<resizec5>()) {
    paging->typeset(type);
    paging->nextbatch = [this, type] { show10dan(type); };
  }
  // A new list starts at a fixed scroll position, not where the last one was left.
  if (auto* view = content.parent() ? content.parent()->get<sc::ScrollView>() : nullptr)
    view->set_normalized_position({0, 1});
  show10dan(type);
}

void ElixirList::show10dan(int type) {
  sc::Node* content = danlistpa_.get();
  if (!content || danlist_.empty()) return;
  if (auto* paging = content->get<resizec5>()) paging->onset = false;
  // The pop sits in the loop's step, so `continue` drops an id that names nobody without counting
  // it. With 45 ids, two of them unknown near the front, the first batch takes 32 ids for 30 rows
  // and leaves 13.
  for (int made = 0; made < kBatch && !danlist_.empty(); danlist_.pop_front()) {
    const int id = danlist_.front();
    person* p = econ::personat(sect, id);
    if (!p) continue;
    sc::Node* row = root.scene()->clone_template("chooseusebt", content, textkey("bt", id));
    // A failed clone ends the batch without popping, so this id stays first in the queue.
    if (!row) return;
    ++made;
    settext(*row, "namebt/Text", p->namel + p->namef);
    onclick(root, *row, "namebt", [this, id] { root.showinfo(id); });
    onclick(root, *row, "", [this, id, type] { usedanlist(id, type); });
    showrowtext(*row, *p, type);
  }
  afterbatch(root, *content);
}

void ElixirList::showrowtext(sc::Node& row, person& p, int num) {
  const std::string age = textkey(af["age0"], p.age(), "/", p.agemax());
  const std::string level = relevel(p.level_l(), p.level_s());
  std::string text;
  if (num == adventure::kHealElixir)
    text = textkey(af["atk"], p.atk(), "/", p.atkmax);
  else if (adventure::breakthroughkind(num))
    text = textkey(level, " ", age, " ", af["infot9"], twodecimals(p._lvupsrate), "%");
  else
    text = textkey(level, " ", relinggen(p), " ", age);
  settext(row, "text0", text);
}

// The row is looked up by name and may be null; the elixir is used all the same and only the row's
// redraw is skipped.
void ElixirList::usedanlist(int p0n, int num) {
  sc::Node* content = danlistpa_.get();
  sc::Node* row = content ? content->find(textkey("bt", p0n)) : nullptr;
  const ActionResult result = perform(sect, adventure::UseElixir(p0n, num));
  if (!result.ok()) {
    // Running out of stock says nothing against the person, so the row stays. Any other refusal
    // takes the row away below.
    if (result.refusal == "nodan0") {
      root.screens().dialogs.showtip(af["nodan0"] + af[dankey(num)]);
      return;
    }
    root.screens().dialogs.showtip(af[result.refusal]);
    if (row) removerow(*row);
    return;
  }
  person& p = *econ::personat(sect, p0n);
  // A healed row is rewritten by the next tick; the others at once, or go once served.
  if (row && num != adventure::kHealElixir) {
    if (adventure::elixirneeded(p, num))
      showrowtext(*row, p, num);
    else
      removerow(*row);
  }
  showtitle(num);
}

// Only rows already made are tested here; ids still waiting in danlist_ get no row and no test
// yet.
void ElixirList::chooseusedan0(int num) {
  sc::Node* content = danlistpa_.get();
  if (!content) return;
  for (const auto& row : content->children()) {
    if (!row->name().starts_with("bt")) continue;
    // The id is read back from the row's name, past the two letters: "bt12" gives 12. Renaming the
    // rows would break this and the lookup in usedanlist.
    person* p = econ::personat(sect, std::atoi(row->name().c_str() + 2));
    if (p && adventure::elixirserves(*p, num))
      showrowtext(*row, *p, num);
    else
      removerow(*row);
  }
  showtitle(num);
}
