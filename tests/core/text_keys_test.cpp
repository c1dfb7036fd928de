// Every text key the code can form must be in both language tables with a text. Each part
// of the game adds the key families it forms to kKeyFamilies.
#include <algorithm>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "core/formatters.h"
#include "support/text_fixture.h"

namespace {

struct NumberRange {
  int first, last;  // both included
};

// A stem followed by one number from each range, in order ("equip" {0..4} {0..5}), then
// the suffix ("tag" {0..24} "c").
struct KeyFamily {
  std::string_view stem;
  std::vector<NumberRange> numbers;
  std::string_view suffix = {};
};

const std::vector<KeyFamily> kKeyFamilies = {
    // number texts and colour tags
    {"wan", {}},
    {"color", {}},
    // dialog captions
    {"yesbt", {}},
    {"nobt", {}},
    {"enterbt", {}},
    // cultivation levels: realms (-1 the dead, 9 ascended), stages of realms 0-1 and 2-8
    {"level_l", {{-1, 9}}},
    {"level_s0", {{0, 9}}},
    {"level_s1", {{0, 3}}},
    // items: effect kinds, grades, kinds by slot, weapon kinds, spirit syllables
    {"effect", {{0, 10}}},
    {"mlevel", {{0, 7}}},
    {"equip", {{0, 3}, {0, 3}}},
    {"equip4", {{0, 5}}},
    {"soulname", {}},
    {"book", {{0, 10}}},
    {"legacyname", {}},
    {"legacyname0", {}},
    {"tianti", {{1, 9}}},
    {"tiantis", {{1, 9}}},
    // use conditions: sex, required and allowed heads, roots and elements
    {"cond00", {}},
    {"cond01", {}},
    {"cond10", {}},
    {"cond11", {}},
    {"cond100", {}},
    {"cond40", {}},
    {"cond41", {}},
    {"linggen", {}},
    {"linggen", {{0, 7}}},
    {"lg", {{0, 7}}},
    // people: name lists and traits
    {"allnamel", {}},
    {"allnamef", {}},
    {"allnamef1", {}},
    {"tag", {{0, 24}}},
    // pets: the family names of the two kinds, by face type
    {"pet0", {{3, 4}}},
    {"pet1", {{3, 4}}},
    // saving and loading: the busy message, a failed save, the loader's three dialogs
    {"waitsave", {}},
    {"savefail", {}},
    {"nosavedate", {}},
    {"nosavedate", {{0, 1}}},
    // the day loop: work places, outer disciples, lines, rate help texts, posts
    {"w0", {}},
    {"w", {{2, 6}}},
    {"waimen", {}},
    {"ren", {}},
    {"nopeoplespeed", {}},
    {"work0t0", {}},
    {"work0t1", {}},
    {"base", {}},
    {"j", {{0, 8}}},
    {"h", {{3, 6}}},
    {"helpallneimen", {{0, 2}}},
    {"atk", {}},
    {"infot1", {{2, 6}}},
    {"outputt4", {}},
    {"work2atk", {}},
    {"workt0", {}},
    {"outputt0", {}},
    {"mei", {}},
    {"s", {}},
    {"help_waimenspeed", {}},
    {"nowaimenspeed", {}},
    {"y", {}},
    {"job-1", {}},
    {"job1", {}},
    {"pblank1", {}},
    {"job", {{4, 9}}},
    {"job", {{11, 15}}},
    // the main screen's frame: resource rows, grades, calendar, tabs
    {"helpcontent", {}},
    {"money", {}},
    {"neimen", {}},
    {"xianzhi", {}},
    {"people", {}},
    {"peoples", {}},
    {"flynum", {}},
    {"tianti", {}},
    {"nomoneyspeed", {}},
    {"nogspeed", {}},
    {"norspeed", {}},
    {"g", {{0, 7}}},
    {"r", {{0, 7}}},
    {"date", {{0, 5}}},
    {"tabbt", {{0, 4}}},
    // the settings tab: rows, option captions, links, questions
    {"on", {}},
    {"off", {}},
    {"config", {{0, 10}}},
    {"config40", {}},
    {"helpconfig6", {}},
    {"time", {{0, 3}}},
    {"speed", {{0, 3}}},
    {"savegame", {}},
    {"staff", {{0, 1}}},
    {"staff1url0", {}},
    {"staff1url", {}},
    {"quitbt", {}},
    {"askquit", {}},
    {"restartbt", {}},
    {"askrestart", {}},
    // the founding screen: captions, merit, names, qualities, offered traits, tips
    {"startgame_title", {}},
    {"gongde", {}},
    {"helpgongde", {}},
    {"startgame_malebt0_Text", {}},
    {"startgame_malebt1_Text", {}},
    {"startgame_changefacebt_Text", {}},
    {"startgame_input0", {}},
    {"startgame_input01", {}},
    {"startgame_input1", {}},
    {"startgame_input2_help0", {}},
    {"startgame_input2_roundbt", {}},
    {"age0", {}},
    {"age1", {}},
    {"fami", {}},
    {"fami0", {}},
    {"level", {}},
    {"expspeed", {}},
    {"tags", {}},
    {"tag0c", {}},
    {"tag1c", {}},
    {"tag2c", {}},
    {"tag3c", {}},
    {"tag4c", {}},
    {"tag5c", {}},
    {"tag6c", {}},
    {"tag7c", {}},
    {"tag8c", {}},
    {"tag19c", {}},
    {"noname", {{1, 2}}},
    {"fnamel", {}},
    {"fnamef", {}},
    {"fhomename", {}},
    // the opening fight
    {"block2title", {}},
    {"goto", {}},
    {"fightet", {}},
    {"fighte2", {}},
    {"fighttar0", {}},
    {"fightbtt", {}},
    // the home tab: leader, tournament, fights, gathering, workshop, elixirs
    {"fighttar", {{0, 7}}},
    {"fighttar", {{0, 7}}, "c"},
    {"fighte", {{0, 2}}},
    {"tag", {{0, 24}}, "c"},
    {"dan", {{0, 10}}},
    {"dan", {{0, 10}}, "c"},
    {"equip", {{0, 4}}},
    {"fami", {{1, 3}}},
    {"job1", {}},
    {"failtext", {}},
    {"infot9", {}},
    {"usedanbt", {}},
    {"exp", {}},
    {"block1title", {}},
    {"help_champion", {}},
    {"championbt", {}},
    {"championtime", {}},
    {"s", {}},
    {"help_fight", {}},
    {"fightbt0", {}},
    {"fightbt1", {}},
    {"autofightteam", {}},
    {"fightbart", {}},
    {"collection", {}},
    {"collectionbt1", {}},
    {"collectionbt2", {}},
    {"helpcollection", {}},
    {"output", {}},
    {"output1", {}},
    {"output2", {}},
    {"outputt0", {}},
    {"outputt1", {}},
    {"outputt3", {}},
    {"outputt4", {}},
    {"outputt5", {}},
    {"outputunlock", {}},
    {"unlock", {}},
    {"helpoutput", {}},
    {"workruns", {}},
    {"nounlock", {}},
    {"nomaterial", {}},
    {"heal", {}},
    {"healt", {}},
    {"healbt", {}},
    {"leader", {}},
    {"fightteamtitle", {}},
    {"mei", {}},
    {"atk", {}},
    {"champion1", {}},
    {"champion2", {}},
    {"getdisciple", {}},
    {"name", {}},
    {"age0", {}},
    {"age1", {}},
    {"level", {}},
    {"fami", {}},
    {"cardtags", {}},
    {"choosemaster", {}},
    {"choosemasterbt0", {}},
    {"asknomaster", {}},
    {"nochampion", {}},
    {"noprize", {}},
    {"closebt", {}},
    {"pblank1", {}},
    {"nodan", {}},
    {"nodan0", {}},
    {"nodan1", {}},
    {"askusedan0", {}},
    {"askusedan1", {}},
    {"askusedan2", {}},
    {"shopbt1", {}},
    // the portrait page: tabs, zoom, choosers, the empty gallery, the tiles' marks
    {"crect2bt", {{0, 2}}},
    {"scale", {{0, 1}}},
    {"closebt", {}},
    {"crect2title", {{1, 2}}},
    {"crect2empty", {}},
    // the storehouse: an artifact page with nothing on it
    {"crect3empty", {}},
};

std::vector<std::string> all_keys() {
  std::vector<std::string> keys;
  for (const KeyFamily& family : kKeyFamilies) {
    std::vector<std::string> formed = {std::string(family.stem)};
    for (NumberRange range : family.numbers) {
      std::vector<std::string> longer;
      for (const std::string& key : formed)
        for (int n = range.first; n <= range.last; ++n) longer.push_back(dns::textkey(key, n));
      formed = std::move(longer);
    }
    for (std::string& key : formed) key += family.suffix;
    keys.insert(keys.end(), formed.begin(), formed.end());
  }
  return keys;
}

nlohmann::ordered_json read_table(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in) << path;
  return nlohmann::ordered_json::parse(in, nullptr, false);
}

