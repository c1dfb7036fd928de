// The person panel as a player meets it, in the real window backend: the committed save of a
// seeded sect's thirty years loaded as the game loads it; the member with the richest life
// opened from a chronicle name, a stat's breakdown read, an artifact put on through the
// picker and another taken back from the item list, and the person and pet cards opened.
// Kept as build/screens/person_01_panel.png, person_02_breakdown.png, person_03_picker.png
// and person_04_card.png; the chronicle and the item list over the panel as
// person_05_chronicle.png and person_06_items.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "adventure/artifacts.h"
#include "chronicle/history.h"
#include "core/boot.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "core/save_files.h"
#include "e2e/e2e_support.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "portraits/face.h"
#include "screens/link_text.h"
#include "screens/screens.h"
#include "support/members.h"

namespace {

constexpr std::uint32_t kSeed = 9;

class PersonPanelScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend);
    sc::e2e::play_dir("person_panel");
    sc::set_data_dir(sc::default_data_dir());
    const std::filesystem::path from = std::filesystem::path(SC_TEST_DATA_DIR) / "saves" / "v1";
    for (std::string_view base : savefiles)
      std::filesystem::copy_file(from / livefile(base), sc::data_dir() / livefile(base));
    std::filesystem::copy_file(from / "prefs.json", sc::data_dir() / "prefs.json");

    std::string error;
    ASSERT_TRUE(load_game_scene(*engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_TRUE(root);
    ASSERT_TRUE(dns::init(root->state().sf, engine->resources()));
    root->state()._uuid = sc::Prefs().get_string("uuid").value_or("");
    sc::random_source().seed(kSeed);
    engine->run_frames(1);
    root->loadgame(0);
    engine->run_frames(3);
    ASSERT_FALSE(root->state().persons.empty()) << "the committed save loaded";
    root->set_onloop(false);  // the panel is read with the days held
  }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine->root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine->root();
  }
  bool shown(const std::string& path) { return at(path).active_in_hierarchy(); }
  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }
  // A tap at the centre of a control the player can see and reach.
  void click(const std::string& path) {
    engine->run_frames(1);
    ASSERT_TRUE(shown(path)) << path;
    const sc::Rect& r = at(path).world_rect();
    const sc::Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
    ASSERT_EQ(engine->hit_test(centre), &at(path)) << path << " is covered";
    engine->tap(centre);
    engine->run_frames(2);
  }
  void screenshot(const std::string& name) {
    engine->run_frames(6);
    EXPECT_TRUE(engine->screenshot((sc::e2e::screens_dir() / (name + ".png")).string())) << name;
  }

  // The present member with the most to read: chronicle records, relatives and traits.
  person& richest() {
    SectState& sect = root->state();
    person* best = nullptr;
    std::size_t score = 0;
    for (auto& [id, p] : sect.persons) {
      if (p->ispet || !p->live() || p->leave() || p->guest()) continue;
      std::size_t s = p->history.size() + 5 * p->tags.size() + 10 * p->children.size() +
                      10 * (p->master != -1) + 10 * (p->partner != -1) + 5 * p->apprentices.size();
      if (s > score) {
        score = s;
        best = p.get();
      }
    }
    EXPECT_NE(best, nullptr);
    return *best;
  }

  bool offscreen = (sc::e2e::use_offscreen_drivers(), true);
  std::unique_ptr<sc::InjectableBackend> backend = sc::make_window_backend("宗门志 (Person Panel)");
  std::unique_ptr<sc::Engine> engine = backend ? std::make_unique<sc::Engine>(*backend) : nullptr;
  sc::Scene scene;
  Root* root = nullptr;
};

