// Scene: assets/scene/person_panel.json
#include "screens/equipment_slots.h"

#include <algorithm>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/rich_text.h"
#include "platform/text.h"
#include "screens/artifact_list.h"
#include "screens/artifact_rows.h"
#include "screens/panel_kit.h"
#include "screens/person_panel.h"
#include "screens/screens.h"

namespace {

using dns::af;
using dns::textkey;

constexpr sc::Color kWornRow{83, 90, 125, 255};

// The effect kind each sort button orders by, and whether the lowest comes first; button 0
// orders by id.
struct SortKey {
  // Index into equip::effect, or -1 for the artifact's id.
  int effect;
  bool lowest_first;
};
// Indexed by button number, so the order must match the "equipsolo" texts: button 3 puts the
// highest effect[8] first, button 4 the lowest effect[9].
constexpr SortKey kSortKeys[EquipmentSlots::kSorts] = {
    {-1, false}, {0, false}, {2, false}, {8, false}, {9, true},
    {10, false}, {4, false}, {5, false}, {6, false}, {7, false}};

}  // namespace

// Artifacts are looked up by type and id together, so the name carries both: type 1, id 12 gives
// "bt1_12".
std::string itemrowname(int type, int id) {
  return "bt" + std::to_string(type) + "_" + std::to_string(id);
}

// An id that findequip no longer knows shows the same blank as -1. The name is escaped so that
// markup characters in it are not taken as formatting.
void EquipmentSlots::showslotname(int type, int num) {
  sc::Node* c = root.screens().person_panel.content();
  sc::Node* slot = c ? c->find(textkey("equibt", type)) : nullptr;
  if (!slot) return;
  settext(*slot, "Text", af[textkey("equip", type)]);
  equip* e = num == -1 ? nullptr : root.screens().artifact_rows.findequip(type, num);
  if (e)
    settext(*slot, "text7", sc::escape_rich_text(e->name()), levelcolor(e->level));
  else
    settext(*slot, "text7", af["pblank1"], dns::colorw);
}

void EquipmentSlots::flashinfoequip(int i) {
  auto it = sect.persons.find(sect.infonum);
  sc::Node* c = root.screens().person_panel.content();
  if (sect.infonum < 0 || it == sect.persons.end() || !c || i < 0 || i >= kSlotCount) return;
  showslotname(i, it->second->equip[i]);
  // The handler reads infonum when tapped, not when bound, so the picker opens for the person the
  // panel shows at that moment.
  onclick(root, *c, textkey("equibt", i), [this, i] { showequiplist(i, sect.infonum); });
}

void EquipmentSlots::showequiplist(int type, int p0n) {
  auto it = sect.persons.find(p0n);
  if (it == sect.persons.end() || type < 0 || type >= kSlotCount) {
    sc::debug_log("showequiplist: no person " + std::to_string(p0n));
    return;
  }
  person& p = *it->second;
  Group l0, l1;
  for (auto a = sect.equips[type].rbegin(); a != sect.equips[type].rend(); ++a) {
    equip& e = *a->second;
    // Kept are artifacts without an owner (-1) or owned by this person. The worn one is left out
    // because showequiplist0 gives it a row of its own.
    if ((e.owner() != -1 && e.owner() != p0n) || e.id == p.equip[type] || e.mar) continue;
    // The answer is stored on the artifact itself, so opening the picker for another person
    // overwrites it.
    e.tempcan = p.ccond(sect, e.cond);
    (e.tempcan ? l0 : l1).push_back(e.id);
  }
  showequiplist0(std::move(l0), std::move(l1), 0, p0n, type);
}

void EquipmentSlots::sortgroup(Group& group, int type, int sort) const {
  // An out-of-range sort is clamped to a valid button, so the table is never read past its ends.
  const SortKey key = kSortKeys[std::clamp(sort, 0, kSorts - 1)];
  // Artifacts gone meanwhile leave the group.
  std::erase_if(group, [&](int id) { return !sect.equips[type].count(id); });
  // at() throws on a missing id, so this depends on the erase just before it.
  auto value = [&](int id) {
    const equip& e = *sect.equips[type].at(id);
    return key.effect < 0 ? static_cast<float>(e.id) : e.effect[key.effect];
  };
  // Ties keep the order they came in: button 5 and then button 6 orders by effect[4], with equal
  // ones still ordered by effect[10].
  std::stable_sort(group.begin(), group.end(), [&](int a, int b) {
    return key.lowest_first ? value(a) < value(b) : value(a) > value(b);
  });
}

