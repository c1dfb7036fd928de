// The scene controller on the real scene: its start values, the run switch and what it
// drives, the back-key rule, quitting and the page switch.
#include <gtest/gtest.h>

#include "game_scene.h"
#include "platform/button.h"
#include "platform/device.h"
#include "platform/image.h"

namespace {

// Checks go through node paths, and shown() reads a node's own switch, so a panel can count as
// shown while its parent is hidden.
class Controller : public GameScene {
 protected:
  bool shown(const std::string& path) { return at(path).active_self(); }
  bool pressable(const std::string& path) { return at(path).get<sc::Button>()->interactable(); }
  // Runs a frame before reading the pixels, so the picture includes whatever the test changed just
  // before the call.
  std::vector<uint8_t> frame() {
    engine.run_frames(1);
    return backend->renderer().read_frame().pixels;
  }
};

TEST_F(Controller, StartValuesAndSceneReferences) {
  // A second controller built apart from the scene gives the bare start values; the fixture's own
  // root is used further down for the scene references.
  Root fresh;
  EXPECT_FALSE(fresh.onloop());
  for (int type : {ArtifactList::Storehouse, ArtifactList::Picker})
    EXPECT_EQ(fresh.screens().artifact_list.left(type), 0u) << "no artifact list open";
  EXPECT_EQ(fresh.state().drugs, (std::array<int, 2>{0, 0}));
  const std::array<int, 8> prices{4, 40, 400, 4000, 40000, 400000, 4000000, 40000000};
  EXPECT_EQ(fresh.state().nsaleg, prices);
  EXPECT_EQ(fresh.state().nsaler, prices);
  EXPECT_EQ(fresh.state().rooteffect, (std::array<float, 11>{}));
  EXPECT_TRUE(fresh.state().myurl.ends_with("/quillmar/games/kem/")) << fresh.state().myurl;
  EXPECT_TRUE(fresh.state()._uuid.empty());
  for (const auto& artifacts : fresh.state().equips) EXPECT_TRUE(artifacts.empty());

  // Addresses are compared, so each reference must be the very node at that path.
  EXPECT_EQ(root->this1.get(), &at("Canvas1"));
  EXPECT_EQ(root->canvas3.get(), &at("canvas3"));
  EXPECT_EQ(root->space0.get(), &at("Canvas/space0"));
  EXPECT_EQ(root->scene(), &scene);
}

TEST_F(Controller, RunSwitchDrivesThePauseIconsAndTheGatherButtons) {
  const std::string pause = "Canvas/lrect/content/text1/pausebt/";
  const std::string gather = "Canvas/crect0/content/block3/";
  // Off, on, off covers a switch in both directions, whatever state the scene started in.
  for (bool on : {false, true, false}) {
    root->set_onloop(on);
    EXPECT_EQ(root->onloop(), on);
    EXPECT_EQ(shown(pause + "Image0"), on);
    EXPECT_EQ(shown(pause + "Image1"), !on);
    EXPECT_EQ(pressable(gather + "workbt1"), on);
    EXPECT_EQ(pressable(gather + "workbt2"), on);
  }
}

TEST_F(Controller, WritingTheSameRunSwitchChangesNothingVisible) {
  for (bool on : {true, false}) {
    root->set_onloop(on);
    // Taken after the first write, which may change the picture; only the repeated write must
    // leave every pixel as it was.
    const std::vector<uint8_t> before = frame();
    root->set_onloop(on);
    EXPECT_EQ(frame(), before) << on;
  }
}

TEST_F(Controller, TheEscapeKeyDoesNothingOnTheDesktop) {
  ASSERT_EQ(sc::platform_identity(), "pc");
  root->set_onloop(true);
  // An open question whose answer is quitgame makes a reaction to the key visible, as a quit
  // request or as a closed dialog.
  root->screens().dialogs.showask("?", "quitgame", {}, "", {});
  engine.post_event(sc::InputEvent{sc::InputEvent::Kind::KeyDown, {}, 0, "Escape"});
  engine.run_frames(3);
  EXPECT_FALSE(engine.quit_requested());
  EXPECT_TRUE(root->onloop());
  EXPECT_TRUE(at("Canvas1/yesorno").active_self());
}

TEST_F(Controller, QuitGameIsReachedByNameAndEndsTheFrameLoop) {
  EXPECT_TRUE(root->callbyname("quitgame", {}));
  EXPECT_TRUE(engine.quit_requested());
  EXPECT_TRUE(sc::quit_requested());
}

TEST_F(Controller, AMethodOfOneArgumentIsCalledWithIt) {
  root->calls().add("setloop", &Root::set_onloop);
  EXPECT_TRUE(root->callbyname("setloop", true));
  EXPECT_TRUE(root->onloop());
  // The loop is still on from the call before, so a call made with a default false would show in
  // the next check.
  EXPECT_FALSE(root->callbyname("setloop", {})) << "a missing argument is no call";
  EXPECT_TRUE(root->onloop());
}

TEST_F(Controller, ShowAllSwitchesTheFrameThePagesAndTheWorksBlocks) {
  std::vector<std::string> paths = {"lrect", "rrect", "rrect1", "tabs"};
  for (int i = 0; i < 5; ++i) paths.push_back("crect" + std::to_string(i));
  for (int i = 0; i < 8; ++i) paths.push_back("crect1/rect/content/block" + std::to_string(i));
  // On comes first, so panels that start hidden must really be switched; off then has to reach all
  // 17 paths.
  for (bool b : {true, false}) {
    root->showall(b);
    for (const std::string& p : paths) EXPECT_EQ(shown("Canvas/" + p), b) << p;
    EXPECT_FALSE(shown("Canvas/startgame")) << "not one of the switched panels";
  }
}

TEST_F(Controller, ChooserBackdropClosesOnlyWhileInteractable) {
  sc::Node& layer = at("canvas3");
  auto& backdrop = *at("canvas3/lanchoose").get<sc::Button>();
  // Read before the first change, so both passes compare with the same untouched tint.
  const sc::Color look = at("canvas3/lanchoose").get<sc::Image>()->state_tint;
  for (bool interactable : {false, true}) {
    // The layer is hidden when the scene starts, so it has to be opened before it can be tapped.
    layer.set_active(true);
    backdrop.set_interactable(interactable);
    EXPECT_EQ(at("canvas3/lanchoose").get<sc::Image>()->state_tint, look)
        << "the first-run chooser looks the same";
    engine.run_frames(1);
    engine.tap({40, 40});
    engine.run_frames(1);
    EXPECT_EQ(layer.active_self(), !interactable) << interactable;
  }
  // Two taps but one sound: the tap on the backdrop that is not interactable stays silent.
  EXPECT_EQ(played(), std::vector<std::string>{"se/bt.wav"});
}

}  // namespace
