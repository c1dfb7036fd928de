// The sect chronicle's texts of codes 0 to 74: which codes have text, the shape each record
// must have, the number of segments of every code, and the exact segments of a sample of
// every form.
#include <array>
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
#include "core/dns.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "support/members.h"
#include "support/text_fixture.h"

namespace {

using chronicle::history;
using chronicle::Segments;

constexpr int kCodes = 75;  // 0 to 74
constexpr int kYear = 37;
// Members under ids 0 to kPersons - 1; records name 1 to 6.
constexpr int kPersons = 7;
// The filler of a sample record's arguments that are not persons: a valid target, elixir,
// line, faction, relation and artifact alike (elixir 0 is never told). It is a person's id as
// well, so that an argument wrongly linked as a person shows among the links.
constexpr int kFiller = 1;
// The person a sample record names in argument k: never the filler.
constexpr int sampleperson(int k) {
  return kFiller + k;
}
// Persons whose faction matters: a suitor of an outside faction that courts and one of a
// great clan, which does not.
constexpr int kProtectorSuitor = 4;
constexpr int kClanSuitor = 5;

// How many segments each code yields; 0 for no text.
constexpr std::array<std::size_t, kCodes> kSegmentCount = {
    1, 1, 3, 3, 3, 1, 2, 3, 4, 1,  // 0 to 9
    1, 2, 4, 1, 5, 1, 5, 6, 5, 4,  // 10 to 19
    3, 3, 3, 3, 1, 1, 1, 1, 1, 3,  // 20 to 29
    3, 3, 4, 5, 0, 5, 5, 0, 3, 5,  // 30 to 39
    4, 4, 3, 5, 2, 5, 3, 5, 5, 5,  // 40 to 49
    5, 0, 5, 5, 5, 6, 5, 7, 7, 5,  // 50 to 59
    3, 5, 5, 5, 7, 5, 4, 3, 5, 3,  // 60 to 69
    5, 4, 5, 7, 1,                 // 70 to 74
};

class EarlySectTexts : public TextTableTest {
 protected:
  void SetUp() override {
    use_texts(chronicle_kit::shippedtexts());
    sect.ints["year"] = kYear;
    for (int k = 0; k < kPersons; ++k) support::add_member(sect);
    sect.persons.at(kProtectorSuitor)->set_fami(Origin::Protector);
    sect.persons.at(kClanSuitor)->set_fami(Origin::GreatClan);
  }

  std::optional<Segments> re(const std::vector<int>& rec) { return history::re(sect, rec); }

  static std::string tx(std::string_view key) { return dns::af[key]; }
  static std::string dated() { return tx("event0") + std::to_string(kYear) + tx("event1"); }

  // A record of `code` as its shape asks: a person where the shape marks one, else the filler.
  static std::vector<int> samplerecord(int code) {
    const chronicle::RecordShape shape = history::shape(code);
    std::vector<int> rec = {code};
    for (int k = 1; k <= shape.args; ++k)
      rec.push_back(shape.persons >> (k - 1) & 1u ? sampleperson(k) : kFiller);
    return rec;
  }

