// Scene: assets/scene/writer_row.json (the hall block's "c0/bt1"); the chooser is the shared
// person list of assets/scene/successor_list.json ("listsolo")
#include "screens/writer_row.h"

#include "adventure/manuals.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kRow = "crect1/rect/content/block0/c0";
constexpr const char* kList = "listsolo";
constexpr const char* kListContent = "rect/content";
constexpr const char* kBlankRow = "choosemasterbt0";

}  // namespace

void WriterRow::build() {
  sc::Node* row = find(kRow);
  if (!row) return sc::debug_log("no writer row at " + std::string(kRow));
  settext(*row, "bt1/Text", dns::af["write"]);
  onclick(root, *row, "bt1", [this] { showchoosewriter(); });
  showwriter();
}

void WriterRow::showwriter() {
  sc::Node* namebt = find(std::string(kRow) + "/bt1/namebt");
  if (!namebt) return;
  auto* button = namebt->get<sc::Button>();
  if (const person* p = writer()) {
    button->set_interactable(true);
    settext(*namebt, "Text", p->namel + p->namef);
    onclick(root, *namebt, "", [this, id = p->id] { root.showinfo(id); });
  } else {
    button->set_interactable(false);
    button->on_click.remove_all();
    settext(*namebt, "Text", dns::af["pblank1"]);
  }
  showwriterbar();
}

void WriterRow::showwriterbar() {
  sc::Node* bar = find(std::string(kRow) + "/bt1/bar/Image");
  if (!bar || !bar->parent()) return;
  const person* p = writer();
  const float progress = p ? static_cast<float>(p->writenum()) : 0.0f;
  bar->rect.size.x = bar->parent()->rect.size.x * progress / static_cast<float>(dns::writetime);
}

const person* WriterRow::writer() const {
  auto found = sect.persons.find(sect.ints["writer"]);
  return found == sect.persons.end() ? nullptr : found->second.get();
}

void WriterRow::showchoosewriter() {
  sc::Node* list = root.this1 ? root.this1->find(kList) : nullptr;
  sc::Node* content = list ? list->find(kListContent) : nullptr;
  const sc::Scene* scene = root.scene();
  if (!content || !scene) return sc::debug_log("showchoosewriter: no person list in the scene");
  list->set_active(true);
  settext(*list, "Image/title", dns::af["choosewriter"]);
  for (const auto& child : content->children()) child->destroy();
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
  showwriter();
}
