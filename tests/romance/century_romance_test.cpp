// A hundred years of a sect of sixty with love, families, pets and guests, and a player who
// answers every second day event with yes: the ids stay dense, every tie names a person,
// present members stay within their level tables, no artifact is worn by two, nobody waits
// on an event that was never queued, and partners are mutual unless a record of code 147
// says why not.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "romance/romance_support.h"

namespace {

constexpr int kMembers = 60;
constexpr int kYears = 100;
constexpr int kTicksPerYear = 36;

class RomanceCentury : public Romance {
 protected:
  // Sixty members: realms 0 to 3, masters with free places, partners, artifacts.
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
    root->ints["def"] = 20000;
  }

  static bool present(const person& p) {
    return p.live() && !p.leave() && !p.guest() && !p.ispet && !p.fly();
  }

  // The members whose partner check runs this tick.
  std::set<int> checkedthistick() const {
    std::set<int> ids;
    for (const auto& [id, p] : root->persons)
      if (present(*p) && p->age() >= 15 && !p->onevent) ids.insert(id);
    return ids;
  }

  // The one-sided partner links of present members.
  std::vector<std::pair<int, int>> onesided() const {
    std::vector<std::pair<int, int>> links;
    for (const auto& [id, p] : root->persons)
      if (present(*p) && p->partner != -1 && life::at(p->partner).partner != id)
        links.emplace_back(id, p->partner);
    return links;
  }

  // The player, in the event queue's stead: the answers' effect on the people.
  void answer(const std::vector<std::string>& e, bool yes) {
    const std::string& head = e[0];
    if (e.size() < 3) return;
    auto idat = [&](std::size_t k) { return std::stoi(e[k]); };
    int a = idat(1), b = head == "event78" ? idat(3) : idat(2);
    person& pa = life::at(a);
    person& pb = life::at(b);
    pa.onevent = false;
    pb.onevent = false;
    auto joins = [](person& p) {
      p.set_live(true);
      p.set_guest(false);
      p.set_leave(false);
      p.itemtohome();
    };
    if (head == "event51") {
      if (yes) {
        pb.set_live(true);
        pb.setmaster(a);
        pb.itemtohome();
      } else {
        pb.set_guest(true);
      }
      return;
    }
    if (head == "event71") {
      if (yes) {
        joins(pa);
        joins(pb);
        pb.setmaster(a);
      }
      return;
    }
    if (!yes) {
      pa.set_feel(pa.feel() - 5);
      if (head == "event34") {
        pb.set_live(true);
        root->guestevent(pb);
      } else {
        pb.set_feel(pb.feel() - 5);
      }
      return;
    }
    pa.setpartner(b);
    ++partnerships;
    if (head == "event34" || head == "event78") {
      if (pb.guest()) joins(pb);
    }
    if (head == "event145") pa.addflag(20);
  }

  void answerqueue() {
    for (const auto& e : root->events) answer(e, (answers++ % 2) == 0);
    root->events.clear();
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

  int partnerships = 0;
  int answers = 0;
};

TEST_F(RomanceCentury, InvariantsAndMutualPartnersOverAHundredYears) {
  sc::random_source().seed(20240601);
  found();
  expectinvariants(0);
  std::vector<std::pair<int, int>> pending;  // one-sided after the last answers
  int cleared = 0;
  for (int year = 1; year <= kYears; ++year) {
    for (int tick = 0; tick < kTicksPerYear; ++tick) {
      std::set<int> checked = checkedthistick();
      peoplepass();
      for (auto [p, q] : pending) {
        if (!checked.contains(p)) continue;
        EXPECT_TRUE(ownwrote(life::at(p), {147, p, q})) << p << " left " << q << " unexplained";
        EXPECT_TRUE(sectwrote({147, p, q}));
        ++cleared;
      }
      for (auto [p, q] : onesided())
        EXPECT_FALSE(checked.contains(p)) << "year " << year << ": " << p << " -> " << q;
      answerqueue();
      for (const auto& [id, p] : root->persons)
        EXPECT_FALSE(p->onevent) << id << " waits on an event that was never queued";
      pending = onesided();
      if (HasFailure()) return;
    }
    if (year % 10 == 0) expectinvariants(year);
    if (HasFailure()) return;
  }

  std::map<int, int> codes;
  for (const auto& r : root->sectrecords) ++codes[r[0]];
  int guests = 0;
  for (const auto& [id, p] : root->persons) guests += p->guest();
  // A century with love and guests on is long enough for all of these.
  EXPECT_GT(partnerships, 0);
  EXPECT_GT(codes[88], 0) << "births";
  EXPECT_GT(codes[55] + codes[65] + codes[66], 0) << "gifts and meetings";
  EXPECT_GT(guests, 0);
  EXPECT_GT(codes[54] + codes[56] + codes[57] + codes[58] + codes[59] + codes[60] + codes[61] +
                codes[62] + codes[63] + codes[64],
            0)
      << "guests' visits";
  RecordProperty("partnerships", partnerships);
  RecordProperty("cleared", cleared);
}

}  // namespace
