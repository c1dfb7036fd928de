// The load: a round trip into a fresh controller, the binding to the device, the restore
// of the backups, the dialogs and their named answers, and damaged files of every kind.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "core/dns.h"
#include "platform/routine.h"
#include "save_fixture.h"

namespace {

using nlohmann::ordered_json;

template <class Dict>
auto entries(const Dict& d) {
  std::vector<std::pair<typename std::decay_t<decltype(d.begin()->key)>,
                        std::decay_t<decltype(d.begin()->value)>>>
      out;
  for (const auto& e : d) out.emplace_back(e.key, e.value);
  return out;
}

// Every saved field of two records, by name and in declared order.
template <class Record>
void expectsamefields(const Record& a, const Record& b, const std::string& what) {
  const ordered_json ja = ordered_json::parse(tojson(a));
  const ordered_json jb = ordered_json::parse(tojson(b));
  ASSERT_EQ(ja.size(), jb.size()) << what;
  auto ib = jb.begin();
  for (auto ia = ja.begin(); ia != ja.end(); ++ia, ++ib) {
    EXPECT_EQ(ia.key(), ib.key()) << what;
    EXPECT_EQ(ia.value(), ib.value()) << what << " field " << ia.key();
  }
}

template <class Map, class Extra>
void expectsamerecords(const Map& a, const Map& b, const std::string& what, Extra extra) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (const auto& [id, record] : a) {
    auto it = b.find(id);
    ASSERT_NE(it, b.end()) << what << " " << id;
    expectsamefields(*record, *it->second, what + " " + std::to_string(id));
    extra(*record, *it->second);
  }
}

class LoadGame : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(*root, 8, 6);
  }
};

TEST_F(LoadGame, ARoundTripGivesBackEveryFieldInItsOrder) {
  save();
  freshroot();
  const Root& saved = *previous->get<Root>();  // the controller that saved
  // The state as read, before entering the game builds its panels.
  ASSERT_TRUE(root->readsave());

  expectsamerecords(saved.persons, root->persons, "person", [](const person& a, const person& b) {
    EXPECT_EQ(entries(a.face), entries(b.face));
    EXPECT_EQ(a.history, b.history);
    EXPECT_FALSE(b.onchange);
  });
  for (std::size_t t = 0; t < 5; ++t)
    expectsamerecords(saved.equips[t], root->equips[t], "artifact " + std::to_string(t),
                      [](const equip& a, const equip& b) {
                        ASSERT_EQ(a.soulface.has_value(), b.soulface.has_value()) << a.id;
                        if (a.soulface) {
                          EXPECT_EQ(entries(*a.soulface), entries(*b.soulface));
                        }
                        EXPECT_FALSE(b.onchange);
                      });
  expectsamerecords(saved.books, root->books, "manual", [](const book&, const book&) {});
  expectsamerecords(saved.legacys, root->legacys, "inheritance",
                    [](const legacy&, const legacy&) {});
  EXPECT_TRUE(root->equips[2][1]->soulface.has_value());
  EXPECT_FALSE(root->equips[2][0]->soulface.has_value());

  // The stores, keys in their first-insertion order.
  EXPECT_EQ(entries(root->ints.re), entries(saved.ints.re));
  EXPECT_EQ(entries(root->floats.re), entries(saved.floats.re));
  EXPECT_EQ(entries(root->floats.flag.re), entries(saved.floats.flag.re));
  EXPECT_FALSE(root->floats.flag["direct"]);
  EXPECT_EQ(entries(root->flags.re), entries(saved.flags.re));
  EXPECT_EQ(entries(root->helps.re), entries(saved.helps.re));
  EXPECT_EQ(entries(root->sf.re), entries(saved.sf.re));
  EXPECT_EQ(entries(root->personstring.re), entries(saved.personstring.re));
  EXPECT_EQ(entries(root->bookstring.re), entries(saved.bookstring.re));
  for (std::size_t t = 0; t < 5; ++t)
    EXPECT_EQ(entries(root->equipstring[t].re), entries(saved.equipstring[t].re));

  // And the whole load enters the game with the countdown full.
  const loadroad road = load();
  EXPECT_TRUE(road.entered);
  EXPECT_FALSE(road.broke);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(root->savetime, 36);
}

