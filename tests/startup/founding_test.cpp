// The founding screen on the real scene: the merit budget over root quality and traits, the
// names as typed and cut, the elements read off the circle, and the roads that reopen it.
#include <algorithm>

#include "members/founding_actions.h"
#include "platform/log.h"
#include "screens/panel_kit.h"
#include "startup_fixture.h"

namespace {

// Each test starts on the founding screen and works it through scene paths, so a tap runs the
// screen's own handlers. The merit budget is read from sf["gongde"], and members::cgongde() gives
// what the present choice leaves of it.
class Founding : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    tofounding();
  }
  // The founding screen again, on the road a failed load takes.
  void refound() {
    root->startgame9();
    frames(2);
  }
  std::string path(const std::string& rest) { return std::string(kFounding) + rest; }
  // Asks the button rather than the price list, so it covers both reasons for a closed trait: too
  // little merit, or three traits already held.
  bool traitpressable(int trait) {
    return pressable(path("tagrect/content/tagbt") + std::to_string(trait));
  }
  // The first tap opens the chooser and the second picks, which also closes it, so calls can
  // follow one another. The quality must be affordable, because the button of one that is not
  // cannot be pressed.
  void choosequality(int q) {
    tap(path("input2/bt"));
    tap(path("chooselg/bt") + std::to_string(q));
  }
  // Indexes of the founder's set elements, in ascending order whatever their order on the circle.
  // The confirmation is what stores them, so tap enterbt before calling this.
  std::vector<int> elements() {
    std::vector<int> out;
    for (int e = 0; e < 8; ++e)
      if (founder().lgs[e]) out.push_back(e);
    return out;
  }
  // Every quality has its own circle node, and the labels on it count from 1.
  std::string label(int quality, int i) {
    return text(path("input2/circle/c") + std::to_string(quality) + "/text" + std::to_string(i));
  }
};

TEST_F(Founding, AFirstGameOpensWithTheDefaultsAndThreeMerit) {
  EXPECT_EQ(sect().sf["gongde"], 3);
  EXPECT_EQ(text(path("title/Text")), dns::af["gongde"] + " 3");
  EXPECT_EQ(at(path("input0/field")).get<sc::InputField>()->text(), dns::af["fnamel"]);
  EXPECT_EQ(at(path("input01/field")).get<sc::InputField>()->text(), dns::af["fnamef"]);
  EXPECT_EQ(at(path("input1/field")).get<sc::InputField>()->text(), dns::af["fhomename"]);
  EXPECT_EQ(founder().linggen(), 6);
  EXPECT_EQ(founder().age(), 15);
  EXPECT_EQ(founder().sex(), Sex::Male);
  EXPECT_TRUE(founder().dojob1);
  EXPECT_EQ(sect().sf["autoselect"], 1);
  EXPECT_EQ(sect().sf["gamespeed"], 1);
  EXPECT_EQ(sect().sf["savetime"], 1);
  EXPECT_EQ(sect().ints["championtime"], dns::championtime);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(sect().ints["work" + std::to_string(k) + "boss"], -1);
  // The run switch is off, so the calendar stands still during the founding.
  EXPECT_FALSE(sect().onloop());
  frames(4);  // the portrait's three frames
  EXPECT_TRUE(at(path("face")).get<sc::Image>()->sprite.texture);
}

// Quality 4 costs 3 and takes the whole budget, so a choice that leaves exactly zero is still
// allowed.
TEST_F(Founding, ABudgetOfThreeAllowsQualitiesFourToSevenOnly) {
  tap(path("input2/bt"));
  ASSERT_TRUE(shown(path("chooselg")));
  for (int q = 0; q < 8; ++q)
    EXPECT_EQ(pressable(path("chooselg/bt") + std::to_string(q)), q >= 4) << q;
  tap(path("chooselg/bt7"));
  EXPECT_FALSE(shown(path("chooselg")));
  // The pick reaches the founder at once, before the names are confirmed, and swaps the visible
  // circle.
  EXPECT_EQ(founder().linggen(), 7);
  EXPECT_TRUE(shown(path("input2/circle/c7")));
  EXPECT_FALSE(shown(path("input2/circle/c6")));
}

TEST_F(Founding, TraitsAreOfferedWhileTheMeritCoversThem) {
  // Pairs of trait index and whether three merit at quality 6 covers it. Trait 19 is open while 4
  // to 8 are closed, so prices do not rise with the index.
  const std::vector<std::pair<int, bool>> offered = {{0, true},  {1, true},  {2, true},  {3, true},
                                                     {4, false}, {5, false}, {6, false}, {7, false},
                                                     {8, false}, {19, true}};
  for (auto [trait, affordable] : offered) EXPECT_EQ(traitpressable(trait), affordable) << trait;

  choosequality(4);  // -3 leaves nothing
  EXPECT_EQ(members::cgongde(sect()), 0);
  for (auto [trait, affordable] : offered) EXPECT_FALSE(traitpressable(trait)) << trait;
  // Going back to quality 6 returns the 3 merit, and the same traits open again.
  choosequality(6);
  for (auto [trait, affordable] : offered) EXPECT_EQ(traitpressable(trait), affordable) << trait;
}

