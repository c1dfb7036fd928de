// Scene: assets/scene/storehouse_tab.json (the page, its chooser and the elixir row "danbt1";
// the chooser's rows are "choosetextbt0" of assets/scene/list_templates.json)
#include "screens/storehouse.h"

#include <algorithm>

#include "adventure/elixirs.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/scroll_view.h"
#include "screens/live_labels.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

using dns::af;
using dns::textkey;

namespace {

constexpr const char* kPage = "crect3";
constexpr const char* kBlocks = "crect3/rect/content";

// Pairs a row's (type, id) with the artifact's level, so the sort needs no second lookup in the
// sect. bylevel drops the level again once the order is fixed.
struct Ranked {
  ArtifactList::Entry entry;
  int level = 0;
};

// Highest level first; equal levels keep the order they were gathered in.
std::vector<ArtifactList::Entry> bylevel(std::vector<Ranked> ranked) {
  // Gathered as a (level 3), b (level 5), c (level 3), the entries come out as b, a, c.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const Ranked& a, const Ranked& b) { return a.level > b.level; });
  std::vector<ArtifactList::Entry> entries;
  entries.reserve(ranked.size());
  for (const Ranked& r : ranked) entries.push_back(r.entry);
  return entries;
}

}  // namespace

// The three special pages are tested first, so only 1 to 5 reach the subtraction: page 3 is titled
// by the text "equip2". The chooser rows take their text from here too, which keeps them equal to
// the title.
std::string Storehouse::pagetitle(int page) {
  if (page == kElixirPage) return af["dan"];
  if (page == kDamagedPage) return af["marequip"];
  if (page == kShopPage) return af["shop"];
  return af[textkey("equip", page - kFirstTypePage)];
}

// t indexes sect.equips unchecked and must be a valid type. Nothing is filtered here, so damaged
// artifacts are in this list as well as on the damaged page.
std::vector<ArtifactList::Entry> Storehouse::typeentries(const SectState& sect, int t) {
  std::vector<Ranked> ranked;
  for (const auto& [id, e] : sect.equips[static_cast<std::size_t>(t)])
    ranked.push_back({{t, id}, e->level});
  return bylevel(std::move(ranked));
}

std::vector<ArtifactList::Entry> Storehouse::damagedentries(const SectState& sect) {
  std::vector<Ranked> ranked;
  for (int t = 0; t < kSlotCount; ++t)
    for (const auto& [id, e] : sect.equips[static_cast<std::size_t>(t)])
      if (e->mar && e->owner() != -2) ranked.push_back({{t, id}, e->level});
  return bylevel(std::move(ranked));
}

// The elixir rows are made only here, while the artifact pages are made again at each showing. The
// call at the end is needed because showcrect3title decides which block is visible.
void Storehouse::showcrect3() {
  sc::Node* page = find(kPage);
  sc::Node* block0 = find(textkey(kBlocks, "/block", kElixirPage));
  if (!page || !block0) return;
  onclick(root, *page, "title/titlebt", [this] { showcrect3titlechoose(); });
  // A click on the list itself closes it without a choice; crect3page stays as it was.
  onclick(root, *page, "listsolo", [page] { setactive(*page, "listsolo", false); });
  // Emptied first, so that building the page again doesn't double the rows.
  clearlist(*block0);
  for (int i = 0; i < static_cast<int>(dns::danunlock.size()); ++i) {
    sc::Node* row = clonerow(root, "danbt1", *block0, textkey("danbt", i));
    // Leaves only the loop: the title and the open sub-page are still shown below.
    if (!row) break;
    settext(*row, "text0", af[textkey("dan", i)]);
    settext(*row, "text1", af["shopbt1"]);
    // The stock is not written as text: the label is bound to the sect's entry for elixir i.
    if (sc::Node* stock = row->find("text2"))
      if (auto* label = stock->get<showfloatstoint>()) label->setid(sect, textkey("dan", i));
    // A breakthrough elixir's text ends on the chance it adds.
    settext(*row, "text3",
            textkey(af[textkey("dan", i, "c")],
                    adventure::breakthroughkind(i) ? textkey(dns::danbuff, "%") : std::string()));
    settext(*row, "bt/Text", af["use"]);
    onclick(root, *row, "bt", [this, i] { root.screens().elixir_list.chooseusedan(i); });
  }
  showcrect3title();
}

