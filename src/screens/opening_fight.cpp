// Scene: assets/scene/opening_fight.json
#include "screens/opening_fight.h"

#include "adventure/opening_fight_result.h"
#include "core/dns.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/node.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kPauseButton = "lrect/content/text1/pausebt";
constexpr const char* kPanel = "startgame1";

}  // namespace

void OpeningFight::showstartgame1() {
  // The pause button would toggle the loop, so it stays hidden until the fight button is pressed.
  find(kPauseButton)->set_active(false);
  sc::Node& panel = *find(kPanel);
  settext(panel, "text1", dns::af["block2title"]);
  settext(panel, "text3", dns::af["goto"]);
  settext(panel, "text0/ftre2", dns::af["fighte2"]);
  settext(panel, "text0", dns::af["fightet"]);
  settext(panel, "tarname", dns::af["fighttar0"]);
  settext(panel, "fightbt/Text", dns::af["fightbtt"]);
  // The handler keeps this reference, so the button must live as long as its click binding.
  auto& fight = *panel.find("fightbt")->get<sc::Button>();
  fight.set_interactable(true);
  onclick(root, panel, "fightbt", [this, &fight] {
    // Switched off first so that a second press cannot run the fight, and pay its rewards, twice.
    fight.set_interactable(false);
    find(kPauseButton)->set_active(true);
    startgame2();
  });
}

void OpeningFight::startgame2() {
  adventure::openingfight(sect);
  // The rewards are the sect's first stock: the left panel shows them at once.
  root.showlrect0();
  find(kPanel)->set_active(false);
  preloopgame0();
}

void OpeningFight::preloopgame0() {
  // page0 is set before showtabs, which opens the page it finds there; otherwise a different
  // stored page could come up.
  sect.ints["page0"] = 0;
  root.screens().main_frame.showtabs();
  root.start_routine(root.loadsceen());
}
