// The founding screen and the three roads to it: the first game, a new game after the sect's
// end, and a restart. The founder's quality and traits are paid for out of the merit budget.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/text_encoding.h"
#include "portraits/face_camera.h"
#include "screens/panel_kit.h"

namespace {

// Lengths count characters, not bytes; longer input is cut, not refused.
constexpr std::size_t kNameLength = 2;      // characters of a family or given name
constexpr std::size_t kSectNameLength = 5;  // characters of the sect's name
constexpr int kFounderAge = 15;
// Enforced by showtagrect, which disables the rows not yet chosen once this many traits are held.
constexpr std::size_t kMostTraits = 3;
constexpr int kStartMerit = 3;
constexpr int kDefaultQuality = 6;
constexpr int kCommonElements = 5;  // lg0..lg4; lg5..lg7 are the rare ones
constexpr const char* kContent = "startgame/content";

// What a restart keeps of the settings store.
constexpr std::array<const char*, 7> kKeptSettings = {
    "music", "se", "fulls", "autoselect", "gamespeed", "savetime", "lan"};

const std::string& af(std::string_view key) {
  return dns::af[key];
}

// to_string writes the minus itself, so only zero and gains need a sign: 2 gives "+2", 0 gives
// "+0", -3 gives "-3".
std::string signedmerit(int change) {
  return (change >= 0 ? "+" : "") + std::to_string(change);
}

// "四灵根 功德+0": the quality's name and what it costs.
std::string qualitytext(int k) {
  return af(dns::textkey("linggen", k)) + " " + af("gongde") + signedmerit(dns::lg_gd[k]);
}

// Qualities 0 and 2 draw one of the three rare elements; every other circle holds the five
// common ones.
int circlelabels(int quality) {
  return quality == 0 || quality == 2 ? 3 : kCommonElements;
}

// The labels of a circle that name the founder's elements, by quality; quality 7 takes all
// five common elements whatever the circle shows.
std::vector<int> elementlabels(int quality) {
  // These are fixed places on the circle. Turning it moves the texts past them, and that is how
  // the player picks elements.
  switch (quality) {
    case 4:
      return {1, 5};
    case 5:
      return {1, 2, 5};
    case 6:
      return {1, 2, 4, 5};
    default:
      return {1};
  }
}

sc::Node& screen(Root& root) {
  return *root.find(kContent);
}

sc::Node& circle(Root& root, int quality) {
  return *screen(root).find(dns::textkey("input2/circle/c", quality));
}

sc::InputField& field(Root& root, std::string_view caption) {
  return *screen(root).find(std::string(caption) + "/field")->get<sc::InputField>();
}

// The founder is person 0. startgame must have stored one before any helper here runs.
person& founder(Root& root) {
  return *root.persons.at(0);
}

// The portrait generator lives outside this screen, under the engine's root. Without it the
// picture stays as it was and the log says so.
void renderface(Root& root) {
  sc::Node* camera = root.engine().root().find("portraits/faceCamera1");
  auto* generator = camera ? camera->get<faceCamera>() : nullptr;
  auto* image = screen(root).find("face")->get<sc::Image>();
  if (!generator) {
    sc::debug_log("no portrait generator portraits/faceCamera1");
    return;
  }
  root.start_routine(generator->creatface(founder(root).face, kFounderAge, image, 0));
}

// Types 3 and 4 belong to the two sex buttons. The buttons are redrawn after the face is replaced
// because showmalebt reads the founder's sex afresh.
void newface(Root& root, int type) {
  founder(root).face = root.randomface(type);
  founder(root).onchange = true;
  root.showmalebt();
  renderface(root);
}

// Erasing goes straight to the vector, so the change flag is set by hand.
void toggletrait(person& p, int trait) {
  auto held = std::find(p.tags.begin(), p.tags.end(), trait);
  if (held == p.tags.end()) {
    p.addtag(trait);
  } else {
    p.tags.erase(held);
    p.onchange = true;
  }
}

// Each label takes the next one's text; the last takes the first's.
void turncircle(Root& root) {
  const int quality = founder(root).linggen();
  sc::Node& c = circle(root, quality);
  const int n = circlelabels(quality);
  auto label = [&](int i) { return c.find(dns::textkey("text", i))->get<sc::Text>(); };
  // A copy, because the loop overwrites label 1 first. Labels A B C become B C A.
  const std::string first = label(1)->text();
  for (int i = 1; i < n; ++i) label(i)->set_text(label(i + 1)->text());
  label(n)->set_text(first);
}

// The choice of elements exists only as label texts until the founder is confirmed; here the texts
// are matched with the element names and become flags. An untouched circle of quality 6 reads
// labels 1, 2, 4, 5 as lg0, lg1, lg3, lg4; after one turn they read lg1, lg2, lg4, lg0.
void readelements(Root& root) {
  person& p = founder(root);
  const int quality = p.linggen();
  p.lgs.fill(false);
  if (quality == 7) {
    std::fill_n(p.lgs.begin(), kCommonElements, true);
  } else {
    // Qualities up to 3 compare with every element, since 0 and 2 show rare ones; higher ones need
    // only the common five.
    const int names = quality <= 3 ? static_cast<int>(p.lgs.size()) : kCommonElements;
    sc::Node& c = circle(root, quality);
    for (int i : elementlabels(quality)) {
      const std::string& text = c.find(dns::textkey("text", i))->get<sc::Text>()->text();
      for (int e = 0; e < names; ++e)
        if (text == af(dns::textkey("lg", e))) p.lgs[e] = true;
    }
  }
  p.onchange = true;
}

// Writes the starting order, undoing turns from an earlier visit. Rare labels 1..3 get lg5..lg7,
// common labels 1..5 get lg0..lg4.
void fillcircles(Root& root) {
  for (int q = 0; q < 8; ++q) {
    sc::Node& c = circle(root, q);
    const bool rare = circlelabels(q) == 3;
    for (int i = 1; i <= circlelabels(q); ++i)
      settext(c, dns::textkey("text", i), af(dns::textkey("lg", rare ? 4 + i : i - 1)));
  }
}

void filltraits(Root& root) {
  sc::Node& list = *screen(root).find("tagrect/content");
  sc::Node& first = *list.find("tagbt0");
  // Rows cloned on an earlier visit go; the first stays as the template for the new ones.
  for (const auto& row : list.children())
    if (row.get() != &first) row->destroy();
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i) {
    const int trait = dns::tag_start[i];
    // The first trait uses the template itself, named tagbt0, while showtagrect finds rows by
    // trait number. The first entry of tag_start therefore has to be trait 0.
    sc::Node* row = i == 0 ? &first : sc::clone(first, &list, dns::textkey("tagbt", trait));
    row->rect.scale = {1, 1};
    settext(*row, "Text",
            af(dns::textkey("tag", trait)) + " " + af(dns::textkey("tag", trait) + "c") + " " +
                af("gongde") + std::to_string(dns::tag_gd[i]));
    // The trait is captured by value for each row. All rows are redrawn after a click, since one
    // choice changes the merit left and the number held, and so what else can be chosen.
    onclick(root, *row, "", [&root, trait] {
      toggletrait(founder(root), trait);
      root.showtagrect();
    });
  }
}

}  // namespace

