/*
 * Exercises the keyed stores and JSON lists that hold saved state: reads, writes through the
 * indexer, and the trip to text and back. A store is written as two texts, keytojson and
 * valuetojson, whose "re" lists match by position, and setre rebuilds it from that pair. Most
 * checks therefore concern order, what a failed setre leaves behind, and values that JSON cannot
 * hold directly. The float store also keeps a second store, flag, with marks for keys written
 * through its indexer.
 */
#include "core/stores.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Copies the entries in stored order, so comparing two results checks the order as well as the
// content.
template <typename Store>
auto pairs_of(const Store& store) {
  using entry = typename decltype(store.re)::entry;
  // The key and value types come from the store's entry type, so one helper serves both string and
  // integer keys.
  std::vector<std::pair<decltype(entry::key), decltype(entry::value)>> out;
  for (const auto& e : store.re) out.emplace_back(e.key, e.value);
  return out;
}

using int_pairs = std::vector<std::pair<std::string, std::int32_t>>;

TEST(Stores, MissingKeyReadsDefaultAndIsNotInserted) {
  mydicint ints;
  const mydicint& cints = ints;
  mydicfloat floats;
  mydicbool flags;
  mydicstring helps;
  mydicbool0 showadd;

  EXPECT_EQ(ints.get("year"), 0);
  EXPECT_EQ(cints["year"], 0);
  // Naming the type forces the indexer's result to convert to a plain int, as a caller's
  // assignment would.
  int through_indexer = ints["year"];
  EXPECT_EQ(through_indexer, 0);
  EXPECT_EQ(floats["money"], 0.0);
  EXPECT_FALSE(flags["unlock3"]);
  EXPECT_EQ(helps.get("name"), "");
  EXPECT_FALSE(showadd[12]);

  EXPECT_TRUE(ints.re.empty());
  EXPECT_TRUE(floats.re.empty());
  // Reading through the float indexer must not mark the key; marks belong to writes.
  EXPECT_TRUE(floats.flag.re.empty());
  EXPECT_TRUE(flags.re.empty());
  EXPECT_TRUE(helps.re.empty());
  EXPECT_TRUE(showadd.re.empty());
  EXPECT_EQ(ints.keytojson(), R"({"re":[]})");
  EXPECT_EQ(ints.valuetojson(), R"({"re":[]})");
}

TEST(Stores, SettingAnExistingKeyKeepsItsPlace) {
  mydicint ints;
  ints["a"] = 1;
  ints["b"] = 2;
  ints["c"] = 3;
  // Overwriting "a" must not move it to the end, since keys and values are saved as lists matched
  // by position.
  ints["a"] = 4;
  EXPECT_EQ(ints.keytojson(), R"({"re":["a","b","c"]})");
  EXPECT_EQ(ints.valuetojson(), R"({"re":[4,2,3]})");
}

TEST(Stores, CompoundWritesGoThroughTheIndexer) {
  mydicint ints;
  // The key is absent, so the sum starts from the default 0 and the write creates the entry.
  ints["w2"] += 5;
  ++ints["w2"];
  ints["w3"] -= 2;
  EXPECT_EQ(ints.get("w2"), 6);
  EXPECT_EQ(ints.get("w3"), -2);
  EXPECT_TRUE(ints["w2"] == 6);
  // Both sides are indexer results. The assignment must copy the value 6 into a new "w4" entry,
  // not make the left side refer to "w2".
  ints["w4"] = ints["w2"];
  EXPECT_EQ(ints.get("w4"), 6);
  EXPECT_EQ(ints.keytojson(), R"({"re":["w2","w3","w4"]})");

  mydicfloat floats;
  // A compound write counts as a write, so it marks the key just as plain assignment does.
  floats["money"] -= 2.5;
  EXPECT_EQ(floats.get("money"), -2.5);
  EXPECT_TRUE(floats.flag.get("money"));

  mydicstring helps;
  helps["name"] = "青云";
  helps["name"] += "宗";
  EXPECT_EQ(helps.get("name"), "青云宗");
}

