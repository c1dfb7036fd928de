#include "core/save_reader.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/save_files.h"
#include "core/save_validate.h"
#include "core/sect_state.h"
#include "platform/files.h"

namespace {

// The pairs in the order the load reads them.
constexpr std::array<std::string_view, 14> kReadOrder = {
    "ints",    "floats",  "floats0", "helps",   "flags",   "sf",      "books",
    "legacys", "equips0", "equips1", "equips2", "equips3", "equips4", "persons",
};

bool everyfile(std::string (*name)(std::string_view)) {
  return std::all_of(savefiles.begin(), savefiles.end(),
                     [&](std::string_view base) { return sc::file_exists(name(base)); });
}

// Every record of a cache, parsed and stored under its own id; false at the first text that
// does not parse or whose face or chronicle does not rebuild.
template <class Record, class Parse>
bool rebuild(const savestring& cache, std::map<int, std::unique_ptr<Record>>& records,
             Parse parse) {
  for (const auto& [id, text] : cache.re) {
    std::unique_ptr<Record> record = parse(text);
    if (!record) return false;
    if constexpr (requires { record->toface(); }) {
      if (!record->toface()) return false;
      record->onchange = false;
    }
    const int own = record->id;
    records[own] = std::move(record);
  }
  return true;
}

// Reads one pair into its container and rebuilds the records of a cache; false when the
// pair cannot be read, deciphered, parsed or rebuilt.
bool readpair(SectState& sect, std::string_view pair) {
  std::string keys, values;
  const bool read = attempted([&] {
    auto k = sc::read_text_file(livefile(keyfile(pair)));
    auto v = sc::read_text_file(livefile(valuefile(pair)));
    if (!k || !v) return false;
    keys = std::move(*k);
    values = std::move(*v);
    return true;
  });
  if (!read) return false;
  const savecontainer c = savetarget(sect, pair);
  if (enciphered(c)) {
    keys = dns::DecryptDES(keys, sect._uuid);
    values = dns::DecryptDES(values, sect._uuid);
  }
  if (keys.empty() || values.empty() || !setre(c, keys, values)) return false;

  if (pair == "books") return rebuild(sect.bookstring, sect.books, book_fromjson);
  if (pair == "legacys") return rebuild(sect.legacystring, sect.legacys, legacy_fromjson);
  if (pair == "persons") return rebuild(sect.personstring, sect.persons, person_fromjson);
  if (const int type = equipstype(pair); type >= 0)
    return rebuild(sect.equipstring[static_cast<std::size_t>(type)],
                   sect.equips[static_cast<std::size_t>(type)], equip_fromjson);
  return true;
}

}  // namespace

bool wholesave() {
  return everyfile(livefile);
}

bool readsave(SectState& sect) {
  for (std::string_view pair : kReadOrder)
    if (!readpair(sect, pair)) return false;
  // The files are outside input: a value that would index past a table or name a record
  // that is not there fails the load like a damaged pair.
  if (!validgame(sect)) return false;
  // The event queue is not saved: nobody can still be waiting on one of its questions.
  for (auto& [id, p] : sect.persons)
    if (p->onevent) {
      p->onevent = false;
      p->onchange = true;
    }
  return true;
}

void restorebackups() {
  if (!everyfile(backupfile)) return;
  for (std::string_view base : savefiles) {
    const std::string live = livefile(base);
    if (sc::file_exists(live)) sc::delete_file(live);
    sc::move_file(backupfile(base), live);
  }
}
