// The load under the controller: the saved game read, or the backups offered, or a new game;
// and the reset of the game state.
#include "core/dev_import.h"
#include "core/dns.h"
#include "core/root.h"
#include "core/save_reader.h"
#include "economy/day_loop.h"
#include "members/founding_actions.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "screens/screens.h"

namespace {

// A null node is accepted. Only direct children are switched off, and those named Image or mask
// keep their state.
void hidechildren(sc::Node* node) {
  if (!node) return;
  for (const auto& child : node->children())
    if (child->name() != "Image" && child->name() != "mask") child->set_active(false);
}

}  // namespace

// bb is 1 once the backups have been restored. With any other value a missing save goes to
// loadbackup, which comes back here with 1, so a second miss ends in a dialog instead of another
// round.
void Root::loadgame(int bb) {
  hidechildren(node());
  hidechildren(this1.get());
  if (!wholesave()) {
    if (bb == 1)
      screens().dialogs.showenter(dns::af["nosavedate1"], "startgame9", {});
    else
      loadbackup();
    return;
  }
  SectState& sect = state();
  // A failed read ends in loadbreak, which runs varinit before it asks the player.
  if (!readsave(sect)) {
    loadbreak(bb);
    return;
  }
  sect.savetime = econ::saveinterval(sect);
  preloopgame();
}

void Root::loadbackup() {
  restorebackups();
  loadgame(1);
}

void Root::loadoldfile() {
  SectState& sect = state();
  if (!devimport::importsect(
          sect, [this](std::string_view name) { return resources().text_table(name); })) {
    loadbreak(1);
    return;
  }
  sect.savetime = econ::saveinterval(sect);
  preloopgame();
}

// With bb 0 the dialog names loadbackup, otherwise startgame9, so a failure after the restore does
// not offer the backups again.
void Root::loadbreak(int bb) {
  varinit();
  sc::debug_log("loadbreak");
  if (bb == 0)
    screens().dialogs.showenter(dns::af["nosavedate0"], "loadbackup", {});
  else
    screens().dialogs.showenter(dns::af["nosavedate"], "startgame9", {});
}

void Root::varinit() {
  // The lists of the open pages point into the dictionaries emptied here.
  screens().person_list.clear();
  screens().artifact_list.clear();
  state().varinit();
}

void Root::startgame9() {
  set_onloop(false);
  sc::debug_log("Start9");
  varinit();
  SectState& sect = state();
  sect.events.clear();
  // Set after varinit, so that the reset cannot overwrite the starting merit.
  sect.sf["gongde"] = members::kStartMerit;
  screens().founding.startgame();
}

void Root::preloopgame() {
  flashlan();
  state().ints["page0"] = 0;
  screens().main_frame.showtabs();
  start_routine(loadsceen());
}

void Root::register_save_calls() {
  // The names must match the texts handed to showenter above.
  calls_.add("loadbackup", &Root::loadbackup);
  calls_.add("startgame9", &Root::startgame9);
}
