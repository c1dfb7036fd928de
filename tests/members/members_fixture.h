#pragma once
// A scene controller with the shipped Simplified Chinese texts, reachable through dns::root0
// as in the game, and a seeded random source, for one test.
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "platform/random.h"

class MembersTest : public testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(SC_ASSET_DIR) + "/text/chstext/af.json");
    texts_ = nlohmann::ordered_json::parse(in, nullptr, false);
    nlohmann::ordered_json lan = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
    ASSERT_TRUE(dns::init(&root, {},
                          [&](std::string_view name) { return name == "lan" ? &lan : &texts_; }));
    sc::random_source().seed(20240611);
  }
  void TearDown() override {
    dns::af = saved_af_;
    dns::lf = saved_lf_;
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
  nlohmann::ordered_json texts_;
  dns::texttable saved_af_ = dns::af, saved_lf_ = dns::lf;
};
