#include "economy/tick_lookups.h"

#include "core/dns_tables.h"
#include "economy/store_keys.h"

namespace econ {

int linecount(Root& root, int n) {
  if (n < 2 || n > 6) return 0;  // only the staffed work places have lines
  return std::clamp<int>(root.ints[key("work", n, "1lv")], 0, dns::work1lvmax);
}

int slotcount(Root& root, int n, int t) {
  return std::clamp<int>(root.ints[key("work", n, "tar", t, "lv")], 0, kLineSlots);
}

int lineproduct(Root& root, int n, int t) {
  return clampindex(root.ints[key("work", n, "tar", t)], dns::worklock[n]);
}

}  // namespace econ