  SectState sect;
};

TEST_F(EarlySectTexts, CodesWithoutTextGiveNothing) {
  for (int code : {34, 37, 51, -1}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(history::shape(code).hastext());
    EXPECT_FALSE(re({code, 1, 2, 3, 4, 5}));
  }
}

// Every code, filled as its shape says: its number of segments, built without a missing key,
// dated, texts and links alternating, and the persons it links exactly those its shape marks.
TEST_F(EarlySectTexts, EveryCodeWellFormed) {
  for (int code = 0; code < kCodes; ++code) {
    SCOPED_TRACE(code);
    const std::size_t count = kSegmentCount[static_cast<std::size_t>(code)];
    const chronicle::RecordShape shape = history::shape(code);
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
    if (code != to_int(Chronicle::FirstAscension)) {
      EXPECT_TRUE(segments->front().starts_with(dated()));
    }

    const std::set<int> linked = chronicle_kit::checkedlinks(*segments);
    std::set<int> marked;
    for (int k = 1; k <= shape.args; ++k)
      if (shape.persons >> (k - 1) & 1u) marked.insert(sampleperson(k));
    EXPECT_EQ(linked, marked);
  }
}

TEST_F(EarlySectTexts, RecordsThatDoNotFitGiveNothing) {
  for (int code = 0; code < kCodes; ++code) {
    const chronicle::RecordShape shape = history::shape(code);
    if (shape.args < 1) continue;
    SCOPED_TRACE(code);
    std::vector<int> rec = samplerecord(code);
    DebugLines debug;
    EXPECT_FALSE(re({rec.begin(), rec.end() - 1})) << "one argument short";
    for (std::size_t k = 1; k < rec.size(); ++k) {
      if (!(shape.persons >> (k - 1) & 1u)) continue;
      std::vector<int> missing = rec;
      missing[k] = kPersons + 10;
      EXPECT_FALSE(re(missing)) << "argument " << k << " names nobody";
    }
    EXPECT_FALSE(debug.lines.empty());
  }
}

struct Expected {
  std::vector<int> rec;
  Segments segments;
};

// The exact segments of a sample of every form.
TEST_F(EarlySectTexts, ExactSegments) {
  const std::string date = dated();
  const std::string money = tx("money");
  const std::string endcolor = tx("color");
  const std::vector<Expected> cases = {
      // sentences without links
      {{0, 2}, {date + tx("eventt00") + tx("fighttar2") + tx("eventt01")}},
      {{1, 3}, {date + tx("eventt10") + tx("fighttar3") + tx("eventt11")}},
      {{1, 0, 0, 500, 3, 20},
       {date + tx("eventt10") + "黑风岭狼妖" + tx("eventt11") + money + "X500 " +
        dns::relvcolors(1) + "二品灵药" + endcolor + "X20 "}},
      {{5, 3}, {date + tx("eventt50") + tx("dan3")}},
      {{9, 1, 0, 100}, {date + "历练堂" + tx("k1") + tx("h2") + tx("w2re") + money + "X100 "}},
      {{10, 2, 4}, {date + "丹房丙队炼丹耗用" + tx("w5re") + tx("dan4")}},
      {{13, 0, 0, 300}, {date + tx("eventt130") + money + "X300 "}},
      {{15}, {date + tx("eventt150")}},
      {{24}, {tx("eventt240")}},
      {{25, 9}, {date + tx("eventt250") + "9%"}},
      {{26}, {date + tx("eventt260")}},
      {{27, 1, 0, 50, 12, 7},
       {date + tx("fighttar1") + tx("eventt270") + money + "X50 " + dns::relvcolors(2) +
        "三品灵矿" + endcolor + "X7 "}},
      {{28, 0}, {date + "黑风岭狼妖" + tx("eventt280")}},
      {{74, 5}, {date + tx("colorred") + "丹房主事" + tx("eventt740") + endcolor}},
      {{74, 51}, {date + tx("colorred") + "丹房炼丹主炉" + tx("eventt740") + endcolor}},
      // one person, one sentence
      {{2, 1}, {date, "name1", tx("eventt20")}},
      {{23, 3}, {date, "name3", tx("eventt230")}},
      {{69, 2}, {date, "name2", tx("eventt690")}},
      // three or four segments
      {{6, 3, 7}, {date + tx("eventt50"), "equip3_7"}},
      {{8, 1, 0, 4}, {date, "name1", tx("eventt70"), "equip0_4"}},
      {{11, 0, 4, 2}, {date + "炼器房甲队炼器耗用" + tx("w6re"), "equip4_2"}},
      {{12, 2, 6}, {date, "name2", tx("w1re"), "book6"}},
      {{19, 1, 2}, {date, "name1", tx("eventt190"), "name2"}},
      {{21, 1, 2, 1}, {date, "name1", tx("eventt210") + "结丹中期" + tx("eventt211")}},
      {{22, 1, 0, 9}, {date, "name1", tx("eventt220") + "炼气圆满"}},
      {{29, 1, 3, 5}, {date, "name1", tx("eventt290") + tx("jobt3") + tx("eventt291") + "5%"}},
      {{30, 2, 0, 10}, {date, "name2", tx("eventt290") + tx("jobt0") + tx("eventt300") + "10%"}},
      {{31, 3, 1, 14}, {date, "name3", tx("eventt290") + tx("jobt1") + tx("eventt310") + "14%"}},
      {{32, 1, 3}, {date, "name1", tx("eventt320"), "legacy3"}},
      {{40, 1, 2, 8}, {date, "name1", tx("eventt400"), "equip2_8"}},
      {{41, 1, 3, 8}, {date, "name1", tx("eventt410"), "equip3_8"}},
      {{44, 20, 4, 1}, {date + tx("eventt440") + "20" + tx("eventt441"), "equip4_1"}},
      {{60, 4, 2}, {date + tx("fami4") + tx("de"), "info2", tx("eventt600")}},
      {{66, 1, -1, 3}, {date, "name1", tx("eventt660"), "name3"}},
      {{66, 1, 2, 3}, {date, "name1", tx("eventt660") + tx("fami2") + tx("de"), "info3"}},
      {{71, 1, 2}, {date, "name1", tx("eventt710"), "info2"}},
      // five segments
      {{16, 2, 1}, {date, "name2", tx("eventt160"), "name1", tx("eventt161")}},
      {{70, 1, 2}, {date, "name1", tx("eventt700"), "name2", tx("eventt701")}},
      {{18, 1, 7}, {date, "name1", tx("eventt180"), "legacy7", tx("eventt181")}},
      {{33, 1, 8}, {date, "name1", tx("eventt330"), "equip4_8", tx("eventt331")}},
      {{39, 1, 1, 5}, {date, "name1", tx("eventt390"), "equip1_5", tx("eventt391")}},
      {{45, 1, 0, 3}, {date, "name1", tx("eventt450"), "equip0_3", tx("eventt451")}},
      {{50, 1, 3, 2}, {date, "name1", tx("eventt500") + tx("relation3"), "name2", tx("eventt501")}},
      // the relation key is joined for -1 here
      {{68, 1, -1, 3},
       {date, "name3", tx("eventt680") + tx("relation-1"), "name1", tx("eventt681")}},
      {{68, 1, 4, 3}, {date, "name3", tx("eventt680") + tx("relation4"), "name1", tx("eventt681")}},
      {{54, 1, -1, 2}, {date, "name1", tx("eventt540"), "name2", tx("eventt541")}},
      {{54, 1, 2, 2},
       {date, "name1", tx("eventt540") + tx("fami2") + tx("de"), "info2", tx("eventt541")}},
      {{56, 1, 7, 3},
       {date, "name1", tx("eventt560") + tx("fami7") + tx("de"), "info3", tx("eventt561")}},
      {{65, 1, -1, 3}, {date, "name1", tx("eventt650"), "name3", tx("eventt651")}},
      {{61, 1, 2, 3000},
       {date, "name1", tx("eventt610"), "info2", tx("eventt611") + "3000" + money}},
      {{61, 1, 2, 30, 0},
       {date, "name1", tx("eventt610"), "info2", tx("eventt611") + "30" + money}},
      {{61, 1, 2, 30, 2},
       {date, "name1", tx("eventt610"), "info2", tx("eventt611") + "30" + tx("wan") + money}},
      {{62, 1, 2}, {date, "name1", tx("eventt620"), "info2", tx("eventt621")}},
      {{72, 1, 2}, {date, "name1", tx("eventt710"), "info2", tx("eventt720")}},
      // opening with a sentence
      {{14, 1, 2}, {date + tx("eventt140"), "name1", tx("eventt141"), "name2", tx("eventt142")}},
      {{43, 1, 0, 2},
       {date + tx("eventt430"), "name1", tx("eventt431") + tx("relation0"), "name2",
        tx("eventt432")}},
      {{43, 1, -1, 2},
       {date + tx("eventt430"), "name1", tx("eventt431") + tx("relation-1"), "name2",
        tx("eventt432")}},
      {{47, 1, 3, 2},
       {date + tx("eventt470") + tx("relation3"), "name2", tx("eventt471"), "name1",
        tx("eventt472")}},
      // a loved one who was no relative: no relation word
      {{48, 1, -1, 2},
       {date + tx("eventt470"), "name2", tx("eventt471"), "name1", tx("eventt480")}},
      {{49, 1, 5, 2},
       {date + tx("eventt470") + tx("relation5"), "name2", tx("eventt471"), "name1",
        tx("eventt490")}},
      {{52, 1, 2}, {date + tx("eventt510"), "info2", tx("eventt511"), "name1", tx("eventt520")}},
      {{53, 1, 2}, {date + tx("eventt510"), "info2", tx("eventt511"), "name1", tx("eventt530")}},
      {{59, 6, 2, 1, 12, 1},
       {date + tx("fami6") + tx("de"), "info2", tx("eventt590"), "name1",
        tx("eventt591") + tx("fami6") + tx("eventt592") + "12" + tx("wan") + money}},
      {{59, 4, 2, 1, 12, 2},
       {date + tx("fami4") + tx("de"), "info2", tx("eventt590"), "name1",
        tx("eventt591") + tx("fami4") + tx("eventt592") + "12" + money}},
      {{59, 4, 2, 1, 800},
       {date + tx("fami4") + tx("de"), "info2", tx("eventt590"), "name1",
        tx("eventt591") + tx("fami4") + tx("eventt592") + "800" + money}},
      {{63, 2, 1}, {date + tx("eventt630"), "info2", tx("eventt631"), "name1", tx("eventt632")}},
      // six segments
      {{17, 1, 2, 5}, {date, "name1", tx("eventt170"), "legacy5", tx("eventt171"), "name2"}},
      {{55, -1, 2, 1, 4, 6},
       {date, "name2", tx("eventt550"), "name1", tx("eventt551"), "equip4_6"}},
      {{55, 4, 2, 1, 0, 6},
       {date + tx("fami4") + tx("de"), "info2", tx("eventt550"), "name1", tx("eventt551"),
        "equip0_6"}},
      // seven segments, two of them with a doubled link
      {{57, 1, -1, 3, 4, 9},
       {date, "name1", tx("eventt570"), "name3", tx("eventt571"), "equip4_9", tx("eventt572")}},
      {{73, 1, 5, 3, 2, 9},
       {date, "name1", tx("eventt570") + tx("fami5") + tx("de"), "info3", tx("eventt571"),
        "equip2_9", tx("eventt730")}},
      {{58, 1, -1, 3},
       {date, "name1", tx("eventt580"), "name3", tx("eventt581"), "name1", tx("eventt582")}},
      {{64, 3, 2},
       {date + tx("eventt630"), "info3", tx("eventt631"), "name2", tx("eventt640"), "name2",
        tx("eventt641")}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.rec[0] << ", " << c.rec.size() << " elements");
    std::optional<Segments> got = re(c.rec);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, c.segments);
  }
}

