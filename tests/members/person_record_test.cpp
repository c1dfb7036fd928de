// The person record: start values, setters and their clamps, list appenders, the face and
// chronicle conversion and the JSON form the save writes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chronicle/records.h"
#include "core/record_json.h"
#include "members/generation.h"
#include "members_fixture.h"

namespace {

using nlohmann::ordered_json;

// The member names of the saved person text, in the order the save format fixes.
const std::vector<std::string> kPersonMembers = {
    "onchange",   "namel",     "namef",     "id",          "facekey",   "facevalue",  "_live",
    "_fly",       "nomoney",   "_onstar",   "_age",        "_agedrug",  "_agecount",  "ispet",
    "_fu",        "_linggen",  "lgs",       "_job",        "_fami",     "master",     "father",
    "mother",     "partner",   "children",  "apprentices", "books",     "tags",       "equip",
    "_legacy",    "_history",  "_exp",      "_level_l",    "_pet",      "flags",      "_level_s",
    "_atk",       "_writenum", "_effect0",  "_effect1",    "_effect2",  "_lvupsrate", "_lvupdrate",
    "_expspeed",  "atkmax",    "_work",     "_lg_work",    "_dan",      "born",       "dojob1",
    "_leave",     "_feel",     "onevent",   "friends",     "refriends", "enemy",      "_guest",
    "_eventtime", "eventnum",  "_partner0", "lvuptime"};

// Reads into ordered_json because it keeps members in the order of the text; the plain json type
// sorts its keys, so a comparison with the saved order would mean nothing. Malformed text makes
// parse throw, so pass only text that tojson wrote.
std::vector<std::string> members_of(const std::string& text) {
  std::vector<std::string> names;
  ordered_json object = ordered_json::parse(text);
  for (const auto& [key, value] : object.items()) names.push_back(key);
  return names;
}

// The record's fields are laid out for the day's scans, not in the saved order, so the
// field list must still name every member it lists once: a name copied onto another's
// member would save one field twice and lose the other.
TEST(PersonRecord, FieldListNamesEachMemberOnce) {
  person p;
  const char* base = reinterpret_cast<const char*>(&p);
  std::map<std::ptrdiff_t, std::string> named;
  person::fields(p, [&](const char* name, const auto& member) {
    // A member is known by its byte offset inside the record. emplace leaves an existing entry
    // alone, so when two names reach the same member the second gets added == false and at->second
    // still holds the first name for the message.
    const auto [at, added] = named.emplace(reinterpret_cast<const char*>(&member) - base, name);
    EXPECT_TRUE(added) << name << " names the member of " << at->second;
  });
  // Checks only how many distinct members were named. Their spelling and order are held by the
  // comparisons of tojson's output with kPersonMembers.
  EXPECT_EQ(named.size(), kPersonMembers.size());
}

// A link that points nowhere is -1, never 0, because 0 is a valid person id: the first person
// added to a sect gets it.
TEST(PersonRecord, NewPersonStartsAliveUnlinkedAndChanged) {
  person p;
  EXPECT_TRUE(p.live());
  EXPECT_TRUE(p.born);
  EXPECT_EQ(p.agecount(), 36);
  EXPECT_EQ(p._lvupsrate, 100);
  EXPECT_EQ(p.equip, (std::array<int, 5>{-1, -1, -1, -1, -1}));
  for (int link :
       {p.master, p.father, p.mother, p.partner, p.legacy(), p.pet(), p.partner0(), p.eventnum})
    EXPECT_EQ(link, -1);

  std::string text = tojson(p);
  EXPECT_EQ(members_of(text), kPersonMembers);
  // rfind with start position 0 can only match at the very beginning, so this is a prefix test: 0
  // when the text starts that way, npos otherwise.
  EXPECT_EQ(text.rfind("{\"onchange\":true,", 0), 0u) << text;
  EXPECT_NE(text.find("\"equip\":[-1,-1,-1,-1,-1]"), std::string::npos);
}

// One input and the value the setter must keep for it, shared by the two clamp suites below.
struct ClampCase {
  int given, stored;
};

class LinggenClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(LinggenClamp, StoresWithinZeroToSevenAndMarks) {
  person p;
  // A new person already starts marked as changed, so without this reset the last check would pass
  // even if the setter marked nothing.
  p.onchange = false;
  p.set_linggen(GetParam().given);
  EXPECT_EQ(p._linggen, GetParam().stored);
  EXPECT_TRUE(p.onchange);
}

// Both ends of the range are stored as given, and one value beyond each end moves to the nearest
// end: -3 becomes 0 and 12 becomes 7.
INSTANTIATE_TEST_SUITE_P(Values, LinggenClamp,
                         testing::Values(ClampCase{-3, 0}, ClampCase{0, 0}, ClampCase{5, 5},
                                         ClampCase{7, 7}, ClampCase{12, 7}));

class LevelSSetter : public testing::TestWithParam<ClampCase> {};

TEST_P(LevelSSetter, StoresAtMostNine) {
  person p;
  p.set_level_s(GetParam().given);
  EXPECT_EQ(p._level_s, GetParam().stored);
}

// The clamp works on the upper side only: 15 becomes 9, while -2 is stored as it stands.
INSTANTIATE_TEST_SUITE_P(Values, LevelSSetter,
                         testing::Values(ClampCase{15, 9}, ClampCase{9, 9}, ClampCase{3, 3},
                                         ClampCase{-2, -2}));

TEST(PersonRecord, OldHighStageReadsAsNineWithoutMarking) {
  person p;
  // Written straight to the field, since set_level_s would already turn 12 into 9.
  p._level_s = 12;
  p.onchange = false;
  // The getter also writes the lowered value back, so the field check must come after this call.
  // The record stays unmarked, so a mere read does not count as a change.
  EXPECT_EQ(p.level_s(), 9);
  EXPECT_EQ(p._level_s, 9);
  EXPECT_FALSE(p.onchange);
}

TEST(PersonRecord, AppendersKeepRepeats) {
  person p;
  p.onchange = false;
  p.addtag(Trait::Lucky);
  p.addtag(Trait::Lucky);
  // Neither appender looks for an entry already there, so a caller that wants a tag or flag once
  // has to check first. 4 is the number of Trait::Lucky.
  EXPECT_EQ(p.tags, (std::vector<int>{4, 4}));
  EXPECT_TRUE(p.onchange);
  p.onchange = false;
  p.addflag(11);
  p.addflag(11);
  EXPECT_EQ(p.flags, (std::vector<int>{11, 11}));
  EXPECT_TRUE(p.onchange);
}

TEST(PersonRecord, ChronicleRecordTextsRoundTrip) {
  person p;
  // faceto turns each history list into one JSON text in _history, and toface turns the texts back
  // into lists. An empty history gives no texts at all.
  p.faceto();
  EXPECT_TRUE(p._history.empty());
  p.history = {{1, 5, 7}};
  p.faceto();
  EXPECT_EQ(p._history, std::vector<std::string>{"{\"re\":[1,5,7]}"});
  // Emptied first so that the list found after toface can only have come from the texts.
  p.history.clear();
  ASSERT_TRUE(p.toface());
  EXPECT_EQ(p.history, (std::vector<std::vector<int>>{{1, 5, 7}}));
}

// A stored face is two parallel lists, keys and values, with the chronicle texts beside them.
struct BadFaceCase {
  const char* what;
  std::vector<std::string> keys;
  std::vector<int> values;
  std::vector<std::string> history;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to name a failing
// case; without it the struct would be printed as raw bytes.
void PrintTo(const BadFaceCase& c, std::ostream* os) {
  *os << c.what;
}

class BadFace : public testing::TestWithParam<BadFaceCase> {};

TEST_P(BadFace, ToFaceReportsFailure) {
  person p;
  p.facekey = GetParam().keys;
  p.facevalue = GetParam().values;
  p._history = GetParam().history;
  EXPECT_FALSE(p.toface());
}

// Each case breaks a single thing: two keys for one value, the same key twice, a text cut off
// midway, a number where the list belongs, and a list holding a text. One such fault is enough to
// make the whole conversion fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFace,
    testing::Values(BadFaceCase{"short values", {"type", "body"}, {3}, {}},
                    BadFaceCase{"repeated key", {"type", "type"}, {3, 4}, {}},
                    BadFaceCase{"history not json", {"type"}, {3}, {"{\"re\":[1,"}},
                    BadFaceCase{"history not a list", {"type"}, {3}, {"{\"re\":5}"}},
                    BadFaceCase{"history of texts", {"type"}, {3}, {"{\"re\":[\"a\"]}"}}));

TEST_F(MembersTest, ChronicleRecordGetsTheYearInFront) {
  person& p = add();
  // With no member's panel open, the record must reach the person's history but leave info_records
  // empty.
  sect.infonum = -1;
  sect.ints["year"] = 42;
  p.onchange = false;
  const std::vector<int> record = {12, 3};
  p.addhistory(sect, record);
  EXPECT_EQ(record, (std::vector<int>{12, 3}));
  EXPECT_EQ(p.history, (std::vector<std::vector<int>>{{42, 12, 3}}));
  EXPECT_TRUE(p.onchange);
  EXPECT_TRUE(sect.marks.info_records.empty());
}

TEST_F(MembersTest, ARecordOfTheOpenPanelsMemberIsMarkedForIt) {
  person& p = add();
  person& other = add();
  sect.infonum = p.id;
  sect.ints["year"] = 7;
  // Only p's id equals infonum, so of these two records the first alone is marked for the panel,
  // with the year 7 already in front.
  p.addhistory(sect, {12, 3});
  other.addhistory(sect, {13});
  EXPECT_EQ(sect.marks.info_records, (std::vector<std::vector<int>>{{7, 12, 3}}));
}

TEST_F(MembersTest, SectRecordsAreLeftForTheListsInOrder) {
  chronicle::addhistory(sect, {13, 0, 0, 50});
  chronicle::addhistory(sect, {26});
  std::vector<std::vector<int>> written;
  for (const ChronicleEntry& e : sect.marks.chronicle) written.push_back(e.record);
  // Unlike a person's history, these records carry no year in front: they are kept exactly as
  // passed.
  EXPECT_EQ(written, (std::vector<std::vector<int>>{{13, 0, 0, 50}, {26}}));
}

TEST_F(MembersTest, DroppingTheInheritanceZeroesItsBonus) {
  auto l = std::make_unique<legacy>();
  l->effect[0] = 100;
  // set_legacy gets only an id, so the inheritance has to be in the sect's map first. The map owns
  // it from here on and l is null.
  sect.legacys[0] = std::move(l);
  person& p = add();
  p.set_legacy(sect, 0);
  EXPECT_EQ(p._effect2[0], 100);
  p.onchange = false;
  p.set_legacy(sect, -1);
  EXPECT_EQ(p._effect2, effectvec{});
  EXPECT_TRUE(p.onchange);
}

TEST_F(MembersTest, GeneratedPersonRoundTripsThroughJson) {
  person& p = members::creatperson(sect, Sex::Female, 2);
  p.history = {{3, 13, 16}, {4, 12, 0}};
  p.children = {5, 6};
  // 0.1f has no exact binary form, so the number written must have enough digits to read back and
  // print the same.
  p._effect1[8] = 0.1f;
  p._exp = 1234.5f;
  // Must run before tojson: the saved members include facekey, facevalue and _history but neither
  // face nor history, so changes to those two are lost unless they are converted first.
  p.faceto();
  std::string text = tojson(p);
  EXPECT_EQ(members_of(text), kPersonMembers);

  std::unique_ptr<person> back = person_fromjson(text);
  ASSERT_TRUE(back);
  ASSERT_TRUE(back->toface());
  EXPECT_EQ(tojson(*back), text);
  EXPECT_EQ(back->history, p.history);
  // The sizes must match before the loop, which stops at the end of back->face and moves the other
  // iterator along unchecked.
  ASSERT_EQ(back->face.size(), p.face.size());
  auto a = p.face.begin();
  for (auto b = back->face.begin(); b != back->face.end(); ++a, ++b) {
    EXPECT_EQ(b->key, a->key);
    EXPECT_EQ(b->value, a->value);
  }
}

// Reading starts from a new person and overwrites what the text names, so agecount stays 36 and
// the equipment slots stay -1.
TEST(PersonJson, MissingMembersKeepStartValuesAndUnknownOnesAreIgnored) {
  std::unique_ptr<person> p = person_fromjson(R"({"namel":"林","whatever":[1],"_age":30})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->namel, "林");
  EXPECT_EQ(p->age(), 30);
  EXPECT_EQ(p->agecount(), 36);
  EXPECT_EQ(p->equip[4], -1);
}

class DamagedPersonText : public testing::TestWithParam<const char*> {};

TEST_P(DamagedPersonText, GivesNothing) {
  EXPECT_EQ(person_fromjson(GetParam()), nullptr) << GetParam();
}

// A single bad member rejects the whole record instead of being skipped. 4294967296 is 2^32 and
// would become 0 if cut to 32 bits, 1e300 is far beyond a float, and the equip list is one short
// of its five slots.
INSTANTIATE_TEST_SUITE_P(Cases, DamagedPersonText,
                         testing::Values("", "[1,2]", "{\"_age\":", R"({"_age":"30"})",
                                         R"({"_age":4294967296})", R"({"_live":1})",
                                         R"({"equip":[-1,-1,-1,-1]})", R"({"lgs":[true]})",
                                         R"({"_exp":1e300})", R"({"tags":[1,"x"]})"));

}  // namespace
