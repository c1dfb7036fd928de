#pragma once
// A sect in a bare scene for the members' lives: the controller on "Canvas", the popup
// layer with its ascension effect, the shipped text table, members made to measure, and
// the one random source seeded so that the draws a test needs come out.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/daily_life.h"
#include "platform/node.h"
#include "platform/particle_effect.h"
#include "platform/random.h"
#include "support/game_fixture.h"

class Sect : public testing::Test {
 protected:
  void SetUp() override {
    root = &canvas->add<Root>();
    dns::root0 = root;
    popups->create_child("p1")->add<sc::ParticleEffect>();
    root->this1 = popups.get();
    ASSERT_TRUE(texts.init(root, root->sf));
    root->ints["job1"] = -1;
    root->ints["writer"] = -1;
    sc::random_source().seed(1);
  }
  void TearDown() override { dns::root0 = nullptr; }

  // A present member of the next id: male unless told, 20 years old, root quality 3, full
  // strength, no elements, no traits.
  person& add(int realm = 0, int stage = 0, int sex = 3) {
    auto made = std::make_unique<person>();
    person& p = *made;
    p.id = static_cast<int>(root->persons.size());
    p.face.set("type", sex);
    p.set_age(20);
    p.set_linggen(3);
    p.set_level_l(realm);
    p.set_level_s(stage);
    p.born = false;
    root->persons[p.id] = std::move(made);
    return p;
  }

  // An artifact of a type and level in the sect's dictionary under the next free id.
  equip& artifact(int type, int level, int owner) {
    auto& dict = root->equips[type];
    int id = dict.empty() ? 1 : dict.rbegin()->first + 1;
    auto made = std::make_unique<equip>();
    made->id = id;
    made->type = type;
    made->level = level;
    made->_owner = owner;
    return *(dict[id] = std::move(made));
  }
  equip& wear(person& p, int type, int level) {
    equip& e = artifact(type, level, p.id);
    p.equip[type] = e.id;
    return e;
  }

  // Seeds the random source with the first seed whose draws satisfy `wanted`, tried on a
  // copy: `wanted` makes the draws the code under test will make, in its order.
  void seedwhere(const std::function<bool(sc::Random&)>& wanted) {
    for (std::uint32_t seed = 1; seed < 20'000'000; ++seed) {
      sc::Random r(seed);
      if (wanted(r)) {
        sc::random_source().seed(seed);
        found_seed = seed;
        return;
      }
    }
    FAIL() << "no seed gives the wanted draws";
  }
  static bool within(float v, float lo, float hi) { return v >= lo && v < hi; }

  // The person's own records without their year.
  std::vector<std::vector<int>> own(const person& p) const {
    std::vector<std::vector<int>> list;
    for (const auto& r : p.history) list.emplace_back(r.begin() + 1, r.end());
    return list;
  }
  bool sectwrote(const std::vector<int>& record) const {
    for (const auto& r : root->sectrecords)
      if (r == record) return true;
    return false;
  }
  bool ownwrote(const person& p, const std::vector<int>& record) const {
    for (const auto& r : own(p))
      if (r == record) return true;
    return false;
  }
  // Any own record of this code.
  bool ownhas(const person& p, int code) const {
    for (const auto& r : own(p))
      if (!r.empty() && r[0] == code) return true;
    return false;
  }

  // The active members, as the tick lists them before its pass.
  void listactive() {
    root->persons0.clear();
    for (const auto& [id, p] : root->persons)
      if (root->checklive(id)) root->persons0[id] = p.get();
  }

  // Any grief record: lost mood, a lost stage or resolve.
  bool grieved(const person& p) const { return ownhas(p, 47) || ownhas(p, 48) || ownhas(p, 49); }

  // The tick's pass over the people: the active members first, then each person as the tick
  // steps it (pets age, the away count down, the living live a day).
  void peoplepass() {
    listactive();
    std::vector<person*> pass;
    for (const auto& [id, p] : root->persons) pass.push_back(p.get());
    for (person* p : pass) {
      if (p->ispet) {
        p->addage();
      } else if (p->guest()) {
        if (p->live()) {
          p->cday();
          p->addday();
        }
      } else if (p->fly()) {
      } else if (p->leave()) {
        p->leaveevent();
      } else if (p->live()) {
        p->cday();
        p->addday();
      }
    }
  }

