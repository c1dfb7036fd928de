// Posts: the title of a post code and the one writer of the work places' staff slots.
#include "economy/staffing.h"

#include <string>

#include "core/dns.h"
#include "core/sect_state.h"
#include "economy/line_speeds.h"

using dns::textkey;

namespace econ {

void setjob(SectState& sect, int num, int p0n) {
  if (num < 2 || num >= 1000) return;  // leader, no post and fight team have no slot
  int n;
  if (num < 10) {
    n = num;
    sect.ints[textkey("work", n, "boss")] = p0n;
  } else if (num < 100) {
    n = num / 10;
    sect.ints[textkey("work", n, "tar", num % 10, "boss")] = p0n;
  } else {
    n = num / 100;
    sect.ints[textkey("work", n, "tar", num % 100 / 10, "p", num % 10)] = p0n;
  }
  flashworknum(sect, n);
}

std::string rejob(int job) {
  auto join = [](auto... keys) { return (std::string(dns::af[keys]) + ...); };
  if (job == -1) return join("job-1");
  if (job == 0) return join("pblank1");
  if (job == 1) return join("job1");
  if (job >= 2 && job <= 6) return join(textkey("w", job), "job6");
  const int place = dns::rejobt(job);
  if (job < 10 || place < 2 || place > 6) return {};
  const bool member = job >= 100;  // a line's member, else its leader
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
