// The tour's people: the person panel and cards, the dialogs, the chronicle lists, a
// decision, a succession and the end panel (pictures tour_40 to tour_79).
#include <string>
#include <vector>

#include "adventure/artifacts.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "e2e/tour.h"
#include "economy/timers.h"
#include "members/romance.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/scroll_view.h"
#include "support/members.h"

namespace tour {

namespace {

constexpr const char* kPause = "Canvas/lrect/content/text1/pausebt";
constexpr const char* kSectList = "Canvas/rrect/content";
constexpr const char* kShortList = "Canvas/rrect1/content";
constexpr const char* kPanel = "Canvas1/info";
constexpr const char* kContent = "Canvas1/info/rect/content/";
constexpr const char* kTip = "Canvas1/helps";
constexpr const char* kAsk = "Canvas1/yesorno";
constexpr const char* kDecision = "Canvas1/yesornowithbt";
constexpr const char* kCard = "Canvas1/tempperson";
constexpr const char* kPetCard = "Canvas1/petinfo";
// Enough entries in the sect list to read a few names from.
constexpr std::size_t kSectEntries = 3;
constexpr int kMostTicks = 400;

// A tip as the panel shows it: without the break every breakdown line ends with.
std::string astip(std::string help) {
  if (help.ends_with('\n')) help.pop_back();
  return help;
}

// The name buttons of the sect list's entries, oldest first.
std::vector<sc::Node*> namelinks(sc::Node& list) {
  std::vector<sc::Node*> links;
  for (const auto& entry : list.children())
    for (const auto& part : entry->children())
      if (part->name() == "namebt0" && !entry->destroy_pending()) links.push_back(part.get());
  return links;
}

bool present(const SectState& sect, int id) {
  auto it = sect.persons.find(id);
  return it != sect.persons.end() && it->second->live() && !it->second->leave() &&
         !it->second->guest() && !it->second->ispet;
}

}  // namespace

// Time held: the fade of the load waited out, and the pause button pressed if the days run.
void TourRun::settle() {
  auto* fade = at("Canvas2/mask").get<sc::Animator>();
  for (int frame = 0; fade && fade->playing() && frame < 200; ++frame) engine->run_frames(1);
  if (root->state().onloop()) click(kPause);
  ASSERT_FALSE(root->state().onloop());
}

// Days run by the pause button until `done`, a question answered no as a player in a hurry
// would, then held again.
void TourRun::rununtil(const std::function<bool()>& done) {
  SectState& sect = root->state();
  // The first tick may come within the click's own frames.
  click(kPause);
  for (int tick = 0; tick < kMostTicks && !done(); ++tick) {
    engine->frame(dns::waittime[sect.sf["gamespeed"].get()]);
    if (!done() && shown(kDecision)) click(std::string(kDecision) + "/Image/nobt");
  }
  ASSERT_TRUE(done());
  if (sect.onloop()) click(kPause);
}

void TourRun::ontopanel(const std::string& link, int id) {
  click(link);
  ASSERT_TRUE(shown(kPanel)) << link;
  ASSERT_EQ(root->state().infonum, id) << link;
  EXPECT_NE(text(std::string(kContent) + "text0").find(root->state().persons.at(id)->namef),
            std::string::npos);
}

void TourRun::people() {
  SectState& sect = root->state();
  settle();
  if (HasFatalFailure()) return;

  // The sect chronicle fills as the days run: nothing of it is stored in a save.
  // Until then, an outsider is met: someone of another sect, named in the chronicle.
  const auto outsiders = [&] {
    return std::count_if(sect.persons.begin(), sect.persons.end(), [&](const auto& entry) {
      return !entry.second->ispet && entry.second->live() && !present(sect, entry.first);
    });
  };
  const auto before = outsiders();
  rununtil([&] { return at(kSectList).child_count() >= kSectEntries && outsiders() > before; });
  if (HasFatalFailure()) return;
  // Each frame trims the oldest entry past the bound: a busy tick's surplus goes in a few.
  engine->run_frames(30);
  EXPECT_GT(at(kShortList).child_count(), 0u);
  EXPECT_LE(at(kShortList).child_count(), 10u);
  shot(40, "chronicle_lists");

  // A name in the sect list: a member's opens the panel, an outsider's the read-only card.
  bool member = false, outsider = false;
  for (sc::Node* link : namelinks(at(kSectList))) {
    const std::string name = link->find("Text")->get<sc::Text>()->text();
    reveal(*link);
    click(*link);
    if (shown(kPanel) && !member) {
      member = true;
      EXPECT_NE(text(std::string(kContent) + "text0").find(name), std::string::npos);
      shot(41, "panel_from_chronicle");
    } else if (shown(kCard) && !outsider) {
      outsider = true;
      EXPECT_NE(text(std::string(kCard) + "/Image/text2").find(name), std::string::npos);
      shot(42, "card_from_chronicle");
    }
    if (shown(kPanel)) click(std::string(kContent) + "closeinfo");
    if (shown(kCard)) click(std::string(kCard) + "/Image/closebt");
    if (shown(kTip)) {  // an artifact's name tells of it; a tap anywhere closes the tip
      engine->tap({40, 40});
      engine->run_frames(2);
    }
    if (member && outsider) break;
  }
  EXPECT_TRUE(member) << "a member named in the sect list";
  EXPECT_TRUE(outsider) << "an outsider named in the sect list";

  // The leader has written a manual over the years, the work of the writer's post.
  const int leaderid = sect.ints["job1"];
  person& leader = *sect.persons.at(leaderid);
  sect.ints["writer"] = leaderid;
  leader.set_writenum(dns::writetime - 1);
  econ::ccrect1(sect);
  ASSERT_FALSE(leader.books.empty());

  // The leader's panel from the home tab.
  reveal("Canvas/crect0/content/block0/namebt");  // the home tab may be scrolled down
  ontopanel("Canvas/crect0/content/block0/namebt", leaderid);
  if (HasFatalFailure()) return;
  const std::string c = kContent;
  EXPECT_EQ(text(c + "text2"), dns::af["job"] + dns::af["job1"]);
  shot(43, "panel");

  // The breakthrough rate's breakdown.
  click(c + "text9/textbt");
  ASSERT_TRUE(shown(kTip));
  EXPECT_EQ(text(std::string(kTip) + "/Image/Text"), astip(sect.helps["infot9"].get()));
  shot(44, "breakdown");
  engine->tap({40, 40});
  engine->run_frames(2);
  EXPECT_FALSE(shown(kTip));

  // A manual: its tip.
  sc::Node& manuals = at(c + "group3/tags/content");
  ASSERT_GT(manuals.child_count(), 0u);
  click(*manuals.child(0));
  ASSERT_TRUE(shown(kTip));
  book& manual = *sect.books.at(leader.books[0]);
  EXPECT_EQ(text(std::string(kTip) + "/Image/Text"), manual.name() + "\n" + manual.geteffs());
  shot(45, "manual_tip");
  engine->tap({40, 40});
  engine->run_frames(2);

  // The first trait met on the way: its tip.
  bool trait = false;
  auto traittip = [&] {
    sc::Node& traits = at(c + "group0/tags/content");
    if (trait || traits.child_count() == 0) return;
    trait = true;
    click(*traits.child(0));
    ASSERT_TRUE(shown(kTip));
    EXPECT_EQ(text(std::string(kTip) + "/Image/Text"),
              dns::af["tag" + traits.child(0)->name().substr(5) + "c"]);
    shot(47, "trait_tip");
    engine->tap({40, 40});
    engine->run_frames(2);
  };

  // The relatives, each a tap on the panel: an apprentice and back to the master, a child,
  // then the child's other parent. The leader's own panel when he has them, else that of the
  // first member who does.
  const auto firstpresent = [&](const std::vector<int>& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i)
      if (present(sect, ids[i])) return static_cast<int>(i);
    return -1;
  };
  const auto hasrelatives = [&](const person& p) {
    const int child = firstpresent(p.children);
    if (firstpresent(p.apprentices) == -1 || child == -1) return false;
    const person& c = *sect.persons.at(p.children[static_cast<std::size_t>(child)]);
    return present(sect, c.father == p.id ? c.mother : c.father);
  };
  const person* parent = hasrelatives(leader) ? &leader : nullptr;
  for (const auto& [id, p] : sect.persons)
    if (!parent && present(sect, id) && hasrelatives(*p)) parent = p.get();
  ASSERT_TRUE(parent) << "a master who is also a parent";
  if (parent != &leader) {
    root->showinfo(parent->id);
    engine->run_frames(2);
  }
  const int apprenticerow = firstpresent(parent->apprentices);
  ontopanel(c + "group1/tags/content/tagbt" + std::to_string(apprenticerow),
            parent->apprentices[static_cast<std::size_t>(apprenticerow)]);
  if (HasFatalFailure()) return;
  ontopanel(c + "text17/namebt", parent->id);
  if (HasFatalFailure()) return;
  const auto childrow = static_cast<std::size_t>(firstpresent(parent->children));
  person& child = *sect.persons.at(parent->children[childrow]);
  // A trait to tell of on the child's panel, whatever the sect's draws gave.
  if (child.tags.empty()) child.tags.push_back(to_int(Trait::Perceptive));
  ontopanel(c + "group2/tags/content/tagbt" + std::to_string(childrow), child.id);
  if (HasFatalFailure()) return;
  shot(46, "relatives");
  traittip();
  const int other = child.father == parent->id ? child.mother : child.father;
  ontopanel(c + "text16/bts/namebt" + std::to_string(child.father == parent->id ? 1 : 0), other);
  if (HasFatalFailure()) return;
  traittip();
  EXPECT_TRUE(trait) << "someone met on the way has a trait";

