// The opening fight of a new sect: the screen, the win with its drawn rewards and the
// founder's strength after it, and play beginning one frame later.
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

  ASSERT_FALSE(sect().sectrecords.empty());
  const std::vector<int>& record = sect().sectrecords.back();
  const auto reward = dns::fightreward[0];
  ASSERT_EQ(record.size(), reward.size() + 2);
  EXPECT_EQ(record[0], 13);
  EXPECT_EQ(record[1], 0);
  for (std::size_t i = 0; i < reward.size(); i += 2) {
    EXPECT_EQ(record[i + 2], reward[i]);
    const int got = record[i + 3];
    EXPECT_GE(got, 0);
    EXPECT_LE(got, 2 * reward[i + 1]);
    EXPECT_EQ(sect().floats[econ::rescodekey(reward[i])], (reward[i] == 0 ? money : 0) + got)
        << reward[i];
  }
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
