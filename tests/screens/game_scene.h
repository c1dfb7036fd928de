#pragma once
// The game's real scene files loaded into a headless engine, with the text tables of
// language 0, the controller started, and helpers to tap nodes by path and to read back
// the clips that were played.
#include <string>
#include <vector>

#include "screens/screens.h"
#include "support/game_fixture.h"

class GameScene : public support::SceneTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(loadscene());
    engine.run_frames(1);  // the controller's start step
  }

  // A text as the tip dialog shows it: without the break its last line ends on.
  static std::string astip(std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    return text;
  }

  // The clips started since the fixture began, by resource file ("se/bt.wav"), in order.
  std::vector<std::string> played() const { return support::clips_played(*backend); }
};
