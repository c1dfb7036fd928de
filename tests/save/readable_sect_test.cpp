// The committed readable sect (assets/text/testsave/) on every build: each table parses, the
// development importer takes them all, and the sect it makes is the one the files describe and
// still holds what every screen needs to show something.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/dev_import.h"
#include "core/person.h"
#include "core/sect_state.h"
#include "support/readable_sect.h"

namespace {

using json = nlohmann::ordered_json;

class ReadableSect : public testing::Test {
 protected:
  bool import() {
    return devimport::importsect(sect, [this](std::string_view name) -> const json* {
      auto it = tables.find(std::string(name));
      return it == tables.end() ? nullptr : &it->second;
    });
  }

  std::map<std::string, json> tables = support::readable_tables();
  SectState sect;
};

TEST_F(ReadableSect, EveryCommittedTableParsesAndImports) {
  for (const char* name : support::kReadableTables)
    EXPECT_TRUE(tables.contains(name)) << name << " is missing or does not parse";
  ASSERT_TRUE(import());

  EXPECT_EQ(sect.persons.size(), tables["testsave/persons"].size());
  EXPECT_EQ(sect.books.size(), tables["testsave/books"].size());
  EXPECT_EQ(sect.legacys.size(), tables["testsave/legacys"].size());
  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    EXPECT_EQ(sect.equips[t].size(), tables["testsave/equips"][t].size()) << t;
  EXPECT_EQ(sect.ints.re.size(), tables["testsave/ints"]["re"].size());
  EXPECT_EQ(sect.floats.flag.re.size(), tables["testsave/floats"]["flag"]["re"].size());
  // Each record under the id it names.
  for (const auto& [key, record] : tables["testsave/persons"].items())
    EXPECT_EQ(record["id"].get<int>(), std::stoi(key)) << key;
}

TEST_F(ReadableSect, HoldsWhatEveryScreenShows) {
  ASSERT_TRUE(import());
  for (const std::string& lack : support::readable_sect_lacks(sect)) ADD_FAILURE() << lack;
}

// A hand edit that breaks a record's form stops the import at that table.
TEST_F(ReadableSect, AHandEditThatBreaksARecordStopsTheImport) {
  json& founder = tables["testsave/persons"]["0"];
  founder["facevalue"] = json::array({1});  // fewer values than the face has keys
  EXPECT_FALSE(import());
}

}  // namespace