  // The slot picker: artifacts of the storehouse for the first slot that has any free.
  person& holder = *sect.persons.at(sect.infonum);
  int slot = -1;
  for (int type = 0; type < kSlotCount && slot == -1; ++type)
    for (const auto& [id, e] : sect.equips[type])
      if (e->owner() == -1 && !e->mar && id != holder.equip[type]) slot = type;
  ASSERT_NE(slot, -1) << "the storehouse holds an artifact";
  click(c + "equibt" + std::to_string(slot));
  ASSERT_TRUE(shown(std::string(kPanel) + "/listsolo"));
  sc::Node& picks = at(std::string(kPanel) + "/listsolo/rect/content");
  engine->run_frames(2);
  ASSERT_GE(picks.child_count(), 2u) << "the empty row and a candidate";
  shot(48, "picker");
  const int picked = std::stoi(picks.child(1)->name().substr(2));
  click(*picks.child(1));
  EXPECT_FALSE(shown(std::string(kPanel) + "/listsolo"));
  EXPECT_EQ(holder.equip[slot], picked);
  EXPECT_EQ(text(c + "equibt" + std::to_string(slot) + "/text7"),
            sect.equips[slot].at(picked)->name());

  // The item list: the artifact just put on, damaged in a fight since.
  equip& worn = *sect.equips[slot].at(picked);
  worn.set_mar(true);
  click(c + "itembt");
  const std::string items = std::string(kPanel) + "/listread";
  ASSERT_TRUE(shown(items));
  const std::string row =
      items + "/rect/content/bt" + std::to_string(slot) + "_" + std::to_string(picked);
  ASSERT_TRUE(shown(row + "/bt1")) << "the damaged artifact offers its repair";
  shot(49, "items");