  // `members` members of the founder's making, from the random source: realms 0 to 3,
  // masters with free places, partners, and artifacts owned and worn; a rich sect whose
  // leader is member 0.
  void found(int members) {
    sc::Random& random = sc::random_source();
    for (int i = 0; i < members; ++i) {
      person& p = root->creatperson(random.range(3, 5), random.range(0, 8));
      p.set_age(random.range(15, 60));
      p.set_level_l(random.range(0, 4));
      p.set_level_s(random.range(0, p.level_l() <= 1 ? 9 : 3));
      p.set_job(random.range(-1, 1));
      for (int m = 0; m < i; ++m) {
        person& master = life::at(random.range(0, i));
        if (master.apprenticescount() < dns::apprentice[master.level_l()]) {
          p.setmaster(master.id);
          break;
        }
      }
      for (int slot = 0; slot < 5; ++slot) {
        if (!life::roll(0.5f)) continue;
        equip& e = root->createquip(p.level_l(), -1, slot);
        e.set_owner(p.id);
        if (life::roll(0.7f)) p.setequip(slot, e.id);
      }
    }
    for (int i = 0; i + 1 < members; i += 7) life::at(i).setpartner(i + 1);
    root->persons.at(0)->set_job(1);
    root->ints["job1"] = 0;
    root->floats["money"] = 1e12;
  }

  // A member in the sect: alive, at home, not a guest or a pet.
  static bool present(const person& p) { return p.live() && !p.leave() && !p.guest() && !p.ispet; }

  // Whatever happened: the ids stay dense, every tie names a person, the members `present`
  // picks stay within their level tables and own what they wear, and no artifact is worn by
  // two.
  void expectinvariants(int year, bool (*present)(const person&) = &Sect::present) {
    SCOPED_TRACE("year " + std::to_string(year));
    int key = 0;
    for (const auto& [id, p] : root->persons) {
      ASSERT_EQ(id, key++) << "ids are dense";
      ASSERT_EQ(p->id, id);
    }
    auto named = [&](int id) { return id == -1 || root->persons.contains(id); };
    std::map<std::pair<int, int>, int> wearers;
    for (const auto& [id, p] : root->persons) {
      for (int r : {p->master, p->father, p->mother, p->partner, p->partner0(), p->pet()})
        EXPECT_TRUE(named(r)) << id << " names " << r;
      for (const std::vector<int>* list :
           {&p->children, &p->apprentices, &p->friends, &p->refriends, &p->enemy})
        for (int r : *list) EXPECT_TRUE(root->persons.contains(r)) << id << " lists " << r;
      for (int slot = 0; slot < 5; ++slot)
        if (p->equip[slot] != -1) ++wearers[{slot, p->equip[slot]}];
      if (!present(*p)) continue;
      EXPECT_GE(p->level_l(), 0);
      EXPECT_LE(p->level_l(), 8);
      EXPECT_GE(p->level_s(), 0);
      EXPECT_LE(p->level_s(), p->level_l() <= 1 ? 9 : 3) << "realm " << p->level_l();
      for (int slot = 0; slot < 5; ++slot) {
        if (p->equip[slot] == -1) continue;
        auto it = root->equips[slot].find(p->equip[slot]);
        ASSERT_NE(it, root->equips[slot].end()) << id << " wears a missing artifact";
        EXPECT_EQ(it->second->owner(), id) << "a present member owns what he wears";
      }
    }
    for (const auto& [artifact, count] : wearers)
      EXPECT_EQ(count, 1) << "artifact " << artifact.first << "/" << artifact.second;
  }

  std::unique_ptr<sc::Node> canvas = std::make_unique<sc::Node>("Canvas");
  std::unique_ptr<sc::Node> popups = std::make_unique<sc::Node>("Canvas1");
  Root* root = nullptr;
  support::ShippedTexts texts;
  std::uint32_t found_seed = 0;
};
