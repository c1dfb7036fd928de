// A hundred years of a sect of sixty through the daily pass: whatever happens, the ids stay
// dense, every tie names a person, present members stay within their level tables and no
// artifact is worn by two.
#include <gtest/gtest.h>

#include "lives/lives_support.h"
#include "platform/random.h"

namespace {

constexpr int kMembers = 60;
constexpr int kYears = 100;

using Century = Sect;

TEST_F(Century, InvariantsHoldOverAHundredYears) {
  sc::random_source().seed(20240601);
  found(kMembers);
  expectinvariants(0);
  int deaths = 0, newcomers = 0;
  for (int year = 1; year <= kYears; ++year) {
    for (int tick = 0; tick < kTicksPerYear; ++tick) peoplepass();
    if (year % 10 == 0) expectinvariants(year);
    if (HasFailure()) return;
  }
  for (const auto& [id, p] : sect.persons) {
    if (!p->live() && !p->leave() && !p->fly()) ++deaths;
    if (id >= kMembers) ++newcomers;
  }
  // A century is long enough for the old to die and for new people to come.
  EXPECT_GT(deaths, 0);
  EXPECT_GT(newcomers, 0);
  EXPECT_FALSE(sect.marks.chronicle.empty());
}

}  // namespace
