/*
 * Reads a work place's stored counts and product index by key and clamps them, so that callers can
 * loop and index with the results.
 */
#include "economy/tick_lookups.h"

#include "core/codes.h"
#include "core/dns.h"
#include "core/dns_tables.h"

namespace econ {

using dns::textkey;

int linecount(const SectState& sect, int n) {
  // Place 0 would otherwise read "work01lv", the protection level.
  if (n < kFirstWorkPlace || n > kLastWorkPlace) return 0;  // only work places have lines
  return std::clamp<int>(sect.ints[textkey("work", n, "1lv")], 0, dns::work1lvmax);
}

int slotcount(const SectState& sect, int n, int t) {
  return std::clamp<int>(sect.ints[textkey("work", n, "tar", t, "lv")], 0, kLineSlots);
}

int lineproduct(const SectState& sect, int n, int t) {
  return clampindex(sect.ints[textkey("work", n, "tar", t)], dns::worklock[n]);
}

}  // namespace econ
