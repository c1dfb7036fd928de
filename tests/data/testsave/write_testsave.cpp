// Writes the readable sect of assets/text/testsave/: a seeded sect founded on the founding
// screen, given what play makes from the player's answers (couples, a child, apprentices, a
// pet, artifacts of every type worn and stored, one damaged, elixirs in stock, an elder near
// the end of the years), played for twenty years through the real tick (the writer's manuals,
// deaths and inheritances come with them), one member then exiled and a new writer chosen;
// its nine tables written one field a line, for a person to read and edit by hand. It refuses
// to write a sect that lacks what the screens show (support::readable_sect_lacks). Run it when
// the record forms change (write_testsave assets/text/testsave) and commit the files; tests
// read them, never this program.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "adventure/artifacts.h"
#include "adventure/manuals.h"
#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/root.h"
#include "members/lives.h"
#include "members/relations.h"
#include "members/romance.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "screens/quiet_backend.h"
#include "screens/screens.h"
#include "support/founded_sect.h"
#include "support/readable_sect.h"

namespace {

using json = nlohmann::ordered_json;
using dns::textkey;

// Chosen among the first few for a sect whose years bring a death that leaves an inheritance.
constexpr std::uint32_t kSeed = 2;
constexpr int kMembers = 40;  // every post, the fight team and the writer filled
constexpr std::size_t kCouples = 4;
constexpr int kTicks = 20 * kTicksPerYear;

// What play makes from the player's answers and the storehouse; the writer's manuals come
// with the years.
void ties(SectState& sect) {
  std::vector<int> men, women;
  for (const auto& [id, p] : sect.persons) (p->sex() == Sex::Male ? men : women).push_back(id);
  for (std::size_t i = 0; i < kCouples; ++i) members::setpar(sect, men[i + 1], women[i]);
  // The builder's leader, the one member of a high realm, partner of women[0]: his child
  // and one apprentice fill the two places his realm allows.
  const int master = 1;
  life::childborn(sect, *sect.persons.at(master));
  members::setapp(sect, master, women[kCouples]);
  life::petnear(sect, *sect.persons.at(women[1]));
  life::petarrives(sect, *sect.persons.at(women[1]));

  // Every type worn by the founder, a better weapon and robe by the master, a few more in
  // store, one of them damaged.
  for (int type = 0; type < kSlotCount; ++type)
    support::wear(sect, 0, adventure::createquip(sect, type + 1, 0, type));
  support::wear(sect, master, adventure::createquip(sect, 5, 0, to_int(Slot::Weapon)));
  for (int type = 0; type < kSlotCount; ++type) adventure::createquip(sect, 2 + type % 3, -1, type);
  adventure::createquip(sect, 3, -1, to_int(Slot::Weapon)).set_mar(true);

  for (int n = 0; n < 11; ++n) sect.floats[textkey("dan", n)] = 12 + 5 * n % 7;
  sect.floats["dan0"] = 96;

  person& elder = *sect.persons.at(men[kCouples + 2]);
  elder.set_age(elder.agemax() - 2);
}

// The player's exile of the last grown member without a post or kin: one who left the sect.
void exilesomeone(SectState& sect) {
  for (auto it = sect.persons.rbegin(); it != sect.persons.rend(); ++it) {
    const person& p = *it->second;
    if (members::checklive(sect, p.id) && p.job() == Post::None && p.age() >= 16 &&
        p.partner == -1 && p.father == -1 && p.id != sect.ints["writer"]) {
      members::exile(sect, p.id);
      return;
    }
  }
}

// A number that is a 32-bit float widened (every record field, most rates) written as the
// float's shortest text ("1.1", not 1.100000023841858), which reads back as the same float.
void shortfloats(json& j) {
  if (j.is_structured()) {
    for (json& child : j) shortfloats(child);
  } else if (j.is_number_float()) {
    const double wide = j.get<double>();
    const float narrow = static_cast<float>(wide);
    if (static_cast<double>(narrow) != wide) return;
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, narrow);
    j = std::stod(std::string(text, end.ptr));
  }
}

