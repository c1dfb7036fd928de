// Writes a committed regression save: a fixed sect founded on the founding screen, staffed,
// played for thirty years through the real tick and saved through the frame loop into the
// folder given, with the prefs.json that holds its device identifier. It is run once per save
// format version (write_saves <empty folder>, then the live files and prefs.json copied into
// tests/data/saves/v1); tests read the files, never this program.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "adventure/artifacts.h"
#include "core/boot.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "members/relations.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "screens/quiet_backend.h"
#include "support/founded_sect.h"

namespace {

constexpr const char* kDeviceId = "8d3f0a6c-2b1e-4f57-9c84-61e0b7a2d5f9";
// Chosen among the first few for a sect whose thirty years bring births, deaths and
// inheritances.
constexpr std::uint32_t kSeed = 9;
constexpr int kMembers = 40;
constexpr std::size_t kCouples = 6;
constexpr int kSpiritLevel = 7;
constexpr int kSoulLeft = 300;  // soul points before the spirit wakes
constexpr int kTicks = 30 * kTicksPerYear;
constexpr int kSaveFrames = 200;

// What play makes only from the player's answers and the storehouse: couples, apprentices
// within their master's realm, forged artifacts worn (one a weapon whose spirit is about to
// wake) and named as the storehouse names them when it first shows them, and two elders near
// the end of their years.
void ties(SectState& sect) {
  std::vector<int> men, women;
  for (const auto& [id, p] : sect.persons) (p->sex() == Sex::Male ? men : women).push_back(id);
  for (std::size_t i = 0; i < kCouples; ++i) members::setpar(sect, men[i], women[i]);
  const int master = 1;  // the builder's leader, the one member of a high realm
  for (int apprentice : {women[kCouples], men[kCouples]}) members::setapp(sect, master, apprentice);

  for (int type = 0; type < 4; ++type)
    support::wear(sect, 0, adventure::createquip(sect, type + 1, 0, type));
  equip& weapon = adventure::createquip(sect, kSpiritLevel, 0, to_int(Slot::Weapon));
  weapon.soul = dns::soul[kSpiritLevel] - kSoulLeft;
  support::wear(sect, master, weapon);
  support::wear(sect, women[0], adventure::createquip(sect, 2, 0, to_int(Slot::Weapon)));

  for (int elder : {men[kCouples + 1], women[kCouples + 1]}) {
    person& p = *sect.persons.at(elder);
    p.set_age(p.agemax() - 3);
  }
}

bool save(sc::Engine& engine, Root& root) {
  root.start_routine(root.savegame0());
  for (int frame = 0; root.state().onsave && frame < kSaveFrames; ++frame) engine.run_frames(1);
  return !root.state().onsave;
}

// The sect as saved, for writing the test's expectations: every person with its ties, then
// the worn artifacts, the manuals and the inheritances.
void report(const Root& root) {
  std::cout << "time " << root.state().ints["time"] << ", " << root.state().persons.size()
            << " persons\n";
  for (const auto& [id, p] : root.state().persons)
    std::cout << "person " << id << " " << p->namel << p->namef << (p->live() ? "" : " dead")
              << (p->guest() ? " guest" : "") << " age " << p->age() << " realm " << p->level_l()
              << "/" << p->level_s() << " job " << to_int(p->job()) << " partner " << p->partner
              << " master " << p->master << " apprentices " << p->apprentices.size() << " children "
              << p->children.size() << " legacy " << p->legacy() << " records " << p->history.size()
              << "\n";
  for (const auto& artifacts : root.state().equips)
    for (const auto& [id, e] : artifacts)
      if (e->owner() >= 0)
        std::cout << "artifact " << e->type << "/" << id << " " << e->_name << " owned by "
                  << e->owner() << (e->soulface ? " spirit " + e->soulname : "") << "\n";
  for (const auto& [id, b] : root.state().books)
    std::cout << "manual " << id << " by " << b->author << "\n";
  std::cout << root.state().legacys.size() << " inheritances\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: write_saves <empty folder>\n";
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::absolute(argv[1]);
  if (std::filesystem::exists(dir) && !std::filesystem::is_empty(dir)) {
    std::cerr << dir << " is not empty\n";
    return 2;
  }
  sc::set_data_dir(dir);
  sc::Prefs().set_string("uuid", kDeviceId);

  // The headless backend without painting: the thirty years are tens of thousands of frames.
  QuietBackend backend;
  sc::Engine engine{backend};
  sc::Scene scene;
  Root* opened = support::open_game(engine, scene);
  if (!opened) return 1;
  Root& root = *opened;
  root.state()._uuid = kDeviceId;
  engine.run_frames(1);

  sc::random_source().seed(kSeed);
  support::found_sect(engine, root, {"慕容", "清远", "青云宗"}, kMembers);
  ties(root.state());
  if (!support::play_until(engine, root, kTicks)) {
    std::cerr << "the game loop stalled\n";
    return 1;
  }
  report(root);
  if (!save(engine, root)) {
    std::cerr << "the save did not finish\n";
    return 1;
  }
  return 0;
}
