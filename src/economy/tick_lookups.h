#pragma once
// Guarded reads of stored numbers that the tick uses as person ids, table indices or loop
// bounds. Some of them come from the save files unchecked, so a damaged value must read as
// "none" or as the nearest table entry, never past the end of a table.
#include <algorithm>
#include <cstddef>

#include "core/person.h"
#include "core/sect_state.h"

namespace econ {

// The person of a stored id; nullptr for -1 or an id that names nobody.
inline person* personat(const SectState& sect, int id) {
  auto it = sect.persons.find(id);
  return it == sect.persons.end() ? nullptr : it->second.get();
}

// i kept within the rows of a table (a table is never empty).
template <class Table>
int clampindex(int i, const Table& table) {
  return std::clamp(i, 0, static_cast<int>(std::size(table)) - 1);
}

// Lines of work place n (none outside 2..6) and member slots of its line t, within what a
// place can have.
inline constexpr int kLineSlots = 10;
int linecount(const SectState& sect, int n);
int slotcount(const SectState& sect, int n, int t);
// The product index of line t of work place n (2..6), within the products of that place.
int lineproduct(const SectState& sect, int n, int t);

}  // namespace econ
