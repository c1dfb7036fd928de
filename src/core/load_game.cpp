// The load of the saved game, the restore of its backups and the reset of the game state.
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/root.h"
#include "core/save_files.h"
#include "core/save_validate.h"
#include "platform/files.h"
#include "platform/log.h"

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

void hidechildren(sc::Node* node) {
  if (!node) return;
  for (const auto& child : node->children())
    if (child->name() != "Image" && child->name() != "mask") child->set_active(false);
}

// Reads one pair into its container and rebuilds the records of a cache; false when the
// pair cannot be read, deciphered, parsed or rebuilt.
bool readpair(Root& root, std::string_view pair) {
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
  const savecontainer c = savetarget(root, pair);
  if (enciphered(c)) {
    keys = dns::DecryptDES(keys, root._uuid);
    values = dns::DecryptDES(values, root._uuid);
  }
  if (keys.empty() || values.empty() || !setre(c, keys, values)) return false;

  if (pair == "books") return rebuild(root.bookstring, root.books, book_fromjson);
  if (pair == "legacys") return rebuild(root.legacystring, root.legacys, legacy_fromjson);
  if (pair == "persons") return rebuild(root.personstring, root.persons, person_fromjson);
  if (const int type = equipstype(pair); type >= 0)
    return rebuild(root.equipstring[static_cast<std::size_t>(type)],
                   root.equips[static_cast<std::size_t>(type)], equip_fromjson);
  return true;
}

}  // namespace

void Root::loadgame(int bb) {
  hidechildren(node());
  hidechildren(this1.get());
  if (!everyfile(livefile)) {
    if (bb == 1)
      showenter(dns::af["nosavedate1"], "startgame9", {});
    else
      loadbackup();
    return;
  }
  if (!readsave()) {
    loadbreak(bb);
    return;
  }
  savetime = saveinterval();
  preloopgame();
}

bool Root::readsave() {
  for (std::string_view pair : kReadOrder)
    if (!readpair(*this, pair)) return false;
  // The files are outside input: a value that would index past a table or name a record
  // that is not there fails the load like a damaged pair.
  return validgame(*this);
}

void Root::loadbackup() {
  // A restore without every backup would delete live files that nothing replaces; the
  // second load then meets the files as they are and leads to a new game.
  if (everyfile(backupfile)) {
    for (std::string_view base : savefiles) {
      const std::string live = livefile(base);
      if (sc::file_exists(live)) sc::delete_file(live);
      sc::move_file(backupfile(base), live);
    }
  }
  loadgame(1);
}

void Root::loadbreak(int bb) {
  varinit();
  sc::debug_log("loadbreak");
  if (bb == 0)
    showenter(dns::af["nosavedate0"], "loadbackup", {});
  else
    showenter(dns::af["nosavedate"], "startgame9", {});
}

void Root::varinit() {
  // The lists of the open pages point into the dictionaries emptied here.
  joblist.clear();
  equiplist.clear();
  equiplist0.clear();
  SectState::varinit();
}

void Root::startgame9() {
  set_onloop(false);
  sc::debug_log("Start9");
  varinit();
  events.clear();
  sf["gongde"] = 3;
  startgame();
}

void Root::preloopgame() {
  flashlan();
  ints["page0"] = 0;
  showtabs();
  start_routine(loadsceen());
}

void Root::register_save_calls() {
  calls_.add("loadbackup", &Root::loadbackup);
  calls_.add("startgame9", &Root::startgame9);
}
