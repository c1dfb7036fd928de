// Scene: assets/scene/founding.json
#include "screens/founding.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/action.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/formatters.h"
#include "core/person.h"
#include "core/root.h"
#include "members/founding_actions.h"
#include "platform/button.h"
#include "platform/input_field.h"
#include "platform/node.h"
#include "platform/text.h"
#include "screens/opening_fight.h"
#include "screens/panel_kit.h"
#include "screens/person_card.h"
#include "screens/screens.h"

namespace {

// At three held traits the others are switched off, while held ones can still be tapped to drop
// them.
constexpr std::size_t kMostTraits = 3;
constexpr int kCommonElements = 5;  // lg0..lg4; lg5..lg7 are the rare ones
constexpr int kQualities = 8;
constexpr const char* kContent = "startgame/content";

const std::string& af(std::string_view key) {
  return dns::af[key];
}

// to_string already writes the minus, so only zero and gains need a sign: 5 gives "+5", 0 gives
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
  // These are places on the circle, not elements; turning the circle changes which names stand
  // there. On five labels 1 and 5 are neighbours, so quality 4 takes two adjacent names and
  // quality 6 takes all but the one at label 3.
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

void toggletrait(person& p, Trait trait) {
  auto held = std::find(p.tags.begin(), p.tags.end(), to_int(trait));
  if (held == p.tags.end()) {
    p.addtag(trait);
  } else {
    p.tags.erase(held);
    // The erase changes the list directly, so the change is flagged by hand here.
    p.onchange = true;
  }
}

}  // namespace

sc::Node& Founding::content() const {
  return *find(kContent);
}

sc::Node& Founding::circle(int quality) const {
  return *content().find(dns::textkey("input2/circle/c", quality));
}

sc::InputField& Founding::field(std::string_view caption) const {
  return *content().find(std::string(caption) + "/field")->get<sc::InputField>();
}

// The founder is person 0 and at() throws without one, so this may be called only once
// preparefounding has run.
person& Founding::founder() const {
  return *sect.persons.at(0);
}

void Founding::renderface() {
  renderportrait(root, founder().face, members::kFounderAge, content().find("face"),
                 founder().fami());
}

void Founding::newface(Sex sex) {
  // The sex is not set separately: showmalebt reads it from the founder, so the new face must be
  // in place first.
  founder().face = randomface(sex);
  founder().onchange = true;
  showmalebt();
  renderface();
}

// Each label takes the next one's text; the last takes the first's.
void Founding::turncircle() {
  const int quality = founder().linggen();
  sc::Node& c = circle(quality);
  const int n = circlelabels(quality);
  auto label = [&](int i) { return c.find(dns::textkey("text", i))->get<sc::Text>(); };
  // Label 1 is overwritten first, so its text is kept for the last label: a b c d e becomes b c d
  // e a.
  const std::string first = label(1)->text();
  for (int i = 1; i < n; ++i) label(i)->set_text(label(i + 1)->text());
  label(n)->set_text(first);
}

// The label texts are the only record of how the circle was turned, so they are matched back to
// the element names. Quality 4 turned once from the start shows lg1 lg2 lg3 lg4 lg0; labels 1 and
// 5 then give elements 1 and 0. Labels must hold exactly the "lg" texts for this to work.
std::array<bool, 8> Founding::readelements() const {
  std::array<bool, 8> elements{};
  const int quality = founder().linggen();
  if (quality == kQualities - 1) {
    std::fill_n(elements.begin(), kCommonElements, true);
    return elements;
  }
  // Qualities up to 3 may show a rare element, so all eight names are compared; above that the
  // five common ones are enough.
  const int names = quality <= 3 ? static_cast<int>(elements.size()) : kCommonElements;
  sc::Node& c = circle(quality);
  for (int i : elementlabels(quality)) {
    const std::string& text = c.find(dns::textkey("text", i))->get<sc::Text>()->text();
    for (int e = 0; e < names; ++e)
      if (text == af(dns::textkey("lg", e))) elements[static_cast<std::size_t>(e)] = true;
  }
  return elements;
}

// Puts each circle back to its unturned order: a rare one gets lg5 to lg7 (4 + i for labels 1 to
// 3), the others lg0 to lg4 (i - 1).
void Founding::fillcircles() {
  for (int q = 0; q < kQualities; ++q) {
    sc::Node& c = circle(q);
    const bool rare = circlelabels(q) == 3;
    for (int i = 1; i <= circlelabels(q); ++i)
      settext(c, dns::textkey("text", i), af(dns::textkey("lg", rare ? 4 + i : i - 1)));
  }
}