TEST(Stores, FloatIndexerMarksTheKeyOnce) {
  mydicfloat floats;
  floats["money"] = 10;
  floats["grass0"] = 1.5;
  EXPECT_EQ(floats.flag.keytojson(), R"({"re":["money","grass0"]})");
  EXPECT_EQ(floats.flag.valuetojson(), R"({"re":[true,true]})");

  // A second write to a marked key must not add a second mark, or the flag store would list
  // "money" twice.
  floats["money"] = 20;
  EXPECT_EQ(floats.keytojson(), R"({"re":["money","grass0"]})");
  EXPECT_EQ(floats.flag.keytojson(), R"({"re":["money","grass0"]})");

  // Writing the dictionary directly, or loading it, leaves the marks alone.
  floats.re.set("rock0", 3);
  // The load replaces the values but not the marks, so afterwards the marks name keys that the
  // store no longer holds.
  ASSERT_TRUE(floats.setre(R"({"re":["dan0"]})", R"({"re":[1.0]})"));
  EXPECT_EQ(floats.flag.keytojson(), R"({"re":["money","grass0"]})");
}

TEST(Stores, CompactJsonForms) {
  mydicint ints;
  ints["year"] = 3;
  ints["job1"] = -1;
  EXPECT_EQ(ints.keytojson(), R"({"re":["year","job1"]})");
  EXPECT_EQ(ints.valuetojson(), R"({"re":[3,-1]})");

  mydicbool flags;
  flags["x"] = true;
  // Storing false still creates an entry, unlike reading a missing key, which also gives false.
  flags["y"] = false;
  EXPECT_EQ(flags.valuetojson(), R"({"re":[true,false]})");

  savestring cache;
  // The record is itself JSON text saved as a string inside JSON, so its quotes are escaped a
  // second time on output.
  cache.re.set(0, R"({"name":"a\"b"})");
  cache.re.set(2, "{}");
  EXPECT_EQ(cache.keytojson(), R"({"re":[0,2]})");
  EXPECT_EQ(cache.valuetojson(), R"({"re":["{\"name\":\"a\\\"b\"}","{}"]})");
}

// One load attempt: the two texts given to setre, the result expected, and the entries expected
// afterwards, in order.
struct SetreCase {
  const char* what;
  const char* keys;
  const char* values;
  bool ok;
  int_pairs after;  // the store held {"old": 9} before
};

// The store starts with one old entry, which shows whether a failed load had begun to replace the
// content.
class StoreSetre : public testing::TestWithParam<SetreCase> {};

TEST_P(StoreSetre, ReplacesOrLeavesWhatTheAttemptLeft) {
  const SetreCase& c = GetParam();
  mydicint ints;
  ints["old"] = 9;
  EXPECT_EQ(ints.setre(c.keys, c.values), c.ok);
  EXPECT_EQ(pairs_of(ints), c.after);
}

// Expected when a text is refused as a whole: the old entry survives because nothing was cleared.
const int_pairs kUntouched = {{"old", 9}};

