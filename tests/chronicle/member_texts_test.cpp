// A member's own chronicle texts: which codes have text, the shape each record must have, the
// number of segments of every code, the date from the record's own year, and the exact
// segments of a sample of every form.
#include <array>
#include <cstddef>
#include <fstream>
#include <memory>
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
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "support/members.h"
#include "support/text_fixture.h"

namespace {

using chronicle_kit::readsaschinese;

using chronicle::infohistory;
using chronicle::Segments;

constexpr int kCodes = chronicle::kLastCode + 1;
constexpr int kYear = 37;  // the records' own year
constexpr int kNow = 90;   // the current year, which member records never show
// Members under ids 0 to kPersons - 1; records name 1 to 5.
constexpr int kPersons = 6;
// A tournament prize in the storehouse: a grade-1 hat.
constexpr int kPrizeSlot = to_int(Slot::Headwear);
constexpr int kPrizeId = 12;
constexpr int kPrizeGrade = 1;
constexpr const char* kPrizeName = "下品斗笠·霄泸";
constexpr const char* kSectName = "青云宗";

// How many segments each code yields; 0 for no text.
constexpr std::array<std::size_t, kCodes> kSegmentCount = {
    0, 0, 1, 1, 1,  1,  2,  4, 0, 0,  // 0 to 9
    0, 0, 2, 1, 3,  3,  3,  4, 3, 2,  // 10 to 19
    1, 1, 1, 1, 0,  0,  0,  0, 0, 1,  // 20 to 29
    1, 1, 2, 3, 0,  3,  3,  3, 1, 3,  // 30 to 39
    2, 2, 1, 3, 0,  3,  1,  3, 3, 3,  // 40 to 49
    3, 3, 5, 5, 3,  6,  5,  7, 5, 5,  // 50 to 59
    3, 3, 3, 5, 7,  3,  2,  1, 3, 1,  // 60 to 69
    5, 2, 5, 7, 0,  5,  2,  3, 3, 3,  // 70 to 79
    3, 3, 3, 7, 3,  11, 13, 1, 4, 1,  // 80 to 89
    1, 5, 5, 1, 1,  3,  3,  1, 1, 1,  // 90 to 99
    1, 3, 1, 7, 9,  1,  1,  1, 5, 5,  // 100 to 109
    5, 7, 4, 5, 5,  7,  0,  7, 7, 7,  // 110 to 119
    5, 5, 5, 7, 11, 3,  1,  1, 5, 1,  // 120 to 129
    7, 1, 5, 7, 7,  7,  5,  8, 7, 1,  // 130 to 139
    7, 7, 6, 5, 5,  5,  5,  5, 5,     // 140 to 148
};

class MemberTexts : public TextTableTest {
 protected:
  void SetUp() override {
    use_texts(chronicle_kit::shippedtexts());
    sect.ints["year"] = kNow;
    sect.helps["homename"] = kSectName;
    for (int k = 0; k < kPersons; ++k) support::add_member(sect);

    auto prize = std::make_unique<equip>();
    prize->id = kPrizeId;
    prize->type = kPrizeSlot;
    prize->level = kPrizeGrade;
    prize->set_name(kPrizeName);
    sect.equips[kPrizeSlot][kPrizeId] = std::move(prize);
  }

  std::optional<Segments> re(const std::vector<int>& rec) { return infohistory::re(sect, rec); }

  static std::string tx(std::string_view key) { return dns::af[key]; }
  static std::string dated(int year = kYear) {
    return tx("event0") + std::to_string(year) + tx("event1");
  }

  // A record of `code` as its shape asks: argument k is person k where the shape marks a
  // person, else 1 (a valid slot, realm, relation, origin, trait, post and amount alike).
  static std::vector<int> samplerecord(int code) {
    const chronicle::RecordShape shape = infohistory::shape(code);
    std::vector<int> rec = {kYear, code};
    for (int k = 1; k <= shape.args; ++k) rec.push_back(shape.persons >> (k - 1) & 1u ? k : 1);
    return rec;
  }

