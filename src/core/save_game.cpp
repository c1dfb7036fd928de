// The save under the controller: the day loop held, the busy message and the save bar up,
// and one step of the writer a frame.
#include "core/dns.h"
#include "core/root.h"
#include "core/save_writer.h"
#include "economy/day_loop.h"
#include "screens/save_bar.h"
#include "screens/screens.h"

sc::Routine Root::savegame0() {
  SectState& sect = state();
  if (sect.onsave) co_return;
  const bool wasonloop = sect.onloop();
  set_onloop(false);
  sect.onsave = true;
  SaveBar& bar = screens().save_bar;
  bar.show(true);
  co_await sc::next_frame();

  SaveWriter writer(sect);
  bar.start();
  while (!writer.step()) {
    co_await sc::next_frame();
    bar.set(writer.progress());
  }

  bar.show(false);
  sect.onsave = false;
  set_onloop(wasonloop);
  // A save with a file missing is retried, backing off while it keeps failing; the player
  // is told once, until a save is whole again.
  const bool firstfailure = !writer.written() && sect.savefails == 0;
  aftersave(sect, writer.written());
  if (firstfailure) screens().dialogs.showtip(dns::af["savefail"]);
  // The queue emptied during the save: the loop goes on now, as it would have then.
  if (sect.dayeventaftersave) {
    sect.dayeventaftersave = false;
    econ::dayevent(sect);
  }
}