// Two kinds of failure differ in what they leave. A text that does not parse into a list of the
// right type leaves the store as it was. Once both lists are read, the old content goes and pairs
// are added until one fails: keys a, a with values 1, 2 stop at the second a and leave a = 1.
// Surplus values are ignored, while missing values are a failure.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoreSetre,
    testing::Values(
        SetreCase{"pairs", R"({"re":["a","b"]})", R"({"re":[1,2]})", true, {{"a", 1}, {"b", 2}}},
        SetreCase{"empty lists", R"({"re":[]})", R"({"re":[]})", true, {}},
        SetreCase{"repeated key", R"({"re":["a","a"]})", R"({"re":[1,2]})", false, {{"a", 1}}},
        SetreCase{"fewer values",
                  R"({"re":["a","b","c"]})",
                  R"({"re":[1,2]})",
                  false,
                  {{"a", 1}, {"b", 2}}},
        SetreCase{
            "more values", R"({"re":["a","b"]})", R"({"re":[1,2,3]})", true, {{"a", 1}, {"b", 2}}},
        SetreCase{"values not json", R"({"re":["a"]})", "{re:[1", false, kUntouched},
        SetreCase{"keys not json", "", R"({"re":[1]})", false, kUntouched},
        SetreCase{"no list", R"({"re":["a"]})", R"({"other":[1]})", false, kUntouched},
        SetreCase{"null list", R"({"re":["a"]})", R"({"re":null})", false, kUntouched},
        SetreCase{"not an object", R"(["a"])", R"({"re":[1]})", false, kUntouched},
        SetreCase{"wrong element type", R"({"re":["a"]})", R"({"re":["1"]})", false, kUntouched},
        SetreCase{"key not a string", R"({"re":[1]})", R"({"re":[1]})", false, kUntouched},
        SetreCase{"beyond 32 bits", R"({"re":["a"]})", R"({"re":[2147483648]})", false, kUntouched},
        SetreCase{"fraction", R"({"re":["a"]})", R"({"re":[1.5]})", false, kUntouched},
        SetreCase{"int limits",
                  R"({"re":["a","b"]})",
                  R"({"re":[-2147483648,2147483647]})",
                  true,
                  {{"a", -2147483648}, {"b", 2147483647}}}),
    [](const testing::TestParamInfo<SetreCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, and they must be
      // unique within the suite.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(Stores, RoundTripKeepsPairsAndOrder) {
  mydicint ints;
  for (int i = 0; i < 50; ++i) ints["work" + std::to_string(i) + "boss"] = i * 7 - 100;
  mydicint ints2;
  ASSERT_TRUE(ints2.setre(ints.keytojson(), ints.valuetojson()));
  EXPECT_EQ(pairs_of(ints2), pairs_of(ints));

  mydicfloat floats;
  // Values that a shortened decimal form would change, from the smallest positive double, 5e-324,
  // to the largest.
  const double tricky[] = {0.1,
                           1.0 / 3,
                           -0.0,
                           1e-300,
                           5e-324,
                           123456789.123456789,
                           std::numeric_limits<double>::max(),
                           -2.5e15};
  // The current size serves as the key, so entry i is stored under the text of i and the loop
  // below can find it.
  for (double v : tricky) floats[std::to_string(floats.re.size())] = v;
  mydicfloat floats2;
  ASSERT_TRUE(floats2.setre(floats.keytojson(), floats.valuetojson()));
  ASSERT_EQ(floats2.re.size(), std::size(tricky));
  for (std::size_t i = 0; i < std::size(tricky); ++i) {
    EXPECT_EQ(floats2.get(std::to_string(i)), tricky[i]) << i;
    // -0.0 equals 0.0 in a comparison, so losing the sign would show up only here.
    EXPECT_EQ(std::signbit(floats2.get(std::to_string(i))), std::signbit(tricky[i])) << i;
  }

  mydicbool flags;
  // "b" goes in before "a", so a store that sorted its keys would fail the comparison.
  flags["b"] = true;
  flags["a"] = false;
  mydicbool flags2;
  ASSERT_TRUE(flags2.setre(flags.keytojson(), flags.valuetojson()));
  EXPECT_EQ(pairs_of(flags2), pairs_of(flags));

  mydicstring helps;
  helps["name"] = "青云宗";
  // Quotes, a backslash and control characters must be escaped on writing and restored on reading.
  helps["quote"] = "say \"hi\"\\ \n\t\x01";
  // The empty string is a valid key with its own entry.
  helps[""] = "";
  mydicstring helps2;
  ASSERT_TRUE(helps2.setre(helps.keytojson(), helps.valuetojson()));
  EXPECT_EQ(pairs_of(helps2), pairs_of(helps));

  savestring cache;
  cache.re.set(5, R"({"id":5,"name":"李\"四"})");
  cache.re.set(1, "{}");
  savestring cache2;
  ASSERT_TRUE(cache2.setre(cache.keytojson(), cache.valuetojson()));
  EXPECT_EQ(pairs_of(cache2), pairs_of(cache));
}

