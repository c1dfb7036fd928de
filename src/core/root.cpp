/*
 * Joins the mechanisms to the screens. The mechanisms leave marks in the state; showmarks takes
 * them, clears them and has the screens draw them, once a frame from late_update and again at the
 * end of a tick. Answers come the other way as named calls, through the table filled while the
 * controller is built. The rest looks up scene nodes, keeps the run switch and its icons in step,
 * and forwards single requests to a screen.
 */
#include "core/root.h"

#include "chronicle/event_outcomes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "economy/day_loop.h"
#include "economy/tick_lookups.h"
#include "members/lives.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "screens/screens.h"

namespace {

// Relative to Canvas, as find wants them; scene_paths lists the same nodes from the scene root.
constexpr const char* kPauseButton = "lrect/content/text1/pausebt";
constexpr std::array<const char*, 2> kGatherButtons = {"crect0/content/block3/workbt1",
                                                       "crect0/content/block3/workbt2"};

}  // namespace

// Members are built in declaration order, so the state and the call table already stand when the
// screens receive this controller. The calls are registered in the body because some of that work
// goes through screens().
Root::Root() : screens_(std::make_unique<Screens>(*this)) {
  register_calls();
}

// Defined here, where Screens is a complete type; the header just declares it, and unique_ptr
// needs the full type to delete it.
Root::~Root() = default;

// A clone starts afresh with its own state and screens; nothing is copied over.
std::unique_ptr<sc::Component> Root::clone() const {
  return std::make_unique<Root>();
}

void Root::start() {
  // Canvas1 and canvas3 are looked up from the parent, being outside this node, while space0 is
  // below it. All three are set before startup runs, so that what it begins can use them.
  const sc::Node& scene = *node()->parent();
  this1 = scene.find("Canvas1");
  canvas3 = scene.find("canvas3");
  space0 = find("space0");
  // Outside the first run the chooser's backdrop closes it, keeping the language.
  if (sc::Node* chooser = canvas3 ? canvas3->find("lanchoose") : nullptr) {
    auto& backdrop = *chooser->get<sc::Button>();
    backdrop.on_click.remove_all();
    backdrop.on_click.add([this] {
      playsebt();
      canvas3->set_active(false);
    });
  }
  startup();
}

void Root::update(double) {
  // Only the phone build quits at once on its back key. The desktop has no back key: its
  // escape key goes to input fields alone and never leaves the game.
}

void Root::showinfo0() {
  screens().person_panel.showinfo0();
}

void Root::showinfo(int id) {
  screens().person_panel.showinfo(id);
}

void Root::showtempperson(int id) {
  screens().person_cards.showtempperson(id);
}

void Root::useitemv(int id, int item) {
  screens().game_server.useitemv(id, item);
}

void Root::late_update(double) {
  showmarks();
  screens().main_frame.fitrows();
}

void Root::showmarks() {
  // A mechanism switches the loop on and off on the state; the icons follow it here.
  if (shown_onloop_ != onloop()) set_onloop(onloop());
  SectMarks& marks = state().marks;
  if (marks.empty()) return;
  // Taken out and reset before drawing, so that a mark made by one of the calls below waits for
  // the next run instead of being wiped, and a nested run does not show these again. The reset
  // matters because a moved-from object keeps no promised content.
  SectMarks due = std::move(marks);
  marks = SectMarks{};
  for (const std::string& clip : due.sounds) playse(clip);
  for (const ChronicleEntry& written : due.chronicle) screens().sect_chronicle.addhistory(written);
  if (due.ascension) screens().dialogs.showfly();
  // A negative value means no breakthrough; 0 counts as one.
  if (due.leader_breakthrough >= 0) screens().home_tab.lvupjob1(due.leader_breakthrough);
  if (due.info) showinfo0();
  if (due.leader) screens().home_tab.showjob1();
  if (due.brewed) screens().home_tab.showmakedan();
  if (due.forging) screens().home_tab.showmakeequip();
  for (const std::vector<int>& record : due.info_records)
    screens().member_chronicle.addinfohistory(record, MemberChronicle::Place::Bottom);
  for (const auto& [type, id] : due.equips) screens().artifact_rows.flashequipbt(type, id);
  if (due.writer) screens().sect_page.showwriter();
  // The save's first step runs here, before the dialogs below are opened.
  if (due.save) start_routine(savegame0());
  if (due.decision) screens().event_dialog.showdecision(*due.decision);
  if (due.leader_gone) screens().succession.job1dead(*due.leader_gone);
  if (due.game_end) screens().succession.gameend();
  for (Post post : due.slots) screens().work_places.drawslot(post);
  if (due.defence) screens().sect_page.flashdef();
  if (due.merit) screens().sect_page.changegongde();
}

// Keeps the drawn value beside the state, so that showmarks redraws only after a change made
// elsewhere. While on, Image0 shows and the gather buttons respond; while off, Image1 shows and
// they do not. Nodes that are not found are skipped.
void Root::set_onloop(bool on) {
  state_._onloop = on;
  shown_onloop_ = on;
  if (sc::Node* pause = find(kPauseButton)) {
    if (sc::Node* running = pause->find("Image0")) running->set_active(on);
    if (sc::Node* paused = pause->find("Image1")) paused->set_active(!on);
  }
  for (const char* path : kGatherButtons)
    if (sc::Node* n = find(path))
      if (auto* button = n->get<sc::Button>()) button->set_interactable(on);
}

void Root::quitgame() {
  sc::request_quit();
  engine().request_quit();
}

void Root::showall(bool b) {
  for (const char* path : {"lrect", "rrect", "rrect1", "tabs", "crect0", "crect1"})
    find(path)->set_active(b);
  for (int i = 0; i < 8; ++i) find("crect1/rect/content/block" + std::to_string(i))->set_active(b);
  for (const char* path : {"crect2", "crect3", "crect4"}) find(path)->set_active(b);
}

