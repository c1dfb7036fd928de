// Scene: assets/scene/settings_tab.json
#include "screens/settings_tab.h"

#include "core/dns.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "platform/audio_source.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/node.h"
#include "screens/language_chooser.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kRows = "crect4/content";
// Shared by music and effects: a source plays at 0.5 or is set to 0, with nothing between.
constexpr float kVolume = 0.5f;
constexpr int kChoices = 4;  // of the autosave interval and of the game speed

}  // namespace

// Option buttons stay clickable: the chosen one plays "Normal", the others "Disabled".
void SettingsTab::drawchoice(const std::string& row, int chosen, int options) const {
  // The row and its buttons must be in the scene, unlike the audio sources in setvolume, which may
  // be absent.
  sc::Node& r = *find(std::string(kRows) + "/" + row);
  // A chosen value outside 0 to options - 1 matches no button and leaves the whole row on
  // "Disabled".
  for (int i = 0; i < options; ++i)
    playlook(*r.find(dns::textkey("bt", i)), i == chosen ? "Normal" : "Disabled");
}

void SettingsTab::setvolume(const char* source, bool off) const {
  if (sc::Node* n = find(std::string("audio/") + source))
    if (auto* audio = n->get<sc::AudioSource>()) audio->set_volume(off ? 0 : kVolume);
}

// An on/off row: bt0 writes 0 ("on"), bt1 writes 1 ("off").
void SettingsTab::wireswitch(sc::Node& rows, const std::string& row, const char* key,
                             void (SettingsTab::*redraw)()) {
  // The handler keeps key as a bare pointer, so it must outlive the row; the callers pass
  // literals. The value is stored before redraw runs, because the redraw methods read it back from
  // the state.
  for (int v = 0; v < 2; ++v) {
    const std::string bt = row + dns::textkey("/bt", v);
    settext(rows, bt + "/Text", dns::af[v == 0 ? "on" : "off"]);
    onclick(root, rows, bt, [this, key, v, redraw] {
      sect.sf[key] = v;
      (this->*redraw)();
    });
  }
}

void SettingsTab::flashmusic() {
  // The stored value is an "off" flag: 0 picks bt0 and sounds, anything else picks bt1 and mutes.
  const bool off = sect.sf["music"] != 0;
  drawchoice("text0", off ? 1 : 0, 2);
  setvolume("bgm", off);
}

void SettingsTab::flashse() {
  const bool off = sect.sf["se"] != 0;
  drawchoice("text5", off ? 1 : 0, 2);
  // One switch governs two sources, so both must be set or half of the effects would ignore it.
  setvolume("se", off);
  setvolume("se1", off);
}

void SettingsTab::flashautoselect() {
  drawchoice("text6", sect.sf["autoselect"] != 0 ? 1 : 0, 2);
}

void SettingsTab::flashsavetime() {
  drawchoice("text1", sect.sf["savetime"], kChoices);
}

void SettingsTab::flashgamespeed() {
  drawchoice("text7", sect.sf["gamespeed"], kChoices);
}

// The desktop applies the choice at once and shows which one holds, like the other rows.
void SettingsTab::flashfulls() {
  // This flag runs the other way from music and se: 1 means on. It is turned round here so that 1
  // still lights bt0, the "on" button.
  drawchoice("text3", sect.sf["fulls"] == 1 ? 0 : 1, 2);
  root.engine().backend().set_fullscreen(sect.sf["fulls"] == 1);
}

