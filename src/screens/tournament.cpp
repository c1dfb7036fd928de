// Scene: assets/scene/prize_list.json, assets/scene/champion_card.json (rows and trait buttons:
// assets/scene/home_templates.json)
#include "screens/tournament.h"

#include <string>

#include "adventure/tournament.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/text.h"
#include "portraits/face_camera.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/person_card.h"
#include "screens/screens.h"

using dns::af;
using dns::textkey;

namespace {

// enterchampion shows four texts, so the drawing lasts 4 x 0.5 = 2 seconds.
constexpr float kDrawStep = 0.5f;  // seconds between the drawing's dots

}  // namespace

// Searches under root.this1 and gives null when that or the node is missing, so callers test the
// result.
sc::Node* Tournament::popup(const char* name) const {
  return root.this1 ? root.this1->find(name) : nullptr;
}

// The tournament is opened only once the list is found; otherwise it would be open with no buttons
// to enter or cancel it. From here the path is enterchampion, showchampion1, showcard and
// dischampion, or cancelchampion.
void Tournament::showchampion() {
  sc::Node* list = popup("prizelist");
  if (!list) return;
  adventure::opentournament(sect);
  list->set_active(true);
  sc::Node& content = *list->find("rect/content");
  clearrows(content);
  settext(*list, "title", af["champion1"]);
  showprizebts(content, adventure::prizecandidates(sect));
  settext(*list, "enterbt/Text", af["enterbt"]);
  settext(*list, "cancelbt/Text", af["closebt"]);
  // Disabled at each opening, because no prize has been tapped yet.
  setinteractable(*list, "enterbt", false);
  setinteractable(*list, "cancelbt", true);
  onclick(root, *list, "enterbt", [this] { root.start_routine(enterchampion()); });
  onclick(root, *list, "cancelbt", [this] { cancelchampion(); });
}

// The list names artifacts by (type, id) and not by pointer, so the candidates are translated in
// the order given.
void Tournament::showprizebts(sc::Node& content, const std::vector<equip*>& candidates) {
  std::vector<ArtifactList::Entry> entries;
  entries.reserve(candidates.size());
  for (const equip* e : candidates) entries.push_back({e->type, e->id});
  root.screens().artifact_list.setequipbts(content, std::move(entries), ArtifactList::Prize, -1);
}

void Tournament::cancelchampion() {
  adventure::canceltournament(sect);
  if (sc::Node* list = popup("prizelist")) list->set_active(false);
}

// Hides the prize list first, so neither of its buttons can be pressed during the drawing. Without
// the busy panel the waits still run and the winner still follows.
sc::Routine Tournament::enterchampion() {
  if (sc::Node* list = popup("prizelist")) list->set_active(false);
  sc::Node* busy = popup("helps1");
  if (busy) busy->set_active(true);
  for (std::string dots : {"", ".", "..", "..."}) {
    if (busy) settext(*busy, "Image/Text", af["champion2"] + dots);
    co_await sc::seconds(kDrawStep);
  }
  if (busy) busy->set_active(false);
  showchampion1();
}

// Takes the prize's type and id from "temptype" and "tempnum". On a refusal the tournament is
// cancelled here, since the prize list is already hidden and can't cancel it any more. The refusal
// is itself the key of the text shown.
void Tournament::showchampion1() {
  const ActionResult result =
      perform(sect, adventure::HoldTournament(sect.ints["temptype"], sect.ints["tempnum"]));
  if (!result.ok()) {
    adventure::canceltournament(sect);
    root.screens().dialogs.showtip(af[result.refusal]);
    return;
  }
  // Relies on a successful HoldTournament having left sect.champion naming a person who can be
  // found.
  showcard(*econ::personat(sect, sect.champion));
}

