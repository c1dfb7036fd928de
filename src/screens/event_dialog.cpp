// Scene: assets/scene/event_dialog.json
#include "screens/event_dialog.h"

#include <algorithm>
#include <utility>

#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/text.h"
#include "screens/link_text.h"

namespace {

constexpr const char* kPanel = "yesornowithbt";
constexpr const char* kTimeLabel = "Image/nobt/timetext";
// The popups a link of the question opens, lowest first: the question steps behind them.
constexpr const char* kLinkPopups[] = {"info", "tempperson", "petinfo", "helps"};
// The dialog is as high as its question, above the countdown and the buttons.
constexpr float kTextTop = 48;
constexpr float kButtonRoom = 170;
constexpr float kLeastHeight = 300;

std::string countdowntext(int seconds) {
  return "(" + std::to_string(seconds) + "s)";
}

}  // namespace

// One opening of the dialog: what its buttons and its countdown answer with.
struct EventDialog::Opening {
  sc::NodeRef panel;
  std::string yesfunc;
  CallArg yeselm;
  std::string nofunc;
  CallArg noelm;
};

void EventDialog::showdecision(const Decision& decision) {
  showaskwhitname(decision.text, "doevent", decision.yes, "doevent", decision.no);
}

void EventDialog::showaskwhitname(const chronicle::Segments& text, const std::string& yesfunc,
                                  CallArg yeselm, const std::string& nofunc, CallArg noelm) {
  sc::Node* panel = root.this1 ? root.this1->find(kPanel) : nullptr;
  // The question stands without its panel too, answered through answer().
  open_ = std::make_shared<Opening>(
      Opening{panel, yesfunc, std::move(yeselm), nofunc, std::move(noelm)});
  if (!panel) {
    sc::debug_log(std::string("no popup \"") + kPanel + "\" on the popup layer");
    return;
  }
  // Back above the popups it may have stepped behind at the last question.
  if (home_ < 0) home_ = panel->sibling_index();
  panel->set_sibling_index(home_);
  panel->set_active(true);
  sc::Node& area = *panel->find("Image/Text");
  for (const auto& child : area.children()) child->destroy();
  showtextwithbt(root, area, text);
  sc::Node& box = *panel->find("Image");
  box.rect.size.y = std::max(kLeastHeight, kTextTop + area.rect.size.y + kButtonRoom);
  box.mark_layout_dirty();
  for (const auto& link : area.children())
    if (auto* button = link->get<sc::Button>())
      button->on_click.add([this, ref = sc::NodeRef(panel)] {
        if (ref) stepbehind(*ref.get());
      });
  panel->find("Image/yesbt/Text")->get<sc::Text>()->set_text(dns::af["yesbt"]);
  panel->find("Image/nobt/Text")->get<sc::Text>()->set_text(dns::af["nobt"]);
  sc::Node& timetext = *panel->find(kTimeLabel);
  if (sect.sf["autoselect"] != 0) {
    timetext.set_active(false);
  } else {
    timetext.set_active(true);
    timetext.get<sc::Text>()->set_text(countdowntext(dns::autoselecttime));
    root.start_routine(autoselect(open_));
  }
  for (const auto& [path, yes] : {std::pair{"Image/yesbt", true}, std::pair{"Image/nobt", false}}) {
    auto& button = *panel->find(path)->get<sc::Button>();
    button.on_click.remove_all();
    button.on_click.add([this, opening = open_, yes = yes] {
      if (opening != open_) return;
      root.playsebt();
      answer(yes);
    });
  }
  root.playse("ask");
}

void EventDialog::stepbehind(sc::Node& panel) {
  sc::Node* layer = panel.parent();
  int lowest = -1;
  for (const char* name : kLinkPopups)
    if (sc::Node* popup = layer ? layer->find(name) : nullptr)
      if (popup->active_self() && (lowest < 0 || popup->sibling_index() < lowest))
        lowest = popup->sibling_index();
  if (lowest >= 0 && lowest < panel.sibling_index()) panel.set_sibling_index(lowest);
}

void EventDialog::answer(bool yes) {
  if (!open_) return;
  // Hidden before the answer runs, so the answer may open the next question.
  const std::shared_ptr<Opening> opening = std::move(open_);
  if (sc::Node* panel = opening->panel.get()) panel->set_active(false);
  const std::string& func = yes ? opening->yesfunc : opening->nofunc;
  if (!func.empty()) root.callbyname(func, yes ? opening->yeselm : opening->noelm);
}

sc::Routine EventDialog::autoselect(std::shared_ptr<Opening> opening) {
  for (int left = dns::autoselecttime; left > 0; --left) {
    // Answered or replaced: the dialog on show is not this one's to answer.
    if (opening != open_) co_return;
    // Switched off meanwhile: the dialog waits for the player, the label where it stopped.
    if (sect.sf["autoselect"] != 0) co_return;
    if (sc::Node* panel = opening->panel.get())
      panel->find(kTimeLabel)->get<sc::Text>()->set_text(countdowntext(left));
    co_await sc::seconds(1);
  }
  if (opening == open_) answer(false);
}
