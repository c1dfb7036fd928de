// Scene: assets/scene/home_tab.json
#include "screens/home_tab.h"

#include <cstdio>
#include <span>

#include "adventure/elixirs.h"
#include "adventure/fight_team.h"
#include "adventure/tournament.h"
#include "core/convert.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "core/sect_state.h"
#include "economy/resource_names.h"
#include "economy/tick_lookups.h"
#include "economy/timers.h"
#include "economy/workshop.h"
#include "platform/animator.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/node.h"
#include "platform/particle_effect.h"
#include "platform/text.h"
#include "portraits/face_camera.h"
#include "screens/panel_kit.h"
#include "screens/person_texts.h"
#include "screens/screens.h"

using dns::af;
using dns::textkey;

namespace {

// Draws the five blocks of the home tab (leader, tournament, fight, gathering and workshop) and
// answers their buttons. showcrect0 does the full set-up: it writes the fixed texts, wires the
// buttons and ends with showcrect00, which refreshes only what changes while the game runs. The
// workshop block is split the same way, with showmake for the layout of a recipe and showmake0 for
// its cost, progress and button. The screen keeps no copy of its own: choices such as the fight
// target and the recipes live in sect, and handlers read them at the click.
constexpr const char* kContent = "crect0/content";
constexpr int kBlocks = 5;

// The node names of one workshop half: brewing has no suffix, forging "1".
std::string part(const econ::Workshop& w, std::string_view name) {
  return textkey(name, w.place == econ::kForging ? "1" : "");
}

// A (grade, amount) list as the block shows it: each grade's name in its colour and the amount.
std::string gradelist(const econ::Workshop& w, std::span<const int> pairs, float f) {
  // Forging names its grades with the "r" texts and brewing with the "g" texts.
  const char* stem = w.place == econ::kForging ? "r" : "g";
  std::string text;
  // The list is read in pairs, so {0, 5, 2, 3} shows 5 of grade 0 and 3 of grade 2 before scaling
  // by f. A last number without a partner is ignored.
  for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
    char amount[32];
    // With %.7g a whole amount shows no decimals: 3.0 prints as "3" and 2.5 as "2.5".
    std::snprintf(amount, sizeof amount, "%.7g",
                  static_cast<double>(econ::scaledamount(f, pairs[i + 1])));
    text += textkey(dns::relvcolors(pairs[i]), af[textkey(stem, pairs[i])], af["color"], " x",
                    amount, " ");
  }
  return text;
}

}  // namespace

sc::Node* HomeTab::block(int n) const {
  return find(textkey(kContent, "/block", n));
}