void Storehouse::showlist(int page, std::vector<ArtifactList::Entry> entries) {
  sc::Node* block = find(textkey(kBlocks, "/block", page));
  if (!block) return;
  // The rows are made anew below; whether play has begun is the loader's to say, so the
  // flag comes back as it was, even for a list with no row to make.
  const bool playing = sect.loadsc;
  sect.loadsc = false;
  clearlist(*block);
  root.screens().artifact_list.setequipbts(*block, std::move(entries), ArtifactList::Storehouse,
                                           -1);
  sect.loadsc = playing;
}

// The content is prepared first and the blocks are switched last. That order is what lets the
// shop's early return leave the former title and block in view. crect3page stays 7 in that case,
// so the next call tries the shop again.
void Storehouse::showcrect3title() {
  sc::Node* page = find(kPage);
  sc::Node* blocks = find(kBlocks);
  if (!page || !blocks) return;
  // The clamped value is written back because showemptynote reads the field itself: 9 becomes 7,
  // and -1 becomes 0.
  crect3page = std::clamp(crect3page, 0, kPages - 1);
  const int p = crect3page;
  if (auto* view = page->find("rect")->get<sc::ScrollView>()) view->set_normalized_position({0, 1});
  if (p >= kFirstTypePage && p <= kDamagedPage) {
    showlist(p, p == kDamagedPage ? damagedentries(sect) : typeentries(sect, p - kFirstTypePage));
  } else if (p == kShopPage) {
    if (!root.screens().game_server.checknet()) {
      // Told to a player who looks at the tab; a rebuild under another tab (a new language)
      // leaves the test to the tab's next showing.
      if (page->active_self()) root.screens().dialogs.showtip(af["helpnonet"]);
      return;
    }
    root.screens().game_server.getv();
  }
  showemptynote();
  settext(*page, "title/titlebt/Text", pagetitle(p));
  setactive(*page, "title/text0", p == kShopPage);
  // p lies within 0 to kPages - 1 after the clamp, so exactly one block is switched on.
  for (int i = 0; i < kPages; ++i) setactive(*blocks, textkey("block", i), i == p);
}

// Judges by the sect's data and not by the rows on screen, which are made in batches, so it can be
// called alone after a row goes. On the elixir and shop pages it writes an empty text, which
// clears a note left by the page before.
void Storehouse::showemptynote() {
  sc::Node* page = find(kPage);
  if (!page) return;
  const int p = crect3page;
  bool empty = false;
  if (p == kDamagedPage)
    empty = damagedentries(sect).empty();
  else if (p >= kFirstTypePage && p < kDamagedPage)
    empty = typeentries(sect, p - kFirstTypePage).empty();
  settext(*page, "empty", empty ? af["crect3empty"] : "");
}

void Storehouse::showcrect3titlechoose() {
  sc::Node* page = find(kPage);
  sc::Node* list = page ? page->find("listsolo/rect/content") : nullptr;
  if (!list) return;
  setactive(*page, "listsolo", true);
  clearlist(*list);
  for (int i = 0; i < kPages; ++i) {
    sc::Node* row = clonerow(root, "choosetextbt0", *list, textkey("bt", i));
    if (!row) return;
    settext(*row, "Text", pagetitle(i));
    onclick(root, *row, "", [this, i] {
      // The page is looked up again at the click; the handler keeps no pointer to it.
      setactive(*find(kPage), "listsolo", false);
      // Set before the call, since showcrect3title takes the page to show from this field.
      crect3page = i;
      showcrect3title();
    });
  }
}
