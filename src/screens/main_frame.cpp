// Scene: assets/scene/resource_panel.json, assets/scene/tab_bar.json
#include "screens/main_frame.h"

#include <functional>
#include <string>
#include <vector>

#include "core/dns.h"
#include "core/formatters.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/calendar.h"
#include "economy/line_speeds.h"
#include "platform/button.h"
#include "platform/text.h"
#include "screens/dialogs.h"
#include "screens/live_labels.h"
#include "screens/panel_kit.h"
#include "screens/screens.h"

namespace {

constexpr const char* kRows = "lrect/content";
constexpr int kPages = 5;
constexpr int kGrades = 8;

// The captions of rows text2..text9.
constexpr const char* kCaptions[] = {"money",  "neimen",  "waimen", "xianzhi",
                                     "people", "peoples", "flynum", "tianti"};

std::string trend(double rate) {
  if (rate > 0) return "  ▲▲";
  if (rate < 0) return "  ▼▼";
  return "";
}

std::string row(int n) {
  return dns::textkey("text", n);
}

// The suffix button takes the rest of its row after the value, as the value reads now.
void fit(sc::Node& rows, const std::string& name) {
  // The width is what the value leaves free: a row 200 wide with a value that needs 80 gives the
  // suffix 120. The row must hold both a Text and a textbt child.
  sc::Node& r = *rows.find(name);
  sc::Node& suffix = *r.find("textbt");
  const float width = r.resolved_size().x - r.find("Text")->get<sc::Text>()->preferred_width();
  // fitrows comes here for the suffix rows every frame, so an unchanged width must not dirty the
  // layout again.
  if (suffix.rect.size.x == width) return;
  suffix.rect.size.x = width;
  suffix.mark_layout_dirty();
}

// The rows whose value is followed by a suffix button.
std::vector<std::string> suffixrows() {
  // Five numbered rows and two for each of the eight grades give 21 names.
  std::vector<std::string> names;
  for (int n = 2; n <= 6; ++n) names.push_back(row(n));
  for (int g = 0; g < kGrades; ++g) {
    names.push_back(dns::textkey("gtext", g));
    names.push_back(dns::textkey("rtext", g));
  }
  return names;
}

// A help button whose tip is read when it is pressed.
void tip(Root& root, sc::Node& rows, const std::string& path, std::function<std::string()> text,
         bool sound = true) {
  onclick(
      root, rows, path, [&root, text = std::move(text)] { root.screens().dialogs.showtip(text()); },
      sound);
}

std::string orelse(const std::string& text, std::string_view fallback) {
  return text.empty() ? dns::af[fallback] : text;
}

template <class Label>
void bind_label(const SectState& sect, sc::Node& rows, const std::string& name,
                const std::string& key) {
  rows.find(name + "/Text")->get<Label>()->setid(sect, key);
}

}  // namespace

// Needs the panel in the scene. Captions and handlers go onto rows that are then hidden; the
// closing refresh turns back on the ones whose store has been written.
void MainFrame::showlrect() {
  sc::Node& rows = *find(kRows);
  settext(rows, "text0", sc::escape_rich_text(sect.helps["homename"].get()));
  tip(root, rows, "text0/helpbt", [] { return dns::af["helpcontent"]; });
  for (int n = 2; n <= 9; ++n) settext(rows, row(n), dns::af[kCaptions[n - 2]]);
  onclick(root, rows, "text1/pausebt", [this] {
    // Ticks under an open question would ask the next one over it and lose this answer.
    if (!sect.queuepass) root.set_onloop(!sect.onloop());
  });

  tip(root, rows, "text2/textbt",
      [this] { return orelse(sect.helps["moneyspeed"], "nomoneyspeed"); });
  tip(root, rows, "text3/textbt", [this] { return sect.helps["allneimen"].get(); });
  tip(
      root, rows, "text4/textbt", [this] { return sect.helps["waimenmax"].get(); }, false);
  tip(root, rows, "text5/textbt", [this] { return sect.helps["waimenspeed"].get(); });
  tip(root, rows, "text6/textbt", [this] { return sect.helps["peoplespeed"].get(); });
  tip(root, rows, "text7/textbt", [this] { return sect.helps["peoples"].get(); });

  // The values of these two rows come from live labels; flashlrect writes only their suffixes,
  // while it writes the values of text3 to text5 itself.
  bind_label<showfloats>(sect, rows, "text2", "money");
  bind_label<showfloatstoint>(sect, rows, "text6", "people");
  // flashlrect only switches rows on, so hiding them here is what makes a rebuilt panel start from
  // the current state.
  for (int n = 2; n <= 9; ++n) rows.find(row(n))->set_active(false);

  for (int g = 0; g < kGrades; ++g) {
    for (const char* kind : {"g", "r"}) {
      // One letter picks a family of keys. For grade 3, g gives row gtext3, caption g3 and stock
      // grass3, and r gives rtext3, r3 and rock3.
      const bool herb = kind[0] == 'g';
      const std::string name = dns::textkey(herb ? "gtext" : "rtext", g);
      sc::Node& r = *rows.find(name);
      settext(rows, name, dns::af[dns::textkey(kind, g)]);
      r.get<sc::Text>()->set_color(dns::lvcolors[g]);
      const std::string stock = dns::textkey(herb ? "grass" : "rock", g);
      bind_label<showfloatstoint>(sect, rows, name, stock);
      // stock and herb are copied into the handler because they end with this pass of the loop.
      // For grass3 the tip reads helps under grass3speed and falls back to nogspeed when that is
      // empty.
      tip(root, rows, name + "/textbt", [this, stock, herb] {
        return orelse(sect.helps[stock + "speed"], herb ? "nogspeed" : "norspeed");
      });
      r.set_active(false);
    }
  }
  root.showlrect0();
}

