// A sect record as it is written: its text is built at once, dated with the year of the
// writing, and left with the record for the sect lists to show; a record without text stays
// in the mark with none.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/history.h"
#include "chronicle/records.h"
#include "chronicle_kit.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "support/members.h"
#include "support/text_fixture.h"

namespace {

using chronicle::history;

class SectRecords : public TextTableTest {
 protected:
  void SetUp() override {
    use_texts(chronicle_kit::shippedtexts());
    member = support::add_member(sect).id;
  }

  static std::string dated(int year) {
    return dns::af["event0"] + std::to_string(year) + dns::af["event1"];
  }

  SectState sect;
  int member = -1;
};

TEST_F(SectRecords, TheMarkHoldsEachRecordWithItsTextOfTheYearItWasWritten) {
  ASSERT_TRUE(sect.marks.empty());
  sect.ints["year"] = 12;
  chronicle::addhistory(sect, Chronicle::DiedOfAge, {member});
  sect.ints["year"] = 13;
  chronicle::addhistory(sect, {to_int(Chronicle::AttackRepelled), 0});

  EXPECT_FALSE(sect.marks.empty());
  ASSERT_EQ(sect.marks.chronicle.size(), 2u);
  const ChronicleEntry& death = sect.marks.chronicle[0];
  const ChronicleEntry& raid = sect.marks.chronicle[1];
  EXPECT_EQ(death.record, (std::vector<int>{3, member}));
  EXPECT_EQ(raid.record, (std::vector<int>{28, 0}));
  ASSERT_TRUE(death.text && raid.text);
  EXPECT_TRUE(death.text->front().starts_with(dated(12))) << death.text->front();
  EXPECT_TRUE(raid.text->front().starts_with(dated(13))) << raid.text->front();
  // The text is the builder's, as it stood when the record was written.
  sect.ints["year"] = 12;
  EXPECT_EQ(death.text, history::re(sect, death.record));
  EXPECT_NE(raid.text, history::re(sect, raid.record)) << "dated 13, not 12";
}

// Records the lists cannot tell: kept in the mark as written, with no text, so a reader of
// the mark still sees what was written.
TEST_F(SectRecords, ARecordWithoutTextStaysInTheMarkWithNone) {
  struct Case {
    const char* what;
    std::vector<int> record;
    int debuglines;  // a record that does not fit its code is outside input: one line
  };
  const std::vector<Case> cases = {
      {"a code without text", {to_int(Chronicle::Courtship), member, member}, 0},
      {"a death without the member", {to_int(Chronicle::DiedInFight)}, 1},
      {"a member who does not exist", {to_int(Chronicle::DiedInFight), member + 1}, 1},
      {"a code beyond the last", {chronicle::kLastCode + 1, member}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sect.marks = SectMarks{};
    DebugLines debug;
    chronicle::addhistory(sect, c.record);
    ASSERT_EQ(sect.marks.chronicle.size(), 1u);
    EXPECT_EQ(sect.marks.chronicle[0].record, c.record);
    EXPECT_FALSE(sect.marks.chronicle[0].text);
    EXPECT_FALSE(sect.marks.empty());
    EXPECT_EQ(static_cast<int>(debug.lines.size()), c.debuglines);
  }
}

}  // namespace
