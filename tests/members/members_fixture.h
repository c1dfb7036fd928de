#pragma once
// A scene controller with the shipped Simplified Chinese texts, reachable through dns::root0
// as in the game, and a seeded random source, for one test.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/random.h"
#include "support/game_fixture.h"

class MembersTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init(&root));
    sc::random_source().seed(20240611);
  }
  void TearDown() override {
    texts_.restore();
    dns::root0 = nullptr;
  }

  // A present member of face type `type` stored under the next id.
  person& add(int type = 3) {
    int id = static_cast<int>(root.persons.size());
    auto p = std::make_unique<person>();
    p->id = id;
    p->face.set("type", type);
    person& ref = *p;
    root.persons[id] = std::move(p);
    return ref;
  }

  // An artifact of slot `type` under `id`, allowing everybody.
  equip& addequip(int type, int id, int type1 = 2) {
    auto e = std::make_unique<equip>();
    e->type = type;
    e->type1 = type1;
    e->id = id;
    equip& ref = *e;
    root.equips[type][id] = std::move(e);
    return ref;
  }

  Root root;

 private:
  support::ShippedTexts texts_;
};
