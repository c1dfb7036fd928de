// The two hundred seeded years of long_run_test.cpp once more in the real scene with every
// screen built and drawing, each page opened in turn every half year as a player opens it
// (the tabs, the portrait tree and both galleries, every storehouse page, the settings, a
// random member's person panel, the sect chronicle scrolled back, the fight team and the
// elixir lists): no screen's refresh may crash on a sect grown for centuries, each opened
// page shows and its refresh runs, and what the old run asserts still holds. Every frame's
// wall time is measured; the slowest is reported with the page that was open, never asserted.
// To keep it to a minute or so the game runs at 8 frames a second (kFrameSeconds) and one
// frame in kPaintEvery is painted, with the frames right after each opening; the pages of the
// last years are kept as build/screens/longrun_<page>.png.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/boot.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "e2e/e2e_support.h"
#include "members/relations.h"
#include "platform/animator.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_loader.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "portraits/lineage.h"
#include "quiet_backend.h"
#include "screens/screens.h"
#include "screens/storehouse.h"
#include "seeded_player.h"
#include "support/data_dir.h"
#include "support/sect_builder.h"

using dns::textkey;

namespace {

constexpr int kTicks = 200 * kTicksPerYear;
constexpr int kStopTicks = kTicksPerYear / 2;
constexpr int kPaintEvery = 60;       // frames
constexpr int kPaintAfterOpen = 3;    // frames painted after each opening
constexpr int kShotYear = 190;        // pages opened from then on are kept as pictures
constexpr double kTickSeconds = 0.5;  // game speed 0
// Frames of a game running at 8 a second, four to a tick: each frame does all a frame does,
// and the run takes an eighth of the frames the 60 a second of the old run would.
constexpr double kFrameSeconds = kTickSeconds / 4;

constexpr const char* kTabs = "Canvas/tabs/tabbt";
constexpr const char* kStore = "Canvas/crect3";
constexpr const char* kGallery = "Canvas/crect2";
constexpr const char* kSectList = "Canvas/rrect";
constexpr const char* kShortList = "Canvas/rrect1";

class LongRunScreens : public testing::Test {
 protected:
  // How a stop tells that its page's refresh ran: a label blanked is written again, the
  // chosen button of a settings row shown as chosen again, or a list takes a new entry.
  enum class Mark { Text, Look, Entry };
  // When that is seen: as the page opens, on the next tick, or by the stop's end.
  enum class When { Open, Tick, Close };

  struct Stop {
    const char* name;
    void (LongRunScreens::*open)(int round);  // `opened` false when it cannot open now
    const char* shown;                        // the node active while the page shows
    sc::Node* (LongRunScreens::*marked)();    // the node its refresh writes
    Mark mark;
    When when;
    void (LongRunScreens::*close)();  // popups close at the stop's end; tabs stay
  };

  void SetUp() override {
    savedir = support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                                      "long_run_screens");
    sc::random_source().seed(1234567);
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(dns::init(root->state().sf, engine.resources()));
    root->screens().game_server.reachability = [] { return sc::Reachability::NotReachable; };
    engine.run_frames(1);
    player = std::make_unique<SeededPlayer>(*root);
  }

  sc::Node* node(const std::string& path) { return engine.root().find(path); }
  bool shown(const std::string& path) {
    sc::Node* n = node(path);
    return n && n->active_in_hierarchy();
  }
  // The click a tap on the button would send; false when the player could not press it now.
  bool press(const std::string& path) {
    sc::Node* n = node(path);
    sc::Button* button = n ? n->get<sc::Button>() : nullptr;
    if (!button || !button->accepts_pointer()) return false;
    button->click();
    return true;
  }
  void tab(int page) {
    if (root->state().ints["page0"] != page) opened = opened && press(kTabs + std::to_string(page));
  }

