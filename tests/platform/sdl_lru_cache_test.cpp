/*
 * Checks that the cache evicts by summed entry cost rather than entry count, and what happens when
 * one entry exceeds the budget.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/lru_cache.h"

namespace sc {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedPastItsBudget) {
  LruCache<int, std::string> cache(10);
  cache.insert(1, "one", 4);
  cache.insert(2, "two", 4);
  ASSERT_NE(cache.find(1), nullptr);  // 1 is now more recent than 2
  cache.insert(3, "three", 4);        // 12 > 10: 2 goes
  EXPECT_EQ(cache.find(2), nullptr);
  ASSERT_NE(cache.find(1), nullptr);
  EXPECT_EQ(*cache.find(3), "three");
  // Entries 1 and 3 remain, at 4 each.
  EXPECT_EQ(cache.total_cost(), 8u);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(LruCache, AnEntryOverTheWholeBudgetStaysAlone) {
  LruCache<int, int> cache(10);
  cache.insert(1, 1, 3);
  cache.insert(2, 2, 3);
  // The entry being inserted is never evicted itself, so the returned reference stays usable even
  // at cost 50 against 10.
  int& big = cache.insert(3, 30, 50);
  EXPECT_EQ(big, 30);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.total_cost(), 50u);
  cache.insert(4, 4, 1);  // the oversized one goes as soon as there is another
  EXPECT_EQ(cache.find(3), nullptr);
  EXPECT_EQ(cache.total_cost(), 1u);
  cache.clear();
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.total_cost(), 0u);
}

}  // namespace
}  // namespace sc