TEST_F(Founding, ThreeHeldTraitsCloseTheRestAndAHeldOneCanBeDropped) {
  sect().sf["gongde"] = 40;
  // The merit was written straight into the store, so the trait list is drawn again to take up the
  // new budget.
  root->screens().founding.showtagrect();
  for (int trait : {1, 2, 3}) tap(path("tagrect/content/tagbt") + std::to_string(trait));
  EXPECT_EQ(founder().tags, (std::vector<int>{1, 2, 3}));
  // The three traits cost 4 together: 40 - 4 = 36.
  EXPECT_EQ(members::cgongde(sect()), 36);
  // Trait 0 was affordable with three merit, so with 36 left it is the limit of three traits that
  // closes it, not the price.
  for (int trait : {0, 4, 5, 19}) EXPECT_FALSE(traitpressable(trait)) << trait;
  // Held traits stay pressable, since a second tap is how one is dropped.
  for (int trait : {1, 2, 3}) EXPECT_TRUE(traitpressable(trait)) << trait;
  tap(path("tagrect/content/tagbt2"));
  EXPECT_EQ(founder().tags, (std::vector<int>{1, 3}));
  EXPECT_TRUE(traitpressable(4));  // 35 + -30 covers it again
  // Dropping trait 2 gives back its 1 merit: 36 + 1 = 37.
  EXPECT_EQ(text(path("title/Text")), dns::af["gongde"] + " 37");
}

TEST_F(Founding, NamesAreCutAtWholeCharacters) {
  struct Case {
    std::string family, given, sect;
    std::string keptfamily, keptgiven, keptsect;
  };
  // Family and given names keep two characters, the sect name five. Shorter names pass unchanged.
  const std::vector<Case> cases = {
      {"ABC", "林", "青云宗主峰", "AB", "林", "青云宗主峰"},
      {"欧阳锋", "x", "六个字的宗门", "欧阳", "x", "六个字的宗"},
      // Characters outside the basic plane are two 16-bit units each; none is split.
      {"𠀋𠀋𠀋", "😀😀😀", "𩸽𩸽𩸽𩸽𩸽𩸽", "𠀋𠀋", "😀😀", "𩸽𩸽𩸽𩸽𩸽"},
  };
  for (const Case& c : cases) {
    // A successful confirmation closes the founding screen, so every case has to open it again.
    refound();
    type(path("input0/field"), c.family);
    type(path("input01/field"), c.given);
    type(path("input1/field"), c.sect);
    tap(path("enterbt"));
    EXPECT_EQ(founder().namel, c.keptfamily);
    EXPECT_EQ(founder().namef, c.keptgiven);
    EXPECT_EQ(sect().helps["homename"].get(), c.keptsect);
    EXPECT_TRUE(shown("Canvas/startgame1")) << c.family;
  }
}

