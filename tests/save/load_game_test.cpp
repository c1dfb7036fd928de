// The load: a round trip into a fresh state, the binding to the device, the restore of the
// backups, damaged files of every kind and the reset of the game state.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include "save_fixture.h"
#include "support/text_fixture.h"  // DebugLines

namespace {

using nlohmann::ordered_json;

// Flattens a store into key and value pairs in the order it iterates, so that one EXPECT_EQ of two
// results compares the order of the keys as well as their values.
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
  // Both records go through tojson, so only what it writes is compared, and ordered_json keeps the
  // fields in the order of the text.
  const ordered_json ja = ordered_json::parse(tojson(a));
  const ordered_json jb = ordered_json::parse(tojson(b));
  // A failure here leaves this helper, not the calling test. Equal sizes are what lets the loop
  // step ib without checking it against jb.end().
  ASSERT_EQ(ja.size(), jb.size()) << what;
  auto ib = jb.begin();
  for (auto ia = ja.begin(); ia != ja.end(); ++ia, ++ib) {
    EXPECT_EQ(ia.key(), ib.key()) << what;
    EXPECT_EQ(ia.value(), ib.value()) << what << " field " << ia.key();
  }
}

// Equal sizes, plus each id of `a` found in `b`, mean that both maps hold the same ids. `extra`
// gets each pair of records for the checks that belong to one type.
template <class Map, class Extra>
void expectsamerecords(const Map& a, const Map& b, const std::string& what, Extra extra) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (const auto& [id, record] : a) {
    auto it = b.find(id);
    // A missing id has to end the helper here, because `it` is dereferenced next.
    ASSERT_NE(it, b.end()) << what << " " << id;
    expectsamefields(*record, *it->second, what + " " + std::to_string(id));
    extra(*record, *it->second);
  }
}

// The sect is built but not yet saved when a test begins. The checks for 8 persons rest on the 8
// passed here.
class LoadGame : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(sect, 8, 6);
  }
};

TEST_F(LoadGame, ARoundTripGivesBackEveryFieldInItsOrder) {
  save();
  SectState& fresh = freshsect();
  ASSERT_TRUE(wholesave());
  ASSERT_TRUE(readsave(fresh));

  expectsamerecords(sect.persons, fresh.persons, "person", [](const person& a, const person& b) {
    EXPECT_EQ(entries(a.face), entries(b.face));
    EXPECT_EQ(a.history, b.history);
    // A record just read agrees with its cached text, so it must not come back marked as changed.
    EXPECT_FALSE(b.onchange);
  });
  for (std::size_t t = 0; t < 5; ++t)
    expectsamerecords(sect.equips[t], fresh.equips[t], "artifact " + std::to_string(t),
                      [](const equip& a, const equip& b) {
                        // Both or neither may have one; a mismatch has to stop the lambda before
                        // an empty optional is dereferenced.
                        ASSERT_EQ(a.soulface.has_value(), b.soulface.has_value()) << a.id;
                        if (a.soulface) {
                          EXPECT_EQ(entries(*a.soulface), entries(*b.soulface));
                        }
                        EXPECT_FALSE(b.onchange);
                      });
  expectsamerecords(sect.books, fresh.books, "manual", [](const book&, const book&) {});
  expectsamerecords(sect.legacys, fresh.legacys, "inheritance",
                    [](const legacy&, const legacy&) {});
  // One artifact with a soulface and one without, so the comparison above has met both cases.
  EXPECT_TRUE(fresh.equips[2][1]->soulface.has_value());
  EXPECT_FALSE(fresh.equips[2][0]->soulface.has_value());

  // The stores, keys in their first-insertion order.
  EXPECT_EQ(entries(fresh.ints.re), entries(sect.ints.re));
  EXPECT_EQ(entries(fresh.floats.re), entries(sect.floats.re));
  EXPECT_EQ(entries(fresh.floats.flag.re), entries(sect.floats.flag.re));
  EXPECT_FALSE(fresh.floats.flag["direct"]);
  EXPECT_EQ(entries(fresh.flags.re), entries(sect.flags.re));
  EXPECT_EQ(entries(fresh.helps.re), entries(sect.helps.re));
  EXPECT_EQ(entries(fresh.sf.re), entries(sect.sf.re));
  EXPECT_EQ(entries(fresh.personstring.re), entries(sect.personstring.re));
  EXPECT_EQ(entries(fresh.bookstring.re), entries(sect.bookstring.re));
  for (std::size_t t = 0; t < 5; ++t)
    EXPECT_EQ(entries(fresh.equipstring[t].re), entries(sect.equipstring[t].re));
}

// The key is characters 2 to 9 of the identifier. They read 1f9a0b-7 here, while the save was made
// with 1e9a0b-7, so the load fails and leaves the state empty.
TEST_F(LoadGame, ASaveOfAnotherDeviceDoesNotLoad) {
  save();
  SectState& fresh = freshsect();
  fresh._uuid = "5c1f9a0b-7d2f-4b83-9e61-0a4c8f3d2b17";  // one character of the key differs
  EXPECT_FALSE(readsave(fresh));
  EXPECT_TRUE(fresh.ints.re.empty());
  EXPECT_TRUE(fresh.persons.empty());
}