void Root::textbt() {
  if (sc::Node* text = canvas().find_descendant("text2"))
    if (auto* animator = text->get<sc::Animator>()) animator->play("tchangecolorr");
}

// Gives nullptr while the controller sits on no node.
sc::Node* Root::find(std::string_view path) const {
  return node() ? node()->find(path) : nullptr;
}

sc::Engine& Root::engine() const {
  return *sc::Engine::current();
}

sc::Resources& Root::resources() const {
  return engine().resources();
}

sc::RoutineId Root::start_routine(sc::Routine routine) {
  return engine().routines().start(node(), std::move(routine));
}

Root* Root::scene_controller() {
  // Gives nullptr at the first missing link: no running engine, no Canvas, or no controller on it.
  sc::Engine* engine = sc::Engine::current();
  sc::Node* canvas = engine ? engine->root().find("Canvas") : nullptr;
  return canvas ? canvas->get<Root>() : nullptr;
}

const std::vector<std::string>& Root::scene_paths() {
  static const std::vector<std::string> paths = [] {
    std::vector<std::string> p = {
        "Canvas/lrect",
        "Canvas/lrect/content/text1/pausebt/Image0",
        "Canvas/lrect/content/text1/pausebt/Image1",
        "Canvas/rrect/content",
        "Canvas/rrect1/content",
        "Canvas/tabs",
        "Canvas/crect0/content/block3/workbt1",
        "Canvas/crect0/content/block3/workbt2",
        "Canvas/crect0/content/block2/text0/ftre0",
        "Canvas/crect0/content/block2/text0/ftre1",
        "Canvas/crect0/content/block2/text0/ftre2",
        "Canvas/crect0/content/block2/fightbar/Image",
        "Canvas/crect0/content/block4/fightbar/Image",
        "Canvas/crect0/content/block4/fightbar1/Image",
        "Canvas1/fightteam/rect/content",
        "Canvas1/listmult/rect/content",
        "Canvas1/prizelist/rect/content",
        "Canvas1/getdisciple/Image/tags",
        "Canvas/crect4/content",
        "Canvas/startgame/content",
        "Canvas/startgame1",
        "Canvas/space0",
        "Canvas/audio/bgm",
        "Canvas/audio/se",
        "Canvas/audio/se1",
        "Canvas1/helps/Image/Text",
        "Canvas1/helps1/Image/Text",
        "Canvas1/yesorno/Image/Text",
        "Canvas1/yesorno/Image/yesbt/Text",
        "Canvas1/yesorno/Image/nobt/Text",
        "Canvas1/enter/Image/Text",
        "Canvas1/enter/Image/bt/Text",
        "Canvas1/p1",
        "Canvas1/savebar",
        "Canvas2/mask",
        "canvas3/lanchoose/bt0/Text",
        "canvas3/lanchoose/bt1/Text",
    };
    // For i = 3 this adds "Canvas/tabs/tabbt3/Text" and "Canvas/crect3".
    for (int i = 0; i < 5; ++i) {
      p.push_back("Canvas/tabs/tabbt" + std::to_string(i) + "/Text");
      p.push_back("Canvas/crect" + std::to_string(i));
    }
    for (int i = 0; i < 8; ++i) p.push_back("Canvas/crect1/rect/content/block" + std::to_string(i));
    for (const std::string& path : PortraitPage::scene_paths()) p.push_back(path);
    return p;
  }();
  return paths;
}

bool Root::callbyname(std::string_view name, const CallArg& arg) {
  return calls_.call(*this, name, arg);
}

void Root::register_calls() {
  calls_.add("quitgame", &Root::quitgame);
  calls_.add("restartgame", &Root::restartgame);
  calls_.add("newgame", &Root::newgame);
  // The argument must hold exactly an int here, and a std::vector<int> for doevent: any_cast by
  // value throws std::bad_any_cast on another type, even a long.
  calls_.add("exile", [](Root& r, const CallArg& num) {
    members::exile(r.state(), std::any_cast<int>(num));
  });
  calls_.add("doevent", [](Root& r, const CallArg& answer) {
    chronicle::doevent(r.state(), std::any_cast<std::vector<int>>(answer));
  });
  calls_.add("heal", [](Root& r, const CallArg& id) {
    r.screens().fight_team.heal(std::any_cast<int>(id));
  });
  calls_.add("usedan", [](Root& r, const CallArg& id) {
    r.screens().elixir_list.usedan(std::any_cast<int>(id));
  });
  calls_.add("usedan0", [](Root& r, const CallArg&) { r.screens().elixir_list.usedan0(); });
  calls_.add("dischampion", [](Root& r, const CallArg&) { r.screens().tournament.dischampion(); });
  screens().succession.register_calls();
  // The answers of the artifact rows' questions, each with {type, id}.
  using RowAnswer = void (ArtifactRows::*)(int, int);
  const std::pair<const char*, RowAnswer> answers[] = {{"saleequip", &ArtifactRows::saleequip},
                                                       {"repair", &ArtifactRows::repair},
                                                       {"doexpr", &ArtifactRows::doexpr}};
  for (const auto& [name, answer] : answers)
    calls_.add(name, [answer](Root& r, const CallArg& e) {
      // The pointer form of any_cast gives nullptr on a wrong type, so such an answer, or one
      // without exactly two numbers, does nothing. For "repair", {2, 15} ends in repair(2, 15).
      const auto* te = std::any_cast<std::vector<int>>(&e);
      if (te && te->size() == 2) (r.screens().artifact_rows.*answer)((*te)[0], (*te)[1]);
    });
  register_save_calls();
  GameServer::register_calls(calls_);
}
