#pragma once
// The scene controller: the one object that owns the game state, its stores and record
// dictionaries, and the panels. It sits on the scene object "Canvas". Its methods are
// defined in the folder of the subsystem they belong to; this header is the map of them.
#include <any>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/named_calls.h"
#include "core/sect_state.h"
#include "core/stores.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace sc {
class Engine;
class Resources;
class Scene;
}  // namespace sc

struct person;
struct equip;
struct book;
struct legacy;

class Root : public sc::Component, public SectState {
 public:
  Root();
  ~Root() override;
  std::unique_ptr<sc::Component> clone() const override;
  // The per-frame callback.
  void update(double dt) override;

  // ---- the screens' own references and lists ------------------------------------------
  sc::NodeRef space0;   // spacer moved through layouts to force a refresh
  sc::NodeRef this1;    // the popup layer
  sc::NodeRef canvas3;  // the language chooser's layer
  std::map<int, person*> joblist;      // the person chooser's rows
  std::map<int, equip*> equiplist;     // the storehouse's rows
  std::map<int, equip*> equiplist0;    // the artifact picker's rows
  int equiplistp0n = -1;               // whose artifact picker is open
  int jobnum = 0;                      // the post the person chooser fills

  // ---- the scene controller itself (core/root.cpp) -------------------------------------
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

  // ---- dialogs, formatters and ascension effect (screens/dialogs.cpp) ------------------
  void showtip(const std::string& tip);
  void showask(const std::string& text, const std::string& yesfunc, CallArg yeselm,
               const std::string& nofunc, CallArg noelm);
  void showenter(const std::string& text, const std::string& yesfunc, CallArg yeselm);
  void showfly();
  std::string shownum(int num) const;
  std::string shownumf(float num) const;
  std::string relevel(int l, int s) const;
  float to2(float num) const;

  // ---- audio (core/audio.cpp) -----------------------------------------------------------
  // Clips are "se/" + the name, on the sources "audio/bgm" (music, looping), "audio/se"
  // (effects: a new one cuts the last) and "audio/se1" (the button click).
  void playbgm(const std::string& file);
  void playse(const std::string& file);
  void playsebt();

  // ---- relations and predicates (members/relations.cpp) --------------------------------
  // A present, living member; an ascended person is first marked dead.
  bool checklive(int p0n);
  bool checklivewithonevent(int p0n);
  bool checkguestlive(int p0n);
  // A present member or a visiting guest, free for a new event.
  bool checklive0(int p0n) const;
  // Too closely related to court: blood, and from type 1 master, from type 2 partner.
  bool checkrela(int p0n, int p1n, int type) const;
  // p3 is a grandchild or a later descendant of p2.
  bool checkrela0(int p2, int p3) const;
  void setpar(int p1, int p2);
  void setapp(int master, int app);

  // ---- person generation (members/generation.cpp) --------------------------------------
  // A new person of face type 3 or 4, root quality drawn around level, stored under the
  // next id.
  person& creatperson(int type, int level);
  void creatname(person& p0, int type);
  void beauty(person& p0);
  // The root quality a uniform draw u in [0, 1) gives around level: the candidates from
  // level outwards (the worse first at equal distance) take 39, 20, 20, 7, 7, 3, 3, 1 %.
  static int rootquality(int level, float u);

  // ---- artifacts (adventure/artifacts.cpp) ---------------------------------------------
  // Walk a type's dictionary from the highest id down: that is the sect's order.
  equip& createquip(int lv, int maker, int type0);
  equip* freeequip(int p0n, int p1n);
  // The heavenly artifact of ladder step 1..9, stored under its fixed id.
  equip& goldequip(int lv);
  // Brings an artifact's storehouse row in step; nothing while no game is loaded.
  void flashequipbt(int type, int id);

  // ---- manuals and inheritances (adventure/manuals.cpp) --------------------------------
  int creatbook(int p0n);
  int creatlegacy(int p0n);

  // ---- chronicle records (core/person.cpp) ---------------------------------------------
  void addhistory(const std::vector<int>& record);
  // Shows a member record on the open person panel: 1 at the bottom, 0 at the top.
  void addinfohistory(const std::vector<int>& record, int type);

  // ---- portraits (portraits/root_faces.cpp) ----------------------------------------------
  // Faces (portraits/face.h facemap): a random one of type 3 or 4, and a newborn's from its
  // parents' faces.
  ordered_dict<std::string, int> randomface(int type);
  ordered_dict<std::string, int> beanface(int type, const ordered_dict<std::string, int>& face1,
                                          const ordered_dict<std::string, int>& face2);

  // ---- members' lives (members/progress.cpp, departure.cpp, daily_life.cpp) -----------
  // The leader's breakthrough on the home tab: num 0 a failure, anything else a success.
  void lvupjob1(int num);
  // Expels member num (the named call "exile"); nothing for an id that names nobody.
  void exile(int num);
  // Schedules the return of p0, who just left: type 1 with a companion who stays, 0 alone.
  void leaveevent(int type, person& p0);
  // Refreshes the numbers of the open person panel.
  void showinfo0();
  // Queues a day event: its head, then person ids as decimal text.
  void addevent(std::vector<std::string> entry);

  // ---- romance, family and guests (members/romance.cpp, members/guest_visits.cpp) ----
  // Chooses p0's next visit and the ticks until it (360 to 7199).
  void guestevent(person& p0);

