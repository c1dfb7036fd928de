// Items: who may use them, what share of their bonus a person gets, their names and texts,
// and the JSON form of artifacts, manuals and inheritances.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "adventure/artifacts.h"
#include "core/dns.h"
#include "core/record_json.h"
#include "members/generation.h"
#include "members_fixture.h"
#include "support/text_fixture.h"

namespace {

using dns::af;
using dns::textkey;

// Checks who may use an item, what the user gains and how the item reads as text and as JSON.
// Conditions run through it: ccond judges a person by them, getcond puts them into words, names
// are built from them, and the bonus sums count an item by them. Sums such as _effect1 are stored
// in the person, so a change to an item shows only after they are built again. Expected texts are
// put together from the same table the code reads, so rewording an entry does not break a test.
class ItemsTest : public MembersTest {};

TEST_F(ItemsTest, ElementShareOfAnArtifactBonus) {
  equip& e = addequip(0, 5);
  e.cond.c1[1] = 2;
  e.effect[0] = 10;
  e.effect[3] = 4;

  // Holding the demanded element among two gives half the bonus, 10 to 5 and 4 to 2. Held alone it
  // gives the full 10, and a person without it gets nothing.
  person& both = add();
  both.lgs[1] = both.lgs[3] = true;
  both.setequip(sect, 0, 5);
  EXPECT_FLOAT_EQ(both._effect1[0], 5);
  EXPECT_FLOAT_EQ(both._effect1[3], 2);

  person& one = add();
  one.lgs[1] = true;
  one.setequip(sect, 0, 5);
  EXPECT_FLOAT_EQ(one._effect1[0], 10);

  person& none = add();
  none.lgs[3] = true;
  none.setequip(sect, 0, 5);
  EXPECT_EQ(none._effect1, effectvec{});
}

TEST_F(ItemsTest, DamagedArtifactGivesNothing) {
  equip& e = addequip(1, 0);
  e.effect[4] = 9;
  person& p = add();
  p.lgs[0] = true;
  p.setequip(sect, 1, 0);
  EXPECT_FLOAT_EQ(p._effect1[4], 9);
  e.mar = true;
  // The flag alone does not touch the stored sum. The call rebuilds it from zero and does not add
  // to it, which is how 9 can go back to nothing.
  p.addequipeff(sect);
  EXPECT_EQ(p._effect1, effectvec{});
}

TEST_F(ItemsTest, WornIdThatNamesNothingGivesNothing) {
  person& p = add();
  p.setequip(sect, 2, 12345);
  // The slot keeps an id with no artifact behind it, so the lookup must cope with a miss and add
  // nothing.
  EXPECT_EQ(p._effect1, effectvec{});
}

TEST_F(ItemsTest, RequiredAndExcludedRealm) {
  cond only4, not4;
  // In a condition a 2 demands the entry and a 0 rules it out; entries left at their default lock
  // nobody out.
  only4.c3[4] = 2;
  not4.c3[4] = 0;
  person& p = add();
  for (int realm = 0; realm <= 9; ++realm) {
    p._level_l = realm;
    EXPECT_EQ(p.ccond(sect, only4), realm == 4) << realm;
    EXPECT_EQ(p.ccond(sect, not4), realm != 4) << realm;
  }
  // An exclusion is worded as the list of realms still allowed, here 0 to 8 without 4, while a
  // demand names its one realm.
  std::string others = af["cond11"];
  for (int k = 0; k <= 8; ++k)
    if (k != 4) others += af[textkey("level_l", k)] + " ";
  // A line of conditions starts with its first word; the space before a part is kept only
  // after the sex restriction.
  const auto unspaced = [](std::string s) { return s.erase(0, s.find_first_not_of(' ')); };
  EXPECT_EQ(not4.getcond(), unspaced(others));
  EXPECT_EQ(only4.getcond(), unspaced(af["cond10"] + af["level_l4"] + " "));
  only4.c0[1] = 2;
  EXPECT_EQ(only4.getcond(), af["cond01"] + af["cond10"] + af["level_l4"] + " ");
}

TEST_F(ItemsTest, RequiredWeaponKind) {
  cond c;
  c.c4[2] = 2;
  person& p = add();
  // With no weapon in hand a demand for a kind cannot be met.
  EXPECT_FALSE(p.ccond(sect, c));
  addequip(4, 7, 2);
  // Writing the slot directly skips the bonus sums, which ccond does not need: it looks up the
  // worn artifact in the sect and reads its kind.
  p.equip[4] = 7;
  EXPECT_TRUE(p.ccond(sect, c));
  addequip(4, 8, 3);
  p.equip[4] = 8;
  EXPECT_FALSE(p.ccond(sect, c));
  // The weapon of kind 3 is still worn from the step before, so ruling that kind out refuses the
  // person.
  cond nofan;
  nofan.c4[3] = 0;
  EXPECT_FALSE(p.ccond(sect, nofan));
}

struct SexCase {
  Sex sex;
  std::array<int, 2> c0;
  bool fits;
};
constexpr Sex kNeither = from_int<Sex>(5);  // a face type of no sex: no lock applies

class SexLock : public MembersTest, public testing::WithParamInterface<SexCase> {};

TEST_P(SexLock, FaceTypeDecides) {
  cond c;
  c.c0 = GetParam().c0;
  EXPECT_EQ(add(GetParam().sex).ccond(sect, c), GetParam().fits);
}

// A demand for one sex refuses the other even though the other's own entry is neutral. An
// exclusion refuses only its own sex, so a woman passes when men are ruled out.
INSTANTIATE_TEST_SUITE_P(
    Cases, SexLock,
    testing::Values(SexCase{Sex::Male, {2, 1}, true}, SexCase{Sex::Female, {2, 1}, false},
                    SexCase{Sex::Male, {1, 2}, false}, SexCase{Sex::Female, {1, 2}, true},
                    SexCase{Sex::Male, {0, 1}, false}, SexCase{Sex::Female, {1, 0}, false},
                    SexCase{Sex::Female, {0, 1}, true}, SexCase{kNeither, {0, 0}, true}));

TEST_F(ItemsTest, RootQualityAndElementLocks) {
  person& p = add();
  p._linggen = 3;
  p.lgs[2] = true;
  cond c;
  c.c2[3] = 0;
  EXPECT_FALSE(p.ccond(sect, c));
  // Starting from an empty condition keeps the previous lock from causing the next refusal.
  c = {};
  c.c2[5] = 2;
  EXPECT_FALSE(p.ccond(sect, c));
  c = {};
  c.c1[2] = 0;
  EXPECT_FALSE(p.ccond(sect, c));
  c = {};
  c.c1[2] = 2;
  EXPECT_TRUE(p.ccond(sect, c));
}

TEST_F(ItemsTest, ConditionTexts) {
  EXPECT_EQ(cond{}.getcond(), "");
  cond c;
  c.c0[1] = 2;
  c.c1[0] = c.c1[5] = 2;
  c.c2[0] = 0;
  c.c4[1] = 2;
  c.c4[3] = 0;
  std::string roots = af["cond11"];
  for (int k = 1; k < 8; ++k) roots += af[textkey("linggen", k)] + " ";
  std::string weapons = af["cond40"] + af["equip41"] + " " + af["cond41"];
  // With kind 1 demanded and kind 3 ruled out, the text has both parts: the demanded kind, then
  // the kinds that are neither.
  for (int k : {0, 2, 4, 5}) weapons += af[textkey("equip4", k)] + " ";
  // The order is sex, root quality, elements, weapon. Elements are joined without spaces and
  // followed by one shared word.
  EXPECT_EQ(c.getcond(),
            af["cond01"] + roots + af["cond100"] + af["lg0"] + af["lg5"] + af["linggen"] + weapons);
}

TEST_F(ItemsTest, EffectTextShowsRiskNegated) {
  myobj o;
  o.effect[9] = -0.05f;
  // Effect 9 is stored negative and shown without its sign; the figure gets a percent sign but is
  // not multiplied by 100.
  EXPECT_EQ(o.geteffs(), af["effect9"] + "0.05% \n");
  o.effect = {};
  o.effect[0] = 4.5f;
  o.effect[3] = 12;
  EXPECT_EQ(o.geteffs(), af["effect0"] + "4.50% " + af["effect3"] + "12.00 \n");
}

TEST_F(ItemsTest, ArtifactNameAndSpirit) {
  equip& high = addequip(4, 60000, 5);
  high.level = 6;
  // Cleared so that the check below can show that building a name does not mark the artifact as
  // changed, while set_name does.
  high.onchange = false;
  std::string name = high.name();
  std::string head = af["mlevel6"] + af["equip45"] + "\u00b7";
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. It must stop the test on failure, since the next line cuts the name at that length.
  ASSERT_EQ(name.rfind(head, 0), 0u) << name;
  EXPECT_EQ(name.substr(head.size()), high.soulname);
  EXPECT_FALSE(high.soulname.empty());
  EXPECT_FALSE(high.onchange);
  EXPECT_EQ(high.name(), name);  // built once

  equip& mid = addequip(0, 50000, 1);
  mid.level = 5;
  EXPECT_EQ(mid.name().rfind(af["mlevel5"] + af["equip01"] + "\u00b7", 0), 0u);
  // Level 5 gets a name but no spirit, level 6 gets both.
  EXPECT_TRUE(mid.soulname.empty());

  mid.set_name("xx");
  EXPECT_EQ(mid.name(), "xx");
  EXPECT_TRUE(mid.onchange);
}

TEST_F(ItemsTest, OwnerSetterMarksTheArtifact) {
  equip& e = addequip(3, 0);
  e.onchange = false;
  e.set_owner(sect, -2);
  EXPECT_EQ(e.owner(), -2);
  EXPECT_TRUE(e.onchange);
  // Besides its own flag, the artifact is noted in the sect by slot and id, exactly once; this is
  // why the setter takes the sect.
  EXPECT_EQ(sect.marks.equips, (std::vector<std::pair<int, int>>{{3, 0}}));
}

TEST_F(ItemsTest, ManualAndInheritanceNames) {
  book b;
  b.cond.c1[0] = b.cond.c1[3] = 2;
  b.effect[2] = 6;
  b.effect[5] = 3;
  // Both demanded elements open the name and effect 2, at 6, closes it; effect 5, at 3, leaves no
  // trace. A manual without effects is named by its element alone.
  EXPECT_EQ(b.name(), af["lg0"] + af["lg3"] + af["book2"]);
  book plain;
  plain.cond.c1[6] = 2;
  EXPECT_EQ(plain.name(), af["lg6"]);

  legacy l;
  l.cond.c1[4] = 2;
  EXPECT_EQ(l.name(), af["lg4"] + af["legacyname"]);
  legacy armed;
  armed.cond.c4[0] = 2;
  EXPECT_EQ(armed.name(), af["equip40"] + af["legacyname0"]);
}

TEST_F(ItemsTest, ManualsAddUpForThoseWhoMayUseThem) {
  for (int realm : {2, 3}) {
    auto b = std::make_unique<book>();
    b->id = static_cast<int>(sect.books.size());
    b->cond.c3[realm] = 2;
    b->effect[0] = static_cast<float>(realm);
    // std::move is only a cast here: the pointer changes hands inside the assignment, after b->id
    // has been read for the key.
    sect.books[b->id] = std::move(b);
  }
  person& p = add();
  p._level_l = 3;
  p.onchange = false;
  p.addbookeff(sect);
  // Only the manual for realm 3 counts; adding both would give 5.
  EXPECT_FLOAT_EQ(p._effect0[0], 3);
  EXPECT_TRUE(p.onchange);
}

TEST_F(ItemsTest, ArtifactJsonKeepsFieldOrderAndSpiritFace) {
  equip& e = adventure::createquip(sect, 6, 2, 4);
  e.soulface = randomsoulface(Sex::Female);
  e.name();
  // The JSON has no field for soulface itself, only facekey and facevalue, so faceto must fill
  // them before the text is written, and toface must rebuild the face after reading.
  e.faceto();
  std::string text = tojson(e);
  // The ordered variant keeps keys as they stand in the text; the plain json type would sort them
  // and hide a change of order.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
  std::vector<std::string> names;
  for (const auto& [key, value] : j.items()) names.push_back(key);
  EXPECT_EQ(names, (std::vector<std::string>{"id", "cond", "effect", "onchange", "type", "type1",
                                             "tempcan", "_owner", "maker", "mar", "_name", "level",
                                             "soul", "soulname", "facekey", "facevalue"}));
  std::vector<std::string> condnames;
  for (const auto& [key, value] : j["cond"].items()) condnames.push_back(key);
  EXPECT_EQ(condnames, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4"}));

  std::unique_ptr<equip> back = equip_fromjson(text);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->toface());
  EXPECT_EQ(tojson(*back), text);
  ASSERT_TRUE(back->soulface);
  EXPECT_EQ(back->soulface->size(), e.soulface->size());
  EXPECT_EQ(*back->soulface->find("eyehue"), 230);
}

TEST_F(ItemsTest, ArtifactWithoutSpiritStaysWithout) {
  equip e;
  e.faceto();
  EXPECT_TRUE(e.facekey.empty());
  EXPECT_TRUE(e.facevalue.empty());
  EXPECT_TRUE(e.toface());
  EXPECT_FALSE(e.soulface);
  // A key given twice makes the lists unusable as a face, and toface reports it by returning
  // false.
  e.facekey = {"type", "type"};
  e.facevalue = {3, 3};
  EXPECT_FALSE(e.toface());
}

TEST(ItemJson, ManualAndInheritanceRoundTrip) {
  book b;
  b.id = 3;
  b.author = 7;
  b._name = "金心经一";
  b.cond.c3[2] = 2;
  b.effect[0] = 12.34f;
  std::unique_ptr<book> bb = book_fromjson(tojson(b));
  ASSERT_TRUE(bb);
  EXPECT_EQ(tojson(*bb), tojson(b));
  EXPECT_EQ(bb->cond.c3[2], 2);

  legacy l;
  l.effect[8] = 30;
  std::unique_ptr<legacy> ll = legacy_fromjson(tojson(l));
  ASSERT_TRUE(ll);
  EXPECT_EQ(ll->effect[8], 30);
  // A condition list of the wrong length makes the whole record fail, with a null pointer and not
  // a half-filled object.
  EXPECT_EQ(legacy_fromjson(R"({"cond":{"c3":[1,1]}})"), nullptr);
}

// Every key the item texts form over their whole domain is in the shipped table.
TEST_F(ItemsTest, TextsOfEveryKindAndGradeExist) {
  // Has to exist before the first name is built, since the test ends by asking that no line was
  // logged along the way.
  DebugLines log;
  for (int type = 0; type < 5; ++type)
    for (int type1 = 0; type1 < (type == 4 ? 6 : 4); ++type1)
      for (int level = 0; level < 8; ++level) {
        equip e;
        e.type = type;
        e.type1 = type1;
        e.level = level;
        EXPECT_FALSE(e.name().empty());
      }
  // Demanding everything sends the text builders through their entries in one go. Only one sex is
  // demanded, the other stays neutral.
  myobj all;
  all.effect.fill(1);
  all.cond.c0 = {2, 1};
  all.cond.c1.fill(2);
  all.cond.c2.fill(2);
  all.cond.c3.fill(2);
  all.cond.c4.fill(2);
  EXPECT_FALSE(all.geteffs().empty());
  for (int lv = 1; lv <= 9; ++lv) EXPECT_FALSE(adventure::goldequip(sect, lv).name().empty());
  person p;
  members::creatname(p, Sex::Male);
  members::creatname(p, Sex::Female);
  EXPECT_EQ(log.lines, std::vector<std::string>{});
}

}  // namespace