// All five blocks are checked before the first is touched, so an incomplete scene is left as it
// was instead of half filled.
void HomeTab::showcrect0() {
  for (int n = 0; n < kBlocks; ++n)
    if (!block(n)) return;
  for (int n = 0; n < kBlocks; ++n) block(n)->set_active(true);

  sc::Node& leader = *block(0);
  person* p = econ::personat(sect, sect.ints["job1"]);
  settext(leader, "text1", af["job1"]);
  settext(leader, "failtext", af["failtext"]);
  if (p)
    settext(leader, "lvupratetext", textkey(af["infot9"], " ", twodecimals(p->_lvupsrate), "%"));
  settext(leader, "lvupratetext/bt/Text", af["usedanbt"]);
  // The leader is looked up by job1 at the click and not captured, so the button follows a change
  // of leader.
  onclick(root, leader, "namebt", [this] { root.showinfo(sect.ints["job1"]); });
  onclick(root, leader, "lvupratetext/bt",
          [this] { root.screens().elixir_list.usedan(sect.ints["job1"]); });
  // The help text is written by showcrect00 at each refresh, and the handler shows whatever is
  // current when clicked.
  onclick(root, leader, "exptext/expbt",
          [this] { root.screens().dialogs.showtip(sect.helps["job1expspeed"]); });
  showjob1();

  sc::Node& tournament = *block(1);
  settext(tournament, "text1", af["block1title"]);
  onclick(root, tournament, "helpbt",
          [this] { root.screens().dialogs.showtip(af["help_champion"]); });
  settext(tournament, "gamebt/Text", af["championbt"]);
  onclick(root, tournament, "gamebt", [this] { root.screens().tournament.showchampion(); });
  // Off until showcrect00, at the end of this method, finds out whether the tournament is due and
  // open.
  setinteractable(tournament, "gamebt", false);

  sc::Node& fight = *block(2);
  settext(fight, "text1", af["block2title"]);
  settext(fight, "text3", af["goto"]);
  onclick(root, fight, "helpbt", [this] { root.screens().dialogs.showtip(af["help_fight"]); });
  // The step may leave the range of targets; showfighttar brings the number back into it and
  // stores it.
  onclick(root, fight, "rbt", [this] {
    sect.ints["fighttar"] += 1;
    showfighttar();
  });
  onclick(root, fight, "lbt", [this] {
    sect.ints["fighttar"] -= 1;
    showfighttar();
  });
  for (int m : {econ::kHard, econ::kNormal, econ::kEasy})
    settext(fight, textkey("text0/ftre", m), af[textkey("fighte", m)]);
  settext(fight, "text0", af["fightet"]);
  showfighttar();
  settext(fight, "bt0/Text", af["fightbt0"]);
  settext(fight, "bt1/Text", af["fightbt1"]);
  onclick(root, fight, "bt0", [this] { root.screens().fight_team.showfightteam(); });
  onclick(root, fight, "bt1", [this] {
    adventure::autofightteam(sect);
    root.screens().dialogs.showtip(af["autofightteam"]);
  });
  settext(fight, "fightbar/Text", af["fightbart"]);
  settext(fight, "fightbt/Text", af["fightbtt"]);
  onclick(root, fight, "fightbt", [this] { gofight(); });
  // fightbar counts down while a fight runs and is -1 when there is none. The bar shows the part
  // already done: with a quarter of fighttime left it stands at 0.75.
  if (sect.ints["fightbar"] >= 0)
    setbar(fight, "fightbar/Image",
           1.0f - static_cast<float>(sect.ints["fightbar"]) / static_cast<float>(dns::fighttime));
  // Has to come after showfighttar, which may turn the arrows on; during a fight they must be
  // hidden again.
  showfightstate(adventure::fightruns(sect));

  sc::Node& gather = *block(3);
  settext(gather, "text1", af["collection"]);
  settext(gather, "workbt1/Text", af["collectionbt1"]);
  settext(gather, "workbt1/text0", af["g0"] + "+1");
  settext(gather, "workbt2/Text", af["collectionbt2"]);
  settext(gather, "workbt2/text0", af["r0"] + "+1");
  onclick(root, gather, "helpbt", [this] { root.screens().dialogs.showtip(af["helpcollection"]); });
  // Each click adds 1 to the raw stock in sect.floats and plays the "+1" animation where the scene
  // has one.
  for (auto [button, stock] : {std::pair{"workbt1", "grass0"}, std::pair{"workbt2", "rock0"}}) {
    onclick(root, gather, button, [this, button, stock] {
      sect.floats[stock] += 1;
      if (auto* look = block(3)->find(textkey(button, "/text0"))->get<sc::Animator>())
        look->play("addtext");
    });
    // onloop is read when the tab is drawn; showcrect00 does not look at these buttons again.
    setinteractable(gather, button, root.onloop());
  }

  sc::Node& workshop = *block(4);
  settext(workshop, "text1", af["output"]);
  for (const char* bar : {"fightbar/Text", "fightbar1/Text"}) settext(workshop, bar, af["output2"]);
  for (const char* label : {"Image/text2", "Image1/text2"})
    settext(workshop, label, af["outputt3"]);
  onclick(root, workshop, "helpbt", [this] { root.screens().dialogs.showtip(af["helpoutput"]); });
  for (int place : {econ::kBrewing, econ::kForging}) {
    // The handlers below keep a reference to this workshop description, so it has to outlive the
    // buttons.
    const econ::Workshop& w = econ::workshop(place);
    onclick(root, workshop, part(w, "rbt"), [this, &w] { steprecipe(w, 1); });
    onclick(root, workshop, part(w, "lbt"), [this, &w] { steprecipe(w, -1); });
    onclick(root, workshop, part(w, "enterbt"), [this, &w] { make(w); });
  }
  // showmake switches the start buttons off and clears the running time; the closing showcrect00
  // brings both up to date through showmake0.
  showmakedan();
  showmakeequip();
  // The numbers too, not only from the first tick on: a sect loaded paused shows them.
  showcrect00();
}