// A new game or restart answered while a save is writing would reset the stores between two
// of its frames and leave a save made of two games: it waits until the save is done.
bool Root::refusedduringsave() {
  if (!onsave) return false;
  showtip(dns::af["waitsave"]);
  return true;
}

// The ended game's people are turned into merit before startgame runs varinit and builds the new
// game.
void Root::newgame() {
  if (refusedduringsave()) return;
  set_onloop(false);
  sf["gongde"] += regongde();
  startgame();
}

int Root::regongde() const {
  // One merit for each full 5000 people: 4999 gives 0, 12400 gives 2.
  return trunc_cast<int>(floats["people"] / 5000);
}

void Root::restartgame() {
  if (refusedduringsave()) return;
  // Optional, so that a setting the store did not hold stays absent instead of coming back as 0.
  std::array<std::optional<int>, kKeptSettings.size()> kept;
  for (std::size_t i = 0; i < kKeptSettings.size(); ++i)
    if (const int* v = sf.re.find(kKeptSettings[i])) kept[i] = *v;
  sf = mydicint{};
  // Set here because startgame gives the starting merit only when there is no earlier founder.
  sf["gongde"] = kStartMerit;
  for (std::size_t i = 0; i < kKeptSettings.size(); ++i)
    if (kept[i]) sf[kKeptSettings[i]] = *kept[i];
  startgame();
}