  // ---- saving and loading (core/save_*.cpp) ----------------------------------------------
  // The save: the old files become backups, then one store group a frame under the save
  // bar. Start it with start_routine; its first step runs at once, and a save started
  // while one runs does nothing.
  sc::Routine savegame0();
  // The autosave countdown; the event queue calls it each time it finds itself empty.
  void savegameloop();
  // Ticks between autosaves, by sf["savetime"].
  int saveinterval() const;
  // bb 0 at start-up, 1 once the backups were restored.
  void loadgame(int bb);
  // The pairs read into the state, which is then checked; false at the first that fails.
  bool readsave();
  void loadbackup();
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

  // ---- day loop and tick (economy/main_loop.cpp) ------------------------------------------
  // The game loop: one tick, then the wait of the chosen game speed, for good. Start it once
  // with start_routine; its first tick runs at once.
  sc::Routine mainloop();
  // The panel start: one frame on, shows the main panels and lets the loop run.
  sc::Routine loadsceen();
  // One tick; nothing while the loop is off.
  void mainloop0();
  // The day step, then the calendar step (time, yearly intake, raid roll).
  void ctoday();
  void addday();
  // The event queue's empty road: the loop on again and one autosave step. Entries wait
  // with the loop off.
  void dayevent();

  // ---- production in the tick (economy/production.cpp) ------------------------------------
  // The day's prices, and the rates and their help texts cleared.
  void clearspeed();
  // The outer disciples of work place 2..6, then its lines (cwtime).
  void cw2speed();
  void cw3speed();
  void cw4speed();
  void cw5speed();
  void cw6speed();
  void cwtime(int type);
  // The outer-disciple capacity and the idle count.
  void cwaimen();
  void cxianzhiwaimen();

  // ---- home-tab and sect-page timers (economy/timers.cpp) ----------------------------------
  // Tournament countdown, fight, brewing and forging.
  void ccrect0();
  // Manual writing.
  void ccrect1();
  // Shows exactly one danger mark of the fight block; the fight reads the easy one.
  void showfightatk();

  // ---- raids (economy/raids.cpp) -----------------------------------------------------------
  // type 0 a raid by fight target tar, 1 an abduction test; true when the defence held.
  bool checkprot(float taratk, int type, int tar);

  // ---- line speeds, running flags and locks (economy/line_speeds.cpp) ----------------------
  int retarspeed(int num, int tar);
  int retaratk(int tar);
  std::string respeed(int num, int p0n);
  // 0 may run, 1 product locked, 2 leader's realm too low, 3 no leader.
  int worklock(int num, int tar);
  void checkworkspeedflag(int num);
  // The only writer of the lines' speed factors; also their running flags and numbers.
  void flashworknum(int num);
  void unlockma(int num, int tar0);
  std::string waimenspeeds();

  // ---- staffing by post code (economy/staffing.cpp) ----------------------------------------
  // Puts p0n (or -1) into the store slot of post code num; codes below 2 have none.
  void setjob(int num, int p0n);
  std::string rejob(int job) const;

  // ---- per-tick panel refreshes, their state part (economy/panel_refresh.cpp) -------------
  // The drawing comes with the screens; these write what the tick relies on.
  void showlrect0();
  void showcrect00();
  void showcrect10();
  void showwork0(int num);

  // ---- start-up and settings (core/startup.cpp, core/settings_tab.cpp) ----
  // Set by the game before the first frame: its start step then begins play. Tests of single
  // panels leave it off and drive the controller themselves.
  bool playonstart = false;
  // The text tables and the device identifier, then play; on the first run the language
  // chooser comes first and play begins from its answer.
  void startup();
  // Music, the loop paused, the saved game (or the loader's dialogs), the day loop.
  void start1();
  // The language chooser: type 1 on the first run (only a choice closes it), 0 from settings.
  void showsetlan(int type);
  // Rebuilds every panel.
  void showrect();
  // The text tables of sf["lan"] and the glyph forms they are drawn with.
  void loadtexts();
  // The text tables of sf["lan"], then every panel.
  void flashlan();
  // The settings tab, and the redraw of each setting's row from sf.
  void showcrect4();
  void flashmusic();
  void flashse();
  void flashautoselect();
  void flashsavetime();
  void flashgamespeed();
  void flashfulls();

  // ---- founding (members/founding.cpp) ----
  // True, with a tip, while a save runs: the game cannot be reset in the middle of one.
  bool refusedduringsave();
  // A new game after the sect's end: its merit is added to the budget.
  void newgame();
  // Merit the running sect has earned.
  int regongde() const;
  // From the settings tab: merit back to 3; only the seven settings are kept.
  void restartgame();
  // Resets the game state and opens the founding screen.
  void startgame();
  // The merit left after the founder's root quality and traits.
  int cgongde() const;
  void showmalebt();
  void showcircle();
  void showtagrect();
  void showchooselinggen();
  void dischooselinggen();
  // Confirms the founding; names cut at whole characters.
  void disstartgame();
  // The panels built behind the opening-fight screen, which opens.
  void startgame1();
  // Play begins one frame after the opening fight.
  void preloopgame0();

  // ---- main screen frame (screens/main_frame.cpp) ----
  void showlrect();
  // The left panel's rows redrawn from the state; showlrect0 ends with it.
  void flashlrect();
  // The calendar text; writes ints["year"].
  std::string redate();
  std::string moneyspeeds();
  std::string peoplespeeds();
  std::string grassspeeds(int t);
  std::string rockspeeds(int t);
  void showgrass(int i);
  void showrock(int i);
  // The tab bar for ints["page0"], and that page shown.
  void showtabs();

  // ---- opening fight (adventure/opening_fight.cpp) ----
  void showstartgame1();
  // The founder wins the opening fight alone; then play begins.
  void startgame2();

 private:
  void register_calls();
  NamedCalls calls_;
  const sc::Scene* scene_ = nullptr;
};