// The first row is the pattern the others are cloned from, so it is kept while the clones of an
// earlier opening are destroyed. It also keeps the name "tagbt0", and showtagrect finds rows by
// trait number, so the first entry of tag_start has to be trait 0.
void Founding::filltraits() {
  sc::Node& list = *content().find("tagrect/content");
  sc::Node& first = *list.find("tagbt0");
  for (const auto& row : list.children())
    if (row.get() != &first) row->destroy();
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i) {
    const Trait trait = dns::tag_start[i];
    const int n = to_int(trait);
    sc::Node* row = i == 0 ? &first : sc::clone(first, &list, dns::textkey("tagbt", n));
    row->rect.scale = {1, 1};
    settext(*row, "Text",
            af(dns::textkey("tag", n)) + " " + af(dns::textkey("tag", n, "c")) + " " +
                af("gongde") + std::to_string(dns::tag_gd[i]));
    onclick(root, *row, "", [this, trait] {
      toggletrait(founder(), trait);
      showtagrect();
    });
  }
}

// A refusal shows its reason and leaves the present game untouched by startgame, which starts
// everything over.
void Founding::refound(const GameAction& road) {
  const ActionResult result = perform(sect, road);
  if (!result.ok()) {
    root.screens().dialogs.showtip(af(result.refusal));
    return;
  }
  startgame();
}

// Hides everything but the "Image" children, resets the game, then fills the screen from the new
// founder. It can run again through refound, so each text, handler and list is set afresh rather
// than assumed empty.
void Founding::startgame() {
  for (sc::Node* layer : {&root.canvas(), root.this1.get()})
    for (const auto& child : layer->children())
      if (child->name() != "Image") child->set_active(false);

  // The order matters: the former founder's identity is taken before varinit and handed to
  // preparefounding after it. The new founder is fetched only after both, so that the reference is
  // to the person this screen edits.
  const std::optional<members::FounderIdentity> before = members::previousfounder(sect);
  root.varinit();
  root.set_onloop(false);
  members::preparefounding(sect, before);
  person& p = founder();

  find("startgame")->set_active(true);
  sc::Node& c = content();
  settext(c, "title", af("startgame_title"));
  settext(c, "title/Text", af("gongde") + " " + std::to_string(members::cgongde(sect)));
  onclick(root, c, "title/helpbt", [this] { root.screens().dialogs.showtip(af("helpgongde")); });

  settext(c, "malebt0/Text", af("startgame_malebt0_Text"));
  settext(c, "malebt1/Text", af("startgame_malebt1_Text"));
  settext(c, "changefacebt/Text", af("startgame_changefacebt_Text"));
  renderface();
  onclick(root, c, "malebt0", [this] { newface(Sex::Male); });
  onclick(root, c, "malebt1", [this] { newface(Sex::Female); });
  onclick(root, c, "changefacebt", [this] { newface(founder().sex()); });
  showmalebt();

  settext(c, "input0", af("startgame_input0"));
  settext(c, "input01", af("startgame_input01"));
  settext(c, "input1", af("startgame_input1"));
  // The fields start with the prepared names; what the player types stays in them until
  // disstartgame reads it.
  field("input0").set_text(p.namel);
  field("input01").set_text(p.namef);
  field("input1").set_text(sect.helps["homename"]);

  settext(c, "text0", af("age0") + std::to_string(members::kFounderAge) + af("age1"));
  settext(c, "text1", af("fami") + af(dns::textkey("fami", to_int(p.fami()))));
  settext(c, "text2", af("level") + relevel(p.level_l(), p.level_s()));

  settext(c, "input2", af("linggen"));
  // Built once with a line for each quality and copied into the handler, as the local is gone by
  // the time the button is tapped.
  std::string help = af("startgame_input2_help0");
  for (int k = 0; k < kQualities; ++k)
    help += af(dns::textkey("linggen", k)) + af("expspeed") + std::to_string(dns::lg_exp[k]) + "%" +
            af("atk") + std::to_string(dns::lg_atkmax[k]) + "%\n";
  onclick(root, c, "input2/helpbt", [this, help] { root.screens().dialogs.showtip(help); });
  settext(c, "input2/bt/Text", qualitytext(p.linggen()));
  onclick(root, c, "input2/bt", [this] { showchooselinggen(); });

  fillcircles();
  showcircle();
  settext(c, "input2/circle/roundbt/Text", af("startgame_input2_roundbt"));
  onclick(root, c, "input2/circle/roundbt", [this] { turncircle(); });

  settext(c, "input3", af("tags"));
  filltraits();
  showtagrect();

  settext(c, "enterbt/Text", af("enterbt"));
  onclick(root, c, "enterbt", [this] { disstartgame(); });
}