// Writes the captions and binds the handlers first, then calls the flash methods. Those do more
// than draw: they put the stored volumes and window mode into force, so building this tab also
// applies the settings just loaded.
void SettingsTab::showcrect4() {
  sc::Node& rows = *find(kRows);
  settext(rows, "text0", dns::af["config0"]);
  wireswitch(rows, "text0", "music", &SettingsTab::flashmusic);
  settext(rows, "text10", dns::af["config10"]);
  settext(rows, "text10/text0", sect._uuid);
  settext(rows, "text5", dns::af["config5"]);
  wireswitch(rows, "text5", "se", &SettingsTab::flashse);
  settext(rows, "text6", dns::af["config6"]);
  wireswitch(rows, "text6", "autoselect", &SettingsTab::flashautoselect);
  onclick(root, rows, "text6/helpbt",
          [this] { root.screens().dialogs.showtip(dns::af["helpconfig6"]); });

  settext(rows, "text1", dns::af["config1"]);
  settext(rows, "text7", dns::af["config7"]);
  for (int n = 0; n < kChoices; ++n) {
    const std::string bt = dns::textkey("/bt", n);
    settext(rows, "text1" + bt + "/Text", dns::af[dns::textkey("time", n)]);
    onclick(root, rows, "text1" + bt, [this, n] {
      sect.sf["savetime"] = n;
      // sf holds the index of the button, sect.savetime the interval worked out from it. The index
      // must be stored first, as saveinterval reads the state.
      sect.savetime = econ::saveinterval(sect);
      flashsavetime();
    });
    settext(rows, "text7" + bt + "/Text", dns::af[dns::textkey("speed", n)]);
    onclick(root, rows, "text7" + bt, [this, n] {
      // The index is all that is stored here; unlike the autosave interval, the speed has no
      // derived value to bring up to date.
      sect.sf["gamespeed"] = n;
      flashgamespeed();
    });
  }

  settext(rows, "bt/Text", dns::af["savegame"]);
  // savegame0 is a routine, so it is handed to start_routine instead of being called like a plain
  // function.
  onclick(root, rows, "bt", [this] { root.start_routine(root.savegame0()); });
  settext(rows, "text2", dns::af["config2"]);
  settext(rows, "text2/text0/Text", dns::af["staff0"]);
  onclick(root, rows, "text2/text0", [] { sc::open_url(dns::af["staff1url0"]); });
  settext(rows, "text2/text1/Text", dns::af["staff1"]);
  onclick(root, rows, "text2/text1", [] { sc::open_url(dns::af["staff1url"]); });
  settext(rows, "quitbt/Text", dns::af["quitbt"]);
  onclick(root, rows, "quitbt",
          [this] { root.screens().dialogs.showask(dns::af["askquit"], "quitgame", {}, "", {}); });
  settext(rows, "restartbt/Text", dns::af["restartbt"]);
  onclick(root, rows, "restartbt", [this] {
    root.screens().dialogs.showask(dns::af["askrestart"], "restartgame", {}, "", {});
  });

  settext(rows, "text3", dns::af["config3"]);
  for (int v = 0; v < 2; ++v) {
    const std::string bt = dns::textkey("text3/bt", v);
    settext(rows, bt + "/Text", dns::af[v == 0 ? "on" : "off"]);
    onclick(root, rows, bt, [this, v] {
      // bt0 is "on" and stores 1, the reverse of what wireswitch writes, so this row is wired by
      // hand.
      sect.sf["fulls"] = v == 0 ? 1 : 0;
      flashfulls();
    });
  }
  settext(rows, "text4", dns::af["config4"]);
  settext(rows, "text4/text0", dns::af["config40"] + std::string(sc::app_version()));
  settext(rows, "text8", dns::af["config8"]);
  settext(rows, "text8/bt/Text", dns::lf[dns::textkey("lan", sect.sf["lan"].get())]);
  onclick(root, rows, "text8/bt",
          [this] { root.screens().language_chooser.showsetlan(LanguageChooser::Road::Settings); });
  settext(rows, "text9", dns::af["config9"]);

  // Full screen and quit belong to the desktop; a phone leaves by its back key.
  const bool desktop = sc::platform_identity() == "pc";
  // The nodes are hidden, not removed, so flashfulls below can still find and draw the "text3" row
  // on a phone.
  rows.find("text3")->set_active(desktop);
  rows.find("quitbt")->set_active(desktop);

  flashmusic();
  flashse();
  flashautoselect();
  flashsavetime();
  flashgamespeed();
  flashfulls();
}
