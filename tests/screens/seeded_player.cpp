/*
 * Stands in for the player by answering at most one queued question per call, placing orders on
 * fixed ticks and auditing the state. The answers go through the same screens a player uses, while
 * the orders and checks work directly on the shared state. Both are held by reference, so the root
 * must outlive this object.
 */
#include "seeded_player.h"

#include <cmath>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/staffing.h"
#include "economy/tick_lookups.h"
#include "members/relations.h"
#include "members/succession.h"
#include "screens/screens.h"

using dns::textkey;

SeededPlayer::SeededPlayer(Root& root) : root_(root), sect_(root.state()) {}

void SeededPlayer::answerqueue() {
  // With the loop running, a save under way or no queue pass open, nothing waits, so no coin is
  // drawn and the seeded sequence stays in step with the questions asked.
  if (sect_.onloop() || sect_.onsave || !sect_.queuepass) return;
  if (EventDialog& dialog = root_.screens().event_dialog; dialog.waiting()) {
    dialog.answer(coin_(policy_));
    ++decisions;
    return;
  }
  // Tested only once no dialog waits, so a yes or no question goes before the choice of a
  // successor.
  if (sect_.flags["ondayevent"]) {
    succession();
    return;
  }
  members::closegameend(sect_);
}

// The first member the successor list shows takes the leader's place.
void SeededPlayer::succession() {
  int heir = -1;
  for (const auto& [id, p] : sect_.persons)
    if (members::checklivewithonevent(sect_, id) && p->age() >= 15) {
      heir = id;
      break;
    }
  // A failure returns from here, so -1 never reaches the list and the succession is not counted.
  ASSERT_NE(heir, -1) << "nobody is left to succeed the leader";
  root_.screens().succession.dischoosejob1(heir);
  ++successions;
}

void SeededPlayer::orders(int time) {
  // A bar above 0 is a fight still running, which is left alone. Both periods are prime, so after
  // tick 0 the two orders first coincide at tick 5141.
  if (time % 97 == 0 && sect_.ints["fightbar"] <= 0) {
    sect_.ints["fighttar"] = 0;
    sect_.ints["fightbar"] = dns::fighttime;
  }
  if (time % 53 == 0 && sect_.ints["makeworktime5"] == 0) sect_.ints["makeworktime5"] = 3;
}

void SeededPlayer::checkstate() {
  for (const char* stock : {"money", "people", "moneyspeed", "peoplespeed"})
    ASSERT_TRUE(std::isfinite(sect_.floats[stock])) << stock;
  for (int g = 0; g < 8; ++g) {
    ASSERT_TRUE(std::isfinite(sect_.floats[textkey("grass", g)])) << g;
    ASSERT_TRUE(std::isfinite(sect_.floats[textkey("rock", g)])) << g;
  }
  for (int n = 0; n < 11; ++n) ASSERT_TRUE(std::isfinite(sect_.floats[textkey("dan", n)])) << n;
  ASSERT_GE(sect_.floats["money"], 0);

  int expected = 0;
  for (const auto& [id, p] : sect_.persons) {
    // Walking the map must give 0, 1, 2 and so on; a gap fails at the first id after it.
    ASSERT_EQ(id, expected++) << "ids are dense";
    ASSERT_EQ(p->id, id);
    ASSERT_GE(p->level_l(), 0);
    ASSERT_LE(p->level_l(), 9);
    ASSERT_GE(p->atk(), 0) << id;
  }
  // Every work post is held in both places or in neither.
  for (int n = 2; n <= 6; ++n) {
    checkslot(n, textkey("work", n, "boss"));
    for (int t = 0; t < econ::linecount(sect_, n); ++t) {
      checkslot(10 * n + t, textkey("work", n, "tar", t, "boss"));
      for (int s = 0; s < econ::slotcount(sect_, n, t); ++s)
        checkslot(100 * n + 10 * t + s, textkey("work", n, "tar", t, "p", s));
    }
  }
  // The reverse pass catches what the slots alone can't show: two members with the same post, of
  // whom the slot names just one.
  for (const auto& [id, p] : sect_.persons) {
    if (!is_work_post(p->job())) continue;
    const int code = to_int(p->job());  // worked out here by hand, against setjob
    const std::string slot =
        code < 10    ? textkey("work", code, "boss")
        : code < 100 ? textkey("work", code / 10, "tar", code % 10, "boss")
                     : textkey("work", code / 100, "tar", code % 100 / 10, "p", code % 10);
    ASSERT_EQ(sect_.ints[slot], id) << "post " << code;
  }
}

void SeededPlayer::checkslot(int code, const std::string& slot) {
  const int id = sect_.ints[slot];
  // -1 marks an empty slot.
  if (id == -1) return;
  person* p = econ::personat(sect_, id);
  ASSERT_NE(p, nullptr) << slot;
  ASSERT_EQ(to_int(p->job()), code) << slot;
}