// One field a line; a list of plain values on one line.
void writereadable(std::ostream& out, const json& j, int indent) {
  const std::string pad(indent + 2, ' ');
  if (j.is_object() && !j.empty()) {
    out << "{\n";
    bool first = true;
    for (const auto& [key, value] : j.items()) {
      out << (first ? "" : ",\n") << pad << json(key).dump() << ": ";
      writereadable(out, value, indent + 2);
      first = false;
    }
    out << "\n" << std::string(indent, ' ') << "}";
  } else if (j.is_array() &&
             std::any_of(j.begin(), j.end(), [](const json& v) { return v.is_structured(); })) {
    out << "[\n";
    for (std::size_t i = 0; i < j.size(); ++i) {
      out << (i ? ",\n" : "") << pad;
      writereadable(out, j[i], indent + 2);
    }
    out << "\n" << std::string(indent, ' ') << "]";
  } else if (j.is_array()) {
    out << "[";
    for (std::size_t i = 0; i < j.size(); ++i) out << (i ? ", " : "") << j[i].dump();
    out << "]";
  } else {
    out << j.dump();
  }
}

template <class Store>
json storetable(const Store& store) {
  json re = json::object();
  for (const auto& e : store.re) re[e.key] = e.value;
  return {{"re", re}};
}

// Records as the save writes them: the face and chronicle in their saved form, unchanged
// since.
template <class Map>
json recordtable(Map& records) {
  json out = json::object();
  for (auto& [id, record] : records) {
    if constexpr (requires { record->faceto(); }) record->faceto();
    if constexpr (requires { record->onchange; }) record->onchange = false;
    out[std::to_string(id)] = json::parse(tojson(*record));
  }
  return out;
}

bool write(const std::filesystem::path& dir, SectState& sect) {
  std::map<std::string, json> tables;
  tables["testsave/ints"] = storetable(sect.ints);
  tables["testsave/floats"] = storetable(sect.floats);
  tables["testsave/floats"]["flag"] = storetable(sect.floats.flag);
  tables["testsave/flags"] = storetable(sect.flags);
  tables["testsave/helps"] = storetable(sect.helps);
  tables["testsave/sf"] = storetable(sect.sf);
  tables["testsave/books"] = recordtable(sect.books);
  tables["testsave/legacys"] = recordtable(sect.legacys);
  json& equips = tables["testsave/equips"] = json::array();
  for (auto& type : sect.equips) equips.push_back(recordtable(type));
  tables["testsave/persons"] = recordtable(sect.persons);
  for (const char* name : support::kReadableTables) {
    shortfloats(tables.at(name));
    std::ofstream out(dir / (std::filesystem::path(name).filename().string() + ".json"));
    writereadable(out, tables.at(name), 0);
    out << "\n";
    if (!out) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_testsave <assets/text/testsave>\n";
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::absolute(argv[1]);
  std::filesystem::create_directories(dir);
  // Nothing is saved, but the game's data folder is kept out of the user's.
  const std::filesystem::path data = std::filesystem::temp_directory_path() / "write_testsave";
  std::filesystem::remove_all(data);
  sc::set_data_dir(data);

  QuietBackend backend;
  sc::Engine engine{backend};
  sc::Scene scene;
  Root* opened = support::open_game(engine, scene);
  if (!opened) return 1;
  Root& root = *opened;
  engine.run_frames(1);

  sc::random_source().seed(kSeed);
  SectState& sect = root.state();
  support::found_sect(engine, root, {"司徒", "明远", "天衍宗"}, kMembers);
  sect.savetime = 1 << 30;  // nothing saved
  ties(sect);
  if (!support::play_until(engine, root, kTicks)) {
    std::cerr << "the game loop stalled\n";
    return 1;
  }
  exilesomeone(sect);
  // A writer who finished is released: the sect page's chooser names the next.
  if (sect.ints["writer"] == -1)
    if (const std::vector<int> writers = adventure::writercandidates(sect); !writers.empty())
      root.screens().writer_row.dischoosewriter(writers.front());

  if (const std::vector<std::string> lacks = support::readable_sect_lacks(sect); !lacks.empty()) {
    for (const std::string& what : lacks) std::cerr << what << "\n";
    return 1;
  }
  if (!write(dir, sect)) {
    std::cerr << "could not write into " << dir << "\n";
    return 1;
  }
  std::cout << sect.persons.size() << " persons, " << sect.books.size() << " manuals, "
            << sect.legacys.size() << " inheritances, year " << sect.ints["year"] << "\n";
  return 0;
}