// Call when the leader or the leader's looks change. The name is set at once, while the face is
// drawn by a routine into the block's image and is skipped if the camera or the image is absent.
void HomeTab::showjob1() {
  person* p = econ::personat(sect, sect.ints["job1"]);
  sc::Node* b = block(0);
  if (!p || !b) return;
  sc::Node& leader = *b;
  settext(leader, "namebt/Text", p->namel + p->namef);
  sc::Node* camera = root.engine().root().find("portraits/faceCamera1");
  auto* generator = camera ? camera->get<faceCamera>() : nullptr;
  auto* image = leader.find("face")->get<sc::Image>();
  if (generator && image)
    root.start_routine(generator->creatface(p->face, p->age(), image, Origin::Wanderer));
}

// Refreshes the numbers and bars without wiring buttons again, so it is cheap enough to call on
// each tick. Without all five blocks it does nothing, not even the step that ends a fight.
void HomeTab::showcrect00() {
  for (int n = 0; n < kBlocks; ++n)
    if (!block(n)) return;
  if (person* p = econ::personat(sect, sect.ints["job1"])) {
    sc::Node& leader = *block(0);
    settext(leader, "agetext", textkey(af["age0"], p->age(), "/", p->agemax()));
    settext(leader, "lvtext", relevel(p->level_l(), p->level_s()));
    // The level is held inside the table, so a leader beyond its last entry is shown with that
    // entry's need. The experience is cut to a whole number, so 99.9 shows as 99.
    settext(leader, "exptext",
            textkey(af["exp"], " ", trunc_cast<int>(p->exp()), "/",
                    dns::exp[std::clamp(p->level_l(), 0, static_cast<int>(dns::exp.size()) - 1)]));
    sc::Node& exptext = *leader.find("exptext");
    sc::Node& expbt = *exptext.find("expbt");
    // The button takes the room the text leaves in its box: a box 300 wide with a text of 180
    // gives 120. The text must be set first, as its new width is measured here, and the layout is
    // marked dirty only when the result differs.
    const float width = exptext.resolved_size().x - exptext.get<sc::Text>()->preferred_width();
    if (expbt.rect.size.x != width) {
      expbt.rect.size.x = width;
      expbt.mark_layout_dirty();
    }
    settext(expbt, "Text", "+" + twodecimals(p->_expspeed));
    settext(leader, "lvupratetext", textkey(af["infot9"], " ", twodecimals(p->_lvupsrate), "%"));
    sect.helps["job1expspeed"] = reeffecthelp(sect, sect.ints["job1"], kStatExp);
  }

  sc::Node& tournament = *block(1);
  // The button and the countdown share one place, so exactly one of them is active. A tournament
  // that is due may still not be open, and then the button shows but can't be pressed.
  const bool due = adventure::tournamentdue(sect);
  setactive(tournament, "gamebt", due);
  setactive(tournament, "gametext", !due);
  if (due)
    setinteractable(tournament, "gamebt", adventure::tournamentopens(sect));
  else
    settext(tournament, "gametext",
            textkey(af["championtime"], sect.ints["championtime"].get(), af["s"]));

  showfightatk();
  sc::Node& fight = *block(2);
  if (adventure::fightruns(sect)) {
    setbar(fight, "fightbar/Image",
           1.0f - static_cast<float>(sect.ints["fightbar"]) / static_cast<float>(dns::fighttime));
  } else if (sect.ints["fightbar"] == 0) {
    // Moving from 0 to -1 makes the end of a fight run once and not again at each refresh.
    // showfighttar follows because showfightstate(false) does not bring the arrows back.
    sect.ints["fightbar"] = -1;
    showfightstate(false);
    showfighttar();
  }

  showmakedan0();
  showmakeequip0();
}

void HomeTab::showfightstate(bool fighting) {
  sc::Node* b = block(2);
  if (!b) return;
  sc::Node& fight = *b;
  setactive(fight, "fightbt", !fighting);
  setactive(fight, "fightbar", fighting);
  setactive(fight, "bt0", !fighting);
  setactive(fight, "bt1", !fighting);
  // Only hides the arrows. Which of them may return depends on the target, so that is left to
  // showfighttar.
  if (fighting) {
    setactive(fight, "rbt", false);
    setactive(fight, "lbt", false);
  }
}

