// Scene: assets/scene/successor_list.json, game_end.json, list_templates.json
#include "screens/succession.h"

#include <string>
#include <vector>

#include "core/dns.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "platform/log.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kEndPanel = "gameend";

}  // namespace

// Two facts pick the dialog. Whether members are left decides what "no" does, and the kind of
// death decides what "yes" does. With members left and a death of old age, the text is
// "job1dead1", yes runs the call "job1dead1" and no runs "showchoosejob1". The quoted calls go by
// name, so they must match the names under which they are registered.
void Succession::job1dead(const members::LeaderQuestion& question) {
  using Kind = members::LeaderQuestion::Kind;
  Dialogs& dialogs = root.screens().dialogs;
  if (question.kind == Kind::Successor) {
    showchoosejob1();
    return;
  }
  if (question.kind == Kind::NewSect) {
    dialogs.showenter(dns::af["gameover2"], "newgame", {});
    return;
  }
  // Yes offers the elixir that fits the death; no passes the post on, or with nobody left
  // founds a new sect.
  if (question.members && !question.oldage)
    dialogs.showask(dns::af["job1dead0"], "job1dead0", {}, "showchoosejob1", {});
  else if (question.members)
    dialogs.showask(dns::af["job1dead1"], "job1dead1", {}, "showchoosejob1", {});
  else if (!question.oldage)
    dialogs.showask(dns::af["gameover0"], "job1dead0", {}, "newgame", {});
  else
    dialogs.showask(dns::af["gameover1"], "job1dead1", {}, "newgame", {});
}

// Hands over every id in sect.persons without a test of its own; the kind kSuccessor goes along to
// the chooser. The answer comes back through dischoosejob1.
void Succession::showchoosejob1() {
  std::vector<int> candidates;
  for (const auto& [id, p] : sect.persons) candidates.push_back(id);
  root.screens().person_list.showchooser(dns::af["choosejob1"], dns::af["notchoosejob1"],
                                         std::move(candidates), PersonList::kSuccessor,
                                         [this](int id) { dischoosejob1(id); });
}

// The chooser is closed before either branch, so it is gone when the rules act on the choice.
void Succession::dischoosejob1(int n) {
  root.screens().person_list.hidechooser();
  if (n == -1) {
    members::leaveunsucceeded(sect);
    return;
  }
  members::dischoosejob1(sect, n);
}

void Succession::gameend() {
  sc::Node* panel = root.this1 ? root.this1->find(kEndPanel) : nullptr;
  if (!panel) {
    sc::debug_log("gameend: no end panel in the scene");
    return;
  }
  panel->set_active(true);
  settext(*panel, "Image/line/title", dns::af["gameendtitle"]);
  settext(*panel, "Image/Text",
          dns::textkey(dns::af["gameend0"], sect.helps["homename"], dns::af["gameend1"]));
  settext(*panel, "Image/bt/Text", dns::af["gameendbt"]);
  // The handler runs later, so it holds a NodeRef and tests it before hiding the panel.
  // closegameend runs either way.
  const sc::NodeRef shown = panel;
  onclick(root, *panel, "Image/bt", [this, shown] {
    if (shown) shown->set_active(false);
    members::closegameend(sect);
  });
}

// The handlers take the screen and the state from the Root they are given, and capture nothing.
void Succession::register_calls() {
  NamedCalls& calls = root.calls();
  calls.add("showchoosejob1",
            [](Root& r, const CallArg&) { r.screens().succession.showchoosejob1(); });
  // The leader's id is read when the answer is given, not at registration. The last argument tells
  // the two elixirs apart: 0 for job1dead0, 1 for job1dead1.
  calls.add("job1dead0", [](Root& r, const CallArg&) { r.useitemv(r.state().ints["job1"], 0); });
  calls.add("job1dead1", [](Root& r, const CallArg&) { r.useitemv(r.state().ints["job1"], 1); });
  calls.add("ondayevent", [](Root& r, const CallArg&) { econ::ondayevent(r.state()); });
}
