// Scene: assets/scene/job_chooser.json
#include "screens/job_chooser.h"

#include <vector>

#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/staffing.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "screens/paged_lists.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

using dns::af;

namespace {

constexpr int kSortBySkill = 0;
constexpr int kSortByRealm = 1;
constexpr int kSortFree = 2;

}  // namespace

// Each sort button calls this again with the same post, so a change of sort rebuilds the whole
// popup, handlers included.
void JobChooser::showchoosejob(Post post, int sort) {
  sc::Node* chooser = root.this1 ? root.this1->find("listsolo0") : nullptr;
  const sc::Scene* scene = root.scene();
  if (!chooser || !scene) return;
  std::vector<int> candidates = econ::choosejobcandidates(sect, post, sort);

  chooser->set_active(true);
  settext(*chooser, "Text", af["sort"]);
  // The skill sort's button carries "sort1", the realm sort's "sort0".
  settext(*chooser, "Text/bt0/Text", af["sort1"]);
  settext(*chooser, "Text/bt1/Text", af["sort0"]);
  settext(*chooser, "Text/bt2/Text", af["sort2"]);
  // The handlers hold post by value because they run after this call has returned.
  onclick(root, *chooser, "Text/bt0", [this, post] { showchoosejob(post, kSortBySkill); });
  onclick(root, *chooser, "Text/bt1", [this, post] { showchoosejob(post, kSortByRealm); });
  onclick(root, *chooser, "Text/bt2", [this, post] { showchoosejob(post, kSortFree); });
  onclick(root, *chooser, "closebt", [chooser] { chooser->set_active(false); });

  // Emptied first, or every change of sort would add a second blank row and list below the old
  // one.
  sc::Node& content = *chooser->find("rect/content");
  clearlist(content);
  // Cloned before the person rows so that it comes first; if the clone fails, the candidates are
  // still listed.
  if (sc::Node* blank = scene->clone_template("choosemasterbt0", &content, "btblank")) {
    settext(*blank, "Text", af["chooseblank"]);
    onclick(root, *blank, "", [this, post] { dischoosejob(post, -1); });
  }
  // The candidates are moved away here, so nothing below may read them.
  root.screens().person_list.setjobbts(content, std::move(candidates), dns::rejobt(post),
                                       to_int(post),
                                       [this, post](int id) { dischoosejob(post, id); });
}

void JobChooser::dischoosejob(Post post, int p0n) {
  // The econ:: prefix is needed: the bare name would find this method instead. The post is changed
  // even when no popup is found to close.
  econ::dischoosejob(sect, post, p0n);
  if (sc::Node* chooser = root.this1 ? root.this1->find("listsolo0") : nullptr)
    chooser->set_active(false);
}
