// The person panel on the real scene: its build for every kind of person and relation, the
// refresh that picks the status line and the action buttons and writes every number, and the
// breakdowns that explain each number line by line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/formatters.h"
#include "panel_fixture.h"
#include "platform/image.h"
#include "platform/routine.h"
#include "portraits/face.h"
#include "screens/person_texts.h"

namespace {

using dns::af;

// Checks the person panel at three levels: the breakdown strings from reeffecthelp, the refresh
// done by showinfo0, and the full build done by showinfo. The breakdown tests need no open panel
// and compare whole strings, so the order of lines, the signs and the decimals all count. The
// others change a person, open or refresh the panel, and read nodes under its content. The sect's
// infonum holds whose panel is current, which is how the tests tell that an opening was accepted
// or refused.
class PersonPanelTest : public PanelScene {
 protected:
  void open(int id) {
    root->showinfo(id);
    engine.run_frames(1);
  }
  // Returns the active status nodes in a fixed order, so a case can compare the whole list and
  // also catch a line that should have gone out. text0/bt is the button for expelling a member,
  // listed with the four lines because it takes their place.
  std::vector<std::string> statuslines() {
    std::vector<std::string> out;
    for (const char* s : {"text0/text0", "text0/text1", "text0/text2", "text0/text3", "text0/bt"})
      if (at(content(s)).active_self()) out.push_back(s);
    return out;
  }
};

// ---- the breakdowns ------------------------------------------------------------------------

TEST_F(PersonPanelTest, TheBreakthroughBreakdownNamesEveryPart) {
  person& p = member({.realm = 1, .stage = 2});
  person& partner = member({.sex = Sex::Female}, "月");
  p.partner = partner.id;
  struct Case {
    int feel, dan;
    bool partnerhere;
    std::vector<Trait> traits;
    std::string lines;
  };
  // Both cases share this first line: feeling, pills and traits get lines of their own and leave
  // the 56% alone.
  const std::string base = relevel(1, 2) + " 56%\n";
  // Zero parts are still listed, as +0% for feeling and 0% for pills. Two pills give 10%, 5% for
  // each. A negative feeling brings its own minus sign and gets no plus.
  const Case cases[] = {
      {0,
       0,
       true,
       {},
       base + af["helpinfo9"] + "+0%\n" + af["helpinfo11"] + "0%\n" + af["helpinfo13"] + "5%\n"},
      {-5,
       2,
       false,
       {Trait::Ruthless, Trait::Ambitious},
       base + af["helpinfo9"] + "-5%\n" + af["helpinfo11"] + "10%\n" + af["tag17"] + " +10%\n" +
           af["tag18"] + " +10%\n"},
  };
  for (const Case& c : cases) {
    p.set_feel(c.feel);
    p.set_dan(c.dan);
    // The same person serves both cases, so traits left from the one before would add lines.
    p.tags.clear();
    for (Trait t : c.traits) p.addtag(t);
    partner.set_leave(!c.partnerhere);  // a partner who is away adds nothing
    EXPECT_EQ(reeffecthelp(sect(), p.id, kStatLvup), c.lines) << c.feel;
  }
}

TEST_F(PersonPanelTest, EffectPartsFollowTheirSourceAndSign) {
  person& p = member({.quality = 3});
  // Holding no element keeps the element bonus set below out of the first result.
  p.lgs = {};
  p._effect1[4] = -0.5f;  // an artifact that slows gathering
  p._effect2[4] = 0;      // an inheritance without this effect
  p._effect0[4] = 3;
  sect().rooteffect[4] = 1.25f;
  p._lg_work[3] = 20;  // an element bonus the person's elements do not give
  // The inheritance at 0 and the element bonus have no line here. A negative artifact effect is
  // labelled helpinfo20, where a positive one takes helpinfo2.
  EXPECT_EQ(reeffecthelp(sect(), p.id, 4), af["helpinfo0"] + " 100%\n" + af["helpinfo1"] + "3%\n" +
                                               af["helpinfo20"] + "-0.5%\n" + af["helpinfo5"] +
                                               "1.25%\n");
  // The indexes are shifted against each other: stat 4 reads _lg_work[3], which counts once lgs[2]
  // is held. The 20% line then appears.
  p.lgs[2] = true;  // now the element of herb gathering is held
  p.addtag(Trait::Diligent);
  p._effect0[4] = 0;
  sect().rooteffect[4] = 0;
  p._effect2[4] = -2;
  EXPECT_EQ(reeffecthelp(sect(), p.id, 4),
            af["helpinfo0"] + " 100%\n" + af["helpinfo20"] + "-0.5%\n" + af["helpinfo30"] +
                "-2%\n" + af["tag3"] + " +10%\n" + af["helpinfo12"] + af["helpinfo10"] + "20%\n");
}

TEST_F(PersonPanelTest, StrengthAndExperienceBreakdowns) {
  person& p = member({.realm = 0, .stage = 3, .quality = 0});
  p.addtag(Trait::FoxCompanion);
  p.addtag(Trait::CatCompanion);
  p.addtag(Trait::Injured);
  // Strength takes two artifact effects under one label: index 2 is a percentage, printed as
  // 12.5%, and index 3 a flat amount, printed as 40.
  p._effect1[2] = 12.5f;
  p._effect1[3] = 40;
  EXPECT_EQ(reeffecthelp(sect(), p.id, kStatAtk),
            relevel(0, 3) + " " + std::to_string(dns::baseatk[0][3]) + "\n" + af["linggen0"] +
                " 180%\n" + af["helpinfo2"] + "12.5%\n" + af["helpinfo2"] + "40\n" + af["tag20"] +
                " +100%\n" + af["tag21"] + " +100%\n" + af["tag11"] + af["helpinfo14"] + "10%\n");

  person& pet = member({}, "狐");
  pet.ispet = true;
  p.partner = pet.id;  // a pet partner counts wherever it is
  pet.set_leave(true);
  p.addtag(Trait::Fallen);
  // Adds a line of text without a number, at the end of the breakdown.
  p.nomoney = true;
  EXPECT_EQ(reeffecthelp(sect(), p.id, kStatExp), af["linggen0"] + " 1.80\n" + af["helpinfo13"] +
                                                      "10%\n" + af["tag15"] + af["helpinfo10"] +
                                                      "100%\n" + af["helpinfo7"] + "\n");
}

TEST_F(PersonPanelTest, StatsWithoutABreakdownAreEmpty) {
  person& p = member();
  for (int stat : {1, 3, 11, -1}) EXPECT_EQ(reeffecthelp(sect(), p.id, stat), "") << stat;
  EXPECT_EQ(reeffecthelp(sect(), 999, kStatExp), "") << "an id that names nobody";
}

// ---- the refresh ---------------------------------------------------------------------------

TEST_F(PersonPanelTest, TheStatusLineFollowsWhatBecameOfThePerson) {
  struct Case {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*make)(person&);
    std::vector<std::string> shown;
    bool slots;
  };
  // The rows fix which state wins when several hold: a guest who left shows nothing rather than
  // the line for leaving, and ascension outranks both leaving and death. Slots stay pressable for
  // the dead but not for guests or those who are gone.
  const Case cases[] = {
      {"a present member", [](person&) {}, {"text0/bt"}, true},
      {"a visiting guest", [](person& p) { p.set_guest(true); }, {}, false},
      {"a member who left", [](person& p) { p.set_leave(true); }, {"text0/text3"}, false},
      {"a guest who left",
       [](person& p) {
         p.set_guest(true);
         p.set_leave(true);
       },
       {},
       false},
      {"dead young", [](person& p) { p.set_live(false); }, {"text0/text0"}, true},
      {"dead at the lifespan",
       [](person& p) {
         p.set_live(false);
         // Reaching agemax exactly is enough to count as death at the lifespan, while the row
         // above dies at 30 and gets the other line.
         p.set_age(p.agemax());
       },
       {"text0/text2"},
       true},
      {"ascended and gone",
       [](person& p) {
         p.set_fly(true);
         p.set_leave(true);
         p.set_live(false);
       },
       {"text0/text1"},
       false},
  };
  for (const Case& c : cases) {
    // A new member for each row, so no flag carries over from the one before.
    person& p = member({.age = 30});
    c.make(p);
    open(p.id);
    EXPECT_EQ(statuslines(), c.shown) << c.what;
    for (int i = 0; i < kSlotCount; ++i)
      EXPECT_EQ(pressable(content("equibt" + std::to_string(i))), c.slots) << c.what << " " << i;
  }
  open(leader().id);
  EXPECT_TRUE(statuslines().empty()) << "the leader cannot be expelled";
}

