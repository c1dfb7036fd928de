#pragma once
// A plain sect state with the shipped Simplified Chinese texts and a seeded random source,
// for one test.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "platform/random.h"
#include "support/members.h"
#include "support/texts.h"

class MembersTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init());
    sc::random_source().seed(20240611);
  }
  void TearDown() override { texts_.restore(); }

  // A present member of a sex stored under the next id, of age 0.
  person& add(Sex sex = Sex::Male) { return support::add_member(sect, {.sex = sex, .age = 0}); }

  // An artifact of slot `type` under `id`, allowing everybody.
  equip& addequip(int type, int id, int type1 = 2) {
    auto e = std::make_unique<equip>();
    e->type = type;
    e->type1 = type1;
    e->id = id;
    equip& ref = *e;
    sect.equips[type][id] = std::move(e);
    return ref;
  }

  SectState sect;

 private:
  support::ShippedTexts texts_;
};