TEST_F(Founding, EmptyNamesKeepTheScreenOpenWithATip) {
  type(path("input01/field"), "");
  // Only the given name is empty here; the family name still holds its default, so one missing
  // half is enough for the refusal.
  tap(path("enterbt"));
  EXPECT_TRUE(shown("Canvas1/helps"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["noname1"]);
  EXPECT_TRUE(shown("Canvas/startgame"));
  tap("Canvas1/helps");
  type(path("input01/field"), "远");
  type(path("input1/field"), "");
  tap(path("enterbt"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), dns::af["noname2"]);
  EXPECT_TRUE(shown("Canvas/startgame"));
  EXPECT_FALSE(shown("Canvas/startgame1"));
}

// A typed "<" is a character of the name: it never opens or closes a colour tag.
TEST_F(Founding, ATypedAngleBracketShowsAsItself) {
  const std::string typed = "<color=#FF0000FF>红";
  type(path("input1/field"), "</color");
  tap(path("enterbt"));
  // The cut counts typed characters before any escaping: "</color" has seven and keeps the first
  // five.
  EXPECT_EQ(sect().helps["homename"].get(), "</col");
  EXPECT_EQ(plain(std::string(kRows) + "text0"), "</col");

  sc::Text probe;
  probe.set_text("<color=#112233FF>" + sc::escape_rich_text(typed) + "</color>");
  // The outer tag is real markup and vanishes from the plain text, while the escaped tag inside it
  // survives letter for letter.
  EXPECT_EQ(probe.rich().plain, typed);
  probe.set_text(sc::escape_rich_text("</color>x<"));
  EXPECT_EQ(probe.rich().plain, "</color>x<");
}

TEST_F(Founding, TheElementsAreReadOffTheCircleOfTheQuality) {
  // Quality 6 on an unturned circle: labels 1, 2, 4, 5 name metal, wood, fire, earth.
  tap(path("enterbt"));
  EXPECT_EQ(elements(), (std::vector<int>{0, 1, 3, 4}));

  refound();
  // The opening budget of three does not reach quality 2, so the merit is raised before the
  // chooser opens.
  sect().sf["gongde"] = 20;
  choosequality(2);  // one rare element: the first label of its three
  tap(path("input2/circle/roundbt"));
  EXPECT_EQ(label(2, 1), dns::af["lg6"]);
  tap(path("enterbt"));
  EXPECT_EQ(elements(), (std::vector<int>{6}));

  refound();
  choosequality(7);
  tap(path("input2/circle/roundbt"));
  tap(path("enterbt"));
  // Quality 7 takes all five labels, so turning the circle cannot change the result.
  EXPECT_EQ(elements(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(Founding, ACircleKeepsItsTurnsWhileTheScreenIsOpen) {
  choosequality(4);
  tap(path("input2/circle/roundbt"));
  tap(path("input2/circle/roundbt"));
  // Two turns move the labels on by two places: label i shows element (i + 1) % 5, so label 1
  // shows 2 and label 4 shows 0.
  const std::vector<std::string> turned = {label(4, 1), label(4, 2), label(4, 3), label(4, 4),
                                           label(4, 5)};
  EXPECT_EQ(turned, (std::vector<std::string>{dns::af["lg2"], dns::af["lg3"], dns::af["lg4"],
                                              dns::af["lg0"], dns::af["lg1"]}));
  // Choosing another quality and coming back must not reset the turned circle.
  choosequality(5);
  choosequality(4);
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(label(4, i), turned[i - 1]) << i;
  tap(path("enterbt"));
  EXPECT_EQ(elements(), (std::vector<int>{1, 2}));  // labels 1 and 5: water and wood
}

TEST_F(Founding, ARestartKeepsTheSevenSettingsAndResetsTheMerit) {
  tap(path("enterbt"));
  // These values differ from the first-game defaults where those are known, such as gamespeed 3
  // against 1, so a reset would show.
  sect().sf["music"] = 1;
  sect().sf["se"] = 1;
  sect().sf["fulls"] = 1;
  sect().sf["autoselect"] = 0;
  sect().sf["gamespeed"] = 3;
  sect().sf["savetime"] = 2;
  sect().sf["lan"] = 0;
  sect().sf["gongde"] = 50;
  sect().sf["gd3"] = 4;
  founder().namel = "司马";
  root->restartgame();
  EXPECT_EQ(sect().sf["gongde"], 3);
  // gd3 is not among the seven settings, so its key is removed and not merely set to zero.
  EXPECT_FALSE(sect().sf.re.contains("gd3"));
  const std::vector<std::pair<const char*, int>> kept = {
      {"music", 1},     {"se", 1},       {"fulls", 1}, {"autoselect", 0},
      {"gamespeed", 3}, {"savetime", 2}, {"lan", 0}};
  for (auto [key, value] : kept) EXPECT_EQ(sect().sf[key], value) << key;
  // The previous founder's names come back; the first-game defaults do not.
  EXPECT_EQ(founder().namel, "司马");
  EXPECT_FALSE(founder().dojob1);
  EXPECT_TRUE(shown("Canvas/startgame"));
  EXPECT_FALSE(shown("Canvas/lrect"));
}

TEST_F(Founding, ARestartOrNewGameWaitsWhileASaveIsWriting) {
  tap(path("enterbt"));
  sect().sf["gongde"] = 50;
  sect().onsave = true;
  root->restartgame();
  root->newgame();
  // Neither call may touch the store during the save; a reset would have left 3 here.
  EXPECT_EQ(sect().sf["gongde"], 50);
  EXPECT_FALSE(shown("Canvas/startgame"));
  EXPECT_TRUE(shown("Canvas1/helps"));
  // The refused calls are not queued: the restart has to be asked for again once the save is done.
  sect().onsave = false;
  root->restartgame();
  EXPECT_EQ(sect().sf["gongde"], 3);
}

TEST_F(Founding, ANewGameAddsTheMeritTheSectEarned) {
  type(path("input1/field"), "万象门");
  tap(path("enterbt"));
  sect().sf["gongde"] = 1;
  sect().floats["people"] = 12345;
  sect().sf["gd1"] = 2;
  ASSERT_TRUE(root->callbyname("newgame", {}));
  // One merit for each whole 5000 people: 12345 gives 2, and 1 + 2 = 3. Unlike a restart, the new
  // game keeps what was there and adds to it.
  EXPECT_EQ(sect().sf["gongde"], 3);
  EXPECT_EQ(sect().sf["gd1"], 2);
  EXPECT_EQ(at(path("input1/field")).get<sc::InputField>()->text(), "万象门");
  // The people count is cleared with the other floats, so the same people cannot earn merit twice.
  EXPECT_TRUE(sect().floats.re.empty());
}

}  // namespace
