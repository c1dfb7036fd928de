// A hundred years of a sect of sixty through the daily pass: whatever happens, the ids stay
// dense, every tie names a person, present members stay within their level tables and no
// artifact is worn by two.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "lives/lives_support.h"
#include "platform/random.h"

namespace {

constexpr int kMembers = 60;
constexpr int kYears = 100;
constexpr int kTicksPerYear = 36;

class Century : public Sect {
 protected:
  // Sixty members of the founder's making: realms 0 to 3, masters with free places,
  // partners, and artifacts owned and worn.
  void found() {
    sc::Random& random = sc::random_source();
    for (int i = 0; i < kMembers; ++i) {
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
    for (int i = 0; i + 1 < kMembers; i += 7) life::at(i).setpartner(i + 1);
    root->persons.at(0)->set_job(1);
    root->ints["job1"] = 0;
    root->floats["money"] = 1e12;
  }

  void expectinvariants(int year) {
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
      bool present = p->live() && !p->leave() && !p->guest() && !p->ispet;
      if (!present) continue;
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
};

TEST_F(Century, InvariantsHoldOverAHundredYears) {
  sc::random_source().seed(20240601);
  found();
  expectinvariants(0);
  int deaths = 0, newcomers = 0;
  for (int year = 1; year <= kYears; ++year) {
    for (int tick = 0; tick < kTicksPerYear; ++tick) peoplepass();
    if (year % 10 == 0) expectinvariants(year);
    if (HasFailure()) return;
  }
  for (const auto& [id, p] : root->persons) {
    if (!p->live() && !p->leave() && !p->fly()) ++deaths;
    if (id >= kMembers) ++newcomers;
  }
  // A century is long enough for the old to die and for new people to come.
  EXPECT_GT(deaths, 0);
  EXPECT_GT(newcomers, 0);
  EXPECT_FALSE(root->sectrecords.empty());
}

}  // namespace