void Root::startgame() {
  loadsc = false;
  // Hides everything in both layers except children named Image; the founding screen is switched
  // on again further down.
  for (sc::Node* layer : {node(), this1.get()})
    for (const auto& child : layer->children())
      if (child->name() != "Image") child->set_active(false);

  struct previous {
    std::string namel, namef, homename;
    facemap face;
  };
  // Copied before varinit and before person 0 is replaced, so names, face and sect name carry over
  // into the new game. Quality, age and level start afresh.
  std::optional<previous> before;
  if (auto it = persons.find(0); it != persons.end())
    before = previous{it->second->namel, it->second->namef, helps["homename"], it->second->face};

  varinit();
  set_onloop(false);
  ints["writer"] = -1;
  // -1 stands for nobody, as with the writer above.
  for (int k = 2; k <= 6; ++k) ints[dns::textkey("work", k) + "boss"] = -1;
  ints["championtime"] = dns::championtime;

  auto made = std::make_unique<person>();
  person& p = *made;
  if (before) {
    p.namel = before->namel;
    p.namef = before->namef;
    p.face = before->face;
    helps["homename"] = before->homename;
  } else {
    // No earlier founder means a first game: default names, a random face of type 3, the starting
    // merit and the default settings.
    p.namel = af("fnamel");
    p.namef = af("fnamef");
    helps["homename"] = af("fhomename");
    p.face = randomface(3);
    sf["gongde"] = kStartMerit;
    p.dojob1 = true;
    sf["autoselect"] = 1;
    sf["gamespeed"] = 1;
    sf["savetime"] = 1;
  }
  p.id = 0;
  p.set_linggen(kDefaultQuality);
  p.set_age(kFounderAge);
  p.set_fami(0);
  p.set_level_l(1);
  p.set_level_s(0);
  p.set_job(1);
  // Only the pointer moves, so p stays valid. This must come before the screen is filled, because
  // the portrait, the merit and the trait rows all read person 0.
  persons[0] = std::move(made);
  ints["fighttar"] = 0;

  find("startgame")->set_active(true);
  sc::Node& c = screen(*this);
  settext(c, "title", af("startgame_title"));
  settext(c, "title/Text", af("gongde") + " " + std::to_string(cgongde()));
  onclick(*this, c, "title/helpbt", [this] { showtip(af("helpgongde")); });

  settext(c, "malebt0/Text", af("startgame_malebt0_Text"));
  settext(c, "malebt1/Text", af("startgame_malebt1_Text"));
  settext(c, "changefacebt/Text", af("startgame_changefacebt_Text"));
  renderface(*this);
  onclick(*this, c, "malebt0", [this] { newface(*this, 3); });
  onclick(*this, c, "malebt1", [this] { newface(*this, 4); });
  // The sex is read at the click, so a new face follows the sex button pressed last.
  onclick(*this, c, "changefacebt", [this] { newface(*this, founder(*this).sex()); });
  showmalebt();

  settext(c, "input0", af("startgame_input0"));
  settext(c, "input01", af("startgame_input01"));
  settext(c, "input1", af("startgame_input1"));
  // The fields are filled from the founder here and read back only on confirmation.
  field(*this, "input0").set_text(p.namel);
  field(*this, "input01").set_text(p.namef);
  field(*this, "input1").set_text(helps["homename"]);

  settext(c, "text0", af("age0") + std::to_string(kFounderAge) + af("age1"));
  settext(c, "text1", af("fami") + af(dns::textkey("fami", p.fami())));
  settext(c, "text2", af("level") + relevel(1, 0));

  settext(c, "input2", af("linggen"));
  std::string help = af("startgame_input2_help0");
  for (int k = 0; k < 8; ++k)
    help += af(dns::textkey("linggen", k)) + af("expspeed") + std::to_string(dns::lg_exp[k]) + "%" +
            af("atk") + std::to_string(dns::lg_atkmax[k]) + "%\n";
  // The help text is a local string, so the handler keeps its own copy.
  onclick(*this, c, "input2/helpbt", [this, help] { showtip(help); });
  settext(c, "input2/bt/Text", qualitytext(p.linggen()));
  onclick(*this, c, "input2/bt", [this] { showchooselinggen(); });

  fillcircles(*this);
  showcircle();
  settext(c, "input2/circle/roundbt/Text", af("startgame_input2_roundbt"));
  onclick(*this, c, "input2/circle/roundbt", [this] { turncircle(*this); });

  settext(c, "input3", af("tags"));
  filltraits(*this);
  showtagrect();

  settext(c, "enterbt/Text", af("enterbt"));
  onclick(*this, c, "enterbt", [this] { disstartgame(); });
}

// The merit left is worked out afresh from the stored budget plus the signed values of the quality
// and the traits held. The budget stays untouched while the player chooses, so undoing a choice
// needs no refund. Without a founder it is the plain budget.
int Root::cgongde() const {
  int merit = sf["gongde"];
  auto it = persons.find(0);
  if (it == persons.end()) return merit;
  const person& p = *it->second;
  merit += dns::lg_gd[p.linggen()];
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i)
    if (p.hastag(dns::tag_start[i])) merit += dns::tag_gd[i];
  return merit;
}