  // ---- the stops -----------------------------------------------------------------------
  void openhome(int) { tab(0); }
  void opensect(int) { tab(1); }
  // The tree, the founder's node opened when it can be.
  void opentree(int) {
    tab(2);
    opened = opened && press(std::string(kGallery) + "/bt0");
    if (opened) press(std::string(kGallery) + "/rect/content/facebt0/addbt");
  }
  // The realm of a random present member, so that the gallery holds a tile.
  void openrealms(int) {
    const person& p = randommember();
    tab(2);
    opened = opened && press(std::string(kGallery) + "/bt1") &&
             press(std::string(kGallery) + "/listsolo/rect/content/bt" +
                   std::to_string(std::clamp(p.level_l(), 0, gallery::kRealmRows - 2)));
  }
  // The first element a random present member holds.
  void openroots(int) {
    const person& p = randommember();
    const int element =
        static_cast<int>(std::find(p.lgs.begin(), p.lgs.end(), true) - p.lgs.begin());
    tab(2);
    opened = opened && press(std::string(kGallery) + "/bt2") &&
             press("Canvas1/listchoose/rect/content/bt" + std::to_string(element % 8)) &&
             press("Canvas1/listchoose/enterbt");
  }
  void storepage(int page) {
    tab(3);
    opened = opened && press(std::string(kStore) + "/title/titlebt") &&
             press(std::string(kStore) + "/listsolo/rect/content/bt" + std::to_string(page));
  }
  void openstore(int round) { storepage(round % Storehouse::kShopPage); }
  void opensettings(int) { tab(4); }
  void openperson(int) { root->showinfo(randommember().id); }
  void closeperson() { press("Canvas1/info/rect/content/closeinfo"); }
  // The sect list scrolled back to its oldest entries, then down to the newest again.
  void scrollchronicle(float y) {
    if (auto* view = node(kSectList)->get<sc::ScrollView>()) view->set_normalized_position({0, y});
  }
  void openchronicle(int) { scrollchronicle(1); }
  void closechronicle() { scrollchronicle(0); }
  void openteam(int) {
    tab(0);
    opened = opened && press("Canvas/crect0/content/block2/bt0");
  }
  void closeteam() { press("Canvas1/fightteam/enterbt"); }
  void openelixirs(int round) {
    storepage(Storehouse::kElixirPage);
    opened = opened && press(std::string(kStore) + "/rect/content/block0/danbt" +
                             std::to_string(round % 11) + "/bt");
  }
  void closeelixirs() { press("Canvas1/listmult/enterbt"); }

  sc::Node* homelabel() { return node("Canvas/crect0/content/block0/agetext"); }
  sc::Node* meritlabel() { return node("Canvas/crect1/rect/content/block7/c0/p99/lvupbt/Text"); }
  sc::Node* firsttile(const char* content) {
    sc::Node* c = node(std::string(kGallery) + content);
    if (!c) return nullptr;
    for (const auto& tile : c->children())
      if (!tile->destroy_pending()) return tile->find("text0");
    return nullptr;
  }
  sc::Node* treelabel() { return firsttile("/rect/content"); }
  sc::Node* gallerylabel() { return firsttile("/rect1/content"); }
  sc::Node* storetitle() { return node(std::string(kStore) + "/title/titlebt/Text"); }
  sc::Node* savetimelook() {
    return node("Canvas/crect4/content/text1/bt" + std::to_string(root->state().sf["savetime"]));
  }
  sc::Node* personlabel() { return node("Canvas1/info/rect/content/text1"); }
  sc::Node* chroniclelist() { return node(std::string(kSectList) + "/content"); }
  sc::Node* teamlabel() { return node("Canvas1/fightteam/Text"); }
  sc::Node* elixirlabel() { return node("Canvas1/listmult/Text"); }

  // ---- the run ---------------------------------------------------------------------------
  const person& randommember() {
    std::vector<int> ids;
    for (const auto& [id, p] : root->state().persons)
      if (members::checklive(root->state(), id)) ids.push_back(id);
    return *root->state().persons.at(ids.empty() ? 0 : ids[pick(ids.size())]);
  }
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(pages_);
  }
  // The newest entry of the sect list and of the short list.
  std::pair<const sc::Node*, const sc::Node*> newestentries() {
    auto newest = [this](const char* list) -> const sc::Node* {
      sc::Node* content = node(std::string(list) + "/content");
      return content && !content->children().empty() ? content->children().back().get() : nullptr;
    };
    return {newest(kSectList), newest(kShortList)};
  }
  // Entries still shown; the trimmer keeps each list near its bound.
  std::size_t entries(const char* list) {
    std::size_t n = 0;
    if (sc::Node* content = node(std::string(list) + "/content"))
      for (const auto& entry : content->children()) n += !entry->destroy_pending();
    return n;
  }

  void blank(const Stop& stop) {
    sc::Node* n = (this->*stop.marked)();
    ASSERT_NE(n, nullptr) << stop.name << ": nothing to mark";
    if (stop.mark == Mark::Entry) {
      newest = newestentries();
    } else if (stop.mark == Mark::Text) {
      if (auto* text = n->get<sc::Text>()) text->set_text("");
    } else if (auto* animator = n->get<sc::Animator>()) {
      animator->play("Disabled");
    }
  }
  bool redrawn(const Stop& stop) {
    sc::Node* n = (this->*stop.marked)();
    if (!n) return false;
    if (stop.mark == Mark::Entry) {
      EXPECT_LE(entries(kSectList), 2 * SectChronicle::kSectListBound);
      EXPECT_LE(entries(kShortList), 2 * SectChronicle::kShortListBound);
      return newestentries() != newest;
    }
    if (stop.mark == Mark::Text) {
      const auto* text = n->get<sc::Text>();
      return text && !text->text().empty();
    }
    const auto* animator = n->get<sc::Animator>();
    return animator && animator->current_state() == "Normal";
  }

  QuietBackend backend;
  sc::Engine engine{backend};
  sc::Scene scene;
  Root* root = nullptr;
  std::unique_ptr<SeededPlayer> player;
  std::filesystem::path savedir;
  bool opened = true;  // the stop's controls could be pressed
  // The chronicle lists' newest entries as a stop opened.
  std::pair<const sc::Node*, const sc::Node*> newest;

  static const Stop kStops[];

 private:
  std::mt19937 pages_{4711};
};