struct Table {
  const char* name;
  std::string path;
};

void PrintTo(const Table& table, std::ostream* os) {
  *os << table.path;
}

class TextKeys : public testing::TestWithParam<Table> {};

TEST_P(TextKeys, EveryFormedKeyHasAText) {
  nlohmann::ordered_json table = read_table(GetParam().path);
  ASSERT_TRUE(table.is_object()) << GetParam().path;
  auto texts = dns::texttable::fromjson(table);
  ASSERT_TRUE(texts) << "not an object of texts: " << GetParam().path;

  std::vector<std::string> keys = all_keys();
  for (const char* formed : {"wan", "level_l-1", "level_l9", "level_s09", "level_s13"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), formed), keys.end()) << formed;
  for (const std::string& key : keys) {
    ASSERT_TRUE(texts->contains(key)) << key << " missing from " << GetParam().path;
    EXPECT_FALSE((*texts)[key].empty()) << key << " is empty in " << GetParam().path;
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, TextKeys,
    testing::Values(Table{"chs", std::string(SC_ASSET_DIR) + "/text/chstext/af.json"},
                    Table{"chz", std::string(SC_GEN_ASSET_DIR) + "/text/chztext/af.json"}),
    [](const testing::TestParamInfo<Table>& info) { return std::string(info.param.name); });

// The formatters form only keys of the families above: over their whole domain they look
// up nothing that the shipped table lacks.
class FormedByCode : public TextTableTest {};

TEST_F(FormedByCode, LevelTextsOfEveryRealmAndStage) {
  use_texts(read_table(std::string(SC_ASSET_DIR) + "/text/chstext/af.json"));
  DebugLines log;
  for (int l = -1; l <= 9; ++l) {
    int last_stage = l <= 1 ? 12 : 3;  // realms 0 and 1 cap the stage at 9 themselves
    for (int s = 0; s <= last_stage; ++s) EXPECT_FALSE(relevel(l, s).empty());
  }
  EXPECT_FALSE(shownum(123456).empty());
  EXPECT_EQ(log.lines, std::vector<std::string>{});
}

TEST(LanguageNames, BothLanguagesNamed) {
  nlohmann::ordered_json lan = read_table(std::string(SC_ASSET_DIR) + "/text/lan.json");
  EXPECT_EQ(lan.value("lan0", ""), "简体中文");
  EXPECT_EQ(lan.value("lan1", ""), "繁體中文");
}

}  // namespace