TEST_F(PersonPanelTest, HealAndElixirShowOnlyForThePresentWhoNeedThem) {
  struct Case {
    const char* what;
    bool live, leave;
    int atk;
    float rate;
    bool heal, elixir;
  };
  // Healing needs strength below its maximum, 5 of 10 in the first row, and the elixir a rate
  // under 100, which 99.5 still is. Being dead or away hides both whatever the numbers say.
  const Case cases[] = {
      {"hurt and short of a sure breakthrough", true, false, 5, 99.5f, true, true},
      {"whole, and sure to break through", true, false, 10, 100, false, false},
      {"dead", false, false, 5, 50, false, false},
      {"away", true, true, 5, 50, false, false},
  };
  person& p = member();
  for (const Case& c : cases) {
    p.set_live(c.live);
    p.set_leave(c.leave);
    p.atkmax = 10;
    p.set_atk(c.atk);
    p._lvupsrate = c.rate;
    // showinfo0 takes its person from infonum, so this must be set first. The panel is never
    // opened in this test, which is why the buttons' own active flags are read.
    sect().infonum = p.id;
    root->showinfo0();
    EXPECT_EQ(at(content("text7/bt")).active_self(), c.heal) << c.what;
    EXPECT_EQ(at(content("text9/bt")).active_self(), c.elixir) << c.what;
  }
}