const LongRunScreens::Stop LongRunScreens::kStops[] = {
    {"home", &LongRunScreens::openhome, "Canvas/crect0", &LongRunScreens::homelabel, Mark::Text,
     When::Tick, nullptr},
    {"sect", &LongRunScreens::opensect, "Canvas/crect1", &LongRunScreens::meritlabel, Mark::Text,
     When::Tick, nullptr},
    {"tree", &LongRunScreens::opentree, "Canvas/crect2/rect", &LongRunScreens::treelabel,
     Mark::Text, When::Tick, nullptr},
    {"realms", &LongRunScreens::openrealms, "Canvas/crect2/rect1", &LongRunScreens::gallerylabel,
     Mark::Text, When::Tick, nullptr},
    {"roots", &LongRunScreens::openroots, "Canvas/crect2/rect1", &LongRunScreens::gallerylabel,
     Mark::Text, When::Tick, nullptr},
    {"store", &LongRunScreens::openstore, "Canvas/crect3/rect", &LongRunScreens::storetitle,
     Mark::Text, When::Open, nullptr},
    {"settings", &LongRunScreens::opensettings, "Canvas/crect4", &LongRunScreens::savetimelook,
     Mark::Look, When::Open, nullptr},
    {"person", &LongRunScreens::openperson, "Canvas1/info", &LongRunScreens::personlabel,
     Mark::Text, When::Tick, &LongRunScreens::closeperson},
    {"chronicle", &LongRunScreens::openchronicle, kSectList, &LongRunScreens::chroniclelist,
     Mark::Entry, When::Close, &LongRunScreens::closechronicle},
    {"team", &LongRunScreens::openteam, "Canvas1/fightteam", &LongRunScreens::teamlabel, Mark::Text,
     When::Tick, &LongRunScreens::closeteam},
    {"elixirs", &LongRunScreens::openelixirs, "Canvas1/listmult", &LongRunScreens::elixirlabel,
     Mark::Text, When::Tick, &LongRunScreens::closeelixirs},
};