// The suitor's faction is read from the person when the text is built: only the outside
// factions that court members are named, and the suitor is a name link once accepted.
TEST_F(EarlySectTexts, CourtshipNamesTheSuitorsFaction) {
  const std::string date = dated();
  const std::string protector = tx("fami5") + tx("de");
  EXPECT_EQ(re({35, 1, kProtectorSuitor}),
            (Segments{date, "name1", tx("eventt340") + protector, "name4", tx("eventt350")}));
  EXPECT_EQ(re({36, 1, kProtectorSuitor}),
            (Segments{date, "name1", tx("eventt340") + protector, "info4", tx("eventt360")}));
  EXPECT_EQ(re({36, 1, kClanSuitor}),
            (Segments{date, "name1", tx("eventt340"), "info5", tx("eventt360")}));

  sect.persons.at(kProtectorSuitor)->set_fami(Origin::Sect);
  EXPECT_EQ(re({35, 1, kProtectorSuitor}),
            (Segments{date, "name1", tx("eventt340"), "name4", tx("eventt350")}));
}

// Every origin, relation, target, elixir, line and building kind the writers store has its
// text, so that no record of these codes shows a gap.
TEST_F(EarlySectTexts, JoinedKeysExist) {
  std::vector<std::string> keys;
  for (int f = 0; f <= to_int(Origin::EvilPath); ++f) keys.push_back(dns::textkey("fami", f));
  for (int r = -1; r <= 5; ++r) keys.push_back(dns::textkey("relation", r));
  for (int t = 0; t < 8; ++t) keys.push_back(dns::textkey("fighttar", t));
  for (int n = 1; n <= 10; ++n) keys.push_back(dns::textkey("dan", n));
  for (int t = 0; t < 9; ++t) keys.push_back(dns::textkey("k", t));
  for (int t = 0; t < 9; ++t) keys.push_back(dns::textkey("j", t));
  for (int w = 0; w <= kLastWorkPlace; ++w) keys.push_back(dns::textkey("jobt", w));
  for (const std::string& key : keys) {
    EXPECT_TRUE(dns::af.contains(key)) << key;
    EXPECT_FALSE(dns::af[key].empty()) << key;
  }
}

}  // namespace