// "malebt" is the look of the chosen sex and "malebt1" that of the other, whichever button wears
// it; they are not the names of the buttons.
void Founding::showmalebt() {
  const bool male = founder().sex() == Sex::Male;
  sc::Node& c = content();
  playlook(*c.find("malebt0"), male ? "malebt" : "malebt1");
  playlook(*c.find("malebt1"), male ? "malebt1" : "malebt");
}

// Each quality has a circle of its own, so one that was turned is found as it was left when the
// player comes back to that quality.
void Founding::showcircle() {
  for (int q = 0; q < kQualities; ++q) circle(q).set_active(q == founder().linggen());
}

// Runs after every change of trait or quality, because both move the merit left and with it what
// can still be afforded.
void Founding::showtagrect() {
  sc::Node& c = content();
  const int left = members::cgongde(sect);
  settext(c, "title/Text", af("gongde") + " " + std::to_string(left));
  const person& p = founder();
  for (std::size_t i = 0; i < dns::tag_start.size(); ++i) {
    sc::Node& row = *c.find(dns::textkey("tagrect/content/tagbt", to_int(dns::tag_start[i])));
    auto& button = *row.get<sc::Button>();
    // Held traits are tested first, so they can be given back even when three are held or no merit
    // is left.
    if (p.hastag(dns::tag_start[i])) {
      button.set_interactable(true);
      playlook(row, "Pressed");
    } else if (left + dns::tag_gd[i] < 0 || p.tags.size() >= kMostTraits) {
      button.set_interactable(false);
      playlook(row, "Disabled");
    } else {
      button.set_interactable(true);
      playlook(row, "Normal");
    }
  }
}

void Founding::showchooselinggen() {
  sc::Node& chooser = *content().find("chooselg");
  chooser.set_active(true);
  // The present quality's change is taken back out before the others are tried. With 1 left under
  // a quality of -4, 5 are free to spend: one of -5 leaves 0 and can be chosen, one of -6 cannot.
  const int without = members::cgongde(sect) - dns::lg_gd[founder().linggen()];
  for (int k = 0; k < kQualities; ++k) {
    const std::string bt = dns::textkey("bt", k);
    settext(chooser, bt + "/Text", qualitytext(k));
    const bool affordable = without + dns::lg_gd[k] >= 0;
    chooser.find(bt)->get<sc::Button>()->set_interactable(affordable);
    playlook(*chooser.find(bt), affordable ? "Normal" : "Disabled");
    onclick(root, chooser, bt, [this, k] {
      // The quality is set before the chooser closes, since dischooselinggen redraws from the
      // founder.
      founder().set_linggen(k);
      dischooselinggen();
    });
  }
}

void Founding::dischooselinggen() {
  sc::Node& c = content();
  c.find("chooselg")->set_active(false);
  settext(c, "input2/bt/Text", qualitytext(founder().linggen()));
  showcircle();
  showtagrect();
}

// Names and elements are read from the screen only now. On a refusal the screen stays open with
// all the player entered; on success it is hidden before the opening scene starts.
void Founding::disstartgame() {
  const members::FoundSect founding(field("input0").text(), field("input01").text(),
                                    field("input1").text(), readelements());
  const ActionResult result = perform(sect, founding);
  if (!result.ok()) {
    root.screens().dialogs.showtip(af(result.refusal));
    return;
  }
  find("startgame")->set_active(false);
  startgame1();
}

// Shows again the side panels that startgame may have hidden, and has showrect run before the
// opening fight takes over.
void Founding::startgame1() {
  for (const char* panel : {"lrect", "rrect", "rrect1"}) find(panel)->set_active(true);
  root.showrect();
  find("startgame1")->set_active(true);
  root.screens().opening_fight.showstartgame1();
}
