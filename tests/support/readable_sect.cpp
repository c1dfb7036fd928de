/*
 * Reads the readable save in two ways: as raw JSON tables straight from the asset files, and as a
 * live sect brought in by the game's own importer. A separate check walks a sect's members,
 * artifacts, books and keyed stores and names what is absent, so a test can print the whole list
 * of gaps at once rather than stop at the first.
 */
#include "support/readable_sect.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/relations.h"
#include "platform/engine.h"

namespace support {

using dns::textkey;

std::map<std::string, nlohmann::ordered_json> readable_tables() {
  std::map<std::string, nlohmann::ordered_json> tables;
  for (const char* name : kReadableTables) {
    std::ifstream in(std::filesystem::path(SC_ASSET_DIR) / "text" / (std::string(name) + ".json"));
    // With exceptions turned off, bad JSON gives a discarded value instead of a throw. A file that
    // did not open ends the same way, since its stream yields no text.
    nlohmann::ordered_json table = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!table.is_discarded()) tables.emplace(name, std::move(table));
  }
  return tables;
}

std::vector<std::string> readable_sect_lacks(SectState& sect) {
  std::vector<std::string> lacks;
  // Takes the condition that should hold and records the text when it does not, so the lines come
  // out in the order of the checks.
  auto need = [&](bool held, const char* what) {
    if (!held) lacks.emplace_back(what);
  };
  auto anyone = [&](auto&& test) {
    return std::any_of(sect.persons.begin(), sect.persons.end(),
                       [&](const auto& entry) { return test(*entry.second); });
  };
  auto present = [&](const person& p) { return members::checklivewithonevent(sect, p.id); };

  // The two start from opposite ends: one unbuilt place turns built false, while one filled slot
  // turns staffed true.
  bool built = true, staffed = false;
  for (int n = kFirstWorkPlace; n <= kLastWorkPlace; ++n) {
    built = built && sect.flags[textkey("work", n, "build")];
    staffed = staffed || sect.ints[textkey("work", n, "tar", 0, "p", 0)] != -1;
  }
  need(built, "a work place not built");
  need(staffed, "no staffed work line");
  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    need(!sect.equips[t].empty(), "an artifact type missing");
  bool damaged = false, worn = false;
  for (const auto& artifacts : sect.equips)
    for (const auto& [id, e] : artifacts) {
      damaged = damaged || e->mar;
      worn = worn || e->owner() >= 0;
    }
  need(damaged, "no damaged artifact");
  need(worn, "no artifact worn");
  bool elixirs = false;
  for (int n = 0; n < 11; ++n) elixirs = elixirs || sect.floats[textkey("dan", n)] > 0;
  need(elixirs, "no elixir in stock");
  need(!sect.books.empty(), "no manual");
  need(!sect.legacys.empty(), "no inheritance");
  need(anyone([&](const person& p) { return present(p) && p.partner != -1; }), "no couple");
  need(anyone([&](const person& p) { return present(p) && !p.apprentices.empty(); }),
       "no master with apprentices");
  need(anyone([&](const person& p) { return present(p) && p.father != -1; }), "no child");
  need(anyone([](const person& p) { return p.ispet; }), "no pet");
  need(anyone([](const person& p) { return p.leave(); }), "nobody left the sect");
  // An ascended member can also be not live, so leave and fly are ruled out before someone counts
  // as dead.
  need(anyone([](const person& p) { return !p.ispet && !p.live() && !p.leave() && !p.fly(); }),
       "no dead member");
  need(members::checklive(sect, sect.ints["writer"]), "no writer");
  return lacks;
}

bool load_readable_sect(sc::Engine& engine, Root& root) {
  root.loadoldfile();
  root.start_routine(root.mainloop());
  engine.run_frames(2);
  // Members must have arrived and the state's loadsc flag must be set; either one missing counts
  // as a failed import.
  return !root.state().persons.empty() && root.state().loadsc;
}

}  // namespace support
