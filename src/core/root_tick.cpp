// The controller's tick: the mechanisms of the day in their fixed order, with the refreshes
// of the open panels between the day step and the calendar step, and the marks shown right
// after, so that the screens stand as the tick left the state.
#include <string>

#include "core/codes.h"
#include "core/dns.h"
#include "core/root.h"
#include "economy/calendar.h"
#include "economy/day_loop.h"
#include "economy/line_speeds.h"
#include "platform/engine.h"
#include "screens/screens.h"

sc::Routine Root::mainloop() {
  for (;;) {
    mainloop0();
    co_await sc::seconds(dns::waittime[state().sf["gamespeed"]]);
  }
}

sc::Routine Root::loadsceen() {
  co_await sc::next_frame();
  for (const char* panel : {"lrect", "rrect", "rrect1", "tabs"})
    if (sc::Node* n = find(panel)) n->set_active(true);
  set_onloop(true);
  state().loadsc = true;
}

void Root::mainloop0() {
  SectState& sect = state();
  if (!sect.dayloopruns()) return;
  set_onloop(false);
  econ::ctoday(sect);
  showlrect0();
  switch (sect.ints["page0"]) {
    case 0:
      showcrect00();
      break;
    case 1:
      showcrect10();
      break;
    case 2:
      screens().portrait_page.showcrect20();
      break;
    default:
      break;
  }
  // The sect page's refresh wrote the running flags; without it they are worked out alone.
  if (sect.ints["page0"] != 1)
    for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) econ::checkworkspeedflag(sect, n);
  if (sc::Node* info = this1 ? this1->find("info") : nullptr; info && info->active_self())
    showinfo0();
  // The one list panel open: the fight team (1) or the list of elixir n (n + 2).
  if (const int list = sect.ints["multpagenum"]; list == 1)
    screens().fight_team.showfightteam0();
  else if (list >= 2 && list <= 12)
    screens().elixir_list.chooseusedan0(list - 2);
  econ::addday(sect);
  econ::dayevent(sect);
  showmarks();
}

void Root::showlrect0() {
  SectState& sect = state();
  if (sect.floats["money"] < 0) sect.floats["money"] = 0;
  // The year the records of the rest of the tick are dated by; the rows then write the
  // intake (ints["waimenspeed"]) that the calendar step reads.
  sect.ints["year"] = econ::year(sect);
  screens().main_frame.flashlrect();
}

void Root::showcrect00() {
  screens().home_tab.showcrect00();
}

void Root::showcrect10() {
  screens().sect_page.showcrect10();
}

void Root::showwork0(int num) {
  screens().work_places.showwork0(num);
}
