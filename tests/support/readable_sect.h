#pragma once
// The readable sect of assets/text/testsave/, the development importer's tables written by
// tests/data/testsave/write_testsave.cpp: its tables read from the files, what it holds for
// every screen to show, and its load through the game's own importer.
#include <array>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sc {
class Engine;
}
class Root;
class SectState;

namespace support {

// The nine tables, by their resource names ("testsave/ints"), in the order they are read.
inline constexpr std::array<const char*, 9> kReadableTables = {
    "testsave/ints",  "testsave/floats",  "testsave/flags",  "testsave/helps",  "testsave/sf",
    "testsave/books", "testsave/legacys", "testsave/equips", "testsave/persons"};

// The committed tables parsed from assets/text/, by resource name; a table that is missing or
// does not parse is left out.
std::map<std::string, nlohmann::ordered_json> readable_tables();

// What the sect lacks of what the screens show, one line each ("no pet"): built and staffed
// work places, artifacts of every type and a damaged one, elixirs, manuals, an inheritance,
// couples, a master with apprentices, children, a pet, a member who left, a dead member and
// a writer. Empty when it holds all of them.
std::vector<std::string> readable_sect_lacks(SectState& sect);

// The readable sect entered as the game enters a loaded one (Root::loadoldfile), the game
// loop started as start-up starts it, and the frames that bring up the main panels; false
// when the import failed.
bool load_readable_sect(sc::Engine& engine, Root& root);

}  // namespace support
