// The settings tab: sound, the automatic answer, the autosave interval, the game speed, the
// language, saving now, restart and quit. Every setting lives in sf and survives a new game.
#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "platform/audio_source.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "screens/panel_kit.h"

namespace {

constexpr const char* kRows = "crect4/content";
// Volume of a source that is switched on; off is volume 0.
constexpr float kVolume = 0.5f;

// Option buttons stay clickable: the chosen one plays "Normal", the others "Disabled".
void drawchoice(Root& root, const std::string& row, int chosen, int options) {
  // The row has to exist under kRows, since the result of find is dereferenced unchecked.
  sc::Node& r = *root.find(std::string(kRows) + "/" + row);
  // With chosen 2 of 4, bt2 plays "Normal" and bt0, bt1 and bt3 play "Disabled". A chosen value
  // outside 0 to options - 1 leaves no button marked.
  for (int i = 0; i < options; ++i)
    playlook(*r.find(dns::textkey("bt", i)), i == chosen ? "Normal" : "Disabled");
}

void setvolume(Root& root, const char* source, bool off) {
  // A missing node, or one without an AudioSource, is skipped silently. Off only sets the volume
  // to 0, so switching on again just restores kVolume.
  if (sc::Node* n = root.find(std::string("audio/") + source))
    if (auto* audio = n->get<sc::AudioSource>()) audio->set_volume(off ? 0 : kVolume);
}

// An on/off row: bt0 writes 0 ("on"), bt1 writes 1 ("off").
void wireswitch(Root& root, sc::Node& rows, const std::string& row, const char* key,
                void (Root::*redraw)()) {
  // v is both the button number and the stored value, so in these rows nonzero means off, and a
  // key never written reads 0, which is on.
  for (int v = 0; v < 2; ++v) {
    const std::string bt = row + dns::textkey("/bt", v);
    settext(rows, bt + "/Text", dns::af[v == 0 ? "on" : "off"]);
    // The handler runs long after this loop, so v, key and redraw are captured by value; key stays
    // a bare pointer and must outlive the button, as the callers' literals do. The value is stored
    // before the redraw because the redraw reads it back from sf.
    onclick(root, rows, bt, [&root, key, v, redraw] {
      root.sf[key] = v;
      (root.*redraw)();
    });
  }
}

}  // namespace

void Root::flashmusic() {
  const bool off = sf["music"] != 0;
  drawchoice(*this, "text0", off ? 1 : 0, 2);
  setvolume(*this, "bgm", off);
}

void Root::flashse() {
  const bool off = sf["se"] != 0;
  drawchoice(*this, "text5", off ? 1 : 0, 2);
  // One switch governs two sources, so both must be set together.
  setvolume(*this, "se", off);
  setvolume(*this, "se1", off);
}

void Root::flashautoselect() {
  drawchoice(*this, "text6", sf["autoselect"] != 0 ? 1 : 0, 2);
}

void Root::flashsavetime() {
  // The stored number is the button's index, 0 to 3, and also the index that picks the autosave
  // interval.
  drawchoice(*this, "text1", sf["savetime"], 4);
}

void Root::flashgamespeed() {
  drawchoice(*this, "text7", sf["gamespeed"], 4);
}

// The desktop applies the choice at once and shows which one holds, like the other rows.
void Root::flashfulls() {
  // This key runs the other way round from the wireswitch rows: 1 is on and selects bt0, while 0
  // or a missing key selects bt1.
  drawchoice(*this, "text3", sf["fulls"] == 1 ? 0 : 1, 2);
  engine().backend().set_fullscreen(sf["fulls"] == 1);
}

