#pragma once
// The development importer: a sect read from readable tables (the text resources
// "testsave/ints" ... "testsave/persons") instead of the save files, so that a test or a
// developer can start from a sect written by hand.
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

class SectState;

namespace devimport {

// The table of a name; nullptr when there is none.
using TableLookup = std::function<const nlohmann::ordered_json*(std::string_view name)>;

// Each container read replaces the state's own, in the order ints, floats, flags, helps, sf,
// books, legacys, equips, persons: a store as {"re": {key: value}} (the floats also with
// "flag", the keys ever written), manuals, inheritances and persons as {id: record}, the
// artifacts as five such objects, one per type. Then the save caches are rebuilt from the
// records and the living members' bonus sums worked out. False at the first table that is
// missing or not of its form; the containers read before it stay replaced.
bool importsect(SectState& sect, const TableLookup& table);

}  // namespace devimport