  // Its repair asked, paid in ore if the storehouse has enough.
  const auto [grade, ore] = dns::repaircost[static_cast<std::size_t>(worn.level)];
  const bool affordable = sect.floats[dns::textkey("rock", grade)] >= ore;
  click(row + "/bt1");
  ASSERT_TRUE(shown(kAsk));
  shot(50, "repair_question");
  click(std::string(kAsk) + "/Image/yesbt");
  EXPECT_EQ(worn.mar, !affordable);
  if (!affordable) {
    EXPECT_TRUE(shown(kTip));
    EXPECT_EQ(text(std::string(kTip) + "/Image/Text"), dns::af["norock0"]);
    engine->tap({40, 40});
    engine->run_frames(2);
  }

  // Renamed through its dialog.
  click(row + "/text0/Button");
  ASSERT_TRUE(shown("Canvas1/rename"));
  type("Canvas1/rename/Image/field", "青冥");
  shot(51, "rename");
  click("Canvas1/rename/Image/enterbt");
  EXPECT_EQ(worn.name(), "青冥");
  EXPECT_EQ(text(row + "/text0"), "青冥");

  // Taken back: a question, then the storehouse has it and the member likes it less.
  const int feel = holder.feel();
  click(row + "/bt");
  ASSERT_TRUE(shown(kAsk));
  EXPECT_EQ(text(std::string(kAsk) + "/Image/Text"), dns::af["askexpr"]);
  click(std::string(kAsk) + "/Image/yesbt");
  EXPECT_EQ(worn.owner(), -1);
  EXPECT_EQ(holder.equip[slot], -1);
  EXPECT_EQ(holder.feel(), feel - 10);
  click(items + "/closebt");

