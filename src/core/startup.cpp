// How a run begins: the text tables, the device identifier with the first-run language
// choice, the start of play, and the rebuild of every panel that a loaded game and every
// language change need.
#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "core/save_files.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "screens/panel_kit.h"

void Root::startup() {
  if (!playonstart) return;
  loadtexts();
  sc::Prefs prefs;
  _uuid = prefs.get_string("uuid").value_or("");
  // A stored identifier the save cipher cannot take its key from is no identifier: the run
  // is a first run again and gets a new one.
  if (iskeytext(_uuid)) {
    start1();
    return;
  }
  _uuid = device_uuid(sc::make_device_id());
  prefs.set_string("uuid", _uuid);
  showsetlan(1);
}

void Root::start1() {
  playbgm("bgm0");
  loadsc = false;
  set_onloop(false);
  loadgame(0);
  // Its first step finds the loop off: the first tick is a whole wait away.
  start_routine(mainloop());
  flashmusic();
  flashse();
  flashautoselect();
  if (sc::Node* mask = engine().root().find("Canvas2/mask"))
    if (auto* animator = mask->get<sc::Animator>()) animator->play("mask");
}

void Root::showsetlan(int type) {
  canvas3->set_active(true);
  sc::Node& chooser = *canvas3->find("lanchoose");
  chooser.get<sc::Button>()->set_interactable(type != 1);
  for (int n = 0; n < 2; ++n) {
    const std::string bt = dns::textkey("bt", n);
    settext(chooser, bt + "/Text", dns::lf[dns::textkey("lan", n)]);
    onclick(*this, chooser, bt, [this, n, type] {
      sf["lan"] = n;
      canvas3->set_active(false);
      if (type == 1) {
        loadtexts();
        start1();
      } else {
        flashlan();
        // The tab captions are drawn only by the tab bar; redraw them too, so that no caption
        // stays in the old language.
        showtabs();
      }
    });
  }
}

void Root::showrect() {
  showlrect();
  showcrect4();
}

// The text tables of the stored language, and the glyph forms that language is written in.
void Root::loadtexts() {
  dns::init(this, sf, resources());
  engine().backend().fonts().set_forms(sf["lan"] == 1 ? sc::FontEngine::Forms::Traditional
                                                      : sc::FontEngine::Forms::Simplified);
}

void Root::flashlan() {
  loadtexts();
  showrect();
}
