// Scene: assets/scene/chronicle_templates.json (the entries; the list is the info panel's)
#include "screens/member_chronicle.h"

#include <optional>

#include "core/root.h"
#include "core/sect_state.h"
#include "platform/engine.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "screens/chronicle_entries.h"
#include "screens/resizec3.h"

namespace {

sc::ScrollView* viewof(const sc::Node& list) {
  return list.parent() ? list.parent()->get<sc::ScrollView>() : nullptr;
}

// The entry becomes a child of the list at `index` (-1: the last); the list's layout places
// it.
void place(sc::Node& entry, sc::Node& list, int index) {
  entry.set_parent(&list, index);
  entry.rect.scale = {1, 1};
  entry.rect.pos = {0, 0};
}

}  // namespace

void MemberChronicle::sethisbts(sc::Node& t1, const std::vector<std::vector<int>>& dd) {
  hislist_ = dd;
  unshown_ = dd.size();
  hislistpa_ = &t1;
  if (auto* paging = t1.get<resizec3>()) {
    paging->type = resizec3::kMemberChronicle;
    // The bottom below is the list's as it stands now.
    paging->resize();
  }
  if (sc::ScrollView* view = viewof(t1)) view->set_normalized_position({0, 0});
  show10history();
}

void MemberChronicle::show10history() {
  sc::Node* list = hislistpa_.get();
  if (!list || unshown_ == 0) return;
  auto* paging = list->get<resizec3>();
  if (paging) {
    paging->sy = list->rect.pos.y;
    paging->onset = false;
  }
  for (std::size_t n = 0; n < kBatch && unshown_ > 0; ++n)
    addinfohistory(hislist_[--unshown_], Place::Top);
  root.engine().routines().start(list, seton(list));
  // The list's height at once, so that the page never shows shifted for a frame.
  if (paging) paging->resize();
}

void MemberChronicle::addinfohistory(const std::vector<int>& record, Place type) {
  sc::Node* list = hislistpa_.get();
  if (!infoshown() || !list) return;
  const std::optional<chronicle::Segments> text = chronicle::infohistory::re(sect, record);
  if (!text) return;
  sc::Node* entry =
      text->size() == 1 ? gethistoty0(root, text->front(), 1) : gethistoty1(root, *text, 1);
  if (!entry) return;
  auto* paging = list->get<resizec3>();
  if (type == Place::Bottom) {
    sc::ScrollView* view = viewof(*list);
    const float kept = view ? view->normalized_position().y : 0;
    place(*entry, *list, -1);
    // The height first, so that the position is kept against the list that now is.
    if (paging) paging->resize();
    if (view) view->set_normalized_position({0, kept});
    return;
  }
  // The room the entry takes above the others (its height and the gap to the next) moves
  // the saved position, so the entries below stay where they were on screen.
  const float before = sc::Layout::preferred_height(*list);
  place(*entry, *list, 0);
  if (paging) paging->sy += sc::Layout::preferred_height(*list) - before;
}

bool MemberChronicle::infoshown() const {
  const sc::Node* info = root.this1 ? root.this1->find("info") : nullptr;
  return info && info->active_in_hierarchy();
}