  SectState sect;
};

TEST_F(MemberTexts, CodesWithoutTextGiveNothing) {
  for (int code : {0, 1, 8, 9, 10, 11, 24, 25, 26, 27, 28, 34, 44, 74, 116, 149, -1}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(infohistory::shape(code).hastext());
    EXPECT_FALSE(re({kYear, code, 1, 2, 3, 4, 5}));
  }
  EXPECT_FALSE(re({}));
  EXPECT_FALSE(re({kYear}));
}

// Every code, filled as its shape says: its number of segments, built without a missing key,
// dated, texts and links alternating, and the persons it links exactly those its shape marks.
TEST_F(MemberTexts, EveryCodeWellFormed) {
  for (int code = 0; code < kCodes; ++code) {
    SCOPED_TRACE(code);
    const std::size_t count = kSegmentCount[static_cast<std::size_t>(code)];
    const chronicle::RecordShape shape = infohistory::shape(code);
    ASSERT_EQ(shape.hastext(), count > 0);
    if (!shape.hastext()) continue;
    ASSERT_LE(shape.args, 5);
    EXPECT_EQ(shape.persons >> shape.args, 0u) << "a person bit beyond the arguments";

    DebugLines debug;
    std::optional<Segments> segments;
    ASSERT_NO_THROW(segments = re(samplerecord(code))) << "reads past its shape";
    ASSERT_TRUE(segments);
    EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
    ASSERT_EQ(segments->size(), count);
    EXPECT_TRUE(segments->front().starts_with(dated()));

    const std::set<int> linked = chronicle_kit::checkedlinks(*segments);
    std::set<int> marked;
    for (int k = 1; k <= shape.args; ++k)
      if (shape.persons >> (k - 1) & 1u) marked.insert(k);
    EXPECT_EQ(linked, marked);
  }
}

TEST_F(MemberTexts, RecordsThatDoNotFitGiveNothing) {
  for (int code = 0; code < kCodes; ++code) {
    const chronicle::RecordShape shape = infohistory::shape(code);
    if (shape.args < 1) continue;
    SCOPED_TRACE(code);
    std::vector<int> rec = samplerecord(code);
    DebugLines debug;
    EXPECT_FALSE(re({rec.begin(), rec.end() - 1})) << "one argument short";
    for (int k = 1; k <= shape.args; ++k) {
      if (!(shape.persons >> (k - 1) & 1u)) continue;
      std::vector<int> missing = rec;
      missing[static_cast<std::size_t>(k) + 1] = kPersons + 10;
      EXPECT_FALSE(re(missing)) << "argument " << k << " names nobody";
    }
    EXPECT_FALSE(debug.lines.empty());
  }
}

// The record's own year dates it, whatever the current year is.
TEST_F(MemberTexts, DatedByTheRecordsOwnYear) {
  ASSERT_NE(sect.ints["year"], kYear);
  for (int year : {kYear, 1, 0}) {
    SCOPED_TRACE(year);
    const std::optional<Segments> died = re({year, 3});
    ASSERT_TRUE(died);
    EXPECT_EQ(*died, Segments{dated(year) + tx("eventt30")});
    const std::optional<Segments> fostered = re({year, 15, 2});
    ASSERT_TRUE(fostered);
    EXPECT_EQ(fostered->front(), dated(year) + tx("ieventt150"));
  }
}

struct Expected {
  std::vector<int> rec;
  Segments segments;
};

// The exact segments of a sample of every form.
TEST_F(MemberTexts, ExactSegments) {
  const std::string date = dated();
  const std::string de = tx("de");
  const std::string money = tx("money");
  const std::string fami3 = tx("fami3") + de;
  const std::vector<Expected> cases = {
      // one sentence; extra trailing elements are ignored
      {{kYear, 2}, {date + tx("eventt20")}},
      {{kYear, 2, 9, 9}, {date + tx("eventt20")}},
      {{kYear, 87, 2, 1}, {date + tx("ieventt870")}},
      {{kYear, 13, 28}, {date + "28" + tx("ieventt130") + kSectName}},
      {{kYear, 21, 2, 1}, {date + tx("eventt210") + "结丹中期" + tx("eventt211")}},
      {{kYear, 22, 3, 0}, {date + tx("eventt220") + "元婴初期"}},
      {{kYear, 29, 3, 5}, {date + tx("eventt290") + tx("jobt3") + tx("eventt291") + "5%"}},
      {{kYear, 30, 1, 10}, {date + tx("eventt290") + tx("jobt1") + tx("eventt300") + "10%"}},
      {{kYear, 31, 0, 12}, {date + tx("eventt290") + tx("jobt0") + tx("eventt310") + "12%"}},
      {{kYear, 89}, {date + tx("eventt890") + tx("eventt891")}},
      {{kYear, 90}, {date + tx("eventt890") + tx("eventt900")}},
      // one link, at the end or inside
      {{kYear, 6, 2}, {date + tx("ieventt60"), "name2"}},
      {{kYear, 12, 7}, {date + tx("w1re"), "book7"}},
      {{kYear, 32, 4}, {date + tx("eventt320"), "legacy4"}},
      {{kYear, 33, 9}, {date + tx("eventt330"), "equip4_9", tx("eventt331")}},
      {{kYear, 40, 2, 6}, {date + tx("eventt400"), "equip2_6"}},
      {{kYear, 71, 1, 2}, {date + tx("eventt710"), "info2"}},
      {{kYear, 37, 85, 2}, {date + "85" + tx("ieventt370"), "name2", tx("ieventt371") + kSectName}},
      {{kYear, 51, 16, 3}, {date + "16" + tx("ieventt510"), "name3", tx("ieventt511")}},
      {{kYear, 80, 60, 4}, {date + "60" + tx("ieventt800"), "name4", tx("ieventt801") + kSectName}},
      // relations: joined always, also the admirer's -1
      {{kYear, 43, 0, 2},
       {date + tx("eventt430") + tx("eventt431") + tx("relation0"), "name2", tx("eventt432")}},
      {{kYear, 48, -1, 2},
       {date + tx("eventt470") + tx("relation-1"), "name2", tx("eventt471") + tx("eventt480")}},
      {{kYear, 47, 3, 2},
       {date + tx("eventt470") + tx("relation3"), "name2", tx("eventt471") + tx("eventt472")}},
      {{kYear, 76, 5, 2}, {date + tx("eventt760") + tx("relation5"), "name2"}},
      {{kYear, 95, 4, 5}, {date + tx("eventt950") + tx("relation4"), "name5", tx("eventt951")}},
      {{kYear, 125, 1, 3}, {date + tx("eventt1250") + tx("relation1"), "name3", tx("eventt1251")}},
      // origin words and the link they choose
      {{kYear, 54, -1, 2}, {date + tx("eventt540"), "name2", tx("eventt541")}},
      {{kYear, 54, 3, 2}, {date + tx("eventt540") + fami3, "info2", tx("eventt541")}},
      {{kYear, 55, -1, 2, 3, 4, 9},
       {date, "name2", tx("eventt550"), "name3", tx("eventt551"), "equip4_9"}},
      {{kYear, 55, 3, 2, 3, 0, 9},
       {date + fami3, "info2", tx("eventt550"), "name3", tx("eventt551"), "equip0_9"}},
      {{kYear, 58, 1, 3, 2},
       {date, "name1", tx("eventt580") + fami3, "info2", tx("eventt581") + tx("eventt582")}},
      {{kYear, 66, -1, 2}, {date + tx("eventt660"), "name2"}},
      {{kYear, 78, -1, 2}, {date + tx("eventt780"), "name2", tx("ieventt782")}},
      {{kYear, 78, 3, 2}, {date + tx("eventt780") + fami3, "name2", tx("ieventt782")}},
      {{kYear, 79, 5, 2}, {date + tx("eventt780") + tx("fami5") + de, "name2", tx("ieventt790")}},
      {{kYear, 60, 7, 2}, {date + tx("fami7") + de, "info2", tx("ieventt600")}},
      {{kYear, 137, 1, -1, 3, 4},
       {date, "name1", tx("eventt560"), "name3", tx("eventt1371"), "info4", tx("eventt1372"),
        "name1"}},
      {{kYear, 137, 1, 2, 3, 4},
       {date, "name1", tx("eventt560") + tx("fami2") + de, "info3", tx("eventt1371"), "info4",
        tx("eventt1372"), "name1"}},
      // money with and without the unit word
      {{kYear, 59, 4, 2, 3, 500, 1},
       {date + tx("fami4") + de, "info2", tx("eventt590"), "name3",
        tx("eventt591") + tx("fami4") + tx("eventt592") + "500" + tx("wan") + money}},
      {{kYear, 59, 4, 2, 3, 500, 2},
       {date + tx("fami4") + de, "info2", tx("eventt590"), "name3",
        tx("eventt591") + tx("fami4") + tx("eventt592") + "500" + money}},
      {{kYear, 59, 4, 2, 3, 500},
       {date + tx("fami4") + de, "info2", tx("eventt590"), "name3",
        tx("eventt591") + tx("fami4") + tx("eventt592") + "500" + money}},
      {{kYear, 61, 2, 300, 2},
       {date + tx("eventt610"), "info2", tx("eventt611") + "300" + tx("wan") + money}},
      {{kYear, 61, 2, 300, 0}, {date + tx("eventt610"), "info2", tx("eventt611") + "300" + money}},
      {{kYear, 61, 2, 300}, {date + tx("eventt610"), "info2", tx("eventt611") + "300" + money}},
      // posts and traits
      {{kYear, 75, 1, 2, 3},
       {date, "name1", tx("eventt750"), "name2", tx("eventt751") + "药园主事" + tx("eventt752")}},
      {{kYear, 91, 1, 18, 2},
       {date, "name1", tx("eventt910") + "野心勃勃" + tx("eventt911"), "name2",
        tx("eventt912") + tx("eventt913")}},
      // several links, doubled and literal
      {{kYear, 7, 3, 8}, {date + tx("ieventt70"), "name3", tx("ieventt71"), "legacy8"}},
      {{kYear, 17, 2, 8}, {date + tx("eventt170"), "legacy8", tx("eventt171"), "name2"}},
      {{kYear, 52, 1, 2},
       {date + tx("eventt510"), "name2", tx("eventt511"), "name1", tx("eventt520")}},
      {{kYear, 53, 1, 2},
       {date + tx("eventt510"), "info2", tx("eventt511"), "name1", tx("eventt530")}},
      {{kYear, 88, 2, 3}, {date + tx("eventt880"), "name2", tx("eventt881"), "name3"}},
      {{kYear, 103, 1, 2},
       {date, "name1", tx("eventt1030"), "name2", "，", "name2", tx("eventt1031")}},
      {{kYear, 104, 1, 2},
       {date, "name1", tx("eventt1030"), "name2", "，", "name2", tx("eventt1031"), "name1",
        tx("eventt1040")}},
      {{kYear, 86, 1, 2, 3},
       {date, "name1", tx("eventt850"), "name3", tx("eventt851"), "name2", tx("eventt852"), "name3",
        tx("eventt853"), "name2", tx("eventt854") + tx("eventt860"), "name3", tx("eventt861")}},
      {{kYear, 141, 1, 2, 3},
       {date, "name1", tx("eventt1400"), "name3", tx("eventt1410"), "name2", tx("eventt1402")}},
      {{kYear, 142, 1, 2, 3, 5},
       {date, "name1", tx("eventt1420"), "name2", tx("eventt1421"), "equip3_5"}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.rec));
    DebugLines debug;
    const std::optional<Segments> segments = re(c.rec);
    ASSERT_TRUE(segments);
    EXPECT_EQ(*segments, c.segments);
    EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
  }
}

