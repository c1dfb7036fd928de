#pragma once
// The sect's calendar, read off the tick counter ints["time"]: kTicksPerYear ticks a year,
// kTicksPerMonth a month. The tick keeps the year in ints["year"], which the chronicles date
// their records by; the frame draws the date.
class SectState;

namespace econ {

struct Date {
  int year;   // from 1
  int month;  // 1 to 12
  int third;  // the tick within the month: 0 early, 1 middle, 2 late (text keys "date3".."date5")
};

Date date(const SectState& sect);
int year(const SectState& sect);

}  // namespace econ
