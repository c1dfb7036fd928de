// The development importer: a sect written out as readable tables comes back as the sect it
// was, caches and all, and a missing or malformed table stops it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/dev_import.h"
#include "core/record_json.h"
#include "save_fixture.h"

namespace {

using json = nlohmann::ordered_json;

template <class Store>
json storetable(const Store& store) {
  json re = json::object();
  for (const auto& e : store.re) re[e.key] = e.value;
  return {{"re", re}};
}

template <class Map>
json recordtable(const Map& records) {
  json out = json::object();
  for (const auto& [id, record] : records) out[std::to_string(id)] = json::parse(tojson(*record));
  return out;
}

class DevImport : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(sect, 8, 6);
    // The records' save texts, as a save would write them first.
    save();
    tables["testsave/ints"] = storetable(sect.ints);
    tables["testsave/floats"] = storetable(sect.floats);
    tables["testsave/floats"]["flag"] = storetable(sect.floats.flag);
    tables["testsave/flags"] = storetable(sect.flags);
    tables["testsave/helps"] = storetable(sect.helps);
    tables["testsave/sf"] = storetable(sect.sf);
    tables["testsave/books"] = recordtable(sect.books);
    tables["testsave/legacys"] = recordtable(sect.legacys);
    tables["testsave/equips"] = json::array();
    for (const auto& type : sect.equips) tables["testsave/equips"].push_back(recordtable(type));
    tables["testsave/persons"] = recordtable(sect.persons);
  }

  bool import(SectState& into) {
    return devimport::importsect(into, [this](std::string_view name) -> const json* {
      auto it = tables.find(std::string(name));
      return it == tables.end() ? nullptr : &it->second;
    });
  }

  std::map<std::string, json> tables;
};

TEST_F(DevImport, ASectWrittenAsTablesComesBackWithItsCaches) {
  SectState& fresh = freshsect();
  ASSERT_TRUE(import(fresh));
  EXPECT_EQ(fresh.ints.keytojson(), sect.ints.keytojson());
  EXPECT_EQ(fresh.ints.valuetojson(), sect.ints.valuetojson());
  EXPECT_EQ(fresh.floats.valuetojson(), sect.floats.valuetojson());
  EXPECT_EQ(fresh.floats.flag.keytojson(), sect.floats.flag.keytojson());
  EXPECT_EQ(fresh.sf.valuetojson(), sect.sf.valuetojson());
  ASSERT_EQ(fresh.persons.size(), sect.persons.size());
  // Every field as it was but the bonus sums, which the import works out from the
  // manuals, artifacts and inheritance held; the cache holds the record as it now is.
  auto withoutsums = [](const person& p) {
    json j = json::parse(tojson(p));
    for (const char* sum : {"_effect0", "_effect1", "_effect2"}) j.erase(sum);
    return j;
  };
  for (const auto& [id, p] : sect.persons) {
    const person& back = *fresh.persons.at(id);
    EXPECT_EQ(withoutsums(back), withoutsums(*p)) << id;
    EXPECT_EQ(back.history, p->history) << id;
    EXPECT_FALSE(back.onchange) << id;
    const std::string* cached = fresh.personstring.re.find(id);
    ASSERT_NE(cached, nullptr) << id;
    EXPECT_EQ(*cached, tojson(back)) << id;
  }

  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    EXPECT_EQ(fresh.equipstring[t].valuetojson(), sect.equipstring[t].valuetojson()) << t;
  EXPECT_EQ(fresh.bookstring.valuetojson(), sect.bookstring.valuetojson());
}

// A table written by hand keeps the records' "onchange": true; the import caches each record
// as the save caches one it wrote, unchanged since.
TEST_F(DevImport, ARecordMarkedChangedIsCachedAsTheSaveCachesIt) {
  int marked = 0;
  for (json& type : tables["testsave/equips"])
    for (auto& [key, record] : type.items()) {
      record["onchange"] = true;
      ++marked;
    }
  ASSERT_GT(marked, 0) << "the sect holds artifacts";
  SectState& fresh = freshsect();
  ASSERT_TRUE(import(fresh));
  for (std::size_t t = 0; t < fresh.equips.size(); ++t)
    for (const auto& [id, e] : fresh.equips[t]) {
      EXPECT_FALSE(e->onchange) << t << "/" << id;
      const std::string* cached = fresh.equipstring[t].re.find(id);
      ASSERT_NE(cached, nullptr) << t << "/" << id;
      EXPECT_EQ(*cached, tojson(*e)) << t << "/" << id;
    }
}

TEST_F(DevImport, AMissingOrMalformedTableStopsTheImport) {
  struct Case {
    const char* table;
    json value;
  };
  const Case cases[] = {
      {"testsave/ints", nullptr},
      {"testsave/flags", json::array()},
      {"testsave/sf", {{"re", json::array()}}},
      {"testsave/equips", json::array({json::object()})},
      {"testsave/persons", {{"0", "not a person"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    const json kept = tables[c.table];
    if (c.value.is_null())
      tables.erase(c.table);
    else
      tables[c.table] = c.value;
    EXPECT_FALSE(import(freshsect()));
    tables[c.table] = kept;
  }
}

}  // namespace
