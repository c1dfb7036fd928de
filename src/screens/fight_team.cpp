// Scene: assets/scene/fight_team.json (rows: assets/scene/home_templates.json)
#include "screens/fight_team.h"

#include <string>
#include <vector>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/tick_lookups.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "screens/panel_kit.h"

using dns::af;
using dns::textkey;

namespace {

constexpr sc::Color kTeamColor{83, 90, 125, 255};
constexpr sc::Color kIdleColor{52, 55, 71, 255};
constexpr int kPanelOpen = 1;

void paint(sc::Node& row, sc::Color c) {
  if (auto* image = row.get<sc::Image>()) image->color = c;
}

}  // namespace

sc::Node* FightTeam::panel() const {
  return root.this1 ? root.this1->find("fightteam") : nullptr;
}

// The button needs both a wound and stock of elixir 0: 80/100 with 3 elixirs turns it on, while
// 100/100, or 80/100 with none, turns it off.
void FightTeam::showrow(sc::Node& row, const person& p) {
  settext(row, "text0", textkey(af["atk"], p.atk(), "/", p.atkmax));
  setinteractable(row, "bt", p.atk() < p.atkmax && adventure::danstock(sect, 0) != 0);
}

void FightTeam::showstock() {
  if (sc::Node* fightteam = panel())
    settext(*fightteam, "Text", textkey(af["healt"], adventure::danstock(sect, 0), af["mei"]));
}

void FightTeam::showfightteam() {
  sc::Node* fightteam = panel();
  if (!fightteam) return;
  sect.ints["multpagenum"] = kPanelOpen;
  // The sets are a snapshot of this opening. A row tap changes the person's post and the row's
  // colour but moves no id between the sets, so rows keep their place and healall its order until
  // the panel is opened again.
  sets_ = adventure::fightteamsets(sect);
  fightteam->set_active(true);
  sc::Node& content = *fightteam->find("rect/content");
  clearrows(content);

  const int leaderid = sect.ints["job1"];
  // Builds what leader and member rows share and leaves the heal and row taps to the caller, as
  // the leader's row has no move in or out of the team. Returns null when the id names nobody or
  // the clone fails.
  auto addrow = [&](const char* tmpl, int id) -> sc::Node* {
    const person* p = econ::personat(sect, id);
    sc::Node* row = p ? root.scene()->clone_template(tmpl, &content, textkey("bt", id)) : nullptr;
    if (!row) return nullptr;
    settext(*row, "namebt/Text", p->namel + p->namef);
    onclick(root, *row, "namebt", [this, id] { root.showinfo(id); });
    settext(*row, "bt/Text", af["heal"]);
    showrow(*row, *p);
    return row;
  };
  if (sc::Node* row = addrow("chooseteambt0", leaderid)) {
    settext(*row, "text1", af["leader"]);
    // job1 is read at the tap, so this heals whoever leads by then.
    onclick(root, *row, "bt", [this] { heal(sect.ints["job1"]); });
  }

  settext(*fightteam, "title", af["fightteamtitle"]);
  showstock();
  settext(*fightteam, "enterbt/Text", af["enterbt"]);
  settext(*fightteam, "healbt/Text", af["healbt"]);
  onclick(root, *fightteam, "enterbt", [this] {
    panel()->set_active(false);
    sect.ints["multpagenum"] = -1;
  });
  onclick(root, *fightteam, "healbt", [this] { healall(); });

  for (bool team : {true, false}) {
    for (int id : team ? sets_.team : sets_.idle) {
      sc::Node* row = addrow("chooseteambt", id);
      if (!row) continue;
      paint(*row, team ? kTeamColor : kIdleColor);
      sc::Button* heal0 = row->find("bt")->get<sc::Button>();
      onclick(root, *row, "bt", [this, id, team, heal0] {
        heal(id);
        // An idle member's button waits for the next refresh to decide again.
        if (!team) heal0->set_interactable(false);
      });
      sc::Node* self = row;
      onclick(root, *row, "", [this, id, self] {
        // The colour comes from the post read back after the toggle, so it stays right even if the
        // toggle changed nothing.
        adventure::toggleteam(sect, id);
        const person* p = econ::personat(sect, id);
        paint(*self, p && p->job() == Post::FightTeam ? kTeamColor : kIdleColor);
      });
    }
  }
}

// Refreshes the rows in place from the ids in their names ("bt7" is person 7) and adds none. A
// dead member's row is hidden, not removed; a row whose person is not found is left as it stands.
void FightTeam::showfightteam0() {
  sc::Node* fightteam = panel();
  if (!fightteam) return;
  showstock();
  for (const auto& row : fightteam->find("rect/content")->children()) {
    if (!row->name().starts_with("bt")) continue;
    const person* p = econ::personat(sect, std::atoi(row->name().c_str() + 2));
    if (!p) continue;
    if (!p->live()) {
      row->set_active(false);
      continue;
    }
    showrow(*row, *p);
  }
}

// The panel may never have been opened, because the person panel heals through here too; without a
// row only the action runs. The strength text is rewritten from the person, whether or not the
// action was refused.
void FightTeam::heal(int id) {
  perform(sect, adventure::Heal(id));
  sc::Node* fightteam = panel();
  sc::Node* row = fightteam ? fightteam->find(textkey("rect/content/bt", id)) : nullptr;
  if (const person* p = econ::personat(sect, id); row && p)
    settext(*row, "text0", textkey(af["atk"], p->atk(), "/", p->atkmax));
  // Any other number means this panel is not the one on show, so its stock line is left alone.
  if (sect.ints["multpagenum"] == kPanelOpen) showstock();
}

void FightTeam::healall() {
  // With leader 0, team 4 and 7 and idle 9 the action gets 0, 4, 7, 9.
  std::vector<int> ids{sect.ints["job1"]};
  ids.insert(ids.end(), sets_.team.begin(), sets_.team.end());
  ids.insert(ids.end(), sets_.idle.begin(), sets_.idle.end());
  perform(sect, adventure::HealAll(std::move(ids)));
  showfightteam0();
}