TEST_F(LoadGame, ASaveOfAnotherDeviceDoesNotLoad) {
  save();
  freshroot();
  root->_uuid = "5c1f9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";  // one character of the key differs
  const loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_FALSE(road.entered);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_TRUE(root->persons.empty());
}

TEST_F(LoadGame, IdentifiersThatShareTheKeyCharactersReadEachOthersSaves) {
  save();
  freshroot();
  root->_uuid = "XX1e9a0b-7-anything";
  EXPECT_TRUE(load().entered);
}

TEST_F(LoadGame, AMissingLiveFileRestoresTheBackupsWithoutAsking) {
  save();
  root->ints["zeta"] = 40;
  root->persons[5]->set_age(99);
  save();
  std::filesystem::remove(live("persons_value"));
  freshroot();
  const loadroad road = load();
  EXPECT_TRUE(road.entered);
  EXPECT_FALSE(road.broke);
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(root->ints["zeta"], -5);
  EXPECT_EQ(root->persons[5]->age(), 20);
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(std::filesystem::exists(live(base))) << base;
    EXPECT_FALSE(std::filesystem::exists(backup(base))) << base;
  }
}

TEST_F(LoadGame, ASaveCutShortAfterItsRotationLoadsTheSaveBefore) {
  save();
  root->ints["zeta"] = 40;
  const sc::RoutineId id = root->start_routine(root->savegame0());
  engine.run_frames(5);  // rotated, and the first pairs written
  engine.routines().stop(id);
  freshroot();
  EXPECT_TRUE(load().entered);
  EXPECT_EQ(root->ints["zeta"], -5);
}

TEST_F(LoadGame, ADamagedPairAsksForTheBackupsWhichLoadTheSaveBefore) {
  save();
  root->ints["zeta"] = 40;
  save();
  writefile(live("persons_value"), "{\"re\":[\"{\"]}");
  freshroot();
  loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_TRUE(root->persons.empty());
  EXPECT_TRUE(root->ints.re.empty());
  EXPECT_EQ(root->sf["gongde"], 12) << "the settings read before the failure stay";

  answerdialog();  // "loadbackup" by name
  EXPECT_EQ(dialog(), "");
  EXPECT_EQ(root->ints["zeta"], -5);
  EXPECT_EQ(root->persons.size(), 8u);
}

