// How a run begins: the text tables, the device identifier with the first-run language
// choice, the start of play, the rebuild of every panel that a loaded game and every
// language change need, and the two roads back to the founding that dialogs name.
#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "core/save_files.h"
#include "members/founding_actions.h"
#include "platform/animator.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "screens/founding.h"
#include "screens/language_chooser.h"
#include "screens/screens.h"
#include "screens/settings_tab.h"

void Root::startup() {
  if (!playonstart) return;
  loadtexts();
  SectState& sect = state();
  sc::Prefs prefs;
  sect._uuid = prefs.get_string("uuid").value_or("");
  sect.myurl = serveraddress(prefs, sect.myurl);
  // A stored identifier the save cipher cannot take its key from is no identifier: the run
  // is a first run again and gets a new one.
  if (iskeytext(sect._uuid)) {
    start1();
    return;
  }
  sect._uuid = device_uuid(sc::make_device_id());
  prefs.set_string("uuid", sect._uuid);
  screens().language_chooser.showsetlan(LanguageChooser::Road::FirstRun);
}

void Root::start1() {
  playbgm("bgm0");
  state().loadsc = false;
  set_onloop(false);
  loadgame(0);
  // Its first step finds the loop off: the first tick is a whole wait away.
  start_routine(mainloop());
  // The shop and the elixir offers read the stock the server last reported.
  screens().game_server.getv(false);
  SettingsTab& settings = screens().settings_tab;
  settings.flashmusic();
  settings.flashse();
  settings.flashautoselect();
  if (sc::Node* mask = engine().root().find("Canvas2/mask"))
    if (auto* animator = mask->get<sc::Animator>()) animator->play("mask");
}

void Root::showrect() {
  screens().main_frame.showlrect();
  screens().home_tab.showcrect0();
  screens().sect_chronicle.showrrect();
  screens().sect_chronicle.showrrect1();
  screens().game_server.showshop0(0);
  screens().game_server.showshop0(1);
  screens().portrait_page.showcrect2();
  screens().sect_page.showcrect1();
  screens().storehouse.showcrect3();
  screens().settings_tab.showcrect4();
}

// The text tables of the stored language, and the glyph forms that language is written in.
void Root::loadtexts() {
  const mydicint& sf = state().sf;
  dns::init(sf, resources());
  engine().backend().fonts().set_forms(sf["lan"] == 1 ? sc::FontEngine::Forms::Traditional
                                                      : sc::FontEngine::Forms::Simplified);
}

void Root::flashlan() {
  loadtexts();
  showrect();
}

void Root::restartgame() {
  screens().founding.refound(members::RestartGame{});
}

void Root::newgame() {
  screens().founding.refound(members::NewGame{});
}