// Sex 3 lights the first button, any other the second; the chosen one plays the look "malebt", the
// other "malebt1".
void Root::showmalebt() {
  const bool male = founder(*this).sex() == 3;
  sc::Node& c = screen(*this);
  playlook(*c.find("malebt0"), male ? "malebt" : "malebt1");
  playlook(*c.find("malebt1"), male ? "malebt1" : "malebt");
}

void Root::showcircle() {
  for (int q = 0; q < 8; ++q) circle(*this, q).set_active(q == founder(*this).linggen());
}

void Root::showtagrect() {
  sc::Node& c = screen(*this);
  settext(c, "title/Text", af("gongde") + " " + std::to_string(cgongde()));
  const person& p = founder(*this);
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i) {
    sc::Node& row = *c.find(dns::textkey("tagrect/content/tagbt", dns::tag_start[i]));
    auto& button = *row.get<sc::Button>();
    // Tested first so that a held trait can be dropped even when the limit is reached or no merit
    // is left.
    if (p.hastag(dns::tag_start[i])) {
      button.set_interactable(true);
      // A trait not held is offered if the merit stays at 0 or above and fewer than three are
      // held. With 1 merit left, a trait worth -1 is open and one worth -2 is not.
      playlook(row, "Pressed");
    } else if (cgongde() + dns::tag_gd[i] < 0 || p.tags.size() >= kMostTraits) {
      button.set_interactable(false);
      playlook(row, "Disabled");
    } else {
      button.set_interactable(true);
      playlook(row, "Normal");
    }
  }
}

void Root::showchooselinggen() {
  sc::Node& chooser = *screen(*this).find("chooselg");
  chooser.set_active(true);
  // The current quality's value is taken out first, so each choice is priced as a replacement and
  // not on top. With 1 left and a current quality worth -2, this is 3: a quality worth -3 is open,
  // one worth -4 is not.
  const int without = cgongde() - dns::lg_gd[founder(*this).linggen()];
  for (int k = 0; k < 8; ++k) {
    const std::string bt = dns::textkey("bt", k);
    settext(chooser, bt + "/Text", qualitytext(k));
    const bool affordable = without + dns::lg_gd[k] >= 0;
    chooser.find(bt)->get<sc::Button>()->set_interactable(affordable);
    playlook(*chooser.find(bt), affordable ? "Normal" : "Disabled");
    onclick(*this, chooser, bt, [this, k] {
      founder(*this).set_linggen(k);
      dischooselinggen();
    });
  }
}

// A new quality changes its caption, the circle shown and the merit left, so the trait rows are
// judged again too.
void Root::dischooselinggen() {
  sc::Node& c = screen(*this);
  c.find("chooselg")->set_active(false);
  settext(c, "input2/bt/Text", qualitytext(founder(*this).linggen()));
  showcircle();
  showtagrect();
}

// Names are cut and stored before they are checked, so a refused confirmation leaves the screen
// open with nothing paid.
void Root::disstartgame() {
  person& p = founder(*this);
  p.namel = sc::utf8_substr(field(*this, "input0").text(), 0, kNameLength);
  p.namef = sc::utf8_substr(field(*this, "input01").text(), 0, kNameLength);
  p.onchange = true;
  helps["homename"] = sc::utf8_substr(field(*this, "input1").text(), 0, kSectNameLength);
  if (p.namel.empty() || p.namef.empty()) {
    showtip(af("noname1"));
    return;
  }
  if (helps["homename"].get().empty()) {
    showtip(af("noname2"));
    return;
  }
  // The leader's post points at person 0, matching the job startgame gave the founder.
  ints["job1"] = 0;
  // cgongde adds the choices to the stored budget, so this must run once per founding; storing it
  // again would charge them twice. It therefore comes after both name checks.
  sf["gongde"] = cgongde();
  readelements(*this);
  find("startgame")->set_active(false);
  startgame1();
}

void Root::startgame1() {
  for (const char* panel : {"lrect", "rrect", "rrect1"}) find(panel)->set_active(true);
  showrect();
  find("startgame1")->set_active(true);
  showstartgame1();
}

// The page is reset before the tabs are drawn; the loading then goes on as a routine after this
// returns.
void Root::preloopgame0() {
  ints["page0"] = 0;
  showtabs();
  start_routine(loadsceen());
}
