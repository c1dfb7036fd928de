// The shipped text tables read through the resources, as start-up reads them.
#include <gtest/gtest.h>

#include "core/dns.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"
#include "support/text_fixture.h"

namespace {

// The real resources: both languages and the names of both.
TEST_F(TextTableTest, LoadsTheShippedTablesByName) {
  auto backend = sc::make_headless_backend();
  ASSERT_TRUE(backend);
  sc::Resources resources(*backend);
  mydicint sf;
  ASSERT_TRUE(dns::init(sf, resources));
  EXPECT_EQ(dns::af["wan"], "万");
  EXPECT_EQ(dns::lf["lan0"], "简体中文");
  EXPECT_EQ(dns::lf["lan1"], "繁體中文");
  sf["lan"] = 1;
  ASSERT_TRUE(dns::init(sf, resources));
  EXPECT_EQ(dns::af["wan"], "萬");
}

}  // namespace