TEST_F(LongRunScreens, TwoHundredYearsWithEveryPageOpenedInTurn) {
  SectState& sect = root->state();
  support::build_running_sect(sect, 40);
  sect.helps["homename"] = "天衍宗";
  sect._uuid = "5f0c1d2e-3a4b-4c5d-8e6f-708192a3b4c5";
  sect.sf["savetime"] = 1;
  const int interval = dns::savetime[1] + 1;
  root->preloopgame();
  root->start_routine(root->mainloop());

  // The slowest frames: by page those without a save step, and the slowest with one (the
  // save writes a file a step).
  struct Frame {
    double ms = 0;
    std::string page;
    int year = 0;
    bool painted = false;
  };
  std::map<std::string, Frame> slowest;
  Frame slowestsave;
  std::map<std::string, int> opens, refreshes, skips;
  std::set<std::string> shots;
  std::vector<int> saves;
  bool saving = false;
  int lastyear = 0, laststop = -1, round = 0, paintleft = 0;
  std::size_t at = 0;    // the stop open
  bool showing = false;  // it opened
  bool pending = false;  // its refresh is still to be seen
  int openedtick = 0;
  const std::size_t stopcount = std::size(kStops);
  auto seen = [&](const Stop& stop, int time) {
    EXPECT_TRUE(shown(stop.shown)) << stop.name << " is not showing, year " << time / kTicksPerYear;
    EXPECT_TRUE(redrawn(stop)) << stop.name << "'s refresh did not run, year "
                               << time / kTicksPerYear;
    ++refreshes[stop.name];
    pending = false;
  };

  while (sect.ints["time"] < kTicks) {
    const int before = sect.ints["time"];
    const auto start = std::chrono::steady_clock::now();
    // A new stop every half year: the last one checked and closed, the next opened.
    if (const int stop = before / kStopTicks; stop != laststop) {
      if (laststop >= 0) {
        const Stop& last = kStops[at];
        if (pending && last.when == When::Close) seen(last, before);
        if (last.close) (this->*last.close)();
        at = (at + 1) % stopcount;
        if (at == 0) ++round;
      }
      laststop = stop;
      const Stop& next = kStops[at];
      opened = true;
      if (next.when == When::Open) blank(next);
      (this->*next.open)(round);
      if (HasFatalFailure()) return;
      pending = showing = opened;
      if (!opened) {
        ++skips[next.name];
      } else {
        ++opens[next.name];
        if (next.when == When::Open)
          seen(next, before);
        else
          blank(next);
        openedtick = before;
        paintleft = kPaintAfterOpen;
      }
      if (HasFatalFailure()) return;
    }

    const bool paint = paintleft > 0 || engine.frame_count() % kPaintEvery == 0;
    backend.set_painting(paint);
    engine.frame(kFrameSeconds);
    if (paintleft > 0) --paintleft;
    if (sect.onsave && !saving) saves.push_back(sect.ints["time"]);
    saving = sect.onsave;
    player->answerqueue();
    if (HasFatalFailure()) return;
    const int time = sect.ints["time"];
    if (time != before) player->orders(time);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Frame& worst = saving ? slowestsave : slowest[kStops[at].name];
    if (ms > worst.ms) worst = {ms, kStops[at].name, time / kTicksPerYear, paint};

    const Stop& open = kStops[at];
    if (pending && open.when == When::Tick && time != before && time > openedtick) seen(open, time);
    if (showing && (!pending || open.when == When::Close) && time != before &&
        time / kTicksPerYear >= kShotYear && shots.insert(open.name).second) {
      backend.set_painting(true);
      engine.run_frames(1);
      const std::string file = "longrun_" + std::string(open.name) + ".png";
      EXPECT_TRUE(engine.screenshot((sc::e2e::screens_dir() / file).string())) << file;
    }
    if (time / kTicksPerYear != lastyear) {
      lastyear = time / kTicksPerYear;
      player->checkstate();
      if (HasFatalFailure()) return;
    }
    ASSERT_LT(engine.time(), kTicks * kTickSeconds * 2) << "the loop stalled";
  }
  player->checkstate();

  // What the run without screens asserts.
  ASSERT_FALSE(saves.empty());
  EXPECT_EQ(saves.front(), 1);
  for (std::size_t i = 1; i < saves.size(); ++i) EXPECT_EQ(saves[i] - saves[i - 1], interval) << i;
  EXPECT_EQ(static_cast<int>(saves.size()), (kTicks - 1) / interval + 1);
  EXPECT_TRUE(std::filesystem::exists(savedir / "ints_key.sa"));
  EXPECT_GT(sect.ints["waimen"], 60) << "the yearly intake came";
  EXPECT_GT(player->decisions, 0);

  for (std::size_t i = 0; i < stopcount; ++i) {
    const std::string name = kStops[i].name;
    EXPECT_GT(opens[name], 0) << name << " never opened";
    EXPECT_EQ(refreshes[name] + (pending && at == i ? 1 : 0), opens[name]) << name;
  }
  const Frame& worst =
      std::max_element(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) {
        return a.second.ms < b.second.ms;
      })->second;
  auto describe = [](const Frame& f) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << f.ms << " ms on " << f.page << " (year " << f.year
        << (f.painted ? ", painted" : "") << ")";
    return out.str();
  };
  std::cout << "slowest frame " << describe(worst) << "\n";
  std::cout << "slowest frame with a save step " << describe(slowestsave) << "\n";
  for (const auto& [page, f] : slowest)
    std::cout << "  " << describe(f) << ", opened " << opens[page] << ", could not open "
              << skips[page] << "\n";
  RecordProperty("slowest_frame_ms", std::to_string(worst.ms));
  RecordProperty("slowest_frame_page", worst.page);
  RecordProperty("slowest_save_frame_ms", std::to_string(slowestsave.ms));
  RecordProperty("slowest_save_frame_page", slowestsave.page);
  RecordProperty("persons", static_cast<int>(sect.persons.size()));
  RecordProperty("decisions", player->decisions);
}

}  // namespace