TEST(Stores, NonFiniteDoubleKeepsTheSaveReadable) {
  mydicfloat floats;
  floats["a"] = std::numeric_limits<double>::quiet_NaN();
  floats["b"] = 2;
  // JSON has no NaN, so it is written as null and read back as NaN. The key keeps its place, and
  // "b" still pairs with 2.
  EXPECT_EQ(floats.valuetojson(), R"({"re":[null,2.0]})");
  mydicfloat floats2;
  ASSERT_TRUE(floats2.setre(floats.keytojson(), floats.valuetojson()));
  EXPECT_TRUE(std::isnan(floats2.get("a")));
  EXPECT_EQ(floats2.get("b"), 2.0);
}

TEST(Stores, TextThatIsNotUtf8) {
  // The sect store writes a replacement character rather than failing.
  mydicstring helps;
  // The byte 0xff cannot occur in UTF-8. It comes back as EF BF BD, the encoding of U+FFFD, so the
  // text grows from three bytes to five.
  helps["name"] = "ab\xff";
  mydicstring helps2;
  ASSERT_TRUE(helps2.setre(helps.keytojson(), helps.valuetojson()));
  EXPECT_EQ(helps2.get("name"), "ab\xEF\xBF\xBD");

  // A record cache that cannot be written gives the empty text, which the save skips.
  savestring cache;
  cache.re.set(0, "{\"name\":\"\xff\"}");
  // The keys are integers, so their list can still be written when the values cannot.
  EXPECT_EQ(cache.keytojson(), R"({"re":[0]})");
  EXPECT_EQ(cache.valuetojson(), "");
}

TEST(Stores, RecordCacheLoadIsOneAttemptWithPartialState) {
  savestring cache;
  cache.re.set(7, "{}");
  // Key 0 repeats at the third position. By then the old entry 7 is gone and two pairs are in, and
  // they stay.
  EXPECT_FALSE(cache.setre(R"({"re":[0,1,0]})", R"({"re":["x","y","z"]})"));
  std::vector<std::pair<std::int32_t, std::string>> partial = {{0, "x"}, {1, "y"}};
  EXPECT_EQ(pairs_of(cache), partial);

  // This text fails before any entry is touched, so the store still holds what the previous
  // attempt left.
  EXPECT_FALSE(cache.setre(R"({"re":[0]})", "not json"));
  EXPECT_EQ(pairs_of(cache), partial);

  // Keys of this store are integers; the text "0" is not converted.
  EXPECT_FALSE(cache.setre(R"({"re":["0"]})", R"({"re":["x"]})"));
  EXPECT_EQ(pairs_of(cache), partial);
}

TEST(Stores, ClearEmpties) {
  mydicint sf;
  sf["lan"] = 1;
  sf.clear();
  EXPECT_TRUE(sf.re.empty());
  EXPECT_EQ(sf.get("lan"), 0);
  // A cleared store must take new entries, with no trace of "lan" in the order.
  sf["music"] = 1;
  EXPECT_EQ(sf.keytojson(), R"({"re":["music"]})");

  mydicbool0 showadd;
  showadd[3] = true;
  EXPECT_TRUE(showadd[3]);
  showadd.clear();
  EXPECT_FALSE(showadd[3]);
}

TEST(JsonLists, RecordArrays) {
  myarray<std::int32_t> empty;
  EXPECT_EQ(empty.tojson(), R"({"re":[]})");

  myarray<std::int32_t> record{{1, 5, 7}};
  EXPECT_EQ(record.tojson(), R"({"re":[1,5,7]})");
  auto back = myarray<std::int32_t>::fromjson(record.tojson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->re, record.re);

  // Elements are not converted between types: true is no integer, 1 is no bool and null is no
  // text. One bad element refuses the whole list.
  EXPECT_FALSE(myintlist::fromjson(R"({"re":[1,true]})"));
  EXPECT_FALSE(myboollist::fromjson(R"({"re":[1]})"));
  EXPECT_FALSE(mystringlist::fromjson(R"({"re":[null]})"));
  // Whitespace between tokens is accepted, although the writer puts none there.
  auto spaced = myintlist::fromjson(" { \"re\" : [ 1 , 2 ] } ");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(spaced->re, (std::vector<std::int32_t>{1, 2}));
}

}  // namespace
