// The check of a loaded game: each value the game later uses as an index or as a record's
// id, pushed out of range one at a time.
#include <gtest/gtest.h>

#include <functional>

#include "core/save_validate.h"
#include "save_fixture.h"

namespace {

struct badvalue {
  const char* name;
  std::function<void(Root&)> damage;
};

void PrintTo(const badvalue& c, std::ostream* os) {
  *os << c.name;
}

class LoadValidGame : public testing::TestWithParam<badvalue> {
 protected:
  void SetUp() override { buildsect(root, 8, 2); }
  person& p(int id) { return *root.persons[id]; }
  Root root;
};

TEST_F(LoadValidGame, AWholeSectHoldsTogether) {
  EXPECT_TRUE(validgame(root));
}

TEST_P(LoadValidGame, AValueOutOfRangeIsFound) {
  GetParam().damage(root);
  DebugLines log;
  EXPECT_FALSE(validgame(root));
  EXPECT_EQ(log.lines.size(), 1u);
}

person& who(Root& r, int id) {
  return *r.persons[id];
}

INSTANTIATE_TEST_SUITE_P(
    Load, LoadValidGame,
    testing::Values(badvalue{"RealmAboveAscended", [](Root& r) { who(r, 3)._level_l = 10; }},
                    badvalue{"RealmNegative", [](Root& r) { who(r, 3)._level_l = -1; }},
                    badvalue{"StagePastItsRealmsRow", [](Root& r) { who(r, 4)._level_s = 4; }},
                    badvalue{"StageNegative", [](Root& r) { who(r, 1)._level_s = -1; }},
                    badvalue{"RootQuality", [](Root& r) { who(r, 2)._linggen = 8; }},
                    badvalue{"Trait", [](Root& r) { who(r, 2).tags.push_back(25); }},
                    badvalue{"PostCodeOfNoPlace", [](Root& r) { who(r, 2)._job = 7; }},
                    badvalue{"PostCodeOfLineNine", [](Root& r) { who(r, 2)._job = 29; }},
                    badvalue{"PostCodeOfMemberOnLineNine", [](Root& r) { who(r, 2)._job = 391; }},
                    badvalue{"FaceType", [](Root& r) { who(r, 5).face.set("type", 5); }},
                    badvalue{"MasterNobody", [](Root& r) { who(r, 5).master = 8; }},
                    badvalue{"PartnerNegative", [](Root& r) { who(r, 5).partner = -2; }},
                    badvalue{"PetNobody", [](Root& r) { who(r, 5)._pet = 100; }},
                    badvalue{"LeftWithNobody", [](Root& r) { who(r, 5)._partner0 = 9; }},
                    badvalue{"ChildNobody", [](Root& r) { who(r, 0).children.push_back(-1); }},
                    badvalue{"FriendNobody", [](Root& r) { who(r, 1).friends.push_back(12); }},
                    badvalue{"EnemyNobody", [](Root& r) { who(r, 1).enemy.push_back(8); }},
                    badvalue{"ManualNone", [](Root& r) { who(r, 1).books.push_back(2); }},
                    badvalue{"WornArtifactMissing", [](Root& r) { who(r, 6).equip[4] = 3; }},
                    badvalue{"InheritanceMissing", [](Root& r) { who(r, 6)._legacy = 1; }},
                    badvalue{"ArtifactInTheWrongSlot", [](Root& r) { r.equips[1][2]->type = 2; }},
                    badvalue{"ArtifactKind", [](Root& r) { r.equips[0][2]->type1 = 4; }},
                    badvalue{"WeaponKind", [](Root& r) { r.equips[4][2]->type1 = 6; }},
                    badvalue{"ArtifactGrade", [](Root& r) { r.equips[3][0]->level = 8; }},
                    badvalue{"ArtifactOwnerNobody", [](Root& r) { r.equips[3][0]->_owner = 8; }},
                    badvalue{"ArtifactMakerNobody", [](Root& r) { r.equips[3][0]->maker = -3; }},
                    badvalue{"SpiritFaceType",
                             [](Root& r) { r.equips[1][1]->soulface->set("type", 0); }},
                    badvalue{"ManualAuthorNobody", [](Root& r) { r.books[0]->author = 20; }},
                    badvalue{"LeaderNobody", [](Root& r) { r.ints["job1"] = 8; }},
                    badvalue{"SupervisorSlot", [](Root& r) { r.ints["work2boss"] = 8; }},
                    badvalue{"LineLeaderSlot", [](Root& r) { r.ints["work5tar3boss"] = -2; }},
                    badvalue{"MemberSlot", [](Root& r) { r.ints["work6tar8p9"] = 1000; }},
                    badvalue{"AutosaveInterval", [](Root& r) { r.sf["savetime"] = 4; }},
                    badvalue{"GameSpeed", [](Root& r) { r.sf["gamespeed"] = -1; }}),
    [](const testing::TestParamInfo<badvalue>& info) { return std::string(info.param.name); });

TEST_F(LoadValidGame, TheFirstRealmsHaveTenStagesAndAStoredStageAboveNineReadsAsNine) {
  p(0)._level_l = 1;
  p(0)._level_s = 9;
  p(1)._level_l = 0;
  p(1)._level_s = 12;
  p(2)._level_l = 8;
  p(2)._level_s = 3;
  p(3)._level_l = 9;
  p(3)._level_s = 3;
  EXPECT_TRUE(validgame(root));
}

TEST_F(LoadValidGame, EmptySlotsSoldArtifactsAndHeavenlyMakersAreFine) {
  root.ints["work4tar2p0"] = -1;
  root.equips[2][2]->_owner = -2;
  root.equips[2][2]->maker = -2;
  root.ints["job1"] = -1;
  root.ints["work2lv"] = 123;  // not a slot
  EXPECT_TRUE(validgame(root));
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

TEST(LoadPostCodes, TheStoreKeysThatHoldAPerson) {
  for (const char* key : {"job1", "work2boss", "work6tar8boss", "work3tar0p9", "work12tar10p10"})
    EXPECT_TRUE(ispersonslot(key)) << key;
  for (const char* key : {"job", "job10", "work2lv", "work21lv", "work2tar0lv", "workboss",
                          "work2tarboss", "work2tar1p", "work2tar1p1x", "work2tar1speed"})
    EXPECT_FALSE(ispersonslot(key)) << key;
}

}  // namespace