TEST_F(PersonPanelTest, NumbersAndTheLifespanHelp) {
  person& p = member({.realm = 0, .stage = 0});
  // Experience is cut to a whole number, not rounded: 99.9 shows as 99/100, so the bar does not
  // look full too early.
  p.set_exp(99.9f);
  p._lvupsrate = 61;
  // The float nearest to 112.345 lies slightly above it, so two decimals give 112.35.
  p._work[3] = 112.345f;
  open(p.id);
  EXPECT_EQ(text(content("text6")), af["exp"] + " 99/100");
  EXPECT_EQ(text(content("text9/textbt/Text")), "61.00%");
  EXPECT_EQ(text(content("text12/textbt/Text")), "112.35%");
  EXPECT_EQ(sect().helps["infot1"].get(), relevel(0, 0) + " 100\n");
  // Two doses add 200 to the base of 100, hence the /300 below. A refresh alone rewrites both the
  // help and the label.
  p.set_agedrug(2);
  root->showinfo0();
  EXPECT_EQ(sect().helps["infot1"].get(), relevel(0, 0) + " 100\n" + af["helpinfo8"] + "200\n");
  EXPECT_EQ(text(content("text1/textbt/Text")), "/300");
  // The value follows the label's own text; the help opens from it.
  const sc::Rect label = at(content("text1")).world_rect();
  const sc::Rect value = at(content("text1/textbt")).world_rect();
  EXPECT_NEAR(value.x - label.x, at(content("text1")).get<sc::Text>()->preferred_width(), 0.5f);
  press(content("text1/textbt"));
  EXPECT_TRUE(shown("Canvas1/helps"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text") + "\n", sect().helps["infot1"].get())
      << "the breakdown, without a break after its last line";
}

// ---- the build ------------------------------------------------------------------------------

TEST_F(PersonPanelTest, AnUnknownIdOrAPetLeavesThePanelAsItWas) {
  person& p = member();
  // Opens a valid person first, so there is a panel and an infonum for the refused openings to
  // leave untouched.
  open(p.id);
  person& pet = member({}, "狸");
  pet.ispet = true;
  DebugLines debug;
  root->showinfo(4242);
  EXPECT_EQ(sect().infonum, p.id);
  EXPECT_EQ(debug.lines.size(), 1u);
  // A pet is sent on to its own card, which opens while the person panel stays up with its old
  // content.
  open(pet.id);
  EXPECT_EQ(sect().infonum, p.id);
  EXPECT_TRUE(shown("Canvas1/petinfo"));
  EXPECT_TRUE(shown("Canvas1/info"));
  EXPECT_EQ(text(content("text0")), af["name"] + "林青");
}

TEST_F(PersonPanelTest, RelativesShowTheirNamesOrThePlaceholder) {
  person& mother = member({.sex = Sex::Female}, "母");
  person& p = member();
  open(p.id);
  EXPECT_EQ(text(content("text16/Text")), af["pblank0"]);
  EXPECT_FALSE(shown(content("text16/bts")));
  EXPECT_EQ(text(content("text17/Text")), af["pblank0"]);
  EXPECT_EQ(text(content("text18/Text")), af["pblank1"]);
  EXPECT_EQ(text(content("text19/Text")), af["pblank1"]);
  EXPECT_FALSE(shown(content("text17/namebt")));

  p.mother = mother.id;
  // One known parent is enough to swap the placeholder for the buttons, and the master's name
  // comes from the id stored here. The panel must be opened again to show either.
  p.master = leader().id;
  open(p.id);
  EXPECT_FALSE(shown(content("text16/Text")));
  EXPECT_EQ(names(content("text16/bts")), std::vector<std::string>{"namebt0"});
  EXPECT_EQ(text(content("text16/bts/namebt0/Text")), "林母");
  EXPECT_EQ(text(content("text17/namebt/Text")), "萧长风");
  press(content("text16/bts/namebt0"));
  EXPECT_EQ(sect().infonum, mother.id) << "the mother's panel";
}

TEST_F(PersonPanelTest, TraitsApprenticesChildrenAndManualsAsButtons) {
  person& p = member({.realm = 2});
  // Ids 5, 3, 1 and 3 again: the panel shows 1, 3, 5, sorted and without the repeat.
  for (Trait t : {Trait::Blessed, Trait::Diligent, Trait::Robust, Trait::Diligent}) p.addtag(t);
  person& away = member({}, "远");
  person& dead = member({}, "逝");
  p.apprentices = {away.id, dead.id};
  away.set_leave(true);
  dead.set_live(false);
  person& child = member({.age = 3}, "幼");
  child.set_live(false);
  p.children = {child.id};
  open(p.id);
  EXPECT_EQ(names(content("group0/tags/content")),
            (std::vector<std::string>{"tagbt1", "tagbt3", "tagbt5"}));
  // The number counts apprentices who are alive and present. One is away and one dead, so it is 0,
  // the list stays empty and the placeholder shows. The limit comes from the person's realm, here
  // 2.
  EXPECT_EQ(text(content("group1")),
            af["infog1"] + "(0/" + std::to_string(dns::apprentice[2]) + ")");
  EXPECT_TRUE(shown(content("group1/Text")));
  EXPECT_TRUE(names(content("group1/tags/content")).empty());
  EXPECT_EQ(names(content("group2/tags/content")), std::vector<std::string>{"tagbt0"})
      << "a dead child keeps its button";
  EXPECT_TRUE(shown(content("group3/Text"))) << "no manual";

  person& here = member({}, "在");
  // With one present the count is 1 and the list fills. Buttons are named by position in
  // apprentices, so the dead one at 1 leaves a gap between tagbt0 and tagbt2.
  p.apprentices.push_back(here.id);
  open(p.id);
  EXPECT_EQ(text(content("group1")),
            af["infog1"] + "(1/" + std::to_string(dns::apprentice[2]) + ")");
  // Every apprentice still alive, the one away too; the dead never.
  EXPECT_EQ(names(content("group1/tags/content")), (std::vector<std::string>{"tagbt0", "tagbt2"}));
  press(content("group0/tags/content/tagbt3"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), af["tag3c"]);
}

TEST_F(PersonPanelTest, SlotsNameWhatIsWornInItsColour) {
  person& p = member();
  equip& e = worn(p, 2, 4);
  open(p.id);
  EXPECT_EQ(text(content("equibt2/text7")), e.name());
  // The item's grade, 4, picks the colour; an empty slot falls back to colorw with the placeholder
  // text.
  EXPECT_EQ(at(content("equibt2/text7")).get<sc::Text>()->color(), dns::lvcolors[4]);
  EXPECT_EQ(text(content("equibt0/text7")), af["pblank1"]);
  EXPECT_EQ(at(content("equibt0/text7")).get<sc::Text>()->color(), dns::colorw);
  EXPECT_EQ(text(content("equibt0/Text")), af["equip0"]);
}

TEST_F(PersonPanelTest, OpeningAgainClosesTheListsAndTheChronicle) {
  person& p = member();
  open(p.id);
  press(content("historybt"));
  EXPECT_TRUE(shown("Canvas1/info/rrect"));
  press(content("itembt"));
  EXPECT_TRUE(shown("Canvas1/info/listread"));
  // Opening the same person again still resets the overlays, so neither the chronicle nor a list
  // stays over the new build.
  open(p.id);
  EXPECT_FALSE(shown("Canvas1/info/rrect"));
  EXPECT_FALSE(shown("Canvas1/info/listread"));
  EXPECT_FALSE(shown("Canvas1/info/listsolo"));

  // The button toggles: the first press sets the star and changes the label, the second clears it.
  press(content("line/starbt"));
  EXPECT_TRUE(p.onstar());
  EXPECT_EQ(text(content("line/starbt/Text")), af["starbt0"]);
  press(content("line/starbt"));
  EXPECT_FALSE(p.onstar());
}

TEST_F(PersonPanelTest, EachOpeningLetsThePreviousPortraitGo) {
  person& p = member({.sex = Sex::Female});
  p.face = randomface(Sex::Female);
  open(p.id);
  // The portrait is drawn over later frames, so the single frame run by open is not relied on.
  engine.run_frames(4);
  auto* face = at(content("face")).get<sc::Image>();
  // Must hold before the weak pointer is taken: one made from an empty texture counts as expired
  // at once, and the last check would pass without proving anything.
  ASSERT_TRUE(face->sprite.texture) << "the portrait arrived";
  // Weak on purpose, since a shared copy would itself keep the texture alive. It expires once the
  // last owner has let go.
  std::weak_ptr<const sc::Texture> first = face->sprite.texture;
  open(p.id);
  engine.run_frames(4);
  ASSERT_TRUE(face->sprite.texture);
  EXPECT_TRUE(first.expired()) << "the first portrait's texture was freed";
}

}  // namespace
