// The read-only person card and the pet card on the real scene: what each shows, the traits
// in id order, the origin, and the five slots of the person card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/formatters.h"
#include "panel_fixture.h"
#include "platform/rich_text.h"

namespace {

using dns::af;

// Builds people in a real scene, opens the read-only card for one of them, runs a frame and reads
// the card back through node paths. One test covers a person with traits and one worn item, the
// other a pet and then an id that names nobody. Expected text is assembled from the same string
// table and formatters as the game's, so the tests pin which string goes where and not its
// wording.
class PersonCardTest : public PanelScene {};

TEST_F(PersonCardTest, TheCardShowsThePersonAndTheirSlots) {
  person& p = member({.realm = 1, .stage = 3, .age = 41});
  p.set_fami(Origin::Sect);
  // The name carries markup on purpose: the card has to show it escaped, as literal text.
  sect().helps["homename"] = "<b>青云";
  // Added as trait 3 and then trait 1, so tagbt1 before tagbt3 proves order by id, not by
  // insertion.
  p.addtag(Trait::Diligent);
  p.addtag(Trait::Robust);
  equip& e = worn(p, 4, 2);
  root->showtempperson(p.id);
  engine.run_frames(1);
  const std::string c = "Canvas1/tempperson/Image/";
  EXPECT_EQ(text(c + "text2"), af["name"] + "林青");
  EXPECT_EQ(text(c + "text3"), af["age0"] + "41" + af["age1"]);
  EXPECT_EQ(text(c + "text4"), af["level"] + relevel(1, 3));
  EXPECT_EQ(text(c + "text5"), af["fami"] + sc::escape_rich_text("<b>青云"));
  EXPECT_EQ(names(c + "tags"), (std::vector<std::string>{"tagbt1", "tagbt3"}));
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(text(c + "equip" + std::to_string(k) + "/textbt/Text"), af["pblank1"]) << k;
    EXPECT_FALSE(pressable(c + "equip" + std::to_string(k) + "/textbt")) << k;
  }
  EXPECT_EQ(text(c + "equip4/textbt/Text"), e.name());
  press(c + "equip4/textbt");
  EXPECT_EQ(text("Canvas1/helps/Image/Text"), astip(e.name() + "\n" + e.geteffs()));
}

TEST_F(PersonCardTest, APetCardAndAPersonWithoutTraits) {
  person& pet = member({.age = 3}, "狸");
  pet.ispet = true;
  pet.set_fami(Origin::MinorClan);
  screens().person_cards.showpet(pet.id);
  engine.run_frames(1);
  const std::string c = "Canvas1/petinfo/Image/";
  EXPECT_EQ(text(c + "text4"), af["level"] + af["petlv"]);
  EXPECT_EQ(text(c + "text5"), af["fami"] + af["fami2"]);
  EXPECT_EQ(names(c + "tags"), std::vector<std::string>{"tagbt0"});
  EXPECT_EQ(text(c + "tags/tagbt0"), af["pblank1"]);
  // Has to exist before the failing call, so that the one line it logs is counted.
  DebugLines debug;
  root->showtempperson(999);
  EXPECT_FALSE(shown("Canvas1/tempperson"));
  EXPECT_EQ(debug.lines.size(), 1u);
}

}  // namespace