TEST_F(LoadGame, IdentifiersThatShareTheKeyCharactersReadEachOthersSaves) {
  save();
  SectState& fresh = freshsect();
  // Characters 2 to 9 are again 1e9a0b-7; what stands before and after them plays no part in the
  // key.
  fresh._uuid = "XX1e9a0b-7-anything";
  EXPECT_TRUE(readsave(fresh));
  EXPECT_EQ(fresh.persons.size(), 8u);
}

TEST_F(LoadGame, AMissingLiveFileIsMendedByTheBackups) {
  save();
  sect.ints["zeta"] = 40;
  sect.persons[5]->set_age(99);
  // This save turns the files of the first one, with zeta at -5 and person 5 aged 20, into the
  // backups.
  save();
  std::filesystem::remove(live("persons_value"));
  EXPECT_FALSE(wholesave());
  restorebackups();
  ASSERT_TRUE(wholesave());
  SectState& fresh = freshsect();
  ASSERT_TRUE(readsave(fresh));
  // The restore takes back the whole set, not just the missing file: zeta is -5 again although the
  // second save's ints files were intact. Otherwise the state would mix two moments.
  EXPECT_EQ(fresh.ints["zeta"], -5);
  EXPECT_EQ(fresh.persons[5]->age(), 20);
  for (std::string_view base : savefiles) {
    EXPECT_TRUE(exists(base)) << base;
    // Backups are moved into place, not copied, so none may remain.
    EXPECT_FALSE(std::filesystem::exists(backup(base))) << base;
  }
}

TEST_F(LoadGame, ASaveCutShortAfterItsRotationLoadsTheSaveBefore) {
  save();
  sect.ints["zeta"] = 40;
  {
    // The run is dropped at the end of this block, before its last step, so aftersave is never
    // reached for it.
    SaveRun run(sect);
    for (int step = 0; step < 5; ++step) run.step();  // rotated, and the first pairs written
  }
  // The rotation has moved the old files away, so pairs not yet written have no live files.
  EXPECT_FALSE(wholesave());
  restorebackups();
  SectState& fresh = freshsect();
  ASSERT_TRUE(readsave(fresh));
  EXPECT_EQ(fresh.ints["zeta"], -5);
}

TEST_F(LoadGame, ADamagedPairFailsAndTheBackupsLoadTheSaveBefore) {
  save();
  sect.ints["zeta"] = 40;
  save();
  // A well-formed list whose only record text is a lone brace. wholesave still passes; the damage
  // comes out when readsave parses the record.
  writefile(live("persons_value"), "{\"re\":[\"{\"]}");
  ASSERT_TRUE(wholesave());
  SectState& fresh = freshsect();
  EXPECT_FALSE(readsave(fresh));
  // sf is read ahead of persons, so a failed load can leave a state partly filled. The next
  // attempt therefore starts from another fresh state.
  EXPECT_EQ(fresh.sf["gongde"], 12) << "the pairs before the damaged one are read";
  EXPECT_TRUE(fresh.persons.empty());

  restorebackups();
  // freshsect destroys the state it made before, so `fresh` must not be used from here on.
  SectState& second = freshsect();
  ASSERT_TRUE(readsave(second));
  EXPECT_EQ(second.ints["zeta"], -5);
  EXPECT_EQ(second.persons.size(), 8u);
}

TEST_F(LoadGame, WithoutBackupsTheRestoreMovesNothing) {
  // A single save into an empty directory has nothing to rotate, so there are no backups.
  save();
  writefile(live("ints_key"), "");
  const auto damaged = livebytes();
  EXPECT_FALSE(readsave(freshsect()));
  restorebackups();  // no backups: nothing is restored and no live file is deleted
  EXPECT_EQ(livebytes(), damaged);
  EXPECT_FALSE(readsave(freshsect()));
}

TEST_F(LoadGame, TheFirstRunHasNoSave) {
  EXPECT_FALSE(wholesave());
  // With neither live files nor backups, the restore must not create anything.
  restorebackups();
  EXPECT_FALSE(wholesave());
  for (std::string_view base : savefiles) EXPECT_FALSE(exists(base)) << base;
}

