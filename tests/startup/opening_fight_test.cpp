// The opening fight of a new sect: the screen, the win with its drawn rewards and the
// founder's strength after it, and play beginning one frame later.
#include <cmath>
#include <optional>

#include "chronicle/history.h"
#include "core/convert.h"
#include "economy/store_keys.h"
#include "platform/random.h"
#include "startup_fixture.h"

namespace {

class OpeningFight : public StartupTest {
 protected:
  void SetUp() override {
    StartupTest::SetUp();
    tofounding();
    tap(std::string(kFounding) + "enterbt");
    ASSERT_TRUE(shown("Canvas/startgame1"));
  }
};

TEST_F(OpeningFight, TheScreenWaitsForTheFightWithTheLoopHeld) {
  EXPECT_FALSE(shown("Canvas/startgame"));
  EXPECT_TRUE(shown("Canvas/lrect"));
  EXPECT_FALSE(shown(std::string(kRows) + "text1/pausebt"));
  EXPECT_EQ(text("Canvas/startgame1/tarname"), dns::af["fighttar0"]);
  EXPECT_EQ(text("Canvas/startgame1/text0/ftre2"), dns::af["fighte2"]);
  EXPECT_EQ(text("Canvas/startgame1/fightbt/Text"), dns::af["fightbtt"]);
  EXPECT_TRUE(pressable("Canvas/startgame1/fightbt"));
  engine->advance(3);
  EXPECT_EQ(sect().ints["time"], 0) << "no tick before the fight";
  EXPECT_FALSE(sect().onloop());
}

TEST_F(OpeningFight, TheFounderWinsAloneAndTheSectTakesWhatWasDrawn) {
  person& p = founder();
  const double money = sect().floats["money"];
  tap("Canvas/startgame1/fightbt");
  EXPECT_FALSE(pressable("Canvas/startgame1/fightbt"));
  EXPECT_FALSE(shown("Canvas/startgame1"));
  EXPECT_TRUE(shown(std::string(kRows) + "text1/pausebt"));
  EXPECT_TRUE(sect().flags["fighttar0"]);
  EXPECT_FALSE(p.born);

  // The stocks got each reward 0 to 2 times its table amount, and the sect list shows the
  // record of what they got: {13, target 0, then each resource code and amount}.
  const auto reward = dns::fightreward[0];
  std::vector<int> record = {13, 0};
  for (std::size_t i = 0; i < reward.size(); i += 2) {
    const double got = sect().floats[econ::rescodekey(reward[i])] - (reward[i] == 0 ? money : 0);
    EXPECT_EQ(got, std::trunc(got)) << reward[i];
    EXPECT_GE(got, 0) << reward[i];
    EXPECT_LE(got, 2 * reward[i + 1]) << reward[i];
    record.push_back(reward[i]);
    record.push_back(static_cast<int>(got));
  }
  const sc::Node& list = at("Canvas/rrect/content");
  ASSERT_EQ(list.child_count(), 1u) << "the fight's record alone, in the sect list";
  const std::optional<chronicle::Segments> written = chronicle::history::re(sect(), record);
  ASSERT_TRUE(written && written->size() == 1);
  EXPECT_EQ(list.child(0)->find("text1")->get<sc::Text>()->text(), written->front());
  ASSERT_FALSE(p.history.empty());
  EXPECT_EQ(p.history.back(), (std::vector<int>{sect().ints["year"], 13, 15}));

  // Strength left: (1 - r * (20 * 0.25 / a)) * cap for a draw r from 0.8 to 1.2.
  const float a = static_cast<float>(p.atkmax);
  auto left = [&](float r) { return trunc_cast<int>((1 - r * (5.0f / a)) * a); };
  EXPECT_GE(p.atk(), left(1.2f));
  EXPECT_LE(p.atk(), left(0.8f));
  EXPECT_LT(p.atk(), p.atkmax);
}

TEST_F(OpeningFight, PlayBeginsOneFrameLaterOnTheHomeTab) {
  tap("Canvas/startgame1/fightbt");
  EXPECT_EQ(sect().ints["page0"], 0);
  EXPECT_TRUE(shown("Canvas/crect0") && shown("Canvas/tabs") && shown("Canvas/rrect"));
  EXPECT_TRUE(sect().onloop());
  EXPECT_TRUE(sect().loadsc);
  EXPECT_EQ(sect().ints["time"], 0);
  engine->advance(1.05);
  EXPECT_EQ(sect().ints["time"], 1);
}

}  // namespace
