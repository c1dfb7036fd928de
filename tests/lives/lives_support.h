#pragma once
// A plain sect state for the members' lives: the shipped text table, members made to
// measure, and the one random source seeded so that the draws a test needs come out.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/artifacts.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "members/daily_life.h"
#include "members/generation.h"
#include "members/lives.h"
#include "members/relations.h"
#include "platform/random.h"
#include "support/members.h"
#include "support/texts.h"

class Sect : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts.init(sect.sf));
    sect.ints["job1"] = -1;
    sect.ints["writer"] = -1;
    sc::random_source().seed(1);
  }
  void TearDown() override { texts.restore(); }

  // A present member of the next id: male unless told, 20 years old, root quality 3, full
  // strength, no elements, no traits.
  person& add(int realm = 0, int stage = 0, Sex sex = Sex::Male) {
    return support::add_member(
        sect, {.realm = realm, .stage = stage, .sex = sex, .age = 20, .quality = 3, .born = false});
  }

  // An artifact of a type and level in the sect's dictionary under the next free id.
  equip& artifact(int type, int level, int owner) {
    auto& dict = sect.equips[type];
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
  // Whether an origin is one of first to last, in code order.
  static bool among(Origin o, Origin first, Origin last) {
    return to_int(o) >= to_int(first) && to_int(o) <= to_int(last);
  }

  // The person's own records without their year.
  std::vector<std::vector<int>> own(const person& p) const {
    std::vector<std::vector<int>> list;
    for (const auto& r : p.history) list.emplace_back(r.begin() + 1, r.end());
    return list;
  }
  bool sectwrote(const std::vector<int>& record) const {
    for (const ChronicleEntry& written : sect.marks.chronicle)
      if (written.record == record) return true;
    return false;
  }
  bool ownwrote(const person& p, const std::vector<int>& record) const {
    for (const auto& r : own(p))
      if (r == record) return true;
    return false;
  }
  // Whether the artifact's storehouse row was marked to be brought in step.
  bool marked(const equip& e) const {
    const auto& rows = sect.marks.equips;
    return std::find(rows.begin(), rows.end(), std::pair{e.type, e.id}) != rows.end();
  }
  // Any own record of this code.
  bool ownhas(const person& p, int code) const {
    for (const auto& r : own(p))
      if (!r.empty() && r[0] == code) return true;
    return false;
  }

  // The active members, as the tick lists them before its pass.
  void listactive() {
    sect.persons0.clear();
    for (const auto& [id, p] : sect.persons)
      if (members::checklive(sect, id)) sect.persons0[id] = p.get();
  }

  // Any grief record: lost mood, a lost stage or resolve.
  bool grieved(const person& p) const { return ownhas(p, 47) || ownhas(p, 48) || ownhas(p, 49); }

  // The tick's pass over the people: the active members first, then each person as the tick
  // steps it (pets age, the away count down, the living live a day).
  void peoplepass() {
    listactive();
    std::vector<person*> pass;
    for (const auto& [id, p] : sect.persons) pass.push_back(p.get());
    for (person* p : pass) {
      if (p->ispet) {
        p->addage();
      } else if (p->guest()) {
        if (p->live()) {
          p->cday(sect);
          p->addday(sect);
        }
      } else if (p->fly()) {
      } else if (p->leave()) {
        p->leaveevent(sect);
      } else if (p->live()) {
        p->cday(sect);
        p->addday(sect);
      }
    }
  }

  // `members` members of the founder's making, from the random source: realms 0 to 3,
  // masters with free places, partners, and artifacts owned and worn; a rich sect whose
  // leader is member 0.
  void found(int members) {
    sc::Random& random = sc::random_source();
    for (int i = 0; i < members; ++i) {
      person& p = members::creatperson(
          sect, from_int<Sex>(random.range(to_int(Sex::Male), to_int(Sex::Female) + 1)),
          random.range(0, 8));
      p.set_age(random.range(15, 60));
      p.set_level_l(random.range(0, 4));
      p.set_level_s(random.range(0, p.level_l() <= 1 ? 9 : 3));
      p.set_job(from_int<Post>(random.range(to_int(Post::FightTeam), to_int(Post::None) + 1)));
      for (int m = 0; m < i; ++m) {
        person& master = life::at(sect, random.range(0, i));
        if (master.apprenticescount(sect) < dns::apprentice[master.level_l()]) {
          p.setmaster(sect, master.id);
          break;
        }
      }
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!life::roll(0.5f)) continue;
        equip& e = adventure::createquip(sect, p.level_l(), -1, slot);
        e.set_owner(sect, p.id);
        if (life::roll(0.7f)) p.setequip(sect, slot, e.id);
      }
    }
    for (int i = 0; i + 1 < members; i += 7) life::at(sect, i).setpartner(sect, i + 1);
    sect.persons.at(0)->set_job(Post::Leader);
    sect.ints["job1"] = 0;
    sect.floats["money"] = 1e12;
  }

  // A member in the sect: alive, at home, not a guest or a pet.
  static bool present(const person& p) { return p.live() && !p.leave() && !p.guest() && !p.ispet; }

  // Whatever happened: the ids stay dense, every tie names a person, the members `present`
  // picks stay within their level tables and own what they wear, and no artifact is worn by
  // two.
  void expectinvariants(int year, bool (*present)(const person&) = &Sect::present) {
    SCOPED_TRACE("year " + std::to_string(year));
    int key = 0;
    for (const auto& [id, p] : sect.persons) {
      ASSERT_EQ(id, key++) << "ids are dense";
      ASSERT_EQ(p->id, id);
    }
    auto named = [&](int id) { return id == -1 || sect.persons.contains(id); };
    std::map<std::pair<int, int>, int> wearers;
    for (const auto& [id, p] : sect.persons) {
      for (int r : {p->master, p->father, p->mother, p->partner, p->partner0(), p->pet()})
        EXPECT_TRUE(named(r)) << id << " names " << r;
      for (const std::vector<int>* list :
           {&p->children, &p->apprentices, &p->friends, &p->refriends, &p->enemy})
        for (int r : *list) EXPECT_TRUE(sect.persons.contains(r)) << id << " lists " << r;
      for (int slot = 0; slot < kSlotCount; ++slot)
        if (p->equip[slot] != -1) ++wearers[{slot, p->equip[slot]}];
      if (!present(*p)) continue;
      EXPECT_GE(p->level_l(), 0);
      EXPECT_LE(p->level_l(), 8);
      EXPECT_GE(p->level_s(), 0);
      EXPECT_LE(p->level_s(), p->level_l() <= 1 ? 9 : 3) << "realm " << p->level_l();
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (p->equip[slot] == -1) continue;
        auto it = sect.equips[slot].find(p->equip[slot]);
        ASSERT_NE(it, sect.equips[slot].end()) << id << " wears a missing artifact";
        EXPECT_EQ(it->second->owner(), id) << "a present member owns what he wears";
      }
    }
    for (const auto& [artifact, count] : wearers)
      EXPECT_EQ(count, 1) << "artifact " << artifact.first << "/" << artifact.second;
  }

  SectState sect;
  support::ShippedTexts texts;
  std::uint32_t found_seed = 0;
};
