// The long-press button: held, it repeats its click once a frame from the 24th frame on;
// its click on release stays.
#include <gtest/gtest.h>

#include "platform/image.h"
#include "platform/scene_test_support.h"
#include "screens/mybt.h"

namespace {

// The button is a 120 by 60 box at (100, 100), so the default point of post, (160, 130), is its
// centre. The clicks counter takes repeats and release clicks alike, which is why the tests
// compare totals.
class LongPress : public sc::test::SceneTest {
 protected:
  void SetUp() override {
    sc::Node* n = sc::test::box(&canvas, "addbt", 100, 100, 120, 60);
    image = &n->add<sc::Image>();
    button = &n->add<mybt>();
    button->on_click.add([this] { ++clicks; });
    engine.run_frames(1);
  }
  void post(sc::InputEvent::Kind kind, sc::Vec2 at = {160, 130}) {
    engine.post_event(sc::InputEvent{kind, at, 0, {}});
  }

  sc::Image* image = nullptr;
  mybt* button = nullptr;
  int clicks = 0;
};

TEST_F(LongPress, RepeatsFromThe24thHeldFrameThenClicksOnRelease) {
  struct Case {
    bool canpress;
    int held_frames, repeats;
  };
  // With canpress set, a hold of n frames gives n - 23 repeats once n reaches 24: 23 frames give
  // 0, 24 give 1, 30 give 7.
  const Case cases[] = {
      {true, 1, 0}, {true, 23, 0}, {true, 24, 1}, {true, 30, 7}, {false, 30, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    button->canpress = c.canpress;
    post(sc::InputEvent::Kind::PointerDown);
    // One pointer-down event lasts the whole hold; nothing more is posted until the release.
    engine.run_frames(c.held_frames);
    EXPECT_EQ(clicks, c.repeats) << c.held_frames << " frames, canpress " << c.canpress;
    post(sc::InputEvent::Kind::PointerUp);
    engine.run_frames(1);
    EXPECT_EQ(clicks, c.repeats + 1) << "the release click";
    EXPECT_EQ(button->onp, 0);
    // Thirty frames outlast the 24-frame threshold, so a hold still being counted would show up as
    // extra clicks.
    engine.run_frames(30);
    EXPECT_EQ(clicks, c.repeats + 1) << "released, it stays quiet";
  }
}

TEST_F(LongPress, HoldingShowsNoPressedLook) {
  const sc::Color look = image->state_tint;
  post(sc::InputEvent::Kind::PointerDown);
  engine.run_frames(2);
  EXPECT_TRUE(button->isp);
  EXPECT_EQ(image->state_tint, look);
  post(sc::InputEvent::Kind::PointerUp);
  engine.run_frames(1);
}

TEST_F(LongPress, ADisabledButtonStopsRepeatingAndAReleaseOutsideIsNoClick) {
  button->canpress = true;
  post(sc::InputEvent::Kind::PointerDown);
  engine.run_frames(25);
  // The 24th and 25th frames clicked once each.
  ASSERT_EQ(clicks, 2);
  button->set_interactable(false);  // a paying button that ran out of stock
  engine.run_frames(5);
  EXPECT_EQ(clicks, 2);
  button->set_interactable(true);
  // The box ends at x 220 and y 160, so this point is well outside it.
  post(sc::InputEvent::Kind::PointerUp, {600, 600});
  engine.run_frames(1);
  EXPECT_EQ(clicks, 2) << "a release outside the button is no click";
  EXPECT_FALSE(button->isp);
}

TEST_F(LongPress, ACopyKeepsCanpressAndStartsReleased) {
  button->canpress = true;
  // These two fields imitate a button copied in the middle of a press, twelve frames in.
  button->isp = true;
  button->onp = 12;
  auto copy = button->clone();
  // Casting to a reference throws if the clone is not a mybt, so a copy that lost its type fails
  // the test here.
  auto& b = dynamic_cast<mybt&>(*copy);
  EXPECT_TRUE(b.canpress);
  EXPECT_FALSE(b.isp);
  EXPECT_EQ(b.onp, 0);
}

}  // namespace