TEST_F(PersonPanelScreen, AMemberReadFromAChronicleNameEquippedAndCardsOpened) {
  SectState& sect = root->state();
  person& m = richest();
  ASSERT_FALSE(m.history.empty());
  // Something in every slot's reach: storehouse artifacts of the accessory slot to choose
  // from, a robe already worn and a damaged ring the member keeps.
  for (int lv : {2, 4, 5}) adventure::createquip(sect, lv, -1, to_int(Slot::Accessory));
  equip& robe = adventure::createquip(sect, 5, -1, to_int(Slot::Robe));
  robe.set_owner(sect, m.id);
  m.setequip(sect, robe.type, robe.id);
  equip& broken = adventure::createquip(sect, 3, -1, to_int(Slot::Headwear));
  broken.set_owner(sect, m.id);
  broken.set_mar(true);
  m.cday(sect);
  engine->run_frames(1);

  // A chronicle line naming the member, tapped.
  sc::Node& flow = *at("Canvas").create_child("chronicleline");
  flow.rect.anchor_min = flow.rect.anchor_max = flow.rect.pivot = {0, 1};
  flow.rect.pos = {300, -100};
  flow.rect.size = {600, 0};
  showtextwithbt(*root, flow, {"见", "name" + std::to_string(m.id)});
  engine->run_frames(1);
  ASSERT_GE(flow.child_count(), 2u);
  const sc::Rect r = flow.child(1)->world_rect();
  engine->tap({r.x + r.w / 2, r.y + r.h / 2});
  engine->run_frames(4);
  ASSERT_TRUE(shown("Canvas1/info"));
  EXPECT_EQ(sect.infonum, m.id);
  flow.destroy();
  const std::string c = "Canvas1/info/rect/content/";
  EXPECT_EQ(text(c + "text0"), dns::af["name"] + m.namel + m.namef);
  EXPECT_EQ(text(c + "equibt1/text7"), robe.name());
  screenshot("person_01_panel");
  click(c + "historybt");
  EXPECT_TRUE(shown("Canvas1/info/rrect"));
  EXPECT_GT(at("Canvas1/info/rrect/rect/content").child_count(), 0u) << "the chronicle's page";
  screenshot("person_05_chronicle");
  click("Canvas1/info/rrect/closebt");

  // The breakthrough rate's breakdown.
  click(c + "text9/textbt");
  ASSERT_TRUE(shown("Canvas1/helps"));
  EXPECT_EQ(text("Canvas1/helps/Image/Text") + "\n", sect.helps["infot9"].get());
  EXPECT_NE(text("Canvas1/helps/Image/Text").find(dns::af["helpinfo9"]), std::string::npos);
  screenshot("person_02_breakdown");
  engine->tap({40, 40});
  engine->run_frames(2);

  // The accessory picker: the three from the storehouse, the best first by id; one chosen.
  click(c + "equibt2");
  ASSERT_TRUE(shown("Canvas1/info/listsolo"));
  sc::Node& picks = at("Canvas1/info/listsolo/rect/content");
  engine->run_frames(2);
  ASSERT_GE(picks.child_count(), 4u) << "the empty row and three candidates";
  screenshot("person_03_picker");
  const std::string chosen = "Canvas1/info/listsolo/rect/content/" + picks.child(1)->name();
  const int id = std::stoi(picks.child(1)->name().substr(2));
  click(chosen);
  EXPECT_FALSE(shown("Canvas1/info/listsolo"));
  EXPECT_EQ(m.equip[to_int(Slot::Accessory)], id);
  EXPECT_EQ(sect.equips[to_int(Slot::Accessory)].at(id)->owner(), m.id);
  EXPECT_EQ(text(c + "equibt2/text7"), sect.equips[to_int(Slot::Accessory)].at(id)->name());

  // The robe taken back from the item list: a question, then the storehouse.
  click(c + "itembt");
  ASSERT_TRUE(shown("Canvas1/info/listread"));
  const std::string row = "Canvas1/info/listread/rect/content/bt1_" + std::to_string(robe.id);
  EXPECT_TRUE(shown(row + "/bt1") == false);
  EXPECT_TRUE(shown("Canvas1/info/listread/rect/content/bt0_" + std::to_string(broken.id) + "/bt1"))
      << "the damaged one offers its repair";
  screenshot("person_06_items");
  const int feel = m.feel();
  click(row + "/bt");
  ASSERT_TRUE(shown("Canvas1/yesorno"));
  click("Canvas1/yesorno/Image/yesbt");
  EXPECT_EQ(robe.owner(), -1);
  EXPECT_EQ(m.equip[to_int(Slot::Robe)], -1);
  EXPECT_EQ(m.feel(), feel - 10);
  EXPECT_EQ(text(c + "equibt1/text7"), dns::af["pblank1"]);
  click("Canvas1/info/listread/closebt");

  // The read-only card from an "info" link, and a pet's card from its name.
  root->showtempperson(m.id);
  engine->run_frames(4);
  ASSERT_TRUE(shown("Canvas1/tempperson"));
  EXPECT_EQ(text("Canvas1/tempperson/Image/equip2/textbt/Text"),
            sect.equips[to_int(Slot::Accessory)].at(id)->name());
  screenshot("person_04_card");
  click("Canvas1/tempperson/Image/closebt");

  // The sect's first pet, or one the member takes in now.
  person* pet = nullptr;
  for (auto& [pid, p] : sect.persons)
    if (p->ispet && !pet) pet = p.get();
  if (!pet) {
    pet = &support::add_member(sect, {.age = 3});
    pet->ispet = true;
    pet->face = randomface(Sex::Female);
    m.set_pet(pet->id);
  }
  root->showinfo(pet->id);
  engine->run_frames(2);
  EXPECT_TRUE(shown("Canvas1/petinfo"));
  EXPECT_EQ(sect.infonum, m.id) << "a pet's card leaves the panel's person";
  EXPECT_EQ(text("Canvas1/petinfo/Image/text4"), dns::af["level"] + dns::af["petlv"]);
  RecordProperty("member", m.id);
}

}  // namespace
