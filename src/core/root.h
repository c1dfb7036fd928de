#pragma once
// The scene controller on the scene object "Canvas": it owns the sect's state, the screens and
// the table of named calls, and runs the frame (the tick, the save, start-up and the load).
// The mechanisms take the state; the screens draw it (docs/code-map.md says where each is).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/named_calls.h"
#include "core/sect_state.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace sc {
class Engine;
class Resources;
class Scene;
}  // namespace sc

struct Screens;
struct person;
struct equip;

class Root : public sc::Component {
 public:
  Root();
  ~Root() override;
  std::unique_ptr<sc::Component> clone() const override;
  // The per-frame callback.
  void update(double dt) override;
  // After the routines: the marks shown (showmarks).
  void late_update(double dt) override;

  // ---- the screens' own references and lists ------------------------------------------
  sc::NodeRef space0;   // spacer moved through layouts to force a refresh
  sc::NodeRef this1;    // the popup layer
  sc::NodeRef canvas3;  // the language chooser's layer
  int jobnum = 0;       // the post the person chooser fills

  // ---- the scene controller itself (core/root.cpp) -------------------------------------
  // The sect's state, which the mechanisms take and the screens draw.
  SectState& state() { return state_; }
  const SectState& state() const { return state_; }
  // The run switch, as the tick and the pause button see it.
  bool onloop() const { return state_.onloop(); }
  // Every screen, one object each.
  Screens& screens() { return *screens_; }
  // What the mechanisms marked for the screens, shown and cleared; the frame runs it after
  // the routines and before drawing, and the tick right after its steps.
  void showmarks();
  // Start-up: takes the scene references (this1, space0, canvas3) from the scene by name.
  void start() override;
  void set_onloop(bool on);
  void quitgame();
  void showall(bool b);
  void textbt();
  // The node this controller sits on ("Canvas") and paths below it.
  sc::Node& canvas() const { return *node(); }
  sc::Node* find(std::string_view path) const;
  // The engine the scene runs in, its resources and its routines (started on the
  // controller, so they outlive any panel).
  sc::Engine& engine() const;
  sc::Resources& resources() const;
  sc::RoutineId start_routine(sc::Routine routine);
  // The loaded scene files, whose templates the screens clone; nullptr until boot sets it.
  const sc::Scene* scene() const { return scene_; }
  void set_scene(const sc::Scene* scene) { scene_ = scene; }
  // The controller on the scene object "Canvas" of the running engine; nullptr for none.
  static Root* scene_controller();
  // Paths from the scene root that the controller and its dialogs look up; boot checks them.
  static const std::vector<std::string>& scene_paths();

  // Methods that answers and replies reach by name.
  NamedCalls& calls() { return calls_; }
  const NamedCalls& calls() const { return calls_; }
  bool callbyname(std::string_view name, const CallArg& arg);

  // The dialogs and the main frame are screens: screens().dialogs, screens().main_frame.

  // ---- audio (core/audio.cpp) -----------------------------------------------------------
  // Clips are "se/" + the name, on the sources "audio/bgm" (music, looping), "audio/se"
  // (effects: a new one cuts the last) and "audio/se1" (the button click).
  void playbgm(const std::string& file);
  void playse(const std::string& file);
  void playsebt();

  // Refreshes the numbers of the open person panel (core/root.cpp).
  void showinfo0();
  // Opens the member info panel of person id (a pet's card for a pet), and the read-only
  // person card of person id (the links of the chronicle texts open them): screens
  // person_panel and person_cards.
  void showinfo(int id);
  void showtempperson(int id);
  // Offers rare elixir `item` for the dead member `id` (0 brings back one who died before the
  // end of the lifespan, 1 one who died of old age, with a longer life), through the game
  // server (screens/game_server.h).
  void useitemv(int id, int item);

  // ---- saving and loading (core/save_game.cpp, core/load_game.cpp) ------------------------
  // The save (core/save_writer.h) under the busy message and the save bar, with the loop
  // held: one step of it a frame. Start it with start_routine; its first step runs at once,
  // and a save started while one runs does nothing.
  sc::Routine savegame0();
  // The saved game read (core/save_reader.h) and entered; else the backups or a new game
  // offered. bb 0 at start-up, 1 once the backups were restored.
  void loadgame(int bb);
  // The backups restored, then loaded.
  void loadbackup();
  // The development importer: the sect of the text resources "testsave/..."
  // (core/dev_import.h) entered as a loaded game; nothing in the game calls it.
  void loadoldfile();
  void loadbreak(int bb);
  // Empties every container of the game state but the settings, and the lists that point
  // into them.
  void varinit();
  // The first game: the state reset, then the founding screen.
  void startgame9();
  // Enters a loaded game: the texts of its language, every panel, the home tab, and the
  // loop one frame later.
  void preloopgame();
  // The named calls of the loader's dialogs; the constructor makes them.
  void register_save_calls();

  // ---- the tick (core/root_tick.cpp) -------------------------------------------------------
  // The game loop: one tick, then the wait of the chosen game speed, for good. Start it once
  // with start_routine; its first tick runs at once.
  sc::Routine mainloop();
  // The panel start: one frame on, shows the main panels and lets the loop run.
  sc::Routine loadsceen();
  // One tick; nothing while the loop is off: the day step, the refreshes of the left panel
  // and of the open page, the calendar step, the event queue, then the marks shown.
  void mainloop0();
  // The left panel's refresh: the money floor and the year, then its rows.
  void showlrect0();
  // The home tab's and the sect page's refreshes (screens/home_tab.h, screens/sect_page.h).
  void showcrect00();
  void showcrect10();
  void showwork0(int num);

  // ---- start-up (core/startup.cpp) -----------------------------------------------------
  // The founding, the opening fight, the settings tab and the language chooser are screens:
  // screens().founding, .opening_fight, .settings_tab, .language_chooser.
  // Set by the game before the first frame: its start step then begins play. Tests of single
  // panels leave it off and drive the controller themselves.
  bool playonstart = false;
  // The text tables and the device identifier, then play; on the first run the language
  // chooser comes first and play begins from its answer.
  void startup();
  // Music, the loop paused, the saved game (or the loader's dialogs), the day loop.
  void start1();
  // Rebuilds every panel.
  void showrect();
  // The text tables of sf["lan"] and the glyph forms they are drawn with.
  void loadtexts();
  // The text tables of sf["lan"], then every panel.
  void flashlan();
  // The named calls back to the founding (members/founding_actions.h): from the settings
  // tab, merit back to the start budget with only the seven settings kept; after the sect's end,
  // its merit added to the budget. Both wait, with a tip, while a save runs.
  void restartgame();
  void newgame();

 private:
  void register_calls();
  SectState state_;
  NamedCalls calls_;
  const sc::Scene* scene_ = nullptr;
  std::unique_ptr<Screens> screens_;
  bool shown_onloop_ = false;  // the run switch as the pause icons last drew it
};
