/*
 * Fills artifact lists a batch at a time: setequipbts stores the candidates and the row parent,
 * show10equip takes entries off the front of the queue, ArtifactRows builds each row and
 * preparerow adapts it to its list. The storehouse has its own queue and parent, while the other
 * three types share one set, so starting one of them replaces what another had left. The person
 * number has to be stored before the first batch, because preparerow reads it.
 */
#include "screens/artifact_list.h"

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/scroll_view.h"
#include "screens/artifact_rows.h"
#include "screens/equipment_slots.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

// The paging component of a list: on the content, which is the row parent's parent for the
// storehouse and the row parent itself for the others.
resizec2* pagingof(sc::Node* parent, int type0) {
  sc::Node* content = type0 == ArtifactList::Storehouse && parent ? parent->parent() : parent;
  return content ? content->get<resizec2>() : nullptr;
}

}  // namespace

void ArtifactList::setequipbts(sc::Node& t1, std::vector<Entry> dd, int type, int p0n) {
  std::deque<Entry> candidates(dd.begin(), dd.end());
  if (type == Storehouse) {
    equiplist_ = std::move(candidates);
    equiplistpa_ = &t1;
  } else {
    equiplist0_ = std::move(candidates);
    equiplistpa0_ = &t1;
    equiplistp0n_ = p0n;
  }
  if (resizec2* paging = pagingof(&t1, type)) {
    paging->type = type;
    // The callback keeps only the type, so a later batch works on the queue and parent stored at
    // that time.
    paging->nextbatch = [this, type] { show10equip(type); };
    sc::Node* content = paging->node();
    if (auto* view = content->parent() ? content->parent()->get<sc::ScrollView>() : nullptr)
      view->set_normalized_position({0, 1});
  }
  show10equip(type);
}

void ArtifactList::show10equip(int type0) {
  std::deque<Entry>& candidates = type0 == Storehouse ? equiplist_ : equiplist0_;
  sc::Node* parent = (type0 == Storehouse ? equiplistpa_ : equiplistpa0_).get();
  if (candidates.empty() || !parent) return;
  resizec2* paging = pagingof(parent, type0);
  // While loadsc is false, ArtifactRows::flashequipbt returns at once. The early return above
  // comes first, so an empty list leaves the flag as it was.
  sect.loadsc = false;
  if (paging) paging->onset = false;
  // Counts entries, not rows: 25 candidates take three calls of 10, 10 and 5, and a batch whose
  // entries are all gone adds no row.
  for (int examined = 0; examined < kBatch && !candidates.empty(); ++examined) {
    const Entry entry = candidates.front();
    candidates.pop_front();
    if (entry.type < 0 || entry.type >= kSlotCount) continue;
    auto it = sect.equips[entry.type].find(entry.id);
    if (it == sect.equips[entry.type].end() || it->second->owner() == -2) continue;
    if (sc::Node* row = root.screens().artifact_rows.showequipbt(*parent, entry.type, entry.id)) {
      preparerow(*row, *it->second, type0);
      // Fitted again because preparerow changes which buttons and captions show, and the height
      // depends on them.
      ArtifactRows::fitrow(*row);
    }
  }
  sect.loadsc = true;
  if (paging) root.engine().routines().start(paging->node(), seton(paging->node()));
  root.start_routine(flashheight(root, parent));
}

void ArtifactList::preparerow(sc::Node& row, equip& e, int type0) {
  const int type = e.type, id = e.id;
  switch (type0) {
    case Storehouse:
      // The bare id is the name flashequipbt looks for inside the block of the artifact's type.
      row.set_name(std::to_string(id));
      setactive(row, "text2_0", false);
      setactive(row, "text2_1", false);
      setinteractable(row, "", false);
      root.screens().artifact_rows.prepstorehouserow(row, e);
      return;
    case Picker: {
      if (equiplistp0n_ == -1) return;
      setactive(row, "text2_0", e.tempcan);
      setactive(row, "text2_1", !e.tempcan);
      setactive(row, "text3", false);
      setactive(row, "bt", false);
      setinteractable(row, "", true);
      // A copy for the click: the member may name another person by then, once a later list has
      // started.
      const int p0n = equiplistp0n_;
      onclick(root, row, "", [this, p0n, type, id] {
        root.screens().equipment_slots.disequiplist(p0n, type, id);
      });
      return;
    }
    case Items: {
      auto who = equiplistp0n_ == -1 ? sect.persons.end() : sect.persons.find(equiplistp0n_);
      if (who == sect.persons.end()) return;
      const person& p = *who->second;
      // flashequipbt0 and doexpr find the row in the open item list by this name.
      row.set_name(itemrowname(type, id));
      setactive(row, "bt1", e.mar);
      const bool can = p.ccond(sect, e.cond);
      // A damaged artifact shows neither caption, only the repair button; an undamaged one shows
      // text2_0 if the person meets its condition, else text2_1.
      setactive(row, "text2_0", !e.mar && can);
      setactive(row, "text2_1", !e.mar && !can);
      setactive(row, "text3", p.equip[type] == id);
      setinteractable(row, "", false);
      setactive(row, "bt", true);
      return;
    }
    case Prize:
      for (const char* path : {"text2_0", "text2_1", "text3", "bt", "text5"})
        setactive(row, path, false);
      onclick(root, row, "", [this, rowref = sc::NodeRef(&row), type, id] {
        if (rowref) prize(*rowref.get(), type, id);
      });
      return;
    default:
      return;
  }
}

void ArtifactList::prize(sc::Node& row, int type, int id) {
  sect.ints["tempnum"] = id;
  sect.ints["temptype"] = type;
  sc::Node* parent = row.parent();
  if (!parent) return;
  // The chosen row is among these children, so the reset has to come before its own tint.
  for (const auto& child : parent->children())
    if (auto* img = child->get<sc::Image>()) img->tint = dns::colorw;
  if (auto* img = row.get<sc::Image>()) img->tint = dns::colorr;
  sc::Node* grand = parent->parent() ? parent->parent()->parent() : nullptr;
  sc::Node* enter = grand ? grand->find("enterbt") : nullptr;
  if (auto* button = enter ? enter->get<sc::Button>() : nullptr) button->set_interactable(true);
}