// Fills the card from the winner; everything but the portrait is written at once. The portrait is
// drawn by a routine of its own and is skipped when the scene has no camera for it.
void Tournament::showcard(person& winner) {
  sc::Node* card = popup("getdisciple");
  if (!card) return;
  card->set_active(true);
  sc::Node& image = *card->find("Image");
  sc::Node* camera = root.engine().root().find("portraits/faceCamera1");
  if (auto* generator = camera ? camera->get<faceCamera>() : nullptr)
    root.start_routine(generator->creatface(
        winner.face, winner.age(), image.find("face")->get<sc::Image>(), Origin::Wanderer));
  settext(image, "title", af["getdisciple"]);
  settext(image, "text2", af["name"] + winner.namel + winner.namef);
  settext(image, "text3", textkey(af["age0"], winner.age(), af["age1"]));
  settext(image, "text4", af["level"] + relevel(winner.level_l(), winner.level_s()));
  settext(image, "text5", af["fami"] + af[textkey("fami", to_int(winner.fami()))]);
  settext(image, "text7", af["linggen"] + " " + relinggen(winner));
  settext(image, "text6", af["cardtags"]);

  for (int e = 0; e < kSlotCount; ++e) {
    const std::string slot = textkey("equip", e);
    settext(image, slot, af[slot]);
    auto& dict = sect.equips[e];
    auto it = dict.find(winner.equip[e]);
    // A slot counts as empty when it holds -1 or an id the sect doesn't have. Both are tested
    // before the iterator is read, and both give the blank text and a dead button.
    equip* worn = winner.equip[e] == -1 || it == dict.end() ? nullptr : it->second.get();
    settext(image, slot + "/textbt/Text", worn ? worn->name() : af["pblank1"]);
    setinteractable(image, slot + "/textbt", worn != nullptr);
    // The handler keeps this pointer, so the artifact must live as long as the card can be tapped.
    if (worn)
      onclick(root, image, slot + "/textbt", [this, worn] {
        root.screens().dialogs.showtip(worn->name() + "\n" + worn->geteffs());
      });
  }

  // The winner's traits, as the person card shows them.
  PersonCards::showtags(root, *image.find("tags"), winner, "textbt");

  settext(image, "choosebt/Text", af["choosemaster"]);
  settext(image, "choosebt/text0", af["pblank1"]);
  settext(image, "enterbt/Text", af["enterbt"]);
  onclick(root, image, "choosebt", [this] { showchoosemaster(); });
  // The winner is looked up again at the press, because the master is chosen after the card was
  // drawn. With no master (-1) the player is asked first, and yes reaches dischampion through its
  // named call; the empty name gives "no" nothing to run.
  onclick(root, image, "enterbt", [this] {
    const person* w = econ::personat(sect, sect.champion);
    if (w && w->master != -1)
      dischampion();
    else
      root.screens().dialogs.showask(af["asknomaster"], "dischampion", {}, "", {});
  });
}

void Tournament::showchoosemaster() {
  root.screens().person_list.showchooser(af["choosemaster"], af["choosemasterbt0"],
                                         adventure::mastercandidates(sect), PersonList::kMaster,
                                         [this](int id) { dischoosemaster(id); });
}

// Stores the choice and rewrites only the master's name on the card, so the portrait isn't drawn
// again. Both -1 and an id that finds nobody show the blank text.
void Tournament::dischoosemaster(int num) {
  adventure::setchampionmaster(sect, num);
  const person* m = num == -1 ? nullptr : econ::personat(sect, num);
  if (sc::Node* card = popup("getdisciple"))
    settext(*card, "Image/choosebt/text0", m ? m->namel + m->namef : af["pblank1"]);
  root.screens().person_list.hidechooser();
}

// The rules settle the winner's fate before the card goes. The game button is hidden through find,
// as it isn't one of the popups.
void Tournament::dischampion() {
  if (sc::Node* button = find("crect0/content/block1/gamebt")) button->set_active(false);
  adventure::dischampion(sect);
  if (sc::Node* card = popup("getdisciple")) card->set_active(false);
}
