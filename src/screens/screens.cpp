/*
 * Constructs the set of screens by handing each one the same controller reference.
 */
#include "screens/screens.h"

// Keep this list in the header's order: the members are constructed as declared there, whatever is
// written here.
Screens::Screens(Root& root)
    : main_frame(root),
      dialogs(root),
      event_dialog(root),
      succession(root),
      save_bar(root),
      home_tab(root),
      sect_page(root),
      person_list(root),
      portrait_page(root),
      work_places(root),
      market_block(root),
      job_chooser(root),
      sect_chronicle(root),
      member_chronicle(root),
      founding(root),
      opening_fight(root),
      settings_tab(root),
      language_chooser(root),
      game_server(root),
      writer_row(root),
      person_panel(root),
      person_cards(root),
      artifact_rows(root),
      equipment_slots(root),
      artifact_list(root),
      fight_team(root),
      tournament(root),
      elixir_list(root),
      storehouse(root) {}

// The members go in reverse order of their construction.
Screens::~Screens() = default;
