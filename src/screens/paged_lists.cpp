/*
 * Fills long lists in batches as the player scrolls and keeps their heights in step with their
 * layouts. PersonList::setjobbts stores the candidates and the pick callback, hooks show10job to
 * the content's resizec4 and makes the first batch. A batch that makes its rows disarms paging
 * first and ends in afterbatch, which arms it again a frame later, so that resizecbase::update may
 * ask for the next, and starts flashheight to refresh the layouts above the rows. Queue, content
 * and callback are single members, so a PersonList serves one list at a time and a new setjobbts
 * replaces the previous one.
 */
#include "screens/paged_lists.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/codes.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/staffing.h"
#include "members/relations.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kPersonRow = "choosemasterbt1";
constexpr const char* kBlankRow = "choosemasterbt0";
constexpr const char* kChooser = "listsolo";
constexpr int kAdultAge = 15;
// A row of a post chooser whose person holds that post already: a jade row, light text
// still readable on it.
constexpr sc::Color kHoldsPost{44, 92, 78, 255};

float viewheight(const sc::Node& content) {
  return content.parent() ? content.parent()->resolved_size().y : 0;
}

// True while a climb is under way; one at a time.
bool onflashheight = false;

}  // namespace

bool resizecbase::followheight() {
  sc::Node& content = *node();
  const float height = sc::Layout::preferred_height(content);
  if (height == content.rect.size.y) return false;
  content.rect.size.y = height;
  return true;
}

// pos.y is the distance scrolled down. Content 3000 high in a view of 800 is at its end from 2200
// on; content of 500 gives -300, so it counts as at its end unscrolled.
bool resizecbase::atend() const {
  const sc::Node& content = *node();
  return content.rect.pos.y >= content.rect.size.y - viewheight(content);
}

void resizecbase::update(double) {
  if (followheight() || !onset || !nextbatch || !atend()) return;
  nextbatch();
}

void resizec0::start() {
  if (auto* view = node()->parent() ? node()->parent()->get<sc::ScrollView>() : nullptr)
    view->set_normalized_position({0, 0});
}

void resizec0::update(double) {
  sc::Node& content = *node();
  auto* view = content.parent() ? content.parent()->get<sc::ScrollView>() : nullptr;
  const float shown = viewheight(content);
  const float target = std::max(sc::Layout::preferred_height(content), shown);
  if (content.rect.size.y == target) return;
  // The position is read before the height changes and put back after, since it is relative to the
  // height. In a view of 400, rows of 300 give a height of 400; growing to 460 overflows for the
  // first time and jumps to the bottom, and growth to 520 keeps the position.
  float p = view ? view->normalized_position().y : 0;
  content.rect.size.y = target;
  if (shown < target && !fl) {
    fl = true;
    p = 0;
  }
  if (view) view->set_normalized_position({0, p});
}

sc::Routine seton(sc::NodeRef content) {
  co_await sc::next_frame();
  // The list may be gone after the wait, hence the look at the reference.
  if (!content) co_return;
  for (const auto& c : content->components())
    if (auto* paging = dynamic_cast<resizecbase*>(c.get())) paging->onset = true;
}

sc::Routine flashheight(Root& root, sc::NodeRef t0) {
  if (onflashheight) co_return;
  onflashheight = true;
  // Cleared however the climb ends, also when the routine is stopped with its owner.
  struct Climb {
    ~Climb() { onflashheight = false; }
  } climb;
  // The wait sits in the loop's step, so each level gets a frame with the spacer in it. The climb
  // ends past the topmost node, or when the node or the spacer is gone.
  for (sc::NodeRef at = t0; at; co_await sc::next_frame()) {
    sc::Node* spacer = root.space0.get();
    if (!spacer) co_return;
    spacer->set_parent(at.get());
    at = at->parent();
  }
}

void afterbatch(Root& root, sc::Node& content) {
  // The arming belongs to the content and ends with it; the climb is started through root because
  // it goes on to nodes above the content.
  root.engine().routines().start(&content, seton(&content));
  root.start_routine(flashheight(root, &content));
}

void PersonList::setjobbts(sc::Node& content, std::vector<int> candidates, int type, int num,
                           Pick pick) {
  joblist_.assign(candidates.begin(), candidates.end());
  joblistpa_ = &content;
  root.jobnum = num;
  pick_ = std::move(pick);
  if (auto* paging = content.get<resizec4>()) {
    paging->typeset(type);
    paging->nextbatch = [this, type] { show10job(type); };
  }
  if (auto* view = content.parent() ? content.parent()->get<sc::ScrollView>() : nullptr)
    view->set_normalized_position({0, 1});
  show10job(type);
}

