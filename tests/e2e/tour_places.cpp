// The tour's places: the first run, the home tab, the sect page, the portraits, the
// storehouse and the settings (pictures tour_01 to tour_39).
#include "adventure/elixirs.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "e2e/tour.h"
#include "platform/button.h"
#include "screens/screens.h"

using dns::af;
using dns::textkey;

namespace tour {

namespace {

constexpr const char* kFounding = "Canvas/startgame/content/";
constexpr const char* kHome = "Canvas/crect0/content/";
constexpr const char* kSect = "Canvas/crect1/";
constexpr const char* kBlocks = "Canvas/crect1/rect/content/";
constexpr const char* kGallery = "Canvas/crect2/";
constexpr const char* kStore = "Canvas/crect3/";
constexpr const char* kSettings = "Canvas/crect4/content/";

std::string fullname(const person& p) {
  return p.namel + p.namef;
}

}  // namespace

void TourRun::places() {
  first_run();
  if (HasFatalFailure()) return;
  load_grown_sect();
  if (HasFatalFailure()) return;
  pause();
  // The committed sect is spent down to its last ore: a grown sect's stores are put back, so
  // that what it builds and brews below can be paid.
  SectState& s = root->state();
  s.floats["money"] += 20000;
  s.floats["grass0"] += 2000;
  s.floats["rock0"] += 5000;
  const person& leader = *s.persons.at(s.ints["job1"]);
  s.floats[textkey("dan", adventure::realmelixir(leader))] += 2;
  home_tab();
  if (HasFatalFailure()) return;
  sect_page();
  if (HasFatalFailure()) return;
  portraits();
  if (HasFatalFailure()) return;
  storehouse();
  if (HasFatalFailure()) return;
  settings();
  if (HasFatalFailure()) return;
  click("Canvas/tabs/tabbt0");
  ASSERT_TRUE(shown("Canvas/crect0"));
  pause();
}

// A fresh data folder: the language chooser, the no-save road, the founding and the opening
// fight.
void TourRun::first_run() {
  launch();
  // No network: the shop page gives its own message.
  root->screens().game_server.reachability = [] { return sc::Reachability::NotReachable; };
  ASSERT_TRUE(shown("canvas3"));
  EXPECT_EQ(text("canvas3/lanchoose/bt0/Text"), "简体中文");
  shot(1, "language");
  click("canvas3/lanchoose/bt0");
  ASSERT_TRUE(shown("Canvas1/enter"));
  EXPECT_EQ(text("Canvas1/enter/Image/Text"), af["nosavedate1"]);
  shot(2, "no_save");

  click("Canvas1/enter/Image/bt");
  ASSERT_TRUE(shown("Canvas/startgame"));
  const std::string founding = kFounding;
  type(founding + "input1/field", "天衍宗");
  click(founding + "input2/bt");
  ASSERT_TRUE(shown(founding + "chooselg"));
  shot(3, "founding_quality");
  click(founding + "chooselg/bt5");
  EXPECT_EQ(root->state().persons.at(0)->linggen(), 5);
  click(founding + textkey("tagrect/content/tagbt", to_int(Trait::Perceptive)));
  EXPECT_TRUE(root->state().persons.at(0)->hastag(Trait::Perceptive));
  shot(4, "founding");

  click(founding + "enterbt");
  ASSERT_TRUE(shown("Canvas/startgame1"));
  EXPECT_EQ(root->state().helps["homename"].get(), "天衍宗");
  shot(5, "opening_fight");
  click("Canvas/startgame1/fightbt");
  EXPECT_FALSE(shown("Canvas/startgame1"));
  EXPECT_TRUE(root->state().flags["fighttar0"]);
  EXPECT_EQ(text("Canvas/lrect/content/text0"), "天衍宗");
  shot(6, "new_sect");
}

// The home tab of the grown sect and its popups.
void TourRun::home_tab() {
  SectState& s = root->state();
  if (!shown("Canvas/crect0")) click("Canvas/tabs/tabbt0");
  ASSERT_TRUE(shown("Canvas/crect0"));
  const std::string home = kHome;
  const person& leader = *s.persons.at(s.ints["job1"]);
  EXPECT_EQ(text(home + "block0/namebt/Text"), fullname(leader));
  shot(7, "home");

  // The money row's tip.
  click("Canvas/lrect/content/text2/textbt");
  ASSERT_TRUE(shown("Canvas1/helps"));
  shot(8, "money_tip");
  click("Canvas1/helps/Image");
  EXPECT_FALSE(shown("Canvas1/helps"));

  // The leader's realm elixir: asked, answered no.
  const int elixir = adventure::realmelixir(leader);
  const double stock = s.floats[textkey("dan", elixir)];
  click(home + "block0/lvupratetext/bt");
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_NE(text("Canvas1/yesorno/Image/Text").find(af[textkey("dan", elixir)]), std::string::npos);
  shot(9, "leader_elixir");
  click("Canvas1/yesorno/Image/nobt");
  EXPECT_FALSE(shown("Canvas1/yesorno"));
  EXPECT_EQ(s.floats[textkey("dan", elixir)], stock);

  // The fight team.
  click(home + "block2/bt0");
  ASSERT_TRUE(shown("Canvas1/fightteam"));
  EXPECT_GT(at("Canvas1/fightteam/rect/content").child_count(), 1u);
  shot(10, "fight_team");
  click("Canvas1/fightteam/enterbt");
  EXPECT_FALSE(shown("Canvas1/fightteam"));

  // A tournament come due (brought on when the sect waits for one): the prizes, the
  // winner's card and a master for the winner.
  if (!shown(home + "block1/gamebt")) {
    s.ints["championtime"] = 1;
    s.ints["allneimen"] = s.ints["neimen"] + 5;
    click(kPauseButton);
    engine->advance(1.2);  // a tick
    pause();
  }
  ASSERT_TRUE(shown(home + "block1/gamebt"));
  ASSERT_TRUE(at(home + "block1/gamebt").get<sc::Button>()->interactable());
  click(home + "block1/gamebt");
  ASSERT_TRUE(shown("Canvas1/prizelist"));
  sc::Node& prizes = at("Canvas1/prizelist/rect/content");
  ASSERT_GT(prizes.child_count(), 0u);
  click("Canvas1/prizelist/rect/content/" + prizes.child(0)->name());
  shot(11, "tournament_prizes");
  click("Canvas1/prizelist/enterbt");
  engine->advance(2.2);
  engine->run_frames(2);
  ASSERT_TRUE(shown("Canvas1/getdisciple"));
  const int winner = s.champion;
  shot(12, "tournament_winner");
  click("Canvas1/getdisciple/Image/choosebt");
  ASSERT_TRUE(shown("Canvas1/listsolo"));
  sc::Node& masters = at("Canvas1/listsolo/rect/content");
  ASSERT_GT(masters.child_count(), 1u) << "the blank row and at least one master";
  shot(13, "master_chooser");
  const std::string row = masters.child(1)->name();
  const int master = std::stoi(row.substr(2));
  click("Canvas1/listsolo/rect/content/" + row);
  EXPECT_EQ(text("Canvas1/getdisciple/Image/choosebt/text0"), fullname(*s.persons.at(master)));
  click("Canvas1/getdisciple/Image/enterbt");
  EXPECT_FALSE(shown("Canvas1/getdisciple"));
  pause();  // the tournament lets time run on when it is over
  ASSERT_TRUE(s.persons.contains(winner));
  EXPECT_EQ(s.persons.at(winner)->master, master);
  EXPECT_EQ(s.persons.at(winner)->equip[s.ints["temptype"]], s.ints["tempnum"]) << "the prize";

  // The workshop: a brew and a forging started.
  reveal(home + "block4/enterbt");
  shot(14, "workshop");
  if (at(home + "block4/enterbt").get<sc::Button>()->interactable()) {
    click(home + "block4/enterbt");
    EXPECT_TRUE(shown(home + "block4/fightbar"));
  }
  if (at(home + "block4/enterbt1").get<sc::Button>()->interactable()) {
    click(home + "block4/enterbt1");
    EXPECT_TRUE(shown(home + "block4/fightbar1"));
  }
  shot(15, "workshop_started");
}

// The sect page: every block from the chooser, the writer and the post choosers.
void TourRun::sect_page() {
  SectState& s = root->state();
  click("Canvas/tabs/tabbt1");
  ASSERT_TRUE(shown("Canvas/crect1"));
  const std::string page = kSect;
  const std::string blocks = kBlocks;
  click(page + "title/titlebt");
  ASSERT_TRUE(shown(page + "listsolo"));
  shot(16, "sect_blocks");
  const auto choose = [&](int block) {
    if (!shown(page + "listsolo")) click(page + "title/titlebt");
    click(page + "listsolo/rect/content/bt" + std::to_string(block));
    EXPECT_FALSE(shown(page + "listsolo"));
    EXPECT_EQ(text(page + "title/titlebt/Text"), af[textkey("w", block)]);
    EXPECT_TRUE(shown(blocks + textkey("block", block)));
  };

  // A block the sect has not built yet is built from its own button.
  const auto build = [&](int block) {
    const std::string button = blocks + textkey("block", block, "/bt");
    if (!shown(button)) return;
    click(button);
    EXPECT_TRUE(s.flags[textkey("work", block, "build")]);
    EXPECT_TRUE(shown(blocks + textkey("block", block, "/c0")));
  };

  choose(0);
  build(0);
  shot(17, "sect_hall");
  reveal(blocks + "block0/c0/bt1");
  click(blocks + "block0/c0/bt1", 0.1f);
  ASSERT_TRUE(shown("Canvas1/listsolo"));
  shot(18, "writer_chooser");
  click("Canvas1/listsolo/rect/content/btblank");
  EXPECT_FALSE(shown("Canvas1/listsolo"));

  choose(1);
  build(1);
  const double herbs = s.floats["grass0"];
  click(blocks + "block1/c0/b1/g0/bt1");
  EXPECT_DOUBLE_EQ(s.floats["grass0"], herbs + 1);
  click(blocks + "block1/c0/bts/salebt");
  EXPECT_EQ(s.ints["onsale"], 1);
  EXPECT_EQ(text(blocks + "block1/c0/b1/g0/bt1000000/Text"), "-百万");
  shot(19, "sect_market");
  click(blocks + "block1/c0/bts/buybt");

  for (int place = 2; place <= 6; ++place) {
    choose(place);
    shot(18 + place, textkey("sect_place", place));
  }
  // The elixir place's first line: its product stepped on and back, its leader chosen.
  choose(5);
  const std::string line = blocks + "block5/c0/p0/";
  if (shown(line + "tarname/rbt")) {
    const int product = s.ints["work5tar0"];
    click(line + "tarname/rbt");
    EXPECT_EQ(s.ints["work5tar0"], product + 1);
    click(line + "tarname/lbt");
    EXPECT_EQ(s.ints["work5tar0"], product);
  }
  reveal(line + "bt1");
  click(line + "bt1", 0.1f);
  ASSERT_TRUE(shown("Canvas1/listsolo0"));
  shot(25, "post_chooser");
  click("Canvas1/listsolo0/rect/content/btblank");
  EXPECT_FALSE(shown("Canvas1/listsolo0"));

  choose(7);
  build(7);
  const int merit = s.sf["gongde"];
  const int upgrade = s.sf["gd0"];
  click(blocks + "block7/c0/p0/lvupbt");
  EXPECT_EQ(s.sf["gd0"], upgrade + 1);
  EXPECT_EQ(s.sf["gongde"], merit - dns::gongdecost(upgrade));
  EXPECT_EQ(text(page + "title/text0"), af["gongde"] + std::to_string(s.sf["gongde"]));
  shot(26, "sect_merit");
}

// The portraits: the lineage tree and the galleries by realm, by roots and by star.
void TourRun::portraits() {
  click("Canvas/tabs/tabbt2");
  ASSERT_TRUE(shown("Canvas/crect2"));
  const std::string page = kGallery;
  engine->run_frames(6);
  click(page + "rect/content/facebt0/addbt");
  engine->run_frames(6);
  shot(27, "lineage");

  click(page + "bt1");
  ASSERT_TRUE(shown(page + "listsolo"));
  shot(28, "realm_chooser");
  click(page + "listsolo/rect/content/bt1");
  engine->run_frames(6);
  shot(29, "by_realm");

  click(page + "bt2");
  ASSERT_TRUE(shown("Canvas1/listchoose"));
  click("Canvas1/listchoose/rect/content/bt1");
  shot(30, "roots_dialog");
  click("Canvas1/listchoose/enterbt");
  engine->run_frames(6);
  shot(31, "by_roots");

  click(page + "bt3");
  engine->run_frames(6);
  shot(32, "by_star");
  click(page + "bt0");
}

// The storehouse: the elixirs and their list, every artifact page, the damaged page and the
// shop without a network.
void TourRun::storehouse() {
  click("Canvas/tabs/tabbt3");
  ASSERT_TRUE(shown("Canvas/crect3"));
  const std::string page = kStore;
  EXPECT_EQ(text(page + "title/titlebt/Text"), af["dan"]);
  shot(33, "store_elixirs");
  click(page + "rect/content/block0/danbt0/bt");
  ASSERT_TRUE(shown("Canvas1/listmult"));
  SectState& s = root->state();
  sc::Node& hurt = at("Canvas1/listmult/rect/content");
  ASSERT_GT(hurt.child_count(), 0u) << "someone of the grown sect is hurt";
  const std::string row = hurt.child(0)->name();
  const person& patient = *s.persons.at(std::stoi(row.substr(2)));
  const int strength = patient.atk();
  const double stock = s.floats["dan0"];
  shot(34, "elixir_list");
  click("Canvas1/listmult/rect/content/" + row, 0.8f);
  EXPECT_GT(patient.atk(), strength);
  EXPECT_LT(s.floats["dan0"], stock);
  click("Canvas1/listmult/enterbt");
  EXPECT_FALSE(shown("Canvas1/listmult"));

  const auto choose = [&](int p) {
    click(page + "title/titlebt");
    ASSERT_TRUE(shown(page + "listsolo"));
    click(page + "listsolo/rect/content/bt" + std::to_string(p));
  };
  for (int p = 1; p <= 6; ++p) {
    choose(p);
    EXPECT_TRUE(shown(page + "rect/content/block" + std::to_string(p)));
    if (p == 1 || p == 6) shot(p == 1 ? 35 : 36, p == 1 ? "store_artifacts" : "store_damaged");
  }
  click(page + "title/titlebt");
  shot(37, "store_pages");
  click(page + "listsolo/rect/content/bt7");
  ASSERT_TRUE(shown("Canvas1/helps"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), af["helpnonet"]);
  click("Canvas1/helps/Image");
}

// The settings: speed, autosave, the countdown, the language and a new sect declined.
void TourRun::settings() {
  SectState& s = root->state();
  click("Canvas/tabs/tabbt4");
  ASSERT_TRUE(shown("Canvas/crect4"));
  const std::string rows = kSettings;
  click(rows + "text7/bt1");
  EXPECT_EQ(s.sf["gamespeed"], 1);
  click(rows + "text1/bt2");
  EXPECT_EQ(s.sf["savetime"], 2);
  click(rows + "text6/bt0");
  EXPECT_EQ(s.sf["autoselect"], 0);
  shot(38, "settings");
  click(rows + "text8/bt");
  ASSERT_TRUE(shown("canvas3"));
  click("canvas3/lanchoose/bt0");
  EXPECT_EQ(s.sf["lan"], 0);
  EXPECT_FALSE(shown("Canvas1/helps")) << "nothing of another tab told over the settings";
  reveal(rows + "restartbt");
  click(rows + "restartbt");
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  EXPECT_EQ(text("Canvas1/yesorno/Image/Text"), af["askrestart"]);
  shot(39, "new_sect_question");
  const std::string sect = s.helps["homename"];
  click("Canvas1/yesorno/Image/nobt");
  EXPECT_FALSE(shown("Canvas1/yesorno"));
  EXPECT_EQ(s.helps["homename"].get(), sect);
}

}  // namespace tour
