// Scene: assets/scene/panel_templates.json, assets/scene/rename_dialog.json
#include "screens/artifact_rows.h"

#include <algorithm>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/resource_names.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/layout_group.h"
#include "platform/log.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "screens/equipment_slots.h"
#include "screens/live_labels.h"
#include "screens/panel_kit.h"
#include "screens/person_card.h"
#include "screens/person_panel.h"
#include "screens/person_texts.h"
#include "screens/screens.h"

namespace {

using dns::af;

constexpr int kSpiritTemplateLevel = 6;   // weapons from this grade carry the soul bar
constexpr int kSpiritPortraitAge = 100;   // the age a spirit's face is drawn at
constexpr std::uint8_t kGoneAlpha = 120;  // a holder no longer alive
constexpr int kOreCode = 10;              // rescode of ore grade 0

// The row's parts, top to bottom: the name line, the effects, the soul bar, the holder's
// line with the buttons.
constexpr float kHead = 48;
constexpr float kSideMargins = 32;
constexpr float kGap = 10;
constexpr float kSoulLine = 36;
// Height kept below the effects for the holder's line and buttons; a row showing none of them
// keeps kGap there instead.
constexpr float kFoot = 56;

const char* kStoreBlock = "crect3/rect/content/block";
const char* kDamagedBlock = "crect3/rect/content/block6";

// The effects and conditions, without the empty line an artifact open to all would end with.
std::string effecttext(const equip& e) {
  std::string text = e.geteffs();
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

std::vector<int> pair(int type, int id) {
  return {type, id};
}

}  // namespace

// Grades outside the table take its nearest end: -1 gives colour 0, 12 gives colour 8.
sc::Color levelcolor(int level) {
  return dns::lvcolors[static_cast<std::size_t>(std::clamp(level, 0, 8))];
}

// The map in sect keeps ownership. Click handlers therefore hold type and id and look the artifact
// up again, rather than keep this pointer.
equip* ArtifactRows::findequip(int type, int id) const {
  if (type >= 0 && type < kSlotCount) {
    auto it = sect.equips[type].find(id);
    if (it != sect.equips[type].end()) return it->second.get();
  }
  sc::debug_log("no artifact " + std::to_string(type) + "_" + std::to_string(id));
  return nullptr;
}

// The halving is integer division, so an odd price rounds down: 25 becomes 12. Grades above 7 take
// the price of grade 7.
std::int64_t ArtifactRows::saleprice(const equip& e) {
  const std::int64_t price = dns::equipsale[static_cast<std::size_t>(std::clamp(e.level, 0, 7))];
  return e.mar ? price / 2 : price;
}

// Builds the row in a neutral state that suits no list yet: captions, worn mark and action button
// are filled in but hidden. Each list then turns on what it needs, through preparerow or
// prepstorehouserow.
sc::Node* ArtifactRows::showequipbt(sc::Node& parent, int type, int id) {
  equip* found = findequip(type, id);
  if (!found || found->owner() == -2) return nullptr;
  equip& e = *found;
  const bool spirit = type == to_int(Slot::Weapon) && e.level >= kSpiritTemplateLevel;
  sc::Node* made = clonerow(root, spirit ? "chooseequipbt2" : "chooseequipbt1", parent,
                            "bt" + std::to_string(id));
  if (!made) return nullptr;
  sc::Node& row = *made;
  // damagedrow later recognises a row by the type and id in this component, not by its node name.
  if (auto* label = row.get<updateequip>()) label->setequip(sect, type, id);

  // The name can be typed by the player, so its markup characters are escaped to show as plain
  // text.
  settext(row, "text0", sc::escape_rich_text(e.name()), levelcolor(e.level));
  settext(row, "text1", effecttext(e));
  settext(row, "text2_0", af["equipt2_0"]);
  settext(row, "text2_1", af["equipt2_1"]);
  settext(row, "bt1/Text", af["equipt2_3"]);
  onclick(root, row, "bt1", [this, type, id] { askrepair(type, id); });
  setactive(row, "text2_0", false);
  setactive(row, "text2_1", false);
  setactive(row, "bt1", e.mar);

  settext(row, "text3", af["equipt3"]);
  setactive(row, "text3", false);
  settext(row, "text5", af["equipt5"]);
  // Owner -2 has already been turned away above, so a negative owner here means no holder, as for
  // an artifact lying in the storehouse (-1).
  if (e.owner() < 0) {
    setactive(row, "text5", false);
  } else {
    showholder(row, e.owner());
    // From a list inside the person panel: its lists close and the holder's panel opens a
    // frame later, once the tap is done.
    onclick(root, row, "text5/namebt", [this, owner = e.owner()] {
      if (sc::Node* info = root.screens().person_panel.info()) {
        setactive(*info, "listsolo", false);
        setactive(*info, "listread", false);
      }
      root.start_routine(root.screens().person_panel.nextfunc(owner));
    });
  }

  if (row.find("bar")) {
    settext(row, "bar/Text", af["equipt6"]);
    settext(row, "text6", af["equipt7"]);
    onclick(root, row, "text6/namebt", [this, type, id, rowref = sc::NodeRef(&row)] {
      // The row can outlive the state it was built from, so artifact, soul face and node are all
      // checked at the tap.
      equip* a = findequip(type, id);
      sc::Node* face = rowref ? rowref->find("text6/face") : nullptr;
      if (!a || !a->soulface || !face) return;
      face->set_active(true);
      renderportrait(root, *a->soulface, kSpiritPortraitAge, face, Origin::Wanderer);
    });
  }

  settext(row, "text0/Button/Text", af["rename"]);
  onclick(root, row, "text0/Button", [this, type, id] { renameequip(type, id); });
  settext(row, "bt/Text", af["expr"]);
  setactive(row, "bt", false);
  // Set although the button is hidden: a person's item list only makes it visible and relies on
  // this caption and handler.
  onclick(root, row, "bt", [this, type, id] { takeback(type, id); });
  fitrow(row);
  return &row;
}

// The height is the head, the wrapped effects, a gap and the foot, plus the soul line if the row
// has a bar. With effects 50 high and a holder shown that is 48 + 50 + 10 + 56 = 164, or 200 with
// the bar; with no foot parts and no bar it is 118.
void ArtifactRows::fitrow(sc::Node& row) {
  sc::Node* body = row.find("text1");
  auto* text = body ? body->get<sc::Text>() : nullptr;
  if (!text) return;
  // The row's own width counts only until its list sets one. In a controlling list 400 wide with
  // padding 10 on both sides the row is 380, and the text wraps at 348.
  float width = row.rect.size.x;
  if (const sc::Node* list = row.parent())
    if (const auto* layout = list->get<sc::LayoutGroup>();
        layout && layout->child_control_width && list->resolved_size().x > 0)
      width = list->resolved_size().x - layout->padding.left - layout->padding.right;
  const float height = text->preferred_height_for(width - kSideMargins);
  body->rect.size.y = height;
  auto shows = [&row](const char* path) {
    const sc::Node* n = row.find(path);
    // Asks for the part's own flag, so a row on a hidden page is measured as it will look once
    // shown.
    return n && n->active_self();
  };
  const bool foot = shows("text5") || shows("bt") || shows("bt1");
  const float under = foot ? kFoot : kGap;
  float total = kHead + height + kGap + under;
  if (sc::Node* bar = row.find("bar")) {
    // Bar and spirit line move with the foot: 56 when it shows, 10 when it does not.
    bar->rect.pos.y = under;
    if (sc::Node* spirit = row.find("text6")) spirit->rect.pos.y = under;
    total += kSoulLine;
  }
  row.rect.size.y = total;
}

// Switches the line on as well as off, so a reused row is right whichever state it was in. An
// owner number that matches no person hides the line.
void ArtifactRows::showholder(sc::Node& row, int owner) {
  auto it = sect.persons.find(owner);
  if (it == sect.persons.end()) {
    sc::debug_log("artifact holder " + std::to_string(owner) + " names nobody");
    setactive(row, "text5", false);
    return;
  }
  setactive(row, "text5", true);
  sc::Color white = dns::colorw;
  if (!it->second->live()) white.a = kGoneAlpha;
  settext(row, "text5/namebt/Text", shownname(*it->second), white);
}

// Runs on new rows and again after changes, so it sets both states in full: with owner -1 the
// button offers the sale and the holder's line goes, otherwise it offers the take-back and the
// line shows. Changing one branch alone would leave traces of the other on a reused row.
void ArtifactRows::prepstorehouserow(sc::Node& row, equip& e) {
  const int type = e.type, id = e.id;
  setactive(row, "bt1", e.mar);
  setactive(row, "text3", false);
  setactive(row, "bt", true);
  if (e.owner() == -1) {
    setactive(row, "text5", false);
    settext(row, "bt/Text", af["expr0"]);
    onclick(root, row, "bt", [this, type, id] { asksale(type, id); });
    fitrow(row);
    return;
  }
  settext(row, "bt/Text", af["expr"]);
  onclick(root, row, "bt", [this, type, id] { takeback(type, id); });
  // Holding is not wearing: the mark shows only if the holder's slot for this type names this very
  // id.
  auto holder = sect.persons.find(e.owner());
  if (holder != sect.persons.end() && holder->second->equip[type] == id)
    setactive(row, "text3", true);
  showholder(row, e.owner());
  onclick(root, row, "text5/namebt", [this, owner = e.owner()] { root.showinfo(owner); });
  fitrow(row);
}

void ArtifactRows::flashequipbt(int type, int num) {
  if (!sect.loadsc || type < 0 || type >= kSlotCount) return;
  // Blocks are numbered from 1, so type 0 lives in block1 and type 2 in block3.
  sc::Node* block = find(kStoreBlock + std::to_string(type + 1));
  if (!block) return;  // the storehouse page is not in this scene
  sc::Node* row = block->find(std::to_string(num));
  auto it = sect.equips[type].find(num);
  if (it == sect.equips[type].end()) {
    if (row) row->destroy();
    return;
  }
  equip& e = *it->second;
  if (row) {
    if (e.owner() == -2) {
      row->destroy();
      return;
    }
    // Only the effects are rewritten here; the buttons and the holder's line follow in
    // prepstorehouserow below.
    settext(*row, "text1", effecttext(e));
  } else {
    if (e.owner() == -2) return;
    row = showequipbt(*block, type, num);
    if (!row) return;
    // showequipbt named the row "bt" plus the id. Without the bare number the next call would not
    // find it and would add a second row.
    row->set_name(std::to_string(num));
    setactive(*row, "text2_0", false);
    setactive(*row, "text2_1", false);
    if (auto* own = row->get<sc::Button>()) own->set_interactable(false);
  }
  prepstorehouserow(*row, e);
  // The damaged page shows the same artifact: its action follows the holder too, so a row
  // taken back offers the sale rather than a take-back that no longer does anything.
  if (sc::Node* damaged = damagedrow(type, num)) prepstorehouserow(*damaged, e);
}

void ArtifactRows::flashequipbt0(int type, int num) {
  sc::Node* row = root.this1
                      ? root.this1->find("info/listread/rect/content/" + itemrowname(type, num))
                      : nullptr;
  if (!row) return;
  auto it = type >= 0 && type < kSlotCount ? sect.equips[type].find(num) : sect.equips[0].end();
  if (type < 0 || type >= kSlotCount || it == sect.equips[type].end() ||
      it->second->owner() == -2) {
    row->destroy();
    return;
  }
  setactive(*row, "bt1", it->second->mar);
  fitrow(*row);
}

// Price and name only word the question. The answer carries type and id, and saleequip works the
// price out again.
void ArtifactRows::asksale(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  root.screens().dialogs.showask(af["saleequip0"] + std::to_string(saleprice(*e)) +
                                     af["saleequip1"] + sc::escape_rich_text(e->name()) +
                                     af["saleequip2"],
                                 "saleequip", pair(type, id), "", {});
}

void ArtifactRows::takeback(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  auto holder = sect.persons.find(e->owner());
  // These are the cases in which doexpr lowers nobody's feeling, so no question is needed. The
  // test has to stay in step with the one in doexpr.
  if (e->owner() == -1 || holder == sect.persons.end() || !holder->second->live() ||
      holder->second->job() == Post::Leader) {
    doexpr(type, id);
    return;
  }
  root.screens().dialogs.showask(af["askexpr"], "doexpr", pair(type, id), "", {});
}

void ArtifactRows::askrepair(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  // The row was out of date: the artifact is already whole, so the row is refreshed instead of
  // asking.
  if (!e->mar) {
    flashequipbt(type, id);
    return;
  }
  const auto [grade, amount] =
      dns::repaircost[static_cast<std::size_t>(std::clamp(e->level, 0, 7))];
  // Ore names follow on from kOreCode: grade 2 is asked for as code 12.
  root.screens().dialogs.showask(af["askmar0"] + econ::rereward(kOreCode + grade, 0) + "x" +
                                     std::to_string(amount) + af["askmar1"],
                                 "repair", pair(type, id), "", {});
}

void ArtifactRows::saleequip(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  // The artifact may have been given out or sold since the question was asked; then no money is
  // paid and the row is brought up to date.
  if (e->owner() != -1) {
    flashequipbt(type, id);
    return;
  }
  sect.floats["money"] += static_cast<double>(saleprice(*e));
  // The owner changes before the refresh, because flashequipbt removes the row on seeing -2. It
  // returns at that point without reaching the damaged page, whose row is removed separately.
  e->set_owner(sect, -2);
  flashequipbt(type, id);
  removedamagedrow(type, id);
}

void ArtifactRows::repair(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  const auto [grade, amount] =
      dns::repaircost[static_cast<std::size_t>(std::clamp(e->level, 0, 7))];
  const std::string ore = dns::textkey("rock", grade);
  // Too little ore ends the repair before anything is spent or changed.
  if (sect.floats[ore] < amount) {
    root.screens().dialogs.showtip(af["norock0"]);
    return;
  }
  sect.floats[ore] -= amount;
  // Cleared before the refreshes, since both read mar to decide whether the repair button shows.
  e->set_mar(false);
  flashequipbt(type, id);
  flashequipbt0(type, id);
  removedamagedrow(type, id);
}

sc::Node* ArtifactRows::damagedrow(int type, int id) const {
  sc::Node* block = find(kDamagedBlock);
  if (!block) return nullptr;
  for (const auto& child : block->children()) {
    const auto* label = child->get<updateequip>();
    // A destroyed row can still be among the children for a while; skipping it keeps it from being
    // found and refreshed again.
    if (!child->destroy_pending() && label && label->type == type && label->id == id)
      return child.get();
  }
  return nullptr;
}

void ArtifactRows::removedamagedrow(int type, int id) {
  if (sc::Node* row = damagedrow(type, id)) row->destroy();
  root.screens().storehouse.showemptynote();
}

// Takes the artifact back from its holder: the row leaves the open item list, the slot is emptied
// if the artifact was worn, the holder's feeling drops, and ownership returns to the storehouse.
// With no valid holder only the list row goes.
void ArtifactRows::doexpr(int type, int id) {
  equip* e = findequip(type, id);
  if (!e) return;
  PersonPanel& panel = root.screens().person_panel;
  if (panel.shown())
    if (sc::Node* row = panel.info()->find("listread/rect/content/" + itemrowname(type, id)))
      row->destroy();
  auto holder = sect.persons.find(e->owner());
  if (e->owner() < 0 || holder == sect.persons.end()) return;
  person& p = *holder->second;
  if (p.equip[type] == id) {
    p.setequip(sect, type, -1);
    root.screens().equipment_slots.flashinfoequip(type);
  }
  if (p.live() && p.job() != Post::Leader) {
    // A living holder other than the leader resents the loss: a feeling of 50 is set to 40.
    p.set_feel(p.feel() - 10);
    if (panel.shown()) {
      // Worked out after the feeling has changed and before showinfo0 redraws the panel.
      p.getlvupsrate(sect);
      sect.helps["infot9"] = reeffecthelp(sect, sect.infonum, kStatLvup);
      panel.showinfo0();
    }
  }
  e->set_owner(sect, -1);
}

void ArtifactRows::renameequip(int type, int id) {
  equip* e = findequip(type, id);
  sc::Node* panel = root.this1 ? root.this1->find("rename") : nullptr;
  if (!e || !panel) return;
  panel->set_active(true);
  settext(*panel, "Image/title", af["renametitle"]);
  settext(*panel, "Image/enterbt/Text", af["enterbt"]);
  settext(*panel, "Image/closebt/Text", af["renamecancel"]);
  settext(*panel, "Image/field/Placeholder", af["rename_hint"]);
  // The field gets the plain name, not the escaped one, so confirming it unchanged stores the same
  // text.
  if (sc::Node* field = panel->find("Image/field"))
    if (auto* input = field->get<sc::InputField>()) input->set_text(e->name());
  onclick(root, *panel, "Image/enterbt", [this, type, id] { enterrenameequip(type, id); });
  onclick(root, *panel, "Image/closebt", [panelref = sc::NodeRef(panel)] {
    if (panelref) panelref->set_active(false);
  });
}

void ArtifactRows::enterrenameequip(int type, int id) {
  sc::Node* panel = root.this1 ? root.this1->find("rename") : nullptr;
  if (!panel) return;
  // Hidden before the checks, so the panel closes even if the artifact is gone by now.
  panel->set_active(false);
  equip* e = findequip(type, id);
  sc::Node* field = panel->find("Image/field");
  auto* input = field ? field->get<sc::InputField>() : nullptr;
  if (!e || !input) return;
  // Whole characters, as the founding names are cut.
  e->set_name(sc::utf8_substr(input->text(), 0, kNameLength));
}