bool PersonList::showchooser(const std::string& title, const std::string& blank,
                             std::vector<int> candidates, int type, Pick pick) {
  sc::Node* list = root.this1 ? root.this1->find(kChooser) : nullptr;
  sc::Node* content = list ? list->find("rect/content") : nullptr;
  if (!content) {
    sc::debug_log(std::string("no person chooser \"") + kChooser + "\" on the popup layer");
    return false;
  }
  list->set_active(true);
  settext(*list, "Image/title", title);
  clearlist(*content);
  if (sc::Node* row = clonerow(root, kBlankRow, *content, "btblank")) {
    settext(*row, "Text", blank);
    // This handler copies pick, so it has to be made before pick is moved into setjobbts below.
    onclick(root, *row, "", [pick] { pick(-1); });
  }
  setjobbts(*content, std::move(candidates), type, 0, std::move(pick));
  return true;
}

void PersonList::hidechooser() {
  if (sc::Node* list = root.this1 ? root.this1->find(kChooser) : nullptr) list->set_active(false);
}

void PersonList::show10job(int type) {
  sc::Node* content = joblistpa_.get();
  if (!content || joblist_.empty()) return;
  if (auto* paging = content->get<resizec4>()) paging->onset = false;
  const sc::Scene* scene = root.scene();
  // Popping in the loop's step also removes those skipped by continue, while made counts rows
  // only. With 50 candidates and 5 unsuitable among the first 35, one batch uses up 35 and leaves
  // 15.
  for (int made = 0; made < kBatch && !joblist_.empty(); joblist_.pop_front()) {
    const int id = joblist_.front();
    auto it = sect.persons.find(id);
    if (it == sect.persons.end() || !members::checklivewithonevent(sect, id)) continue;
    const person& p = *it->second;
    if (type >= kFirstWorkPlace && p.job() == Post::Leader) continue;
    if (p.age() < kAdultAge) continue;
    sc::Node* row =
        scene ? scene->clone_template(kPersonRow, content, "bt" + std::to_string(id)) : nullptr;
    if (!row) {
      sc::debug_log(std::string("no template ") + kPersonRow + " for the person list");
      return;
    }
    row->rect.scale = {1, 1};
    fillrow(*row, p, type);
    ++made;
  }
  afterbatch(root, *content);
}

void PersonList::fillrow(sc::Node& row, const person& p, int type) {
  const int id = p.id;
  const std::string level = relevel(p.level_l(), p._level_s);
  const std::string title = econ::rejob(p.job());
  std::string text;
  // Only in this range does type serve as an index into _work; the kinds for masters, writers and
  // successors are handled below.
  if (type >= kFirstWorkPlace && type <= kLastWorkPlace) {
    const std::string rate = twodecimals(p._work[static_cast<std::size_t>(type)]) + "% " + title;
    text = type == kFirstWorkPlace
               ? dns::textkey(dns::af["atk"], shownum(p.atk()), "/", shownum(p.atkmax), " ",
                              dns::af["infot12"], rate)
               : dns::textkey(level, " ", dns::af[dns::textkey("infot1", type)], rate);
    if (to_int(p.job()) == root.jobnum)
      if (auto* image = row.get<sc::Image>()) image->color = kHoldsPost;
  } else if (type == kMaster) {
    auto held = sect.legacys.find(p.legacy());
    const std::string inheritance =
        held == sect.legacys.end() ? dns::af["pblank1"] : held->second->name();
    text = dns::textkey(level, " ", relinggen(p), " ", dns::af["infot19"], " ", inheritance);
  } else if (type == kSuccessor) {
    text = dns::textkey(title, " ", level, " ", relinggen(p));
  } else if (type == kWriter) {
    text = dns::textkey(level, "  ", dns::af["write"], p.books.size(), "/",
                        dns::book[static_cast<std::size_t>(p.level_l())]);
  }
  settext(row, "Text", text);
  settext(row, "namebt/Text", p.namel + p.namef);
  onclick(root, row, "namebt", [this, id] { root.showinfo(id); });
  // The handler keeps the id, not the person, and reads pick_ at the tap, so it calls whichever
  // callback setjobbts stored last.
  onclick(root, row, "", [this, id] {
    if (pick_) pick_(id);
  });
}
