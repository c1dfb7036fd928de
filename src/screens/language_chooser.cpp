// Scene: assets/scene/language_chooser.json
#include "screens/language_chooser.h"

#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/node.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr int kLanguages = 2;

}  // namespace

void LanguageChooser::showsetlan(Road road) {
  root.canvas3->set_active(true);
  sc::Node& chooser = *root.canvas3->find("lanchoose");
  chooser.get<sc::Button>()->set_interactable(road != Road::FirstRun);
  for (int n = 0; n < kLanguages; ++n) {
    const std::string bt = dns::textkey("bt", n);
    settext(chooser, bt + "/Text", dns::lf[dns::textkey("lan", n)]);
    onclick(root, chooser, bt, [this, n, road] {
      sect.sf["lan"] = n;
      root.canvas3->set_active(false);
      if (road == Road::FirstRun) {
        root.loadtexts();
        root.start1();
      } else {
        root.flashlan();
        // The tab captions are drawn only by the tab bar; redraw them too, so that no caption
        // stays in the old language.
        root.screens().main_frame.showtabs();
      }
    });
  }
}
