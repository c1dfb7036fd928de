// A hundred years of a sect of sixty with love, families, pets and guests, and a player who
// answers every second day event with yes through the game's own answers: the ids stay dense, every
// tie names a person, present members stay within their level tables, no artifact is worn by two,
// nobody waits on an event that was never queued, and partners are mutual unless a record of code
// 147 says why not.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/event_outcomes.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "romance/romance_support.h"

namespace {

constexpr int kMembers = 60;
constexpr int kYears = 100;

class RomanceCentury : public Romance {
 protected:
  // Sixty members, and defences against raids.
  void found() {
    Sect::found(kMembers);
    sect.ints["def"] = 20000;
  }

  // Present, and not ascended.
  static bool present(const person& p) { return Sect::present(p) && !p.fly(); }

  // The members whose partner check runs this tick.
  std::set<int> checkedthistick() const {
    std::set<int> ids;
    for (const auto& [id, p] : sect.persons)
      if (present(*p) && p->age() >= 15 && !p->onevent) ids.insert(id);
    return ids;
  }

  // The one-sided partner links of present members.
  std::vector<std::pair<int, int>> onesided() const {
    std::vector<std::pair<int, int>> links;
    for (const auto& [id, p] : sect.persons)
      if (present(*p) && p->partner != -1 && sect.persons.at(p->partner)->partner != id)
        links.emplace_back(id, p->partner);
    return links;
  }

  // The player: the queue worked off and every second decision answered yes, through the
  // game's own answers.
  void answerqueue() {
    econ::dayevent(sect);
    while (sect.marks.decision) {
      const Decision asked = std::move(*sect.marks.decision);
      sect.marks.decision.reset();
      const bool yes = (answers++ % 2) == 0;
      if (yes && kPartnerships.contains(asked.yes[0])) ++partnerships;
      chronicle::doevent(sect, yes ? asked.yes : asked.no);
    }
  }

  // The answers that make a couple.
  static inline const std::set<int> kPartnerships = {35, 78, 81, 113, 145};

  void expectinvariants(int year) { Sect::expectinvariants(year, &RomanceCentury::present); }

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
        EXPECT_TRUE(ownwrote(life::at(sect, p), {147, p, q}))
            << p << " left " << q << " unexplained";
        EXPECT_TRUE(sectwrote({147, p, q}));
        ++cleared;
      }
      for (auto [p, q] : onesided())
        EXPECT_FALSE(checked.contains(p)) << "year " << year << ": " << p << " -> " << q;
      answerqueue();
      // Only a child born away whose return was refused stays waiting, as it was born.
      for (const auto& [id, p] : sect.persons)
        if (p->onevent) {
          EXPECT_TRUE(!p->live() && p->guest()) << id << " waits for nothing";
        }
      pending = onesided();
      if (HasFailure()) return;
    }
    if (year % 10 == 0) expectinvariants(year);
    if (HasFailure()) return;
  }

  std::map<int, int> codes;
  for (const ChronicleEntry& written : sect.marks.chronicle) ++codes[written.record[0]];
  int guests = 0;
  for (const auto& [id, p] : sect.persons) guests += p->guest();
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
