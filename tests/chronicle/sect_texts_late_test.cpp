// The sect chronicle's texts of codes 75 to 148: which codes have text, the shape each record
// must have, and the exact segments of a sample of every form.
#include <cstddef>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "chronicle/history.h"
#include "chronicle_kit.h"
#include "core/codes.h"
#include "core/sect_state.h"
#include "support/members.h"
#include "support/text_fixture.h"

namespace {

using chronicle::history;
using chronicle::Segments;

constexpr int kFirstCode = 75;
constexpr int kYear = 12;
// Members under ids 0 to kPersons - 1; records name 1 to 4.
constexpr int kPersons = 5;
// The form sweep demands no text for exactly these codes in its range, so a code that gains a
// sentence has to leave this set and the list in the first test.
const std::set<int> kWithoutText = {80, 87, 96, 101, 102};

// Fixture shared by the tests: SetUp fills the state, re builds the segments of a record from it,
// and tx and dated make the expected strings. Googletest makes a new fixture object for each test,
// so changes to sect don't carry over.
class LateSectTexts : public TextTableTest {
 protected:
  void SetUp() override {
    use_texts(chronicle_kit::shippedtexts());
    sect.ints["year"] = kYear;
    for (int k = 0; k < kPersons; ++k) support::add_member(sect);
  }

  // An empty result means the record gives no text: its code has none, an argument is missing or a
  // person isn't found.
  std::optional<Segments> re(const std::vector<int>& rec) { return history::re(sect, rec); }

  // Expected strings are looked up by key, so the tests fix which keys are joined and in what
  // order while the wording can change; the exceptions are the few literals in ExactSegments.
  static std::string tx(std::string_view key) { return dns::af[key]; }
  static std::string dated() { return tx("event0") + std::to_string(kYear) + tx("event1"); }

  // A record of `code` as its shape asks: argument k is person k where the shape marks a
  // person, else 0 (a valid faction, relation, trait, post and artifact alike).
  static std::vector<int> samplerecord(int code) {
    const chronicle::RecordShape shape = history::shape(code);
    std::vector<int> rec = {code};
    // Argument k sits at index k, since index 0 holds the code, and bit k - 1 of persons marks it.
    // Three arguments with persons 0b101 give {code, 1, 0, 3}. Different ids per argument let a
    // link found later be traced back to its argument.
    for (int k = 1; k <= shape.args; ++k) rec.push_back(shape.persons >> (k - 1) & 1u ? k : 0);
    return rec;
  }

