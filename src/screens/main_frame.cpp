// The main screen's frame around the pages: the left resource panel with the calendar and
// the pause button, and the tab bar.
#include <functional>
#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/text.h"
#include "screens/formatters.h"
#include "screens/live_labels.h"
#include "screens/panel_kit.h"

namespace {

constexpr const char* kRows = "lrect/content";
constexpr int kTicksPerYear = 36;
constexpr int kTicksPerMonth = 3;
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
  sc::Node& r = *rows.find(name);
  sc::Node& suffix = *r.find("textbt");
  suffix.rect.size.x = r.resolved_size().x - r.find("Text")->get<sc::Text>()->preferred_width();
  suffix.mark_layout_dirty();
}

// A help button whose tip is read when it is pressed.
void tip(Root& root, sc::Node& rows, const std::string& path, std::function<std::string()> text,
         bool sound = true) {
  onclick(
      root, rows, path, [&root, text = std::move(text)] { root.showtip(text()); }, sound);
}

std::string orelse(const std::string& text, std::string_view fallback) {
  return text.empty() ? dns::af[fallback] : text;
}

template <class Label>
void bind(sc::Node& rows, const std::string& name, const std::string& key) {
  rows.find(name + "/Text")->get<Label>()->setid(key);
}

}  // namespace

void Root::showlrect() {
  sc::Node& rows = *find(kRows);
  settext(rows, "text0", sc::escape_rich_text(helps["homename"].get()));
  tip(*this, rows, "text0/helpbt", [] { return dns::af["helpcontent"]; });
  for (int n = 2; n <= 9; ++n) settext(rows, row(n), dns::af[kCaptions[n - 2]]);
  onclick(*this, rows, "text1/pausebt", [this] { set_onloop(!onloop()); });

  tip(*this, rows, "text2/textbt", [this] { return orelse(helps["moneyspeed"], "nomoneyspeed"); });
  tip(*this, rows, "text3/textbt", [this] { return helps["allneimen"].get(); });
  tip(
      *this, rows, "text4/textbt", [this] { return helps["waimenmax"].get(); }, false);
  tip(*this, rows, "text5/textbt", [this] { return helps["waimenspeed"].get(); });
  tip(*this, rows, "text6/textbt", [this] { return helps["peoplespeed"].get(); });
  tip(*this, rows, "text7/textbt", [this] { return helps["peoples"].get(); });

  bind<showfloats>(rows, "text2", "money");
  bind<showfloatstoint>(rows, "text6", "people");
  for (int n = 2; n <= 9; ++n) rows.find(row(n))->set_active(false);

  for (int g = 0; g < kGrades; ++g) {
    for (const char* kind : {"g", "r"}) {
      const bool herb = kind[0] == 'g';
      const std::string name = dns::textkey(herb ? "gtext" : "rtext", g);
      sc::Node& r = *rows.find(name);
      settext(rows, name, dns::af[dns::textkey(kind, g)]);
      r.get<sc::Text>()->set_color(dns::lvcolors[g]);
      const std::string stock = dns::textkey(herb ? "grass" : "rock", g);
      bind<showfloatstoint>(rows, name, stock);
      tip(*this, rows, name + "/textbt", [this, stock, herb] {
        return orelse(helps[stock + "speed"], herb ? "nogspeed" : "norspeed");
      });
      r.set_active(false);
    }
  }
  showlrect0();
}

