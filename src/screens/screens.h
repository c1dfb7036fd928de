/*
 * Gathers the screens as by-value members of one struct, so that one screen can reach another
 * through root.screens() and call it directly, as the sect page does with the market block, the
 * work places and the dialogs. Each is handed the same Root when the struct is constructed, and
 * the Screen base takes the sect's state from it. Holding them by value is why their full
 * definitions are included here, while Root, taken by reference, needs just a declaration.
 */
#pragma once
// Every screen of the game, one object each, owned by the controller. A screen is found by
// its name here; docs/scene-format.md names the scene file it builds from.
#include "screens/artifact_list.h"
#include "screens/artifact_rows.h"
#include "screens/dialogs.h"
#include "screens/equipment_slots.h"
#include "screens/elixir_list.h"
#include "screens/event_dialog.h"
#include "screens/fight_team.h"
#include "screens/founding.h"
#include "screens/game_server.h"
#include "screens/home_tab.h"
#include "screens/job_chooser.h"
#include "screens/language_chooser.h"
#include "screens/main_frame.h"
#include "screens/market_block.h"
#include "screens/member_chronicle.h"
#include "screens/opening_fight.h"
#include "screens/paged_lists.h"
#include "screens/person_card.h"
#include "screens/person_panel.h"
#include "screens/portrait_page.h"
#include "screens/save_bar.h"
#include "screens/sect_chronicle.h"
#include "screens/sect_page.h"
#include "screens/settings_tab.h"
#include "screens/storehouse.h"
#include "screens/succession.h"
#include "screens/tournament.h"
#include "screens/work_places.h"
#include "screens/writer_row.h"

class Root;

// Cannot be copied, since Screen deletes its copy operations. Click handlers capture the address
// of a screen, so this object must outlive them.
struct Screens {
  explicit Screens(Root& root);
  ~Screens();

  MainFrame main_frame;
  Dialogs dialogs;
  EventDialog event_dialog;
  Succession succession;
  SaveBar save_bar;
  HomeTab home_tab;
  SectPage sect_page;
  PersonList person_list;
  PortraitPage portrait_page;
  WorkPlaces work_places;
  MarketBlock market_block;
  JobChooser job_chooser;
  SectChronicle sect_chronicle;
  MemberChronicle member_chronicle;
  Founding founding;
  OpeningFight opening_fight;
  SettingsTab settings_tab;
  LanguageChooser language_chooser;
  GameServer game_server;
  WriterRow writer_row;
  PersonPanel person_panel;
  PersonCards person_cards;
  ArtifactRows artifact_rows;
  EquipmentSlots equipment_slots;
  ArtifactList artifact_list;
  FightTeam fight_team;
  Tournament tournament;
  ElixirList elixir_list;
  Storehouse storehouse;
};
