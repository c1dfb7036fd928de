// Scene: the shared person list of assets/scene/successor_list.json ("listsolo")
#include "screens/writer_row.h"

#include "adventure/manuals.h"
#include "core/dns.h"
#include "core/root.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kList = "listsolo";
constexpr const char* kListContent = "rect/content";
constexpr const char* kBlankRow = "choosemasterbt0";

}  // namespace

void WriterRow::showchoosewriter() {
  sc::Node* list = root.this1 ? root.this1->find(kList) : nullptr;
  sc::Node* content = list ? list->find(kListContent) : nullptr;
  const sc::Scene* scene = root.scene();
  if (!content || !scene) return sc::debug_log("showchoosewriter: no person list in the scene");
  list->set_active(true);
  settext(*list, "Image/title", dns::af["choosewriter"]);
  clearlist(*content);
  if (sc::Node* blank = scene->clone_template(kBlankRow, content, "btblank")) {
    blank->rect.scale = {1, 1};
    settext(*blank, "Text", dns::af["choosewriterbt0"]);
    onclick(root, *blank, "", [this] { dischoosewriter(-1); });
  }
  root.screens().person_list.setjobbts(*content, adventure::writercandidates(sect),
                                       PersonList::kWriter, 0,
                                       [this](int id) { dischoosewriter(id); });
}

void WriterRow::dischoosewriter(int num) {
  sect.ints["writer"] = num;
  if (sc::Node* list = root.this1 ? root.this1->find(kList) : nullptr) list->set_active(false);
  root.screens().sect_page.showwriter();
}