void HomeTab::showfighttar() {
  // The clamped number is written back, so a step past either end does not pile up in sect: from
  // the last target, one step right stores the last target again.
  const int n = econ::clampindex(sect.ints["fighttar"], dns::fightreward);
  sect.ints["fighttar"] = n;
  sc::Node* b = block(2);
  if (!b) return;
  sc::Node& fight = *b;
  settext(fight, "tarname", af[textkey("fighttar", n)]);
  onclick(root, fight, "tarname/helpbt", [this] { root.screens().dialogs.showtip(rewardtip()); });
  // The right arrow needs the current target's own flag: at target 0 it shows only if the flag
  // "fighttar0" is set and a further target exists. The left arrow shows from target 1 on.
  setactive(fight, "rbt",
            sect.flags[textkey("fighttar", n)] && n < static_cast<int>(dns::fightatk.size()) - 1);
  setactive(fight, "lbt", n >= 1);
  showfightatk();
}

// Built at the click for the target then chosen. The rewards are stored in pairs, and only the
// first number of each goes into the tip.
std::string HomeTab::rewardtip() {
  const int n = econ::clampindex(sect.ints["fighttar"], dns::fightreward);
  std::span<const int> reward = dns::fightreward[n];
  std::string tip = af[textkey("fighttar", n, "c")];
  for (std::size_t i = 0; i + 1 < reward.size(); i += 2) tip += econ::rereward(reward[i], 0) + " ";
  return tip;
}

void HomeTab::showfightatk() {
  if (sc::Node* fight = find(textkey(kContent, "/block2")))
    settext(*fight, "text2",
            textkey(af["atk"], sect.ints["atk"].get(), "/", sect.ints["atkmax"].get()));
  const int mark =
      econ::fightdanger(econ::clampindex(sect.ints["fighttar"], dns::fightatk), sect.ints["atk"]);
  // Starts as none and is set only when the label for the current danger is found in the scene, so
  // fightmark always agrees with the label shown.
  sect.fightmark = -1;
  for (int m : {econ::kHard, econ::kNormal, econ::kEasy}) {
    sc::Node* n = find(textkey(kContent, "/block2/text0/ftre", m));
    if (!n) continue;
    n->set_active(m == mark);
    if (m == mark) sect.fightmark = mark;
  }
}

// The fight is started in the state first, then the block changes to its running look with an
// empty bar, without waiting for the next refresh.
void HomeTab::gofight() {
  adventure::gofight(sect);
  showfightstate(true);
  if (sc::Node* b = block(2)) setbar(*b, "fightbar/Image", 0);
}

// Shows the outcome of the leader's level-up attempt: 0 is a failure, with its sound and the
// falling text, and another number a success, with its sound and sparks. Without the leader's
// block there is no sound either.
void HomeTab::lvupjob1(int num) {
  sc::Node* b = block(0);
  if (!b) return;
  sc::Node& leader = *b;
  if (num != 0) {
    root.playse("win");
    if (sc::Node* sparks = leader.find("lvtext/p1"))
      if (auto* effect = sparks->get<sc::ParticleEffect>()) effect->play();
    return;
  }
  root.playse("duang");
  if (sc::Node* text = leader.find("failtext"))
    if (auto* animator = text->get<sc::Animator>()) animator->play("failtext");
}

// ---- the workshop ----------------------------------------------------------------------

void HomeTab::showmakedan() {
  showmake(econ::workshop(econ::kBrewing));
}

void HomeTab::showmakeequip() {
  showmake(econ::workshop(econ::kForging));
}

void HomeTab::showmakedan0() {
  showmake0(econ::workshop(econ::kBrewing));
}

void HomeTab::showmakeequip0() {
  showmake0(econ::workshop(econ::kForging));
}

void HomeTab::makedan() {
  make(econ::workshop(econ::kBrewing));
}

void HomeTab::makeequip() {
  make(econ::workshop(econ::kForging));
}

void HomeTab::steprecipe(const econ::Workshop& w, int step) {
  // Steps from the recipe shown and not from the raw stored number. The arrows are hidden at both
  // ends and during a run, which keeps a click within 0 to recipes - 1.
  sect.ints[w.recipe] = econ::shownrecipe(sect, w) + step;
  showmake(w);
  showmake0(w);
}