  // The member's chronicle over the panel.
  click(c + "historybt");
  ASSERT_TRUE(shown(std::string(kPanel) + "/rrect"));
  EXPECT_GT(at(std::string(kPanel) + "/rrect/rect/content").child_count(), 0u);
  shot(52, "member_chronicle");
  click(std::string(kPanel) + "/rrect/closebt");

  // Exile asked and declined.
  click(c + "text0/bt");
  ASSERT_TRUE(shown(kAsk));
  EXPECT_EQ(text(std::string(kAsk) + "/Image/Text"), dns::af["askexile"]);
  shot(53, "exile_question");
  click(std::string(kAsk) + "/Image/nobt");
  EXPECT_TRUE(present(sect, holder.id));
  click(c + "closeinfo");
  EXPECT_FALSE(shown(kPanel));

  // The busy message of a save, from the settings tab.
  click("Canvas/tabs/tabbt4");
  click("Canvas/crect4/content/bt");
  ASSERT_TRUE(shown("Canvas1/helps1"));
  EXPECT_EQ(text("Canvas1/helps1/Image/Text"), dns::af["waitsave"]);
  shot(54, "saving", 0);
  for (int frame = 0; frame < 600 && sect.onsave; ++frame) engine->run_frames(1);
  EXPECT_FALSE(sect.onsave);
  EXPECT_FALSE(shown("Canvas1/helps1"));
  // The questions of the day counted down again, as a new player has them.
  click("Canvas/crect4/content/text6/bt0");
  EXPECT_EQ(sect.sf["autoselect"], 0);
  click("Canvas/tabs/tabbt0");

