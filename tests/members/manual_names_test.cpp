// Manual names: number words, the first number a base name has not used, and who may be
// chosen to write.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/manuals.h"
#include "members_fixture.h"

namespace {

class ManualNames : public MembersTest {
 protected:
  // A member of realm `realm` holding one element (so every manual of his requires it).
  person& writer(int realm) {
    person& p = support::add_member(sect, {.realm = realm, .age = 40});
    p.lgs = {};
    p.lgs[2] = true;
    return p;
  }
  static std::string w(int d) { return dns::af[dns::textkey("n", d)]; }
};

TEST_F(ManualNames, NumbersReadInWords) {
  const std::string ten = dns::af["n10"], hundred = dns::af["n100"], thousand = dns::af["n1000"];
  ASSERT_FALSE(ten.empty());
  struct Case {
    int num;
    std::string words;
  };
  for (const Case& c : std::vector<Case>{
           {0, ""},
           {1, w(1)},
           {10, w(1) + ten},
           {12, w(1) + ten + w(2)},
           {105, w(1) + hundred + w(5)},
           {2000, w(2) + thousand},
           {9999, w(9) + thousand + w(9) + hundred + w(9) + ten + w(9)},
       }) {
    EXPECT_EQ(adventure::renum(c.num), c.words) << c.num;
  }
  EXPECT_EQ(adventure::rebookname("base", 3), "base" + dns::af["bookn0"] + w(3));
}

TEST_F(ManualNames, EachBaseNameCountsFromOneInTheOrderWritten) {
  person& p = writer(3);
  std::map<std::string, int> written;  // base name: manuals so far
  for (int i = 0; i < 40; ++i) {
    book& b = *sect.books.at(adventure::creatbook(sect, p.id));
    const std::string base = b.initname();
    EXPECT_EQ(b.name(), adventure::rebookname(base, ++written[base])) << i;
  }
  EXPECT_GT(written.size(), 1u) << "more than one base name drawn";
  EXPECT_TRUE(std::any_of(written.begin(), written.end(), [](const auto& entry) {
    return entry.second > 1;
  })) << "some base name drawn twice, so numbered on";
}

TEST_F(ManualNames, ANewManualTakesTheFirstNumberNotInUse) {
  person& p = writer(3);
  book& first = *sect.books.at(adventure::creatbook(sect, p.id));
  const std::string base = first.initname();
  // A manual of the same base numbered 3 already: the next of that base is 2, then 4.
  auto third = std::make_unique<book>(first);
  third->id = static_cast<int>(sect.books.size());
  third->set_name(adventure::rebookname(base, 3));
  sect.books[third->id] = std::move(third);
  std::vector<std::string> names;
  for (int i = 0; i < 200 && names.size() < 2; ++i) {
    book& b = *sect.books.at(adventure::creatbook(sect, p.id));
    if (b.initname() == base) names.push_back(b.name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{adventure::rebookname(base, 2),
                                             adventure::rebookname(base, 4)}));
}

TEST_F(ManualNames, WritersAreActiveMembersBelowTheirRealmsLimit) {
  writer(0);  // realm 0 writes none
  person& ready = writer(2);
  person& full = writer(2);
  full.books = {0, 1};
  person& gone = writer(3);
  gone.set_leave(true);
  person& busy = writer(3);
  busy.onevent = true;
  person& dead = writer(3);
  dead.set_live(false);
  person& nearly = writer(3);
  nearly.books = {0, 1};
  EXPECT_EQ(adventure::writercandidates(sect), (std::vector<int>{ready.id, nearly.id}));
}

}  // namespace