// The prize of code 14 in its grade's colour while it is in the storehouse, the blank text
// once it is gone (or the record's slot names none); the master and the age stay.
TEST_F(MemberTexts, TournamentPrizeWhileItLasts) {
  const Segments rest = {"name3", tx("ieventt142") + "18" + tx("ieventt143")};
  auto told = [&](const std::string& prize) {
    Segments s = {dated() + tx("ieventt140") + prize + tx("ieventt141")};
    s.insert(s.end(), rest.begin(), rest.end());
    return s;
  };
  const std::string coloured = dns::relvcolors(kPrizeGrade) + kPrizeName + tx("color");
  EXPECT_EQ(re({kYear, 14, kPrizeSlot, kPrizeId, 3, 18}), told(coloured));
  EXPECT_EQ(re({kYear, 14, kPrizeSlot + 1, kPrizeId, 3, 18}), told(tx("pblank0")));
  EXPECT_EQ(re({kYear, 14, kSlotCount, kPrizeId, 3, 18}), told(tx("pblank0")));
  EXPECT_EQ(re({kYear, 14, -1, kPrizeId, 3, 18}), told(tx("pblank0")));

  sect.equips[kPrizeSlot].erase(kPrizeId);
  EXPECT_EQ(re({kYear, 14, kPrizeSlot, kPrizeId, 3, 18}), told(tx("pblank0")));
}

