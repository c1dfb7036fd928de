/*
 * Decides whether a chronicle record can be told and hands it to the table that words it. The code
 * picks a shape, the record is measured against that shape, and a builder runs after both steps
 * succeed, which lets the builders read arguments and persons unchecked. Sect codes are split over
 * two tables; member codes have one.
 */
#include "chronicle/history.h"

#include <string>

#include "chronicle/history_cases.h"
#include "core/sect_state.h"
#include "platform/log.h"

namespace chronicle {

namespace {

bool knowncode(int code) {
  return code >= 0 && code <= kLastCode;
}

}  // namespace

// `first` must lie between 1 and rec.size(): the code is read just before it, and the logged count
// is an unsigned difference.
bool fitsshape(const SectState& sect, const std::vector<int>& rec, std::size_t first,
               RecordShape shape) {
  const std::size_t needed = first + static_cast<std::size_t>(shape.args);
  if (rec.size() < needed) {
    sc::debug_log("chronicle record of code " + std::to_string(rec[first - 1]) + " holds " +
                  std::to_string(rec.size() - first) + " arguments, " +
                  std::to_string(shape.args) + " needed");
    return false;
  }
  for (int k = 0; k < shape.args; ++k) {
    // Shift binds tighter than &, so persons 5 (binary 101) checks arguments 1 and 3.
    if (!(shape.persons >> k & 1u)) continue;
    const int id = rec[first + static_cast<std::size_t>(k)];
    if (!sect.persons.contains(id)) {
      sc::debug_log("chronicle record of code " + std::to_string(rec[first - 1]) +
                    " names person " + std::to_string(id) + ", who does not exist");
      return false;
    }
  }
  return true;
}

RecordShape history::shape(int code) {
  if (!knowncode(code)) return {};
  return code < detail::kFirstLateCode ? detail::sect_shape_early(code)
                                       : detail::sect_shape_late(code);
}

std::optional<Segments> history::re(const SectState& sect, const std::vector<int>& rec) {
  if (rec.empty()) return std::nullopt;
  const int code = rec[0];
  const RecordShape s = shape(code);
  // hastext() must come first: args -1 would wrap `needed` to first - 1 and pass.
  if (!s.hastext() || !fitsshape(sect, rec, 1, s)) return std::nullopt;
  const int year = sect.ints["year"];
  return code < detail::kFirstLateCode ? detail::sect_text_early(sect, rec, year)
                                       : detail::sect_text_late(sect, rec, year);
}

RecordShape infohistory::shape(int code) {
  return knowncode(code) ? detail::member_shape(code) : RecordShape{};
}

std::optional<Segments> infohistory::re(const SectState& sect, const std::vector<int>& rec) {
  if (rec.size() < 2) return std::nullopt;
  const RecordShape s = shape(rec[1]);
  if (!s.hastext() || !fitsshape(sect, rec, 2, s)) return std::nullopt;
  return detail::member_text(sect, rec);
}

}  // namespace chronicle
