// The readable sect entered through the development importer in the real scene: the sect is
// the one its files describe, the save caches are rebuilt from the records, the bonus sums
// are worked out again, and the main screen shows it with the loop running.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "core/items.h"
#include "core/person.h"
#include "core/record_json.h"
#include "core/root.h"
#include "platform/text.h"
#include "support/game_fixture.h"
#include "support/readable_sect.h"

namespace {

using json = nlohmann::ordered_json;

class ReadableSectLoad : public support::SceneTest {
 protected:
  void SetUp() override {
    support::fresh_data_dir(std::filesystem::path(SC_BUILD_DIR) / "screens_saves" /
                            "readable_sect");
    loadscene();
    engine.run_frames(1);
  }

  std::string text(const std::string& path) { return at(path).get<sc::Text>()->text(); }

  std::map<std::string, json> tables = support::readable_tables();
};

TEST_F(ReadableSectLoad, TheSectOfTheFilesOnTheMainScreen) {
  ASSERT_TRUE(support::load_readable_sect(engine, *root));
  SectState& sect = root->state();

  // What the files say.
  EXPECT_EQ(sect.persons.size(), tables["testsave/persons"].size());
  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    EXPECT_EQ(sect.equips[t].size(), tables["testsave/equips"][t].size()) << t;
  EXPECT_EQ(sect.books.size(), tables["testsave/books"].size());
  const json& ints = tables["testsave/ints"]["re"];
  EXPECT_EQ(sect.ints["time"], ints["time"].get<int>());
  EXPECT_EQ(sect.ints["job1"], ints["job1"].get<int>());
  EXPECT_EQ(sect.ints["writer"], ints["writer"].get<int>());
  EXPECT_EQ(sect.helps["homename"].get(),
            tables["testsave/helps"]["re"]["homename"].get<std::string>());
  const json& founder = tables["testsave/persons"]["0"];
  EXPECT_EQ(sect.persons.at(0)->namel, founder["namel"].get<std::string>());
  EXPECT_EQ(sect.persons.at(0)->equip[0], founder["equip"][0].get<int>());

  // The caches are the records as they now are; the bonus sums of what a member wears agree
  // with the grown sect's.
  for (const auto& [id, p] : sect.persons) {
    const std::string* cached = sect.personstring.re.find(id);
    ASSERT_NE(cached, nullptr) << id;
    EXPECT_EQ(*cached, tojson(*p)) << id;
  }
  for (std::size_t t = 0; t < sect.equips.size(); ++t)
    for (const auto& [id, e] : sect.equips[t]) {
      const std::string* cached = sect.equipstring[t].re.find(id);
      ASSERT_NE(cached, nullptr) << t << "/" << id;
      EXPECT_EQ(*cached, tojson(*e)) << t << "/" << id;
    }
  for (std::size_t k = 0; k < founder["_effect1"].size(); ++k)
    EXPECT_NEAR(sect.persons.at(0)->_effect1[k], founder["_effect1"][k].get<float>(), 0.01) << k;

  // The main screen on the home tab, the loop running and the first tick's refresh drawn.
  engine.advance(1.0);
  EXPECT_TRUE(sect.onloop());
  EXPECT_GT(sect.ints["time"], ints["time"].get<int>()) << "the loop ticks";
  for (const char* panel : {"Canvas/crect0", "Canvas/lrect", "Canvas/rrect", "Canvas/tabs"})
    EXPECT_TRUE(at(panel).active_in_hierarchy()) << panel;
  EXPECT_FALSE(at("Canvas/startgame").active_self()) << "no founding screen over it";
  const person& leader = *sect.persons.at(sect.ints["job1"]);
  EXPECT_EQ(text("Canvas/crect0/content/block0/namebt/Text"), leader.namel + leader.namef);
  EXPECT_EQ(text("Canvas/lrect/content/text0"), sect.helps["homename"].get());
}

}  // namespace
