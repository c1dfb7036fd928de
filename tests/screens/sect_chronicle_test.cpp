// The sect chronicle lists on the real scene: a written record shown at once in the list of
// its code, as one label or a flow with links; a member's death with the button that offers
// the fitting elixir; the trimmer that holds the lists to 50 and 10, one entry a frame; the
// lists emptied by a load; and a few seeded years of the real tick, each entry in its list
// and dated with the year it was written.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chronicle/history.h"
#include "chronicle/records.h"
#include "core/codes.h"
#include "core/dns.h"
#include "core/person.h"
#include "core/root.h"
#include "economy/day_loop.h"
#include "game_scene.h"
#include "platform/random.h"
#include "platform/scroll_view.h"
#include "platform/text.h"
#include "save/save_sect.h"
#include "screens/chronicle_entries.h"
#include "screens/screens.h"
#include "support/members.h"
#include "support/sect_builder.h"
#include "support/text_fixture.h"  // DebugLines

    namespace {

  using chronicle::history;

  constexpr int kYear = 5;
  constexpr float kEntryWidth = 268;  // the templates' width: the list's, inside its padding
  // The codes whose records the short list tells.
  const std::set<int> kShortCodes = {0,  1,  5,  6,  7,  8,  9,  10, 11, 12,
                                     16, 17, 18, 19, 20, 21, 22, 27, 28, 43};

  std::string dated(int year) {
    return dns::af["event0"] + std::to_string(year) + dns::af["event1"];
  }

  class SectLists : public GameScene {
   protected:
    void SetUp() override {
      ASSERT_NO_FATAL_FAILURE(GameScene::SetUp());
      sc::random_source().seed(31337);
      sect().savetime = 1 << 30;  // no autosave unless a test asks for one
      sect().ints["year"] = kYear;
      // The build after a load or a new game: both lists empty, the trimmer running.
      lists().showrrect();
      lists().showrrect1();
      for (const char* view : {"Canvas/rrect", "Canvas/rrect1"}) at(view).set_active(true);
      engine.run_frames(1);
    }

    SectState& sect() { return root->state(); }
    SectChronicle& lists() { return root->screens().sect_chronicle; }
    sc::Node& sectlist() { return at("Canvas/rrect/content"); }
    sc::Node& shortlist() { return at("Canvas/rrect1/content"); }

    // Named members under ids 0 to n - 1.
    void addmembers(int n) {
      for (int k = 0; k < n; ++k) {
        person& p = support::add_member(sect());
        p.namel = "林";
        p.namef = "清远" + std::to_string(k);
      }
    }
    // A record written as the mechanisms write it, then the marks shown as at a frame's end.
    void write(const std::vector<int>& record) {
      chronicle::addhistory(sect(), record);
      root->showmarks();
    }
    // Entries not on their way out (a destroyed one goes at the frame's end).
    static std::vector<sc::Node*> entries(const sc::Node& list) {
      std::vector<sc::Node*> out;
      for (const auto& c : list.children())
        if (!c->destroy_pending()) out.push_back(c.get());
      return out;
    }
    static sc::Node* newest(const sc::Node& list) {
      std::vector<sc::Node*> all = entries(list);
      return all.empty() ? nullptr : all.back();
    }
    // The first line an entry shows: its one label, or the first label of its flow.
    static std::string firstline(const sc::Node& entry) {
      const sc::Node* label = entry.find("text1");
      if (!label) label = entry.find("text0");
      return label ? label->get<sc::Text>()->text() : "";
    }
  };

  // A record of `code` as its shape asks: argument k is person k where the shape marks a
  // person, else 1 (a valid target, elixir, line, faction, relation and artifact alike).
  std::vector<int> samplerecord(int code) {
    const chronicle::RecordShape shape = history::shape(code);
    std::vector<int> rec = {code};
    for (int k = 1; k <= shape.args; ++k) rec.push_back(shape.persons >> (k - 1) & 1u ? k : 1);
    return rec;
  }

  TEST_F(SectLists, OneTextIsAnEvent0EntryAndSeveralAreAnEvent1Flow) {
    addmembers(3);
    struct Case {
      std::vector<int> record;
      std::size_t segments;
      bool toshort;
    };
    const std::vector<Case> cases = {
        {{to_int(Chronicle::AttackRepelled), 0}, 1, true},
        {{to_int(Chronicle::LadderRaised), 3}, 1, false},
        {{to_int(Chronicle::LevelReached), 1, 1, 2}, 3, true},
        {{to_int(Chronicle::Injured), 2}, 3, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.record[0]);
      const std::optional<chronicle::Segments> text = history::re(sect(), c.record);
      ASSERT_TRUE(text);
      ASSERT_EQ(text->size(), c.segments);
      sc::Node& list = c.toshort ? shortlist() : sectlist();
      sc::Node& other = c.toshort ? sectlist() : shortlist();
      const std::size_t before = entries(list).size(), elsewhere = entries(other).size();
      write(c.record);
      ASSERT_EQ(entries(list).size(), before + 1);
      EXPECT_EQ(entries(other).size(), elsewhere);
      const sc::Node& entry = *newest(list);
      EXPECT_EQ(entry.name(), "entry" + std::to_string(c.record[0]));
      EXPECT_EQ(entry.rect.size.x, kEntryWidth);
      EXPECT_EQ(entry.rect.scale, (sc::Vec2{1, 1}));
      EXPECT_FALSE(entry.find("eventbt")) << "only a death offers an elixir";
      if (c.segments == 1) {
        // One label, as high as its text.
        sc::Text* label = entry.find("text1")->get<sc::Text>();
        EXPECT_EQ(label->text(), text->front());
        EXPECT_EQ(entry.rect.size.y, label->preferred_height());
        EXPECT_FALSE(entry.find("namebt0"));
      } else {
        // The flow: labels and the member's name button, lines of 40.
        EXPECT_FALSE(entry.find("text1"));
        EXPECT_TRUE(entry.find("namebt0"));
        EXPECT_TRUE(firstline(entry).starts_with(dated(kYear))) << firstline(entry);
        EXPECT_GE(entry.rect.size.y, 40);
        EXPECT_EQ(static_cast<int>(entry.rect.size.y) % 40, 0);
      }
    }
  }

  // Every code in turn: a short-list code to the short list, every other to the sect list, a
  // code without text nowhere.
  TEST_F(SectLists, EachRecordGoesToTheListOfItsCode) {
    addmembers(6);
    for (int code = 0; code <= chronicle::kLastCode; ++code) {
      SCOPED_TRACE(code);
      const std::vector<int> record = samplerecord(code);
      const bool hastext = history::re(sect(), record).has_value();
      const std::size_t sects = entries(sectlist()).size(), shorts = entries(shortlist()).size();
      write(record);
      const bool toshort = hastext && kShortCodes.contains(code);
      EXPECT_EQ(SectChronicle::isshortcode(code), kShortCodes.contains(code));
      EXPECT_EQ(entries(shortlist()).size(), shorts + (toshort ? 1 : 0));
      EXPECT_EQ(entries(sectlist()).size(), sects + (hastext && !toshort ? 1 : 0));
      if (hastext) {
        EXPECT_EQ(newest(toshort ? shortlist() : sectlist())->name(),
                  "entry" + std::to_string(code));
      }
    }
    EXPECT_TRUE(sect().marks.empty()) << "shown and cleared";
  }

  TEST_F(SectLists, RecordsWithoutTextShowNothing) {
    addmembers(2);
    for (const std::vector<int>& record : std::vector<std::vector<int>>{
             {to_int(Chronicle::Courtship), 0, 1},  // a code without text
             {to_int(Chronicle::DiedInFight)},      // too short: the member is missing
             {to_int(Chronicle::RaidLooted)},       // too short: the target is missing
         }) {
      SCOPED_TRACE(record[0]);
      DebugLines quiet;
      write(record);
      EXPECT_TRUE(entries(sectlist()).empty());
      EXPECT_TRUE(entries(shortlist()).empty());
    }
  }

  // The member's death: a button 5 px under the text, in 60 px of room added to the entry; a
  // tap plays the click, opens the member and offers the elixir that fits the death.
  TEST_F(SectLists, AMemberDeathOffersTheElixirThatFitsIt) {
    addmembers(3);
    struct Case {
      Chronicle code;
      std::vector<int> args;
      const char* caption;
      int item;
    };
    const std::vector<Case> cases = {
        {Chronicle::DiedInFight, {1}, "eventbt1", 0},
        {Chronicle::DiedOfAge, {2}, "eventbt0", 1},
        {Chronicle::DiedInBreakthrough, {1}, "eventbt1", 0},
        {Chronicle::DiedSuddenly, {2}, "eventbt1", 0},
        {Chronicle::DualCultivationDeath, {1, 0, 2}, "eventbt1", 0},
    };
    ASSERT_FALSE(dns::af["eventbt0"].empty());
    ASSERT_FALSE(dns::af["eventbt1"].empty());
    for (const Case& c : cases) {
      SCOPED_TRACE(to_int(c.code));
      lists().showrrect();
      engine.run_frames(1);
      std::vector<int> record = {to_int(c.code)};
      record.insert(record.end(), c.args.begin(), c.args.end());
      const std::optional<chronicle::Segments> text = history::re(sect(), record);
      ASSERT_TRUE(text && text->size() > 1);
      // The entry's own height before the button: the flow of its text.
      sc::Node* bare = gethistoty1(*root, *text, 0);
      ASSERT_TRUE(bare);
      const sc::Vec2 size = bare->rect.size;
      bare->destroy();

      sect().persons.at(record[1])->set_live(false);
      write(record);
      ASSERT_EQ(entries(sectlist()).size(), 1u) << "a death goes to the sect list";
      EXPECT_TRUE(entries(shortlist()).empty());
      sc::Node& entry = *newest(sectlist());
      sc::Node* bt = entry.find("eventbt");
      ASSERT_TRUE(bt);
      EXPECT_EQ(entry.rect.size, (sc::Vec2{size.x, size.y + 65}));
      EXPECT_EQ(bt->rect.pos, (sc::Vec2{0, -(size.y + 5)}));
      EXPECT_EQ(bt->rect.scale, (sc::Vec2{1, 1}));
      EXPECT_EQ(bt->find("Text")->get<sc::Text>()->text(), dns::af[c.caption]);

      engine.run_frames(1);  // laid out: the newest entry in view at the bottom
      const std::size_t clips = played().size();
      DebugLines debug;
      tap("Canvas/rrect/content/entry" + std::to_string(to_int(c.code)) + "/eventbt");
      ASSERT_GT(played().size(), clips);
      EXPECT_EQ(played()[clips], "se/bt.wav");
      // The member's panel first, then the offer (both tell the debug output until the person
      // panel and the game server are built).
      const std::string id = std::to_string(record[1]);
      std::vector<std::string> calls;
      for (const std::string& line : debug.lines)
        if (line.starts_with("showinfo") || line.starts_with("useitemv"))
          calls.push_back(line.substr(0, line.find(':')));
      EXPECT_EQ(calls, (std::vector<std::string>{"showinfo " + id,
                                                 "useitemv " + id + " " + std::to_string(c.item)}));
      at("Canvas1/helps").set_active(false);  // the offer's tip, closed for the next case
    }
  }

  TEST_F(SectLists, TheTrimmerTakesTheOldestEntryOfEachListOneAFrame) {
    // The 51st entry of the sect list: by the end of the next frame the oldest is gone.
    for (int points = 0; points <= 50; ++points) write({to_int(Chronicle::LadderRaised), points});
    std::vector<sc::Node*> written = entries(sectlist());
    ASSERT_EQ(written.size(), 51u);
    const sc::NodeRef oldest = written[0], second = written[1];
    engine.run_frames(1);
    EXPECT_FALSE(oldest);
    EXPECT_EQ(entries(sectlist()).size(), 50u);
    EXPECT_EQ(entries(sectlist()).front(), second.get());

    // A full short list and five records in one tick: one goes a frame, the oldest first.
    for (int k = 0; k < 10; ++k) write({to_int(Chronicle::AttackRepelled), 0});
    engine.run_frames(1);
    ASSERT_EQ(entries(shortlist()).size(), 10u);
    for (int k = 0; k < 5; ++k) write({to_int(Chronicle::AttackRepelled), 0});
    written = entries(shortlist());
    ASSERT_EQ(written.size(), 15u);
    for (std::size_t frame = 1; frame <= 5; ++frame) {
      engine.run_frames(1);
      EXPECT_EQ(entries(shortlist()).size(), 15 - frame);
      EXPECT_EQ(entries(shortlist()).front(), written[frame]);
    }
    engine.run_frames(3);
    EXPECT_EQ(entries(shortlist()).size(), 10u);
    EXPECT_EQ(entries(sectlist()).size(), 50u);
  }

  // Rebuilding a list empties it at once and shows its bottom; rebuilding the sect list again
  // starts no second trimmer, so a frame still takes one entry.
  TEST_F(SectLists, ARebuildEmptiesTheListsAndKeepsOneTrimmer) {
    for (int k = 0; k < 3; ++k) {
      write({to_int(Chronicle::LadderRaised), k});
      write({to_int(Chronicle::AttackRepelled), 0});
    }
    lists().showrrect();
    lists().showrrect1();
    EXPECT_TRUE(entries(sectlist()).empty());
    EXPECT_TRUE(entries(shortlist()).empty());
    engine.run_frames(1);
    EXPECT_EQ(sectlist().child_count(), 0u);
    EXPECT_EQ(shortlist().child_count(), 0u);

    for (int points = 0; points < 52; ++points) write({to_int(Chronicle::LadderRaised), points});
    engine.run_frames(1);
    EXPECT_EQ(entries(sectlist()).size(), 51u);
    EXPECT_EQ(at("Canvas/rrect").get<sc::ScrollView>()->normalized_position().y, 0);
  }

  TEST_F(SectLists, AfterALoadBothListsAreEmpty) {
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            "SectLists.AfterALoad");
    sect()._uuid = kUuid;
    buildsect(sect(), 6, 4);
    root->start_routine(root->savegame0());
    for (int frames = 0; sect().onsave && frames < 1000; ++frames) engine.run_frames(1);
    ASSERT_FALSE(sect().onsave);
    write({to_int(Chronicle::DiedInFight), 1});
    write({to_int(Chronicle::AttackRepelled), 0});
    ASSERT_EQ(entries(sectlist()).size(), 1u);
    ASSERT_EQ(entries(shortlist()).size(), 1u);

    root->loadgame(0);
    ASSERT_TRUE(sect().ints.re.contains("page0")) << "the game was entered";
    EXPECT_TRUE(entries(sectlist()).empty());
    EXPECT_TRUE(entries(shortlist()).empty());
    engine.run_frames(1);
    EXPECT_EQ(sectlist().child_count(), 0u);
    EXPECT_EQ(shortlist().child_count(), 0u);
  }

  // A seeded staffed sect through the controller's tick for a few years: every entry stands in
  // the list of its code, dated with the year in which the tick wrote it, and once the trimmer
  // has caught up the lists hold their bounds.
  TEST_F(SectLists, AFewYearsOfTheTickLandEachRecordInItsList) {
    constexpr int kYears = 3;
    support::build_running_sect(sect(), 40);
    sect().savetime = 1 << 30;
    std::size_t shown = 0;
    for (int t = 0; t < kYears * kTicksPerYear; ++t) {
      const sc::NodeRef lastsect = newest(sectlist()), lastshort = newest(shortlist());
      const int yearbefore = sect().ints["year"];
      root->set_onloop(true);
      root->mainloop0();
      const int yearafter = sect().ints["year"];
      for (auto [list, last] :
           {std::pair{&sectlist(), lastsect}, std::pair{&shortlist(), lastshort}}) {
        std::vector<sc::Node*> now = entries(*list);
        auto fresh = last ? std::find(now.begin(), now.end(), last.get()) + 1 : now.begin();
        for (auto it = fresh; it != now.end(); ++it) {
          const std::string& name = (*it)->name();
          ASSERT_TRUE(name.starts_with("entry")) << name;
          const int code = std::stoi(name.substr(5));
          EXPECT_EQ(kShortCodes.contains(code), list == &shortlist()) << "code " << code;
          ++shown;
          if (code == to_int(Chronicle::FirstAscension)) continue;  // told without a date
          const std::string line = firstline(**it);
          EXPECT_TRUE(line.starts_with(dated(yearbefore)) || line.starts_with(dated(yearafter)))
              << "code " << code << ": " << line;
        }
      }
      for (const auto& entry : sect().events)
        for (std::size_t i = 1; i < entry.size(); ++i)
          if (auto it = sect().persons.find(std::stoi(entry[i])); it != sect().persons.end())
            it->second->onevent = false;
      sect().events.clear();
      econ::dayevent(sect());
      engine.run_frames(2);
      if (HasFailure()) return;
    }
    EXPECT_GT(shown, 2u * SectChronicle::kShortListBound);
    EXPECT_FALSE(entries(sectlist()).empty());
    engine.run_frames(static_cast<int>(shown));
    EXPECT_LE(entries(sectlist()).size(), SectChronicle::kSectListBound);
    EXPECT_EQ(entries(shortlist()).size(), SectChronicle::kShortListBound);
  }

}  // namespace
