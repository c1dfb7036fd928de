// The love, family and pet rows in their places of the daily cascade: a tick whose draws
// pass only one row's chance runs that row.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

constexpr int kRows = 47;
// Above every row's chance for a member without traits.
constexpr float kNoRowPasses = 0.003f;

using Cascade = Romance;

TEST_F(Cascade, EachRowRunsInItsPlace) {
  struct Case {
    const char* what;
    int row;  // 1-based, as the table counts
    float chance;
    // Returns the member whose tick is run; the check below it is given the same one.
    std::function<person&()> setup;
    std::function<bool(person&)> happened;
  };
  const std::vector<Case> cases = {
      {"a child is born", 12, 1.0f / 7200, [this]() -> person& { return couple(1).he; },
       [this](person& p) { return ownhas(p, 88) && p.children.size() == 1; }},
      {"the vow of solitude", 13, 1.0f / 360,
       [this]() -> person& {
         person& p = add(1, 0);
         p.lvuptime = 100;
         p.set_fami(Origin::MinorClan);
         return p;
       },
       [](person& p) { return p.hastag(Trait::Celibate); }},
      {"a proposal", 24, 1.0f / 3600,
       [this]() -> person& {
         person& p = add(2, 0);
         person& x = add(2, 0, Sex::Female);
         p.setfriends(sect, x.id);
         x.setfriends(sect, p.id);
         return p;
       },
       [this](person& p) {
         return p.onevent && !sect.events.empty() && sect.events.back()[0] == "event78";
       }},
      {"a pet is near, ten times as likely with Trait::Lucky", 29, 1.0f / 36000,
       [this]() -> person& {
         person& p = add();
         p.addtag(Trait::Lucky);
         return p;
       },
       [this](person& p) { return ownhas(p, 107); }},
      {"tokens from admirers", 43, 1.0f / 3600,
       [this]() -> person& {
         person& p = add();
         visitor(1, Origin::Charmer, Sex::Female).setfriends(sect, p.id);
         return p;
       },
       [this](person& p) { return ownhas(p, 135); }},
      {"the second marriage breaks", 47, 1.0f / 3600,
       [this]() -> person& {
         auto [he, she] = couple(1);
         she.addflag(20);
         return she;
       },
       [this](person& p) { return ownhas(p, 148) && p.partner == -1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases share one fixture, so people added by earlier cases are still in the sect.
    person& p = c.setup();
    listactive();
    // The table counts from 1, so row 12 has 11 rows before it whose draws must fail.
    int row = c.row - 1;
    float chance = c.chance;
    // Accepts a generator only if each earlier row's draw is at least 0.003 and the next one is
    // below this row's chance: for row 12, eleven misses and then a value under 1/7200, about
    // 0.00014. This counts on one draw for each earlier row, so a row that draws more or less
    // shifts all rows after it.
    seedwhere([row, chance](sc::Random& r) {
      for (int i = 0; i < row; ++i)
        if (r.value() < kNoRowPasses) return false;
      return r.value() < chance;
    });
    // Must follow the seeding directly, because any draw in between would move the chosen value to
    // another row.
    p.addday(sect);
    EXPECT_TRUE(c.happened(p));
  }
}

}  // namespace
