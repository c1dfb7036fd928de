// Scene: assets/scene/person_card.json, assets/scene/pet_card.json
#include "screens/person_card.h"

#include "core/dns.h"
#include "core/formatters.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "portraits/face_camera.h"
#include "screens/artifact_rows.h"
#include "screens/panel_kit.h"
#include "screens/person_texts.h"
#include "screens/screens.h"

namespace {

using dns::af;

// A row button's width follows its label.
constexpr float kLabelRoom = 10;

// Takes the label from the child "Text" if there is one, else from the node itself, as with a
// "textblank" row. Call it after the text is set: a label 42 wide gives a button of 52.
void fitwidth(sc::Node& bt) {
  sc::Node* label = bt.find("Text");
  auto* text = label ? label->get<sc::Text>() : bt.get<sc::Text>();
  if (text) bt.rect.size.x = text->preferred_width() + kLabelRoom;
}

}  // namespace

void renderportrait(Root& root, const facemap& face, int age, sc::Node* image, Origin fami) {
  sc::Node* camera = root.engine().root().find("portraits/faceCamera1");
  auto* generator = camera ? camera->get<faceCamera>() : nullptr;
  auto* img = image ? image->get<sc::Image>() : nullptr;
  if (!generator || !img) {
    sc::debug_log("no portrait generator or image for a portrait");
    return;
  }
  root.start_routine(generator->creatface(face, age, img, fami));
}

void PersonCards::showtags(Root& root, sc::Node& tags, const person& p, const char* tmpl) {
  // The old buttons keep their names until they go, so the new ones are reached below by pointer,
  // not by name.
  for (const auto& child : tags.children()) child->destroy();
  bool any = false;
  for (int t = 0; t < dns::tagnum; ++t) {
    if (!p.hastag(from_int<Trait>(t))) continue;
    sc::Node* bt = clonerow(root, tmpl, tags, "tagbt" + std::to_string(t));
    if (!bt) continue;
    settext(*bt, "Text", af[dns::textkey("tag", t)]);
    fitwidth(*bt);
    onclick(root, *bt, "",
            [&root, t] { root.screens().dialogs.showtip(af[dns::textkey("tag", t, "c")]); });
    // Set only once a button exists, so a failed clone counts as no trait shown.
    any = true;
  }
  if (any) return;
  // The placeholder comes from its own template, whatever tmpl is, and that template must carry
  // its text component on the row itself.
  if (sc::Node* blank = clonerow(root, "textblank", tags, "tagbt0")) {
    blank->get<sc::Text>()->set_text(af["pblank1"]);
    fitwidth(*blank);
  }
}

sc::Node* PersonCards::opencard(const char* card, int num, bool pet) {
  auto it = sect.persons.find(num);
  sc::Node* node = root.this1 ? root.this1->find(card) : nullptr;
  // "Image" is tested here because the code below dereferences it unchecked; nothing has been
  // shown or altered yet when this gives up.
  if (it == sect.persons.end() || !node || !node->find("Image")) {
    sc::debug_log(std::string(card) + ": no person " + std::to_string(num));
    return nullptr;
  }
  person& p = *it->second;
  node->set_active(true);
  sc::Node& c = *node->find("Image");
  // A pet is drawn with the Sect origin whatever its own is, and further down its level gives way
  // to a fixed text.
  renderportrait(root, p.face, p.age(), c.find("face"), pet ? Origin::Sect : p.fami());
  settext(c, "title", af["tempperson"]);
  settext(c, "text2", af["name"] + shownname(p));
  settext(c, "text3", af["age0"] + std::to_string(p.age()) + af["age1"]);
  settext(c, "text4", af["level"] + (pet ? af["petlv"] : relevel(p.level_l(), p.level_s())));
  settext(c, "text5", af["fami"] + originname(sect, p));
  settext(c, "text6", af["infog0"]);
  if (sc::Node* tags = c.find("tags")) showtags(root, *tags, p, "textbt");
  settext(c, "closebt/Text", af["closebt"]);
  // The reference is tested at the tap, as the card may be gone by then.
  onclick(root, c, "closebt", [ref = sc::NodeRef(node)] {
    if (ref) ref->set_active(false);
  });
  return &c;
}

void PersonCards::showpet(int num) {
  opencard("petinfo", num, true);
}

void PersonCards::showtempperson(int p0n) {
  sc::Node* card = opencard("tempperson", p0n, false);
  if (!card) return;
  // at() cannot throw here: opencard() returns a card only for an id it has found.
  person& p = *sect.persons.at(p0n);
  settext(*card, "text7", af["linggen"] + " " + relinggen(p));
  for (int k = 0; k < kSlotCount; ++k) {
    sc::Node* slot = card->find(dns::textkey("equip", k));
    if (!slot) continue;
    if (auto* own = slot->get<sc::Text>()) own->set_text(af[dns::textkey("equip", k)]);
    sc::Node* bt = slot->find("textbt");
    auto* button = bt ? bt->get<sc::Button>() : nullptr;
    if (!button) continue;
    // Done before the empty case leaves the loop; otherwise the slot would keep the tip of the
    // person shown before.
    button->on_click.remove_all();
    const int worn = p.equip[k];
    // An empty slot (-1) and an id that findequip() cannot resolve both end as the blank,
    // untappable button.
    equip* e = worn == -1 ? nullptr : root.screens().artifact_rows.findequip(k, worn);
    if (!e) {
      settext(*slot, "textbt/Text", af["pblank1"], dns::colorw);
      button->set_interactable(false);
      continue;
    }
    settext(*slot, "textbt/Text", sc::escape_rich_text(e->name()), levelcolor(e->level));
    button->set_interactable(true);
    // Keeps the slot and id instead of the pointer e and looks the artifact up again at the tap,
    // so one that has gone since shows no tip.
    onclick(root, *slot, "textbt", [this, k, worn] {
      if (equip* a = root.screens().artifact_rows.findequip(k, worn))
        root.screens().dialogs.showtip(sc::escape_rich_text(a->name()) + "\n" + a->geteffs());
    });
  }
}
