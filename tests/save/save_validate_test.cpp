// The check of a loaded game: each value the game later uses as an index or as a record's
// id, pushed out of range one at a time.
#include <gtest/gtest.h>

#include <functional>

#include "core/save_validate.h"
#include "save/save_sect.h"
#include "support/text_fixture.h"  // DebugLines

namespace {

// One way to spoil a valid sect. The name becomes part of the test's name, so it must be unique
// and made of letters and digits only.
struct badvalue {
  const char* name;
  std::function<void(SectState&)> damage;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const badvalue& c, std::ostream* os) {
  *os << c.name;
}

// The fixture serves both plain and parameterized tests; GetParam() may be called only in the
// TEST_P ones. The sect has persons 0 to 7, so 8 is the first id that belongs to nobody.
class LoadValidGame : public testing::TestWithParam<badvalue> {
 protected:
  void SetUp() override { buildsect(sect, 8, 2); }
  person& p(int id) { return *sect.persons[id]; }
  SectState sect;
};

// The baseline for the damaged cases: they show something only if the untouched sect passes.
TEST_F(LoadValidGame, AWholeSectHoldsTogether) {
  EXPECT_TRUE(validgame(sect));
}

// The log starts after the damage, so the one line it must hold comes from the check itself: a bad
// value is reported, and reported once.
TEST_P(LoadValidGame, AValueOutOfRangeIsFound) {
  GetParam().damage(sect);
  DebugLines log;
  EXPECT_FALSE(validgame(sect));
  EXPECT_EQ(log.lines.size(), 1u);
}

// The damage functions run outside the fixture, so they reach a person through the state they are
// given.
person& who(SectState& s, int id) {
  return *s.persons[id];
}

// Most values sit just past a limit set by buildsect: artifacts 0 to 2 in each type make 3
// missing, manuals 0 and 1 make 2 missing, and the single inheritance makes 1 missing. The spirit
// face case uses artifact 1 because only that one has a soulface. Kinds end at 3 for types 0 to 3
// and at 5 for type 4, hence the two separate cases.
INSTANTIATE_TEST_SUITE_P(
    Load, LoadValidGame,
    testing::Values(
        badvalue{"RealmAboveAscended", [](SectState& s) { who(s, 3)._level_l = 10; }},
        badvalue{"RealmNegative", [](SectState& s) { who(s, 3)._level_l = -1; }},
        badvalue{"StagePastItsRealmsRow", [](SectState& s) { who(s, 4)._level_s = 4; }},
        badvalue{"StageNegative", [](SectState& s) { who(s, 1)._level_s = -1; }},
        badvalue{"RootQuality", [](SectState& s) { who(s, 2)._linggen = 8; }},
        badvalue{"Trait", [](SectState& s) { who(s, 2).tags.push_back(25); }},
        badvalue{"PostCodeOfNoPlace", [](SectState& s) { who(s, 2)._job = 7; }},
        badvalue{"PostCodeOfLineNine", [](SectState& s) { who(s, 2)._job = 29; }},
        badvalue{"PostCodeOfMemberOnLineNine", [](SectState& s) { who(s, 2)._job = 391; }},
        badvalue{"FaceType", [](SectState& s) { who(s, 5).face.set("type", 5); }},
        badvalue{"MasterNobody", [](SectState& s) { who(s, 5).master = 8; }},
        badvalue{"PartnerNegative", [](SectState& s) { who(s, 5).partner = -2; }},
        badvalue{"PetNobody", [](SectState& s) { who(s, 5)._pet = 100; }},
        badvalue{"LeftWithNobody", [](SectState& s) { who(s, 5)._partner0 = 9; }},
        badvalue{"ChildNobody", [](SectState& s) { who(s, 0).children.push_back(-1); }},
        badvalue{"FriendNobody", [](SectState& s) { who(s, 1).friends.push_back(12); }},
        badvalue{"EnemyNobody", [](SectState& s) { who(s, 1).enemy.push_back(8); }},
        badvalue{"ManualNone", [](SectState& s) { who(s, 1).books.push_back(2); }},
        badvalue{"WornArtifactMissing", [](SectState& s) { who(s, 6).equip[4] = 3; }},
        badvalue{"InheritanceMissing", [](SectState& s) { who(s, 6)._legacy = 1; }},
        badvalue{"ArtifactInTheWrongSlot", [](SectState& s) { s.equips[1][2]->type = 2; }},
        badvalue{"ArtifactKind", [](SectState& s) { s.equips[0][2]->type1 = 4; }},
        badvalue{"WeaponKind", [](SectState& s) { s.equips[4][2]->type1 = 6; }},
        badvalue{"ArtifactGrade", [](SectState& s) { s.equips[3][0]->level = 8; }},
        badvalue{"ArtifactOwnerNobody", [](SectState& s) { s.equips[3][0]->_owner = 8; }},
        badvalue{"ArtifactMakerNobody", [](SectState& s) { s.equips[3][0]->maker = -3; }},
        badvalue{"SpiritFaceType", [](SectState& s) { s.equips[1][1]->soulface->set("type", 0); }},
        badvalue{"ManualAuthorNobody", [](SectState& s) { s.books[0]->author = 20; }},
        badvalue{"LeaderNobody", [](SectState& s) { s.ints["job1"] = 8; }},
        badvalue{"SupervisorSlot", [](SectState& s) { s.ints["work2boss"] = 8; }},
        badvalue{"LineLeaderSlot", [](SectState& s) { s.ints["work5tar3boss"] = -2; }},
        badvalue{"MemberSlot", [](SectState& s) { s.ints["work6tar8p9"] = 1000; }},
        badvalue{"AutosaveInterval", [](SectState& s) { s.sf["savetime"] = 4; }},
        badvalue{"GameSpeed", [](SectState& s) { s.sf["gamespeed"] = -1; }}),
    [](const testing::TestParamInfo<badvalue>& info) { return std::string(info.param.name); });

// Realms 0 and 1 allow stages 0 to 9, the later ones tried here only up to 3. A stage of 12 in
// realm 0 therefore passes, while stage 4 in realm 4 is refused above.
TEST_F(LoadValidGame, TheFirstRealmsHaveTenStagesAndAStoredStageAboveNineReadsAsNine) {
  p(0)._level_l = 1;
  p(0)._level_s = 9;
  p(1)._level_l = 0;
  p(1)._level_s = 12;
  p(2)._level_l = 8;
  p(2)._level_s = 3;
  p(3)._level_l = 9;
  p(3)._level_s = 3;
  EXPECT_TRUE(validgame(sect));
}

// The negative codes allowed differ by field: -1 is an empty slot, and -2 is accepted as an
// artifact's owner or maker, though a partner of -2 or a maker of -3 is refused.
TEST_F(LoadValidGame, EmptySlotsSoldArtifactsAndHeavenlyMakersAreFine) {
  sect.ints["work4tar2p0"] = -1;
  sect.equips[2][2]->_owner = -2;
  sect.equips[2][2]->maker = -2;
  sect.ints["job1"] = -1;
  sect.ints["work2lv"] = 123;  // not a slot
  EXPECT_TRUE(validgame(sect));
}

struct jobcase {
  int code;
  bool valid;
};

TEST(LoadPostCodes, EveryPostAndNothingElse) {
  const std::vector<jobcase> cases = {
      {-2, false},  {-1, true},   {0, true},          {1, true},   {2, true},    {6, true},
      {7, false},   {19, false},  {20, true},         {28, true},  {29, false},  {68, true},
      {70, false},  {199, false}, {200, true},        {289, true}, {290, false}, {689, true},
      {690, false}, {700, false}, {2147483647, false}};
  for (const jobcase& c : cases) EXPECT_EQ(validjob(c.code), c.valid) << c.code;
}

// The whole key has to match, not just its beginning: work2tar1p1x fails on its last letter and
// workboss on its missing number. Numbers may have several digits. A key wrongly taken for a slot
// would have its value checked as a person's id, and a plain level of 123 would then spoil a good
// save.
TEST(LoadPostCodes, TheStoreKeysThatHoldAPerson) {
  for (const char* key : {"job1", "work2boss", "work6tar8boss", "work3tar0p9", "work12tar10p10"})
    EXPECT_TRUE(ispersonslot(key)) << key;
  for (const char* key : {"job", "job10", "work2lv", "work21lv", "work2tar0lv", "workboss",
                          "work2tarboss", "work2tar1p", "work2tar1p1x", "work2tar1speed"})
    EXPECT_FALSE(ispersonslot(key)) << key;
}

}  // namespace