// Draws what changes only with the recipe, its unlocking or the start and end of a run. Call
// showmake0 afterwards, since this leaves the start button off and the running time empty.
void HomeTab::showmake(const econ::Workshop& w) {
  if (!block(4)) return;
  sc::Node& b = *block(4);
  const int n = econ::shownrecipe(sect, w);
  const bool brewing = w.place == econ::kBrewing;
  settext(b, part(w, "targetname"),
          brewing ? af[textkey("dan", n)] : af[textkey("mlevel", n)] + af["equip"]);
  const bool runs = econ::workruns(sect, w);
  setactive(b, part(w, "lbt"), !runs && n >= 1);
  setactive(b, part(w, "rbt"), !runs && n < w.recipes - 1);
  setactive(b, part(w, "enterbt"), !runs);
  setactive(b, part(w, "fightbar"), runs);
  const std::string image = part(w, "Image") + "/";
  if (brewing) {
    settext(b, image + "text0", textkey(af["outputt0"], adventure::danstock(sect, n), af["mei"]));
    const bool breakthrough = adventure::breakthroughkind(n);
    settext(b, image + "text1",
            textkey(af["outputt1"], af[textkey("dan", n, "c")],
                    breakthrough ? textkey(dns::danbuff, "%") : std::string()));
  }
  const bool open = econ::unlocked(sect, w, n);
  settext(b, part(w, "enterbt") + "/Text", open ? af["output1"] : af["unlock"]);
  settext(b, image + "text2", open ? af["outputt3"] : af["outputunlock"]);
  // An unlock price is fixed, hence the factor 1. For an open recipe the field is cleared, and
  // showmake0 fills it with the materials scaled for the leader.
  settext(b, image + "text2_1", open ? "" : gradelist(w, econ::unlockprice(w, n), 1));
  settext(b, image + "text3", "");
  setinteractable(b, part(w, "enterbt"), false);
  // The longest time is taken as at least 1, so a stored 0 can't cause a division by zero. With 30
  // of 120 left, the bar stands at 0.75.
  if (runs)
    setbar(b, part(w, "fightbar") + "/Image",
           1.0f - static_cast<float>(sect.ints[w.timer()]) /
                      static_cast<float>(std::max(1, sect.ints[w.timermax()].get())));
}

// Refreshes one workshop half: stock, progress, cost and whether the button can be pressed. It
// leaves the arrows and names alone, so a change of recipe needs showmake first.
void HomeTab::showmake0(const econ::Workshop& w) {
  if (!block(4)) return;
  sc::Node& b = *block(4);
  const int n = econ::shownrecipe(sect, w);
  const std::string image = part(w, "Image") + "/";
  if (w.place == econ::kBrewing)
    settext(b, image + "text0", textkey(af["outputt0"], adventure::danstock(sect, n), af["mei"]));
  if (econ::workruns(sect, w))
    setbar(b, part(w, "fightbar") + "/Image",
           1.0f - static_cast<float>(sect.ints[w.timer()]) /
                      static_cast<float>(std::max(1, sect.ints[w.timermax()].get())));
  bool affordable = false;
  if (econ::unlocked(sect, w, n)) {
    // One leader factor is used for the payment check, the amounts listed and the length shown, so
    // the three agree with each other.
    const float f = econ::leaderfactor(sect, w);
    affordable = econ::canpay(sect, w, econ::runmaterials(w, n), f);
    settext(b, image + "text2_1", gradelist(w, econ::runmaterials(w, n), f));
    settext(b, image + "text3", textkey(af["outputt4"], econ::shownlength(f, w, n), af["s"]));
  } else {
    affordable = econ::canpay(sect, w, econ::unlockprice(w, n), 1);
  }
  // The colour tells only whether the cost can be paid, so it stays current during a run, when the
  // button is hidden and disabled.
  if (sc::Node* cost = b.find(image + "text2_1"))
    cost->get<sc::Text>()->set_color(affordable ? dns::colorw : dns::colorr);
  setinteractable(b, part(w, "enterbt"), affordable && !econ::workruns(sect, w));
}

// Serves the start button in both its forms, start and unlock, and passes on only the place. A
// refusal is told with its tip and the block is left as it is; otherwise both halves of the
// drawing run, as the arrows, the bar and the cost may all have changed.
void HomeTab::make(const econ::Workshop& w) {
  const ActionResult result = perform(sect, econ::WorkshopStart(w.place));
  if (!result.ok()) {
    root.screens().dialogs.showtip(af[result.refusal]);
    return;
  }
  showmake(w);
  showmake0(w);
}