  // Years on, the member's pet has grown and takes human form: the question names both.
  person* single = nullptr;
  for (auto& [id, p] : sect.persons)
    if (!single && present(sect, id) && id != leaderid && p->partner == -1 && p->pet() == -1 &&
        p->age() > 14 && !p->onevent)
      single = p.get();
  ASSERT_NE(single, nullptr) << "a member with no partner";
  person& owner = *single;
  ASSERT_TRUE(life::petnear(sect, owner));
  ASSERT_TRUE(life::petarrives(sect, owner));
  person& pet = *sect.persons.at(owner.pet());
  pet.set_age(15);
  ASSERT_TRUE(life::petcomesofage(sect, owner));
  ASSERT_TRUE(life::pethumanform(sect, owner));
  rununtil([&] { return shown(kDecision); });
  if (HasFatalFailure()) return;
  sc::Node& question = at(std::string(kDecision) + "/Image/Text");
  std::vector<sc::Node*> names;
  for (const auto& part : question.children())
    if (part->name() == "namebt0") names.push_back(part.get());
  ASSERT_EQ(names.size(), 2u) << "the owner and the pet are links";
  engine->advance(3.5);
  EXPECT_EQ(text(std::string(kDecision) + "/Image/nobt/timetext"), "(57s)");
  shot(55, "decision");
  // The pet's name opens its card over the question; closed, the question is still there.
  click(*names[1]);
  ASSERT_TRUE(shown(kPetCard));
  EXPECT_EQ(text(std::string(kPetCard) + "/Image/text4"), dns::af["level"] + dns::af["petlv"]);
  shot(56, "pet_card");
  click(std::string(kPetCard) + "/Image/closebt");
  ASSERT_TRUE(shown(kDecision));
  click(std::string(kDecision) + "/Image/yesbt");
  EXPECT_FALSE(shown(kDecision));
  EXPECT_EQ(owner.partner, pet.id);
  if (sect.onloop()) click(kPause);

  // The choice list of the gallery: spiritual roots to list the members by.
  click("Canvas/tabs/tabbt2");
  click("Canvas/crect2/bt2");
  const std::string choose = "Canvas1/listchoose";
  ASSERT_TRUE(shown(choose));
  EXPECT_FALSE(at(choose + "/enterbt").get<sc::Button>()->interactable());
  click(choose + "/rect/content/bt0");
  EXPECT_TRUE(at(choose + "/enterbt").get<sc::Button>()->interactable());
  shot(57, "choice_list");
  click(choose + "/enterbt");
  EXPECT_FALSE(shown(choose));
  EXPECT_TRUE(shown("Canvas/crect2/rect1"));
  click("Canvas/tabs/tabbt0");

  // The leader dies before his time: the revival declined, a successor chosen.
  leader.set_live(false);
  rununtil([&] { return shown(kAsk); });
  if (HasFatalFailure()) return;
  EXPECT_EQ(text(std::string(kAsk) + "/Image/Text"), dns::af["job1dead0"]);
  shot(58, "leader_dead");
  click(std::string(kAsk) + "/Image/nobt");
  const std::string heirs = "Canvas1/listsolo";
  ASSERT_TRUE(shown(heirs));
  shot(59, "successors");
  sc::Node& first = *at(heirs + "/rect/content").child(1);
  const int heir = std::stoi(first.name().substr(2));
  click(first);
  EXPECT_FALSE(shown(heirs));
  EXPECT_EQ(sect.ints["job1"], heir);
  EXPECT_EQ(sect.persons.at(heir)->job(), Post::Leader);
  EXPECT_NE(text("Canvas/crect0/content/block0/namebt/Text").find(sect.persons.at(heir)->namef),
            std::string::npos);
  shot(60, "successor_chosen");
  if (sect.onloop()) click(kPause);

  // A ladder a few points short of full, and a master at the top of the last realm: the
  // next tick he ascends and the game reaches its end.
  sect.ints["tianti"] = 95;
  for (int k = 1; k <= 9; ++k) sect.flags[dns::textkey("tianti", k)] = true;
  support::add_member(sect, {.realm = 8, .stage = 4, .age = 900});
  const int merit = sect.sf["gongde"];
  rununtil([&] { return shown("Canvas1/gameend"); });
  if (HasFatalFailure()) return;
  EXPECT_NE(text("Canvas1/gameend/Image/Text").find(sect.helps["homename"].get()),
            std::string::npos);
  shot(61, "game_end");
  click("Canvas1/gameend/Image/bt");
  EXPECT_FALSE(shown("Canvas1/gameend"));
  EXPECT_EQ(sect.sf["gongde"], merit + 1000);
  if (sect.onloop()) click(kPause);
}

}  // namespace tour
