/*
 * Stops the day loop when the leader is gone or the end panel shows, and writes the outcome back
 * into the sect's state. job1dead returns the question to ask, and the answer comes back through
 * dischoosejob1 or leaveunsucceeded; gameend and closegameend pair up in the same way. The two
 * functions that settle the matter call econ::dayevent last, once posts, marks and records are
 * written.
 */
#include "members/succession.h"

#include <cstdint>
#include <string>

#include "chronicle/records.h"
#include "core/codes.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "economy/day_loop.h"
#include "economy/help_numbers.h"
#include "economy/staffing.h"
#include "economy/tick_lookups.h"
#include "platform/log.h"

namespace members {

LeaderQuestion job1dead(SectState& sect) {
  sect._onloop = false;
  sect.flags["ondayevent"] = true;
  LeaderQuestion question;
  question.members = sect.ints["neimen"] > 0;
  person* leader = econ::personat(sect, sect.ints["job1"]);
  if (leader && leader->fly()) {
    question.kind =
        question.members ? LeaderQuestion::Kind::Successor : LeaderQuestion::Kind::NewSect;
    return question;
  }
  question.kind = LeaderQuestion::Kind::Revival;
  // Age 80 with agemax 80 counts as old age; with nobody found at job1 this stays false and the
  // kind is still Revival.
  question.oldage = leader && leader->age() >= leader->agemax();
  return question;
}

void dischoosejob1(SectState& sect, int n) {
  person* successor = econ::personat(sect, n);
  if (!successor) {
    sc::debug_log("dischoosejob1: no person " + std::to_string(n));
    return;
  }
  // Done before job1 is overwritten, as that number is what finds the old leader.
  if (person* old = econ::personat(sect, sect.ints["job1"])) {
    old->set_job(Post::None);
    old->dojob1 = true;
  }
  sect.ints["job1"] = n;
  const Post held = successor->job();
  if (held != Post::None && held != Post::Leader) {
    econ::setjob(sect, held, -1);
    successor->set_job(Post::None);
  }
  successor->set_job(Post::Leader);
  successor->dojob1 = true;
  sect.marks.leader = true;
  successor->addhistory(sect, Chronicle::BecameLeader);
  chronicle::addhistory(sect, Chronicle::BecameLeader, {n});
  econ::dayevent(sect);
}

void leaveunsucceeded(SectState& sect) {
  sect._onloop = false;
  sect.queuepass = false;
}

void gameend(SectState& sect) {
  sect._onloop = false;
}

void closegameend(SectState& sect) {
  // Summed in 64 bits, since 2147483000 + 1000 would overflow a 32-bit int before saturate32 sees
  // it.
  sect.sf["gongde"] = econ::saturate32(std::int64_t{sect.sf["gongde"]} + kGameEndMerit);
  sect.marks.merit = true;
  chronicle::addhistory(sect, Chronicle::EndPanelClosed);
  econ::dayevent(sect);
}

}  // namespace members