void Root::flashlrect() {
  // The calendar and the intake are state the rest of the tick reads; the rows are drawn
  // only where the scene is.
  const std::string date = redate();
  const std::string intake = waimenspeeds();
  sc::Node* rows = node() ? find(kRows) : nullptr;
  if (!rows) return;

  const mydicbool& written = floats.flag;
  if (written["money"]) rows->find("text2")->set_active(true);
  if (written["people"])
    for (int n = 3; n <= 7; ++n) rows->find(row(n))->set_active(true);
  if (ints["fly"] > 0)
    for (int n = 8; n <= 9; ++n) rows->find(row(n))->set_active(true);
  for (int g = 0; g < kGrades; ++g) {
    if (written[dns::textkey("grass", g)]) rows->find(dns::textkey("gtext", g))->set_active(true);
    if (written[dns::textkey("rock", g)]) rows->find(dns::textkey("rtext", g))->set_active(true);
  }

  settext(*rows, "text1", date);
  fit(*rows, "text2");
  settext(*rows, "text2/textbt/Text", moneyspeeds());
  settext(*rows, "text3/Text", shownum(ints["neimen"]));
  fit(*rows, "text3");
  settext(*rows, "text3/textbt/Text", "/" + shownum(ints["allneimen"]));
  settext(*rows, "text4/Text", shownum(ints["waimen"]));
  fit(*rows, "text4");
  settext(*rows, "text4/textbt/Text", "/" + shownum(ints["waimenmax"]));
  settext(*rows, "text5/Text", shownum(ints["xianzhiwaimen"]));
  fit(*rows, "text5");
  settext(*rows, "text5/textbt/Text", intake);
  fit(*rows, "text6");
  settext(*rows, "text6/textbt/Text", peoplespeeds());
  settext(*rows, "text7/textbt/Text", shownum(ints["peoples"]));
  settext(*rows, "text8/Text", shownum(ints["fly"]));
  settext(*rows, "text9/Text", std::to_string(ints["tianti"]) + "/100");
  for (int g = 0; g < kGrades; ++g) showgrass(g);
  for (int g = 0; g < kGrades; ++g) showrock(g);
}

std::string Root::redate() {
  const int t = ints["time"];
  const int year = t / kTicksPerYear + 1;
  ints["year"] = year;
  const int r = t - kTicksPerYear * (t / kTicksPerYear);
  const int month = r / kTicksPerMonth + 1;
  return dns::af["date0"] + std::to_string(year) + dns::af["date1"] + std::to_string(month) +
         dns::af["date2"] + dns::af[dns::textkey("date", 3 + r % kTicksPerMonth)];
}

std::string Root::moneyspeeds() {
  return trend(floats["moneyspeed"]);
}

std::string Root::peoplespeeds() {
  return "+" + twodecimals(floats["peoplespeed"]) + "/" + dns::af["s"];
}

std::string Root::grassspeeds(int t) {
  return trend(floats[dns::textkey("grass", t) + "speed"]);
}

std::string Root::rockspeeds(int t) {
  return trend(floats[dns::textkey("rock", t) + "speed"]);
}

void Root::showgrass(int i) {
  sc::Node& rows = *find(kRows);
  const std::string name = dns::textkey("gtext", i);
  fit(rows, name);
  settext(rows, name + "/textbt/Text", grassspeeds(i));
}

void Root::showrock(int i) {
  sc::Node& rows = *find(kRows);
  const std::string name = dns::textkey("rtext", i);
  fit(rows, name);
  settext(rows, name + "/textbt/Text", rockspeeds(i));
}

void Root::showtabs() {
  sc::Node& tabs = *find("tabs");
  for (int i = 0; i < kPages; ++i) {
    find(dns::textkey("crect", i))->set_active(false);
    const std::string tab = dns::textkey("tabbt", i);
    settext(tabs, tab + "/Text", dns::af[tab]);
    tabs.find(tab)->get<sc::Button>()->set_interactable(true);
    onclick(*this, tabs, tab, [this, i] {
      ints["page0"] = i;
      showtabs();
    });
  }
  const int page = ints["page0"];
  tabs.find(dns::textkey("tabbt", page))->get<sc::Button>()->set_interactable(false);
  find(dns::textkey("crect", page))->set_active(true);
  if (page == 4) {
    flashmusic();
    flashse();
    flashautoselect();
    flashsavetime();
    flashgamespeed();
  }
}