  SectState sect;
};

TEST_F(LateSectTexts, CodesWithoutTextGiveNothing) {
  for (int code : {80, 87, 96, 101, 102, 149, 200}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(history::shape(code).hastext());
    // Ids 1 to 4 exist and four arguments are the most a shape may ask for, so the refusal comes
    // from the code and not from the record's contents.
    EXPECT_FALSE(re({code, 1, 2, 3, 4}));
  }
}

// Every code with text, filled as its shape says: built without a missing key, texts and
// links alternating, and the persons it links exactly those its shape marks.
TEST_F(LateSectTexts, EveryCodeWellFormed) {
  for (int code = kFirstCode; code <= chronicle::kLastCode; ++code) {
    SCOPED_TRACE(code);
    const chronicle::RecordShape shape = history::shape(code);
    ASSERT_EQ(shape.hastext(), !kWithoutText.contains(code));
    if (!shape.hastext()) continue;
    ASSERT_GE(shape.args, 1);
    ASSERT_LE(shape.args, 4);
    // Shifting out one bit per argument must leave nothing: with 2 arguments, persons 0b011 gives
    // 0, while 0b100 would give 1 and mark an argument 3 that the record lacks.
    EXPECT_EQ(shape.persons >> shape.args, 0u) << "a person bit beyond the arguments";

    DebugLines debug;
    std::optional<Segments> segments;
    ASSERT_NO_THROW(segments = re(samplerecord(code))) << "reads past its shape";
    ASSERT_TRUE(segments);
    // front() is reached only when the expectation fails, because googletest evaluates the
    // streamed message just then; on an empty list it would be undefined.
    EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
    ASSERT_GE(segments->size(), 3u);
    // A prefix test, since some forms join their opening sentence to the date: code 136 starts
    // with dated() + tx("eventt1360") in one segment.
    EXPECT_TRUE(segments->front().starts_with(dated()));

    const std::set<int> linked = chronicle_kit::checkedlinks(*segments);
    std::set<int> marked;
    for (int k = 1; k <= shape.args; ++k)
      if (shape.persons >> (k - 1) & 1u) marked.insert(k);
    // Both sides are sets, so a person linked twice, as in code 108, counts once, and two persons
    // in swapped places go unnoticed here; ExactSegments checks the order.
    EXPECT_EQ(linked, marked);
  }
}

TEST_F(LateSectTexts, RecordsThatDoNotFitGiveNothing) {
  for (int code = kFirstCode; code <= chronicle::kLastCode; ++code) {
    if (kWithoutText.contains(code)) continue;
    SCOPED_TRACE(code);
    std::vector<int> rec = samplerecord(code);
    DebugLines debug;
    EXPECT_FALSE(re({rec.begin(), rec.end() - 1})) << "one argument short";
    for (std::size_t k = 1; k < rec.size(); ++k) {
      // samplerecord puts 0 where no person is meant and k, at least 1, where one is, so the value
      // tells them apart.
      if (rec[k] == 0) continue;  // not a person
      std::vector<int> missing = rec;
      // 15 lies beyond the ids 0 to 4 that SetUp adds. The other arguments stay valid, so the
      // refusal is owed to argument k alone.
      missing[k] = kPersons + 10;
      EXPECT_FALSE(re(missing)) << "argument " << k << " names nobody";
    }
    // debug has been in place since the short record, so this asks for at least one line per code,
    // not one per refusal.
    EXPECT_FALSE(debug.lines.empty());
  }
}

// A member's faction or relation of -1 is not a person: those records still build.
TEST_F(LateSectTexts, MinusOneWhereNoPersonIsMeant) {
  // The second argument is the one at -1. What it does to the text differs by code and is checked
  // in ExactSegments: 78 drops the faction words, 125 joins the key relation-1.
  for (const std::vector<int>& rec : std::vector<std::vector<int>>{
           {78, 1, -1, 3}, {79, 1, -1, 3}, {125, 1, -1, 3}, {137, 1, -1, 3, 4}}) {
    SCOPED_TRACE(rec[0]);
    EXPECT_TRUE(re(rec));
  }
}

// P, the member's link and the code's own sentence.
TEST_F(LateSectTexts, OnePersonSentences) {
  for (int code : {93, 94, 97, 98, 99, 100, 105, 106, 107, 116, 126, 127, 129, 131, 139}) {
    SCOPED_TRACE(code);
    std::optional<Segments> got = re({code, 4});
    ASSERT_TRUE(got);
    // The key is eventt, the code and a 0, so code 93 takes eventt930. Codes that borrow another
    // code's key don't fit this pattern and go to ExactSegments.
    EXPECT_EQ(*got, (Segments{dated(), "name4", tx("eventt" + std::to_string(code) + "0")}));
  }
}

// One case of the table: rec starts with the code, and segments is the whole expected list, so the
// count, the order and the split between texts and links are all compared.
struct Expected {
  std::vector<int> rec;
  Segments segments;
};

// The exact segments of a sample of every form.
TEST_F(LateSectTexts, ExactSegments) {
  const std::string date = dated();
  // A link is a segment of its own, and neighbouring texts are joined into one with +. Arguments
  // choose keys as well as persons: {79, 1, 4, 3} takes fami4 from its second argument and links
  // person 3 from its third, and {142, 1, 2, 4, 9} makes equip4_9 from its last two. Links needn't
  // follow argument order: {125, 1, -1, 3} names person 3 first.
  const std::vector<Expected> cases = {
      // one person, one sentence
      {{89, 1}, {date, "name1", tx("eventt890") + tx("eventt891")}},
      {{90, 1}, {date, "name1", tx("eventt890") + tx("eventt900")}},
      {{112, 1, 2}, {date, "name1", tx("eventt1120"), "name2"}},
      // two persons
      {{77, 1, 0, 2}, {date, "name1", tx("eventt770") + tx("relation0"), "name2", tx("eventt771")}},
      {{81, 1, 2}, {date, "name1", tx("eventt810"), "name2", tx("eventt812")}},
      {{82, 1, 2}, {date, "name1", tx("eventt810"), "name2", tx("eventt820")}},
      {{84, 1, 2}, {date, "name1", tx("eventt840"), "name2", tx("eventt841")}},
      {{113, 1, 2}, {date, "name1", tx("eventt1130"), "name2", tx("eventt1132")}},
      {{114, 1, 2}, {date, "name1", tx("eventt1130"), "name2", tx("eventt1140")}},
      {{120, 1, 2}, {date, "name1", tx("eventt1200"), "name2", tx("eventt1201")}},
      {{143, 1, 2}, {date, "name1", tx("eventt1430"), "name2", tx("eventt1431")}},
      {{147, 1, 2}, {date, "name1", tx("eventt1470"), "name2", tx("eventt1471")}},
      {{148, 1, 2}, {date, "name1", tx("eventt1480"), "name2", tx("eventt1481")}},
      {{121, 2, 1}, {date, "name2", tx("eventt1210"), "name1", tx("eventt1201")}},
      {{144, 1, 2}, {date, "name1", tx("eventt1430"), "name2", tx("eventt1440")}},
      {{75, 1, 2, 3},
       {date, "name1", tx("eventt750"), "name2", tx("eventt751") + "药园主事" + tx("eventt752")}},
      {{76, 1, 3, 2}, {date, "name1", tx("eventt760") + tx("relation3"), "name2", tx("eventt761")}},
      {{95, 1, 0, 2}, {date, "name1", tx("eventt950") + tx("relation0"), "name2", tx("eventt951")}},
      // the relation key is joined for -1 too
      {{125, 1, -1, 3},
       {date, "name3", tx("eventt1250") + tx("relation-1"), "name1", tx("eventt1251")}},
      // the faction words come and go, the link stays a name
      {{78, 1, -1, 3}, {date, "name1", tx("eventt780"), "name3", tx("eventt782")}},
      {{79, 1, 4, 3},
       {date, "name1", tx("eventt780") + tx("fami4") + tx("de"), "name3", tx("eventt790")}},
      {{91, 1, 17, 2},
       {date, "name1", tx("eventt910") + "心狠手辣" + tx("eventt911"), "name2",
        tx("eventt912") + tx("eventt913")}},
      {{92, 1, 18, 2},
       {date, "name1", tx("eventt910") + "野心勃勃" + tx("eventt911"), "name2",
        tx("eventt912") + tx("eventt920")}},
      {{108, 3}, {date, "name3", tx("eventt1080"), "name3", tx("eventt1081")}},
      {{109, 3}, {date, "name3", tx("eventt1090"), "name3", tx("eventt1081")}},
      {{110, 3}, {date, "name3", tx("eventt1100"), "name3", tx("eventt1101")}},
      {{128, 3}, {date, "name3", tx("eventt1280"), "name3", tx("eventt1281")}},
      {{122, 1, 2}, {date, "name1", tx("eventt1220"), "info2", tx("eventt1221")}},
      {{145, 1, 2},
       {date, "name1", tx("eventt1450"), "name2", tx("eventt1451") + tx("eventt1453")}},
      {{146, 1, 2},
       {date, "name1", tx("eventt1450"), "name2", tx("eventt1451") + tx("eventt1460")}},
      // opening with a sentence
      {{136, 1, 2},
       {date + tx("eventt1360"), "info1", tx("eventt1361"), "name2", tx("eventt1362")}},
      {{132, 1}, {date + tx("eventt1300"), "name1", tx("eventt1320"), "name1", tx("eventt1321")}},
      // six and seven segments
      {{88, 1, 2, 3}, {date, "name1", tx("eventt880"), "name2", tx("eventt881"), "name3"}},
      {{142, 1, 2, 4, 9}, {date, "name1", tx("eventt1420"), "name2", tx("eventt1421"), "equip4_9"}},
      {{83, 1, 2},
       {date, "name1", tx("eventt830"), "name2", tx("eventt831"), "name2", tx("eventt832")}},
      {{111, 2, 1},
       {date, "name2", tx("eventt1110"), "name1", tx("eventt1111"), "name1", tx("eventt1101")}},
      {{115, 2, 3},
       {date, "name2", tx("eventt1150"), "name3", tx("eventt1151"), "name2", tx("eventt1152")}},
      {{118, 1, 2, 3},
       {date, "name1", tx("eventt1180"), "name2", tx("eventt1181"), "name3", tx("eventt1182")}},
      {{119, 1, 2},
       {date, "name1", tx("eventt1190"), "name2", tx("eventt1191"), "name2", tx("eventt1192")}},
      {{123, 1, 2},
       {date, "name1", tx("eventt1230"), "info2", tx("eventt1231"), "name1", tx("eventt1232")}},
      {{134, 1},
       {date, "name1", tx("eventt1280"), "name1", tx("eventt1281"), "name1", tx("eventt1340")}},
      {{103, 1, 2}, {date, "name1", tx("eventt1030"), "name2", "，", "name2", tx("eventt1031")}},
      {{117, 3, 1},
       {date, "name3", tx("eventt1170"), "name3", tx("eventt1171"), "name1", tx("eventt1172")}},
      {{138, 3, 1},
       {date, "name3", tx("eventt1380"), "name3", tx("eventt1171"), "name1", tx("eventt1172")}},
      {{130, 1, 2},
       {date + tx("eventt1300"), "name1", tx("eventt1301"), "name1", tx("eventt1302"), "name2",
        tx("eventt1303")}},
      {{133, 1},
       {date + tx("eventt1300"), "name1", tx("eventt1320"), "name1", tx("eventt1330"), "name1",
        tx("eventt1331")}},
      {{135, 1, 2},
       {date + tx("eventt1350"), "info1", tx("eventt1351"), "name2", tx("eventt1352"), "name2",
        tx("eventt1353")}},
      {{140, 1, 2, 3},
       {date, "name1", tx("eventt1400"), "name3", tx("eventt1401"), "name2", tx("eventt1402")}},
      {{141, 1, 2, 3},
       {date, "name1", tx("eventt1400"), "name3", tx("eventt1410"), "name2", tx("eventt1402")}},
      // eight and more
      {{85, 1, 2, 3},
       {date, "name1", tx("eventt850"), "name3", tx("eventt851"), "name2", tx("eventt852"), "name3",
        tx("eventt853"), "name2", tx("eventt854")}},
      {{86, 1, 2, 3},
       {date, "name1", tx("eventt850"), "name3", tx("eventt851"), "name2", tx("eventt852"), "name3",
        tx("eventt853"), "name2", tx("eventt854") + tx("eventt860"), "name3", tx("eventt861")}},
      {{104, 1, 2},
       {date, "name1", tx("eventt1030"), "name2", "，", "name2", tx("eventt1031"), "name1",
        tx("eventt1040")}},
      {{124, 1, 2, 3},
       {date, "name1", tx("eventt1240"), "name2", tx("eventt1241"), "name2", tx("eventt1242"),
        "name3", tx("eventt1243"), "name3", tx("eventt1244")}},
      // a member enemy is a name link, an outsider a preview with the faction words
      {{137, 1, -1, 2, 3},
       {date, "name1", tx("eventt560"), "name2", tx("eventt1371"), "info3", tx("eventt1372"),
        "name1"}},
      {{137, 1, 2, 2, 3},
       {date, "name1", tx("eventt560") + tx("fami2") + tx("de"), "info2", tx("eventt1371"), "info3",
        tx("eventt1372"), "name1"}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.rec[0]);
    std::optional<Segments> got = re(c.rec);
    // Stops before *got, which is undefined on an empty optional; the cases after a refused one
    // then don't run.
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.segments);
  }
}

}  // namespace