TEST_F(LoadGame, ADamagedPairRightAfterTheFirstSaveLeadsToANewGame) {
  save();
  writefile(live("ints_key"), "");
  freshroot();
  EXPECT_TRUE(load().broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  DebugLines log;
  answerdialog();  // no backups: nothing is restored and no live file is deleted
  for (std::string_view base : savefiles) EXPECT_TRUE(std::filesystem::exists(live(base)));
  EXPECT_EQ(dialog(), dns::af["nosavedate"]);
  answerdialog();  // "startgame9": the founding screen of a first game
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Start9"), log.lines.end());
  EXPECT_TRUE(at("Canvas/startgame").active_self());
  EXPECT_EQ(dialog(), "");
}

TEST_F(LoadGame, TheFirstRunOffersANewGame) {
  freshroot();
  const loadroad road = load();
  EXPECT_FALSE(road.broke);
  EXPECT_FALSE(road.entered);
  EXPECT_EQ(dialog(), dns::af["nosavedate1"]);
  for (std::string_view base : savefiles) EXPECT_FALSE(std::filesystem::exists(live(base)));
  answerdialog();
  EXPECT_TRUE(at("Canvas/startgame").active_self());
}

// A record text inside a pair whose lists read well.
struct badrecord {
  const char* name;
  const char* pair;
  std::size_t index;
  std::function<std::string(std::string)> damage;
};

void PrintTo(const badrecord& c, std::ostream* os) {
  *os << c.name;
}

class LoadBrokenRecord : public LoadGame, public testing::WithParamInterface<badrecord> {};

TEST_P(LoadBrokenRecord, FailsItsPairLikeAnyDamage) {
  save();
  const badrecord& c = GetParam();
  ordered_json values = ordered_json::parse(readfile(live(valuefile(c.pair))));
  auto& text = values["re"][c.index];
  text = c.damage(text.get<std::string>());
  writefile(live(valuefile(c.pair)), values.dump());
  freshroot();
  EXPECT_TRUE(load().broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Load, LoadBrokenRecord,
    testing::Values(
        badrecord{"PersonNotJson", "persons", 2, [](std::string) { return "{\"id\":"; }},
        badrecord{
            "PersonChronicleNotAList", "persons", 3,
            [](std::string t) { return replaced(t, "\"_history\":[\"", "\"_history\":[\"x"); }},
        badrecord{"PersonFaceShort", "persons", 1,
                  [](std::string t) {
                    return replaced(t, "\"facevalue\":[", "\"facevalue\":[],\"x\":[");
                  }},
        badrecord{"PersonFaceKeyTwice", "persons", 0,
                  [](std::string t) {
                    return replaced(t, "\"facekey\":[\"type\"", "\"facekey\":[\"body\"");
                  }},
        badrecord{"PersonElementsTooFew", "persons", 4,
                  [](std::string t) { return replaced(t, "\"lgs\":[true,", "\"lgs\":["); }},
        badrecord{"ArtifactSpiritFaceShort", "equips1", 1,
                  [](std::string t) {
                    return replaced(t, "\"facevalue\":[", "\"facevalue\":[],\"y\":[");
                  }},
        badrecord{"ArtifactEffectTooLong", "equips0", 0,
                  [](std::string t) { return replaced(t, "\"effect\":[", "\"effect\":[1,"); }},
        badrecord{"ManualNotAnObject", "books", 1, [](std::string) { return "[1,2]"; }},
        badrecord{"InheritanceWrongKind", "legacys", 0,
                  [](std::string t) { return replaced(t, "\"id\":0", "\"id\":\"0\""); }}),
    [](const testing::TestParamInfo<badrecord>& info) { return std::string(info.param.name); });

TEST_F(LoadGame, AnOutOfRangeValueFailsTheLoad) {
  root->persons[6]->set_level_l(14);
  save();
  freshroot();
  const loadroad road = load();
  EXPECT_TRUE(road.broke);
  EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
  EXPECT_NE(std::find_if(road.lines.begin(), road.lines.end(),
                         [](const std::string& l) { return l.find("person 6") != l.npos; }),
            road.lines.end());
}

TEST_F(LoadGame, OfTwoTextsWithOneOwnIdTheLaterWins) {
  save();
  person copy = *root->persons[3];
  copy.namef = "后来者";
  copy.faceto();
  copy.onchange = false;
  root->personstring.re.set(99, tojson(copy));  // cached under another key
  root->persons[3]->set_age(33);
  save();
  freshroot();
  ASSERT_TRUE(load().entered);
  EXPECT_EQ(root->persons.size(), 8u);
  EXPECT_EQ(root->persons[3]->namef, "后来者");
  EXPECT_EQ(root->personstring.re.size(), 9u);
}

TEST_F(LoadGame, TheResetKeepsOnlyTheSettings) {
  root->tf["temp1"] = "x";
  root->events.push_back({"1"});
  root->persons0[0] = root->persons[0].get();
  root->joblist[0] = root->persons[0].get();
  root->equiplist[0] = root->equips[0][0].get();
  root->showadd[3] = true;
  root->varinit();
  EXPECT_TRUE(root->persons.empty() && root->persons0.empty() && root->joblist.empty());
  EXPECT_TRUE(root->equiplist.empty() && root->equiplist0.empty());
  EXPECT_TRUE(root->personstring.re.empty() && root->bookstring.re.empty());
  for (std::size_t t = 0; t < 5; ++t)
    EXPECT_TRUE(root->equips[t].empty() && root->equipstring[t].re.empty());
  EXPECT_TRUE(root->books.empty() && root->legacys.empty() && root->legacystring.re.empty());
  EXPECT_TRUE(root->ints.re.empty() && root->helps.re.empty() && root->flags.re.empty());
  EXPECT_TRUE(root->floats.re.empty() && root->floats.flag.re.empty());
  EXPECT_TRUE(root->tf.empty() && root->events.empty() && root->showadd.re.empty());
  EXPECT_EQ(root->sf["gongde"], 12);
  EXPECT_EQ(root->_uuid, kUuid);
}

TEST_F(LoadGame, TheDialogAnswersAreNamedCalls) {
  EXPECT_TRUE(root->calls().has("loadbackup"));
  EXPECT_TRUE(root->calls().has("startgame9"));
}

}  // namespace