// Fills in the texts and click handlers first, then lets the flash methods show and apply the
// stored settings. It runs again on a language change, so texts have to be set here to follow the
// new tables.
void Root::showcrect4() {
  sc::Node& rows = *find(kRows);
  settext(rows, "text0", dns::af["config0"]);
  wireswitch(*this, rows, "text0", "music", &Root::flashmusic);
  settext(rows, "text10", dns::af["config10"]);
  settext(rows, "text10/text0", _uuid);
  settext(rows, "text5", dns::af["config5"]);
  wireswitch(*this, rows, "text5", "se", &Root::flashse);
  settext(rows, "text6", dns::af["config6"]);
  wireswitch(*this, rows, "text6", "autoselect", &Root::flashautoselect);
  onclick(*this, rows, "text6/helpbt", [this] { showtip(dns::af["helpconfig6"]); });

  settext(rows, "text1", dns::af["config1"]);
  settext(rows, "text7", dns::af["config7"]);
  for (int n = 0; n < 4; ++n) {
    const std::string bt = dns::textkey("/bt", n);
    settext(rows, "text1" + bt + "/Text", dns::af[dns::textkey("time", n)]);
    onclick(*this, rows, "text1" + bt, [this, n] {
      // The option is stored first because the interval is looked up from it. Resetting savetime
      // restarts the countdown at the new length; otherwise the old remainder would run out first.
      sf["savetime"] = n;
      savetime = saveinterval();
      flashsavetime();
    });
    settext(rows, "text7" + bt + "/Text", dns::af[dns::textkey("speed", n)]);
    onclick(*this, rows, "text7" + bt, [this, n] {
      sf["gamespeed"] = n;
      flashgamespeed();
    });
  }

  settext(rows, "bt/Text", dns::af["savegame"]);
  onclick(*this, rows, "bt", [this] { start_routine(savegame0()); });
  settext(rows, "text2", dns::af["config2"]);
  settext(rows, "text2/text0/Text", dns::af["staff0"]);
  onclick(*this, rows, "text2/text0", [] { sc::open_url(dns::af["staff1url0"]); });
  settext(rows, "text2/text1/Text", dns::af["staff1"]);
  onclick(*this, rows, "text2/text1", [] { sc::open_url(dns::af["staff1url"]); });
  settext(rows, "quitbt/Text", dns::af["quitbt"]);
  // Nothing quits on this click: the dialog receives the action by name, and the restart button
  // below works the same way.
  onclick(*this, rows, "quitbt", [this] { showask(dns::af["askquit"], "quitgame", {}, "", {}); });
  settext(rows, "restartbt/Text", dns::af["restartbt"]);
  onclick(*this, rows, "restartbt",
          [this] { showask(dns::af["askrestart"], "restartgame", {}, "", {}); });

  settext(rows, "text3", dns::af["config3"]);
  // Wired by hand because wireswitch would store 0 for "on", while flashfulls expects 1.
  for (int v = 0; v < 2; ++v) {
    const std::string bt = dns::textkey("text3/bt", v);
    settext(rows, bt + "/Text", dns::af[v == 0 ? "on" : "off"]);
    onclick(*this, rows, bt, [this, v] {
      sf["fulls"] = v == 0 ? 1 : 0;
      flashfulls();
    });
  }
  settext(rows, "text4", dns::af["config4"]);
  settext(rows, "text4/text0", dns::af["config40"] + std::string(sc::app_version()));
  settext(rows, "text8", dns::af["config8"]);
  settext(rows, "text8/bt/Text", dns::lf[dns::textkey("lan", sf["lan"].get())]);
  onclick(*this, rows, "text8/bt", [this] { showsetlan(0); });
  settext(rows, "text9", dns::af["config9"]);

  // Full screen and quit belong to the desktop; a phone leaves by its back key.
  const bool desktop = sc::platform_identity() == "pc";
  // The rows are hidden rather than skipped, so the lookups above and in flashfulls find them on a
  // phone too.
  rows.find("text3")->set_active(desktop);
  rows.find("quitbt")->set_active(desktop);

  // These calls do more than draw: the first two set the volumes and flashfulls sets the window
  // mode, so a rebuild also reapplies the stored settings.
  flashmusic();
  flashse();
  flashautoselect();
  flashsavetime();
  flashgamespeed();
  flashfulls();
}