// Courtships show the suitor's origin as it is now, also the sect's own.
TEST_F(MemberTexts, CourtshipShowsTheCurrentOrigin) {
  person& suitor = *sect.persons.at(4);
  suitor.set_fami(Origin::Protector);
  EXPECT_EQ(re({kYear, 35, 4}), (Segments{dated() + tx("eventt340") + tx("fami5") + tx("de"),
                                          "name4", tx("ieventt350")}));
  suitor.set_fami(Origin::GreatClan);
  EXPECT_EQ(re({kYear, 36, 4}), (Segments{dated() + tx("eventt340") + tx("fami3") + tx("de"),
                                          "info4", tx("eventt360")}));
  suitor.set_fami(Origin::Sect);
  DebugLines debug;
  EXPECT_EQ(re({kYear, 35, 4}), (Segments{dated() + tx("eventt340") + tx("fami-1") + tx("de"),
                                          "name4", tx("ieventt350")}));
  EXPECT_TRUE(debug.lines.empty()) << debug.lines.front();
}

// The keys of the member's own view are the ones the rows name, each with its own text.
TEST_F(MemberTexts, OwnViewTextsAllPresent) {
  const std::set<std::string> own = {
      "ieventt50",   "ieventt60",   "ieventt70",  "ieventt71",  "ieventt130", "ieventt140",
      "ieventt141",  "ieventt142",  "ieventt143", "ieventt150", "ieventt151", "ieventt180",
      "ieventt181",  "ieventt190",  "ieventt200", "ieventt350", "ieventt370", "ieventt371",
      "ieventt510",  "ieventt511",  "ieventt600", "ieventt782", "ieventt790", "ieventt800",
      "ieventt801",  "ieventt810",  "ieventt820", "ieventt870", "ieventt960", "ieventt961",
      "ieventt1010", "ieventt1011", "ieventt1020"};
  ASSERT_EQ(own.size(), 33u);
  for (const std::string& key : own) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(dns::af.contains(key));
    EXPECT_FALSE(tx(key).empty());
    EXPECT_TRUE(readsaschinese(tx(key)));
  }
  for (int k = -1; k <= 5; ++k) EXPECT_TRUE(dns::af.contains(dns::textkey("relation", k))) << k;
  for (int k = -1; k <= 7; ++k) EXPECT_TRUE(dns::af.contains(dns::textkey("fami", k))) << k;
  for (int k = 0; k <= 6; ++k) EXPECT_TRUE(dns::af.contains(dns::textkey("jobt", k))) << k;
}

}  // namespace
