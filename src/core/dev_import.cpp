#include "core/dev_import.h"

#include <memory>
#include <string>

#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/sect_state.h"
#include "members/relations.h"

namespace devimport {
namespace {

using json = nlohmann::ordered_json;

// A store from {"re": {key: value}}, through the same reader as the save's pairs.
template <class Store>
bool readstore(Store& store, const json* doc) {
  if (!doc || !doc->is_object() || !doc->contains("re") || !(*doc)["re"].is_object()) return false;
  json keys = json::array(), values = json::array();
  for (const auto& [key, value] : (*doc)["re"].items()) {
    keys.push_back(key);
    values.push_back(value);
  }
  Store read;
  // The lists in the form the save's pairs hold them.
  if (!read.setre(json{{"re", keys}}.dump(), json{{"re", values}}.dump())) return false;
  store = std::move(read);
  return true;
}

// Records from {id: record}, each stored under its own id with its save text as the cache.
template <class Record, class Parse>
bool readrecords(std::map<int, std::unique_ptr<Record>>& records, savestring& cache,
                 const json* doc, Parse parse) {
  if (!doc || !doc->is_object()) return false;
  std::map<int, std::unique_ptr<Record>> read;
  savestring texts;
  for (const auto& [key, value] : doc->items()) {
    std::unique_ptr<Record> record = parse(value.dump());
    if (!record) return false;
    if constexpr (requires { record->toface(); }) {
      if (!record->toface()) return false;
    }
    // Cached as the save caches a record it wrote: unchanged since.
    if constexpr (requires { record->onchange; }) record->onchange = false;
    texts.re.set(record->id, tojson(*record));
    const int own = record->id;
    read[own] = std::move(record);
  }
  records = std::move(read);
  cache = std::move(texts);
  return true;
}

}  // namespace

bool importsect(SectState& sect, const TableLookup& table) {
  if (!readstore(sect.ints, table("testsave/ints"))) return false;
  const json* floats = table("testsave/floats");
  if (!readstore(sect.floats, floats)) return false;
  if (floats->contains("flag") && !readstore(sect.floats.flag, &(*floats)["flag"])) return false;
  if (!readstore(sect.flags, table("testsave/flags"))) return false;
  if (!readstore(sect.helps, table("testsave/helps"))) return false;
  if (!readstore(sect.sf, table("testsave/sf"))) return false;
  if (!readrecords(sect.books, sect.bookstring, table("testsave/books"), book_fromjson))
    return false;
  if (!readrecords(sect.legacys, sect.legacystring, table("testsave/legacys"), legacy_fromjson))
    return false;
  const json* equips = table("testsave/equips");
  if (!equips || !equips->is_array() || equips->size() != sect.equips.size()) return false;
  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    if (!readrecords(sect.equips[t], sect.equipstring[t], &(*equips)[t], equip_fromjson))
      return false;
  if (!readrecords(sect.persons, sect.personstring, table("testsave/persons"), person_fromjson))
    return false;
  // The living members' bonus sums are worked out from what they hold, then written.
  for (const auto& [id, p] : sect.persons) {
    if (!members::checklive(sect, id)) continue;
    p->addbookeff(sect);
    p->addequipeff(sect);
    p->addlegacyeff(sect);
    p->onchange = false;
    sect.personstring.re.set(id, tojson(*p));
  }
  return true;
}

}  // namespace devimport
