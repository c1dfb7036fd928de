// Two hundred years of a staffed sect through the game loop, the frame loop and its virtual
// clock, with every decision answered "no" as the countdown would: nothing breaks, every
// stock stays a number, ids stay dense, posts and slots agree, the autosave keeps its
// interval.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/store_keys.h"
#include "economy/tick_lookups.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "quiet_backend.h"
#include "sect_builder.h"
#include "support/game_fixture.h"

using econ::key;

namespace {

constexpr int kTicks = 200 * 36;
constexpr double kTickSeconds = 0.5;  // game speed 0

class LongRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(texts_.init(&root));
    savedir =
        support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "economy_saves" / "LongRun");
    sc::random_source().seed(1234567);
  }
  void TearDown() override { dns::root0 = nullptr; }

  // The player's side of a tick: the decisions the queue waits for are answered "no" (each
  // answer frees the persons it names), a dead or absent leader gets a successor, and the
  // queue is worked off again.
  void answerqueue() {
    if (root.onloop() || root.onsave || root.events.empty()) return;
    for (const std::vector<std::string>& entry : root.events) {
      if (entry[0] == "job1dead") {
        succession();
        continue;
      }
      for (std::size_t i = 1; i < entry.size(); ++i)
        if (person* p = econ::personat(root, std::stoi(entry[i]))) p->onevent = false;
    }
    root.events.clear();
    root.dayevent();
  }

  // The first active member takes the leader's place, out of any work post; with nobody
  // left a newcomer founds the sect anew.
  void succession() {
    if (person* old = econ::personat(root, root.ints["job1"]); old && old->job() == 1)
      old->set_job(0);
    int heir = -1;
    for (const auto& [id, p] : root.persons)
      if (root.checklive(id)) {
        heir = id;
        break;
      }
    if (heir == -1) {
      person& founder = root.creatperson(3, 0);
      founder.set_age(20);
      heir = founder.id;
      ++refoundings;
    }
    person& p = *root.persons.at(heir);
    if (p.job() >= 2) root.setjob(p.job(), -1);
    p.set_job(1);
    root.ints["job1"] = heir;
    ++successions;
  }

  // The player's orders now and then: a fight against the first target, an elixir, and the
  // sect page open every other decade (its refresh rewrites the line speeds each tick).
  void orders(int time) {
    root.ints["page0"] = time / 360 % 2;
    if (time % 97 == 0 && root.ints["fightbar"] <= 0) {
      root.ints["fighttar"] = 0;
      root.ints["fightbar"] = dns::fighttime;
    }
    if (time % 53 == 0 && root.ints["makeworktime5"] == 0) root.ints["makeworktime5"] = 3;
  }

  void checkstate() {
    for (const char* stock : {"money", "people", "moneyspeed", "peoplespeed"})
      ASSERT_TRUE(std::isfinite(root.floats[stock])) << stock;
    for (int g = 0; g < 8; ++g) {
      ASSERT_TRUE(std::isfinite(root.floats[key("grass", g)])) << g;
      ASSERT_TRUE(std::isfinite(root.floats[key("rock", g)])) << g;
    }
    for (int n = 0; n < 11; ++n) ASSERT_TRUE(std::isfinite(root.floats[key("dan", n)])) << n;
    ASSERT_GE(root.floats["money"], 0);

    int expected = 0;
    for (const auto& [id, p] : root.persons) {
      ASSERT_EQ(id, expected++) << "ids are dense";
      ASSERT_EQ(p->id, id);
      ASSERT_GE(p->level_l(), 0);
      ASSERT_LE(p->level_l(), 9);
      ASSERT_GE(p->atk(), 0) << id;
    }
    // Every work post is held in both places or in neither.
    for (int n = 2; n <= 6; ++n) {
      checkslot(n, key("work", n, "boss"));
      for (int t = 0; t < econ::linecount(root, n); ++t) {
        checkslot(10 * n + t, key("work", n, "tar", t, "boss"));
        for (int s = 0; s < econ::slotcount(root, n, t); ++s)
          checkslot(100 * n + 10 * t + s, key("work", n, "tar", t, "p", s));
      }
    }
    for (const auto& [id, p] : root.persons) {
      if (p->job() < 2) continue;
      const int code = p->job();
      const std::string slot =
          code < 10    ? key("work", code, "boss")
          : code < 100 ? key("work", code / 10, "tar", code % 10, "boss")
                       : key("work", code / 100, "tar", code % 100 / 10, "p", code % 10);
      ASSERT_EQ(root.ints[slot], id) << "post " << code;
    }
  }
  void checkslot(int code, const std::string& slot) {
    const int id = root.ints[slot];
    if (id == -1) return;
    person* p = econ::personat(root, id);
    ASSERT_NE(p, nullptr) << slot;
    ASSERT_EQ(p->job(), code) << slot;
  }

  QuietBackend backend;
  sc::Engine engine{backend};
  sc::Node& canvas = engine.add_canvas("Canvas", 0);
  Root& root = canvas.add<Root>();
  std::filesystem::path savedir;
  int successions = 0, refoundings = 0;

 private:
  support::ShippedTexts texts_;
};

TEST_F(LongRun, TwoHundredYearsOfAStaffedSect) {
  sectbuilder::build(root, 40);
  root._uuid = "5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5";  // the save cipher's key
  root.sf["savetime"] = 1;                              // every 181 ticks
  const int interval = dns::savetime[1] + 1;
  root.set_onloop(true);
  root.start_routine(root.mainloop());

  std::vector<int> saves;  // the time at each save's start
  bool saving = false;
  int lastyear = 0;
  while (root.ints["time"] < kTicks) {
    const int before = root.ints["time"];
    engine.advance(sc::Engine::kFixedStep);
    if (root.onsave && !saving) saves.push_back(root.ints["time"]);
    saving = root.onsave;
    answerqueue();
    if (root.ints["time"] != before) orders(root.ints["time"]);
    if (root.ints["time"] / 36 != lastyear) {
      lastyear = root.ints["time"] / 36;
      checkstate();
      if (HasFatalFailure()) return;
    }
    ASSERT_LT(engine.time(), kTicks * kTickSeconds * 2) << "the loop stalled";
  }
  checkstate();

  // The first save comes with the first tick, then one every interval.
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.front(), 1);
  for (std::size_t i = 1; i < saves.size(); ++i) EXPECT_EQ(saves[i] - saves[i - 1], interval) << i;
  EXPECT_EQ(static_cast<int>(saves.size()), (kTicks - 1) / interval + 1);
  EXPECT_TRUE(std::filesystem::exists(savedir / "ints_key.sa"));

  EXPECT_GT(root.ints["waimen"], 60) << "the yearly intake came";
  RecordProperty("persons", static_cast<int>(root.persons.size()));
  RecordProperty("successions", successions);
  RecordProperty("refoundings", refoundings);
}

}  // namespace
