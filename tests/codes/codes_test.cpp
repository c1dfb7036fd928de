#include "core/codes.h"

#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/person.h"
#include "economy/tick_lookups.h"

namespace {

// The named codes cover exactly what the tables and records hold.
static_assert(to_int(Trait::InnerDemon) == dns::tagnum - 1);
static_assert(kSlotCount == std::tuple_size_v<decltype(person::equip)>);
static_assert(to_int(Slot::Weapon) == kSlotCount - 1);
static_assert(sex_row(Sex::Male) == 0 && sex_row(Sex::Female) == 1);
static_assert(dns::c_bodyn.size() == 2);
static_assert(to_int(Chronicle::SecondMarriageBroke) == 148);
static_assert(from_int<Origin>(-1) == Origin::Sect);

// A post code keeps its line and member place in one decimal digit each.
static_assert(dns::work1lvmax <= 10);
static_assert(econ::kLineSlots <= 10);

TEST(Calendar, AYearOfAgeIsAYearOfTicks) {
  EXPECT_EQ(person{}.agecount(), kTicksPerYear);
}

TEST(PostCodes, FixedPostsHaveNoStaffSlot) {
  for (Post p : {Post::FightTeam, Post::None, Post::Leader}) {
    EXPECT_EQ(dns::rejobt(p), to_int(p));
    EXPECT_FALSE(is_supervisor_post(p) || is_line_leader_post(p) || is_line_member_post(p) ||
                 is_work_post(p))
        << to_int(p);
  }
}

// Every staffed post of every place reads back as what it was built from, through the
// readers here and through dns::rejobt, and no two posts share a code.
TEST(PostCodes, EveryStaffedPostReadsBack) {
  std::set<int> seen;
  auto fresh = [&seen](Post p) { return seen.insert(to_int(p)).second; };
  for (int w = kFirstWorkPlace; w <= kLastWorkPlace; ++w) {
    const Post boss = supervisor_post(w);
    EXPECT_TRUE(fresh(boss)) << w;
    EXPECT_EQ(dns::rejobt(boss), w);
    EXPECT_TRUE(is_work_post(boss) && is_supervisor_post(boss) && !is_line_leader_post(boss) &&
                !is_line_member_post(boss));
    for (int t = 0; t < dns::work1lvmax; ++t) {
      const Post leader = line_leader_post(w, t);
      EXPECT_TRUE(fresh(leader)) << w << " " << t;
      EXPECT_EQ(dns::rejobt(leader), w);
      EXPECT_EQ(post_line(leader), t);
      EXPECT_TRUE(is_work_post(leader) && is_line_leader_post(leader) &&
                  !is_supervisor_post(leader) && !is_line_member_post(leader));
      for (int p = 0; p < econ::kLineSlots; ++p) {
        const Post member = line_member_post(w, t, p);
        EXPECT_TRUE(fresh(member)) << w << " " << t << " " << p;
        EXPECT_EQ(dns::rejobt(member), w);
        EXPECT_EQ(post_line(member), t);
        EXPECT_EQ(post_member(member), p);
        EXPECT_TRUE(is_work_post(member) && is_line_member_post(member) &&
                    !is_supervisor_post(member) && !is_line_leader_post(member));
      }
    }
  }
}

}  // namespace
