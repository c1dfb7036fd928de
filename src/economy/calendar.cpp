/*
 * Splits the tick counter into a date, counting years from 1.
 */
#include "economy/calendar.h"

#include "core/codes.h"
#include "core/sect_state.h"

namespace econ {

Date date(const SectState& sect) {
  const int t = sect.ints["time"];
  const int within = t % kTicksPerYear;
  // Tick 40 is year 2, month 2, third 1.
  return Date{t / kTicksPerYear + 1, within / kTicksPerMonth + 1, within % kTicksPerMonth};
}

int year(const SectState& sect) {
  return date(sect).year;
}

}  // namespace econ
