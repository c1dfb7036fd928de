// Two hundred years of a staffed sect through the game loop, the frame loop and its virtual
// clock, every decision answered yes or no by a seeded coin through the game's own answers
// and every dead leader succeeded: nothing breaks, every stock stays a number, ids stay
// dense, posts and slots agree, the autosave keeps its interval.
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "adventure/elixirs.h"
#include "adventure/fight_team.h"
#include "adventure/tournament.h"
#include "core/action.h"
#include "core/dns.h"
#include "core/items.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "economy/timers.h"
#include "economy/workshop.h"
#include "members/relations.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "quiet_backend.h"
#include "seeded_player.h"
#include "support/game_fixture.h"
#include "support/sect_builder.h"
#include "support/texts.h"

using dns::textkey;

namespace {

constexpr int kTicks = 200 * kTicksPerYear;
constexpr double kTickSeconds = 0.5;  // game speed 0

class LongRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init(sect.sf));
    // One folder per test: ctest runs them side by side.
    savedir =
        support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                                testing::UnitTest::GetInstance()->current_test_info()->name());
    sc::random_source().seed(1234567);
  }
  void TearDown() override { texts_.restore(); }

  QuietBackend backend;
  sc::Engine engine{backend};
  sc::Node& canvas = engine.add_canvas("Canvas", 0);
  Root& root = canvas.add<Root>();
  SectState& sect = root.state();
  std::filesystem::path savedir;
  SeededPlayer player{root};

 private:
  support::ShippedTexts texts_;
};

TEST_F(LongRun, TwoHundredYearsOfAStaffedSect) {
  support::build_running_sect(sect, 40);
  sect._uuid = "5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5";  // the save cipher's key
  sect.sf["savetime"] = 1;                              // every 181 ticks
  const int interval = dns::savetime[1] + 1;
  root.set_onloop(true);
  root.start_routine(root.mainloop());

  std::vector<int> saves;  // the time at each save's start
  bool saving = false;
  int lastyear = 0;
  while (sect.ints["time"] < kTicks) {
    const int before = sect.ints["time"];
    engine.advance(sc::Engine::kFixedStep);
    if (sect.onsave && !saving) saves.push_back(sect.ints["time"]);
    saving = sect.onsave;
    player.answerqueue();
    if (HasFatalFailure()) return;
    if (const int time = sect.ints["time"]; time != before) {
      // The sect page open every other decade: its refresh rewrites the line speeds each tick.
      sect.ints["page0"] = time / (10 * kTicksPerYear) % 2;
      player.orders(time);
    }
    if (sect.ints["time"] / kTicksPerYear != lastyear) {
      lastyear = sect.ints["time"] / kTicksPerYear;
      player.checkstate();
      if (HasFatalFailure()) return;
    }
    ASSERT_LT(engine.time(), kTicks * kTickSeconds * 2) << "the loop stalled";
  }
  player.checkstate();

  // The first save comes with the first tick, then one every interval.
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.front(), 1);
  for (std::size_t i = 1; i < saves.size(); ++i) EXPECT_EQ(saves[i] - saves[i - 1], interval) << i;
  EXPECT_EQ(static_cast<int>(saves.size()), (kTicks - 1) / interval + 1);
  EXPECT_TRUE(std::filesystem::exists(savedir / "ints_key.sa"));

  EXPECT_GT(sect.ints["waimen"], 60) << "the yearly intake came";
  RecordProperty("persons", static_cast<int>(sect.persons.size()));
  RecordProperty("successions", player.successions);
  RecordProperty("decisions", player.decisions);
  EXPECT_GT(player.decisions, 0) << "two centuries bring the player questions";
}

// The player's home-tab orders: the automatic team sent against the next target when it
// shows easy (else the first), tournaments held whenever due with the best free artifact, every
// elixir used on its first target, healing for all, and the workshop kept brewing and forging.
class HomeOrders : public LongRun {
 protected:
  void homeorders(int time) {
    if (time % 41 == 0 && !adventure::fightruns(sect) && sect.ints["fightbar"] != 0) {
      adventure::autofightteam(sect);
      // The next target when the fight block shows it easy, else the first one.
      int tar = 0;
      while (tar < 7 && sect.flags[textkey("fighttar", tar)]) ++tar;
      sect.ints["fighttar"] = econ::fightdanger(tar, sect.ints["atk"]) == econ::kEasy ? tar : 0;
      sect.fightmark = econ::fightdanger(sect.ints["fighttar"], sect.ints["atk"]);
      adventure::gofight(sect);
    }
    if (sect.ints["fightbar"] == 0) sect.ints["fightbar"] = -1;  // the home tab's close
    if (adventure::tournamentdue(sect) && adventure::tournamentopens(sect)) {
      const std::vector<equip*> prizes = adventure::prizecandidates(sect);
      adventure::opentournament(sect);
      if (!prizes.empty() &&
          perform(sect, adventure::HoldTournament(prizes.front()->type, prizes.front()->id)).ok()) {
        const std::vector<int> masters = adventure::mastercandidates(sect);
        adventure::setchampionmaster(sect, masters.empty() || time % 5 == 0 ? -1 : masters.back());
        adventure::dischampion(sect);
        ++tournaments;
      } else {
        adventure::canceltournament(sect);
      }
    }
    if (time % 31 == 0)
      for (int kind = 0; kind < adventure::kElixirKinds; ++kind)
        for (int id : adventure::elixirtargets(sect, kind))
          if (perform(sect, adventure::UseElixir(id, kind)).ok()) ++elixirs;
    if (time % 13 == 0) {
      sect.floats["grass0"] += 40;
      sect.floats["rock0"] += 200;
      for (int place : {econ::kBrewing, econ::kForging})
        if (perform(sect, econ::WorkshopStart(place)).ok()) ++starts;
    }
  }

  // Every present member's worn artifacts exist and are its own.
  void checkgear() {
    for (const auto& [id, p] : sect.persons) {
      if (!members::checklive(sect, id)) continue;
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (p->equip[slot] == -1) continue;
        auto it = sect.equips[slot].find(p->equip[slot]);
        ASSERT_NE(it, sect.equips[slot].end()) << id << " slot " << slot;
        ASSERT_EQ(it->second->owner(), id) << id << " slot " << slot;
      }
    }
  }

  int tournaments = 0, elixirs = 0, starts = 0;
};

TEST_F(HomeOrders, TwoHundredYearsOfFightsTournamentsElixirsAndBrews) {
  support::build_running_sect(sect, 40);
  sect._uuid = "5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5";
  sect.savetime = 1 << 30;
  for (int n = 0; n < 11; ++n) sect.flags[textkey("makedan", n)] = true;
  root.set_onloop(true);
  root.start_routine(root.mainloop());
  int lastyear = 0;
  while (sect.ints["time"] < kTicks) {
    const int before = sect.ints["time"];
    engine.advance(sc::Engine::kFixedStep);
    player.answerqueue();
    if (sect.ints["time"] != before) homeorders(sect.ints["time"]);
    if (sect.ints["time"] / kTicksPerYear != lastyear) {
      lastyear = sect.ints["time"] / kTicksPerYear;
      player.checkstate();
      checkgear();
      if (HasFatalFailure()) return;
    }
    ASSERT_LT(engine.time(), kTicks * kTickSeconds * 2) << "the loop stalled";
  }
  player.checkstate();
  checkgear();
  EXPECT_GT(tournaments, 0);
  EXPECT_GT(elixirs, 0);
  EXPECT_GT(starts, 0);
  RecordProperty("tournaments", tournaments);
  RecordProperty("elixirs", elixirs);
}

}  // namespace