// A record text inside a pair whose lists read well.
struct badrecord {
  const char* name;
  const char* pair;
  // Position in the file's "re" list, not the id of the record.
  std::size_t index;
  // Takes the good record text and returns the one stored in its place.
  std::function<std::string(std::string)> damage;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of badrecord.
// Without it a failing case prints as raw bytes.
void PrintTo(const badrecord& c, std::ostream* os) {
  *os << c.name;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the one in LoadGame.
class LoadBrokenRecord : public LoadGame, public testing::WithParamInterface<badrecord> {};

TEST_P(LoadBrokenRecord, FailsItsPairLikeAnyDamage) {
  save();
  const badrecord& c = GetParam();
  // Record files hold plain JSON, so nothing is deciphered here. One text is exchanged and the
  // list keeps its length, which leaves the record itself as the cause of the failure.
  ordered_json values = ordered_json::parse(readfile(live(valuefile(c.pair))));
  auto& text = values["re"][c.index];
  text = c.damage(text.get<std::string>());
  writefile(live(valuefile(c.pair)), values.dump());
  EXPECT_FALSE(readsave(freshsect()));
}

// Replaces the first match only. A miss is reported, since a case that damages nothing proves
// nothing; ASSERT cannot be used in a function that returns a value.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Among the cases, lgs loses its first element, effect gains one, and an id turns from a number
// into text. The names become test names, so they may not contain spaces.
INSTANTIATE_TEST_SUITE_P(
    Load, LoadBrokenRecord,
    testing::Values(
        badrecord{"PersonNotJson", "persons", 2, [](std::string) { return "{\"id\":"; }},
        badrecord{
            "PersonChronicleNotAList", "persons", 3,
            [](std::string t) { return replaced(t, "\"_history\":[\"", "\"_history\":[\"x"); }},
        badrecord{"PersonFaceShort", "persons", 1,
                  [](std::string t) {
                    // The values move under a key named x, leaving facevalue empty while facekey
                    // still lists its keys.
                    return replaced(t, "\"facevalue\":[", "\"facevalue\":[],\"x\":[");
                  }},
        badrecord{"PersonFaceKeyTwice", "persons", 0,
                  [](std::string t) {
                    // The list keeps its length, so comparing counts with facevalue would not
                    // catch this one.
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
  // The writer stores 14 without complaint; the range is checked by the load.
  sect.persons[6]->set_level_l(14);
  save();
  DebugLines log;
  EXPECT_FALSE(readsave(freshsect()));
  // The log has to name the refused record, so that a failed load can be traced to it.
  EXPECT_NE(std::find_if(log.lines.begin(), log.lines.end(),
                         [](const std::string& l) { return l.find("person 6") != l.npos; }),
            log.lines.end());
}

TEST_F(LoadGame, OfTwoTextsWithOneOwnIdTheLaterWins) {
  save();
  person copy = *sect.persons[3];
  copy.namef = "后来者";
  copy.faceto();
  copy.onchange = false;
  // This text carries the id 3. As a new key, 99 goes to the end of the cache, behind the text
  // kept under 3.
  sect.personstring.re.set(99, tojson(copy));  // cached under another key
  sect.persons[3]->set_age(33);
  save();
  SectState& fresh = freshsect();
  ASSERT_TRUE(readsave(fresh));
  // Nine texts are read, two of them with id 3, so eight persons result while the cache keeps all
  // nine keys.
  EXPECT_EQ(fresh.persons.size(), 8u);
  EXPECT_EQ(fresh.persons[3]->namef, "后来者");
  EXPECT_EQ(fresh.personstring.re.size(), 9u);
}

TEST_F(LoadGame, TheResetKeepsOnlyTheSettings) {
  // These are filled first, so that finding them empty below shows that varinit cleared them.
  sect.tf["temp1"] = "x";
  sect.events.push_back({"1"});
  // persons0 holds a bare pointer to a person that persons owns; clearing persons alone would
  // leave it dangling.
  sect.persons0[0] = sect.persons[0].get();
  sect.showadd[3] = true;
  sect.varinit();
  EXPECT_TRUE(sect.persons.empty() && sect.persons0.empty());
  EXPECT_TRUE(sect.personstring.re.empty() && sect.bookstring.re.empty());
  for (std::size_t t = 0; t < 5; ++t)
    EXPECT_TRUE(sect.equips[t].empty() && sect.equipstring[t].re.empty());
  EXPECT_TRUE(sect.books.empty() && sect.legacys.empty() && sect.legacystring.re.empty());
  EXPECT_TRUE(sect.ints.re.empty() && sect.helps.re.empty() && sect.flags.re.empty());
  EXPECT_TRUE(sect.floats.re.empty() && sect.floats.flag.re.empty());
  EXPECT_TRUE(sect.tf.empty() && sect.events.empty() && sect.showadd.re.empty());
  EXPECT_EQ(sect.sf["gongde"], 12);
  EXPECT_EQ(sect._uuid, kUuid);
}

}  // namespace

// The event queue is not saved: persons saved while their question waited would stay busy
// for good (never writers, never counted, immune to fights) after a load.
TEST_F(LoadGame, NobodyStillWaitsOnAnEventAfterALoad) {
  sect.persons.at(1)->onevent = true;
  sect.persons.at(2)->onevent = true;
  save();
  SectState& fresh = freshsect();
  ASSERT_TRUE(wholesave());
  ASSERT_TRUE(readsave(fresh));
  for (const auto& [id, p] : fresh.persons) EXPECT_FALSE(p->onevent) << id;
  // Unlike in the plain round trip, a loaded person is marked as changed here, because freeing it
  // made it differ from its saved text.
  EXPECT_TRUE(fresh.persons.at(1)->onchange) << "the next save writes the freed person";
}
