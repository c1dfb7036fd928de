// Posts: the title of a post code and the one writer of the work places' staff slots.
#include "economy/staffing.h"

#include <string>

#include "core/codes.h"
#include "core/dns.h"
#include "core/sect_state.h"
#include "economy/line_speeds.h"

using dns::textkey;

namespace econ {

void setjob(SectState& sect, Post post, int p0n) {
  // The leader, no post and the fight team have no slot, nor has a code past the places.
  const int place = dns::rejobt(post);
  if (!is_work_post(post) || place > kLastWorkPlace) return;
  if (is_supervisor_post(post))
    sect.ints[textkey("work", place, "boss")] = p0n;
  else if (is_line_leader_post(post))
    sect.ints[textkey("work", place, "tar", post_line(post), "boss")] = p0n;
  else
    sect.ints[textkey("work", place, "tar", post_line(post), "p", post_member(post))] = p0n;
  flashworknum(sect, place);
}

std::string rejob(Post post) {
  auto join = [](auto... keys) { return (std::string(dns::af[keys]) + ...); };
  if (post == Post::FightTeam) return join("job-1");
  if (post == Post::None) return join("pblank1");
  if (post == Post::Leader) return join("job1");
  const int place = dns::rejobt(post);
  if (place < kFirstWorkPlace || place > kLastWorkPlace) return {};
  if (is_supervisor_post(post)) return join(textkey("w", place), "job6");
  const bool member = is_line_member_post(post);  // else the line's leader
  switch (place) {
    case 2:
      return join("w2", member ? "job5" : "job4");
    case 3:
      return join("w3", "job7", member ? "job9" : "job8");
    case 4:
      return join("w4", "job11", member ? "job9" : "job8");
    case 5:
      return join("w5", "job12", member ? "job9" : "job13");
    default:
      return join("w6", "job14", member ? "job9" : "job15");
  }
}

}  // namespace econ
