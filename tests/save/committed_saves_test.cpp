// The committed saves of tests/data/saves/ loaded by today's code. The sect in v1 was written
// once by write_saves (tests/data/saves/write_saves.cpp); it must still load, and load as the
// sect it was, so that a change to the writer and the reader together cannot pass unnoticed.
// The files are never regenerated: a change of the save format version adds a v2 folder beside
// v1, and a case for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/items.h"
#include "core/person.h"
#include "economy/calendar.h"
#include "platform/prefs.h"
#include "save_fixture.h"

namespace {

using record = std::vector<int>;  // year, code, arguments

class LoadCommittedSave : public SaveTest {
 protected:
  // The live files of committed save `version` and its prefs.json copied into the test's data
  // folder, and the device identifier that prefs.json holds taken as start-up takes it.
  void copysave(const std::string& version) {
    const std::filesystem::path from = std::filesystem::path(SC_TEST_DATA_DIR) / "saves" / version;
    std::filesystem::create_directories(dir);
    for (std::string_view base : savefiles) {
      ASSERT_TRUE(std::filesystem::exists(from / livefile(base))) << version << " " << base;
      std::filesystem::copy_file(from / livefile(base), live(base));
    }
    std::filesystem::copy_file(from / "prefs.json", dir / "prefs.json");
    SectState& s = freshsect();
    s._uuid = sc::Prefs().get_string("uuid").value_or("");
    ASSERT_TRUE(iskeytext(s._uuid)) << s._uuid;
  }
};

// The sect of v1 as write_saves left it: founded as 慕容清远 of 青云宗, forty recruits,
// thirty years of play.
void expectv1(SectState& s) {
  EXPECT_EQ(s.ints["time"], 30 * 36);
  EXPECT_EQ(s.ints["year"], 30);  // as the last tick dated its records
  EXPECT_EQ(econ::year(s), 31);   // the calendar's, which entering the game writes
  EXPECT_EQ(s.persons.size(), 54u);

  ASSERT_TRUE(s.persons.contains(0) && s.persons.contains(53));
  person& founder = *s.persons.at(0);
  EXPECT_EQ(founder.namel, "慕容");
  EXPECT_EQ(founder.namef, "清远");
  EXPECT_EQ(s.helps["homename"].get(), "青云宗");
  EXPECT_EQ(s.ints["job1"], 0);
  EXPECT_EQ(founder.job(), Post::Leader);
  EXPECT_EQ(founder.age(), 45);
  EXPECT_EQ(founder.history.size(), 7u);
  EXPECT_EQ(founder.history.front(), (record{1, 13, 15}));  // the opening fight, aged 15
  EXPECT_EQ(founder.history.back(), (record{30, 88, 3, 52}));

  // The builder's leader, now an elder of realm 2 and master of two.
  person& master = *s.persons.at(1);
  EXPECT_EQ(master.level_l(), 2);
  EXPECT_EQ(master.level_s(), 1);
  EXPECT_EQ(master.apprentices, (std::vector<int>{15, 10}));
  EXPECT_EQ(s.persons.at(10)->master, 1);
  EXPECT_EQ(s.persons.at(15)->master, 1);
  EXPECT_EQ(master.enemy, (std::vector<int>{48}));
  EXPECT_EQ(s.persons.at(2)->level_l(), 1);
  EXPECT_EQ(s.persons.at(2)->level_s(), 4);

  // The founder's couple and their child, born in the last year.
  EXPECT_EQ(founder.partner, 3);
  EXPECT_EQ(s.persons.at(3)->partner, 0);
  EXPECT_EQ(founder.children, (std::vector<int>{52}));
  const person& child = *s.persons.at(52);
  EXPECT_EQ(child.namel + child.namef, "慕容无忌");
  EXPECT_EQ(child.father, 0);
  EXPECT_EQ(child.mother, 3);
  EXPECT_EQ(child.master, 0);
  EXPECT_EQ(child.history, (std::vector<record>{{30, 87}}));

  // Two elders dead of age, and a visitor fond of a member.
  EXPECT_FALSE(s.persons.at(12)->live());
  EXPECT_EQ(s.persons.at(12)->age(), 150);
  EXPECT_FALSE(s.persons.at(17)->live());
  EXPECT_TRUE(s.persons.at(47)->guest());
  EXPECT_EQ(s.persons.at(47)->friends, (std::vector<int>{5}));

  // A forged weapon whose spirit woke in year 3, and a plain artifact the founder wears.
  ASSERT_TRUE(s.equips[4].contains(70000) && s.equips[0].contains(10000));
  const equip& weapon = *s.equips[4].at(70000);
  EXPECT_EQ(weapon._name, "仙宝宝刀·犀金");
  EXPECT_EQ(weapon.owner(), 1);
  EXPECT_EQ(master.equip[4], 70000);
  EXPECT_EQ(weapon.soul, 36000);
  EXPECT_EQ(weapon.soulname, "犀金");
  ASSERT_TRUE(weapon.soulface.has_value());
  EXPECT_EQ(weapon.soulface->size(), 18u);
  const int* spirittype = weapon.soulface->find("type");
  ASSERT_NE(spirittype, nullptr);
  EXPECT_EQ(*spirittype, 4);
  EXPECT_EQ(master.history.front(), (record{3, 33, 70000}));
  const equip& hat = *s.equips[0].at(10000);
  EXPECT_EQ(hat._name, "下品斗笠·霄泸");
  EXPECT_EQ(hat.owner(), 0);
  EXPECT_EQ(founder.equip[0], 10000);
  EXPECT_FALSE(hat.soulface.has_value());

  // The writer's manual, and the inheritances found at work.
  ASSERT_EQ(s.books.size(), 1u);
  EXPECT_EQ(s.books.at(0)->author, 40);
  EXPECT_EQ(s.books.at(0)->cond.c1[7], 2);  // the author's element
  EXPECT_EQ(s.books.at(0)->cond.c3[1], 2);  // written in realm 0, for realm 1
  EXPECT_EQ(s.persons.at(40)->books, (std::vector<int>{0}));
  EXPECT_EQ(s.ints["writer"], -1);  // done writing
  ASSERT_EQ(s.legacys.size(), 2u);
  EXPECT_EQ(founder.legacy(), 0);
  EXPECT_EQ(s.persons.at(5)->legacy(), 1);
  EXPECT_EQ(s.legacys.at(0)->cond.c1[0], 2);
  EXPECT_FLOAT_EQ(s.legacys.at(0)->effect[5], 106);

  EXPECT_EQ(s.ints["waimen"], 90);
  EXPECT_DOUBLE_EQ(s.floats["money"], 0.35988306999206543);
  EXPECT_DOUBLE_EQ(s.floats["people"], 715.99998712539673);
  EXPECT_TRUE(s.floats.flag["money"]);
  EXPECT_TRUE(s.flags["fighttar0"]);
  EXPECT_EQ(s.sf["savetime"], 1);
  EXPECT_EQ(s.sf["gamespeed"], 0);
  EXPECT_EQ(s.sf["gongde"], 3);
}

TEST_F(LoadCommittedSave, V1LoadsAsTheSectItWas) {
  ASSERT_NO_FATAL_FAILURE(copysave("v1"));
  ASSERT_TRUE(readsave(*loaded));
  expectv1(*loaded);
}

// The same files as the backups of a save cut short: the restore brings them back whole.
TEST_F(LoadCommittedSave, V1AsBackupsLoadsAfterTheRestore) {
  ASSERT_NO_FATAL_FAILURE(copysave("v1"));
  for (std::string_view base : savefiles) std::filesystem::rename(live(base), backup(base));
  ASSERT_FALSE(wholesave());
  restorebackups();
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(std::filesystem::exists(live(base))) << base;
    EXPECT_FALSE(std::filesystem::exists(backup(base))) << base;
  }
  ASSERT_TRUE(wholesave());
  ASSERT_TRUE(readsave(*loaded));
  expectv1(*loaded);
}

}  // namespace
