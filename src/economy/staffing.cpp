// Posts: the title of a post code and the one writer of the work places' staff slots.
#include <string>

#include "core/dns.h"
#include "core/root.h"
#include "economy/store_keys.h"

using econ::key;

void Root::setjob(int num, int p0n) {
  if (num < 2 || num >= 1000) return;  // leader, no post and fight team have no slot
  int n;
  if (num < 10) {
    n = num;
    ints[key("work", n, "boss")] = p0n;
  } else if (num < 100) {
    n = num / 10;
    ints[key("work", n, "tar", num % 10, "boss")] = p0n;
  } else {
    n = num / 100;
    ints[key("work", n, "tar", num % 100 / 10, "p", num % 10)] = p0n;
  }
  flashworknum(n);
}

std::string Root::rejob(int job) const {
  auto join = [](auto... keys) { return (std::string(dns::af[keys]) + ...); };
  if (job == -1) return join("job-1");
  if (job == 0) return join("pblank1");
  if (job == 1) return join("job1");
  if (job >= 2 && job <= 6) return join(key("w", job), "job6");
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