// Each press of a sort button runs this whole method again, rebuilding the list from the groups
// its handler holds. The two groups are sorted apart and joined at the end, so a usable artifact
// stays above an unusable one in any order.
void EquipmentSlots::showequiplist0(Group l0, Group l1, int sort, int p0n, int type) {
  sc::Node* info = root.screens().person_panel.info();
  sc::Node* picker = info ? info->find("listsolo") : nullptr;
  sc::Node* list = picker ? picker->find("rect/content") : nullptr;
  auto who = sect.persons.find(p0n);
  if (!list || who == sect.persons.end() || type < 0 || type >= kSlotCount) return;
  person& p = *who->second;
  picker->set_active(true);

  sortgroup(l0, type, sort);
  sortgroup(l1, type, sort);
  settext(*picker, "Text", af["sort"]);
  for (int n = 0; n < kSorts; ++n) {
    settext(*picker, textkey("Text/bt", n, "/Text"), af[textkey("equipsolo", n)]);
    // The handlers copy the groups after the sort above; copying them earlier would lose the order
    // on show that the next sort builds on.
    onclick(root, *picker, textkey("Text/bt", n),
            [this, l0, l1, n, p0n, type] { showequiplist0(l0, l1, n, p0n, type); });
  }
  settext(*picker, "closebt/Text", af["closebt"]);
  // The handler holds a NodeRef and tests it, so a tap after the node has gone does nothing.
  onclick(root, *picker, "closebt", [ref = sc::NodeRef(picker)] {
    if (ref) ref->set_active(false);
  });

  clearlist(*list);
  // The first row stands for wearing nothing: it passes -1, which only empties the slot.
  if (sc::Node* blank = clonerow(root, "choosemasterbt2", *list, "btblank")) {
    settext(*blank, "Text", af["noequip"]);
    onclick(root, *blank, "", [this, p0n, type] { disequiplist(p0n, type, -1); });
  }
  const int worn = p.equip[type];
  auto wornit = worn == -1 ? sect.equips[type].end() : sect.equips[type].find(worn);
  if (wornit != sect.equips[type].end())
    if (sc::Node* row = root.screens().artifact_rows.showequipbt(*list, type, worn)) {
      if (auto* img = row->get<sc::Image>()) img->color = kWornRow;
      // showequiplist skips the worn artifact before it sets tempcan, so the condition is asked
      // afresh here.
      const bool can = p.ccond(sect, wornit->second->cond);
      setactive(*row, "text2_0", can);
      setactive(*row, "text2_1", !can);
      setactive(*row, "text3", true);
      setactive(*row, "bt", false);
      onclick(root, *row, "", [this, p0n, type, worn] { disequiplist(p0n, type, worn); });
      ArtifactRows::fitrow(*row);
    }

  std::vector<ArtifactList::Entry> joined;
  for (const Group* g : {&l0, &l1})
    for (int id : *g) joined.push_back({type, id});
  root.screens().artifact_list.setequipbts(*list, std::move(joined), ArtifactList::Picker, p0n);
}

// The new artifact is looked up before anything changes, so an unknown id leaves the slot as it
// was. Then the old one comes off, the new one goes on, and the panel is redrawn last.
void EquipmentSlots::disequiplist(int p0n, int type, int num) {
  auto who = sect.persons.find(p0n);
  if (who == sect.persons.end() || type < 0 || type >= kSlotCount) {
    sc::debug_log("disequiplist: no person " + std::to_string(p0n));
    return;
  }
  person& p = *who->second;
  equip* chosen = num == -1 ? nullptr : root.screens().artifact_rows.findequip(type, num);
  if (num != -1 && !chosen) return;
  const int worn = p.equip[type];
  equip* old = worn == -1 ? nullptr : root.screens().artifact_rows.findequip(type, worn);
  // This must come before the new owner is set. If the leader taps the row of the artifact already
  // worn, old and chosen are the same: its owner goes to -1 here and back to the leader below. In
  // the reverse order it would end up without an owner.
  if (old && p0n == sect.ints["job1"]) old->set_owner(sect, -1);
  if (worn != -1) {
    p.setequip(sect, type, -1);
    root.screens().artifact_rows.flashequipbt(type, worn);
  }
  p.setequip(sect, type, num);
  if (chosen) chosen->set_owner(sect, p0n);
  if (sc::Node* info = root.screens().person_panel.info()) setactive(*info, "listsolo", false);
  showslotname(type, num);
  p.cday(sect);
  root.screens().person_panel.showinfo0();
}

// Ownership alone decides what is listed, which is why worn artifacts appear too. Entries run by
// slot type from 0 up; a person with nothing gets a single blank text row.
void EquipmentSlots::showitemlist(int p0n) {
  sc::Node* info = root.screens().person_panel.info();
  sc::Node* items = info ? info->find("listread") : nullptr;
  sc::Node* list = items ? items->find("rect/content") : nullptr;
  if (!list) return;
  items->set_active(true);
  settext(*items, "Text", af["infoi0"]);
  settext(*items, "closebt/Text", af["closebt"]);
  onclick(root, *items, "closebt", [ref = sc::NodeRef(items)] {
    if (ref) ref->set_active(false);
  });
  clearlist(*list);
  std::vector<ArtifactList::Entry> held;
  for (int type = 0; type < kSlotCount; ++type)
    for (auto a = sect.equips[type].rbegin(); a != sect.equips[type].rend(); ++a)
      if (a->second->owner() == p0n) held.push_back({type, a->first});
  if (!held.empty()) {
    root.screens().artifact_list.setequipbts(*list, std::move(held), ArtifactList::Items, p0n);
    return;
  }
  if (sc::Node* blank = clonerow(root, "textlist", *list, "bt0"))
    settext(*blank, "Text", af["pblank1"]);
}