void MainFrame::flashlrect() {
  // The intake is state the calendar step reads; the rows are drawn only where the scene is.
  const std::string intake = econ::waimenspeeds(sect);
  sc::Node* rows = find(kRows);
  if (!rows) return;

  const mydicbool& written = sect.floats.flag;
  if (written["money"]) rows->find("text2")->set_active(true);
  // The people flag opens text3 to text7 together, and a positive fly count opens text8 and text9.
  // Nothing here hides a row again, so a count that falls back to 0 leaves its rows visible.
  if (written["people"])
    for (int n = 3; n <= 7; ++n) rows->find(row(n))->set_active(true);
  if (sect.ints["fly"] > 0)
    for (int n = 8; n <= 9; ++n) rows->find(row(n))->set_active(true);
  for (int g = 0; g < kGrades; ++g) {
    if (written[dns::textkey("grass", g)]) rows->find(dns::textkey("gtext", g))->set_active(true);
    if (written[dns::textkey("rock", g)]) rows->find(dns::textkey("rtext", g))->set_active(true);
  }

  settext(*rows, "text1", redate());
  fit(*rows, "text2");
  settext(*rows, "text2/textbt/Text", moneyspeeds());
  // The value is written before fit because fit measures it; in the other order the suffix would
  // be sized for the previous value. text2 and text6 need no such step, as their labels write
  // themselves.
  settext(*rows, "text3/Text", shownum(sect.ints["neimen"]));
  fit(*rows, "text3");
  settext(*rows, "text3/textbt/Text", "/" + shownum(sect.ints["allneimen"]));
  settext(*rows, "text4/Text", shownum(sect.ints["waimen"]));
  fit(*rows, "text4");
  settext(*rows, "text4/textbt/Text", "/" + shownum(sect.ints["waimenmax"]));
  settext(*rows, "text5/Text", shownum(sect.ints["xianzhiwaimen"]));
  fit(*rows, "text5");
  settext(*rows, "text5/textbt/Text", intake);
  fit(*rows, "text6");
  settext(*rows, "text6/textbt/Text", peoplespeeds());
  settext(*rows, "text7/textbt/Text", shownum(sect.ints["peoples"]));
  settext(*rows, "text8/Text", shownum(sect.ints["fly"]));
  settext(*rows, "text9/Text", std::to_string(sect.ints["tianti"]) + "/100");
  for (int g = 0; g < kGrades; ++g) showgrass(g);
  for (int g = 0; g < kGrades; ++g) showrock(g);
}

void MainFrame::fitrows() {
  // Built on the first call and kept, so the per-frame run does not put the names together again.
  static const std::vector<std::string> names = suffixrows();
  sc::Node* rows = find(kRows);
  if (!rows || !rows->active_in_hierarchy()) return;
  for (const std::string& name : names) fit(*rows, name);
}

std::string MainFrame::redate() const {
  const econ::Date d = econ::date(sect);
  // date0 to date2 surround the year and the month, so the names of the thirds start at date3:
  // third 1 reads date4.
  return dns::af["date0"] + std::to_string(d.year) + dns::af["date1"] + std::to_string(d.month) +
         dns::af["date2"] + dns::af[dns::textkey("date", 3 + d.third)];
}

std::string MainFrame::moneyspeeds() const {
  return trend(sect.floats["moneyspeed"]);
}

std::string MainFrame::peoplespeeds() const {
  return "+" + twodecimals(sect.floats["peoplespeed"]) + "/" + dns::af["s"];
}

// The rate is stored beside its stock under a longer key: for t = 3 it is grass3speed.
std::string MainFrame::grassspeeds(int t) const {
  return trend(sect.floats[dns::textkey("grass", t) + "speed"]);
}

std::string MainFrame::rockspeeds(int t) const {
  return trend(sect.floats[dns::textkey("rock", t) + "speed"]);
}

// Needs the panel in the scene; flashlrect calls it only after checking for it. The fit can come
// first because it measures the live label's value and not the mark written after it.
void MainFrame::showgrass(int i) {
  sc::Node& rows = *find(kRows);
  const std::string name = dns::textkey("gtext", i);
  fit(rows, name);
  settext(rows, name + "/textbt/Text", grassspeeds(i));
}

void MainFrame::showrock(int i) {
  sc::Node& rows = *find(kRows);
  const std::string name = dns::textkey("rtext", i);
  fit(rows, name);
  settext(rows, name + "/textbt/Text", rockspeeds(i));
}

// Resets all five pages and tabs, then opens the one in page0, so the previous page need not be
// known. page0 must lie in 0 to 4, as it forms the names looked up below.
void MainFrame::showtabs() {
  sc::Node& tabs = *find("tabs");
  for (int i = 0; i < kPages; ++i) {
    find(dns::textkey("crect", i))->set_active(false);
    const std::string tab = dns::textkey("tabbt", i);
    settext(tabs, tab + "/Text", dns::af[tab]);
    tabs.find(tab)->get<sc::Button>()->set_interactable(true);
    onclick(root, tabs, tab, [this, i] {
      sect.ints["page0"] = i;
      showtabs();
    });
  }
  const int page = sect.ints["page0"];
  tabs.find(dns::textkey("tabbt", page))->get<sc::Button>()->set_interactable(false);
  find(dns::textkey("crect", page))->set_active(true);
  if (page == 1) root.screens().sect_page.showcrect1title();
  if (page == 3) root.screens().storehouse.showcrect3title();
  if (page == 4) {
    SettingsTab& settings = root.screens().settings_tab;
    settings.flashmusic();
    settings.flashse();
    settings.flashautoselect();
    settings.flashsavetime();
    settings.flashgamespeed();
  }
}
