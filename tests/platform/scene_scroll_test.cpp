#include <gtest/gtest.h>

#include "platform/scroll_view.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;
using test::SceneTest;

class SceneScroll : public SceneTest {
 protected:
  void SetUp() override {
    view = box(&canvas, "rrect", 100, 100, 300, 200);
    sv = &view->add<ScrollView>();
    content = box(view, "content", 0, 0, 300, 1000);  // top-edge pivot, at the view's top
    sv->on_scrolled_to_end.add([this] { ++ends; });
  }
  Node* view = nullptr;
  Node* content = nullptr;
  ScrollView* sv = nullptr;
  int ends = 0;
};

TEST_F(SceneScroll, NormalisedPositionRunsFromTopOneToBottomZero) {
  EXPECT_FLOAT_EQ(sv->normalized_position().y, 1);
  struct Case {
    float normalised, content_y, world_top;
  } cases[] = {{0, 800, 100 - 800}, {1, 0, 100}, {0.25f, 600, 100 - 600}, {-3, 800, -700}};
  for (const Case& c : cases) {
    sv->set_normalized_position({0, c.normalised});
    EXPECT_FLOAT_EQ(content->rect.pos.y, c.content_y) << c.normalised;
    engine.run_frames(1);
    EXPECT_FLOAT_EQ(content->world_rect().y, c.world_top) << c.normalised;
  }
}

TEST_F(SceneScroll, TheWheelScrollsWithinTheContentAndTheEndIsToldOnce) {
  engine.run_frames(1);
  for (int i = 0; i < 30; ++i) {
    engine.post_event({InputEvent::Kind::Wheel, {200, 200}, -1, {}});  // towards the bottom
    engine.run_frames(1);
  }
  EXPECT_FLOAT_EQ(content->rect.pos.y, 800);  // stopped at the end
  EXPECT_EQ(ends, 1);
  engine.post_event({InputEvent::Kind::Wheel, {200, 200}, 2, {}});
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(content->rect.pos.y, 800 - 2 * sv->wheel_step);
  sv->set_normalized_position({0, 0});
  engine.run_frames(1);
  EXPECT_EQ(ends, 2);

  // A wheel outside the view does nothing.
  engine.post_event({InputEvent::Kind::Wheel, {900, 600}, 5, {}});
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(sv->normalized_position().y, 0);
}

TEST_F(SceneScroll, AContentShorterThanTheViewIsAtItsEnd) {
  content->rect.size.y = 50;
  engine.run_frames(1);
  EXPECT_TRUE(sv->at_end());
  EXPECT_EQ(ends, 1);
  sv->scroll_by({0, -100});  // nothing to scroll
  EXPECT_FLOAT_EQ(content->rect.pos.y, 0);
}

// A zoomed content scrolls over the size it covers on screen: half as far at half scale,
// and not at all once it fits the view.
TEST_F(SceneScroll, AScaledContentScrollsOverItsScaledSize) {
  struct Case {
    float scale, bottom_y;
  } cases[] = {{1, 800}, {0.5f, 300}, {0.2f, 0}};
  for (const Case& c : cases) {
    content->rect.scale = {c.scale, c.scale};
    sv->set_normalized_position({0, 0});
    EXPECT_FLOAT_EQ(content->rect.pos.y, c.bottom_y) << c.scale;
    engine.run_frames(1);
    const Rect& shown = content->world_rect();
    EXPECT_NEAR(shown.y + shown.h, c.scale * 1000 > 200 ? 300 : 100 + c.scale * 1000, 0.01f)
        << c.scale;
  }
}

TEST_F(SceneScroll, ContentOutsideTheViewportIsNotHit) {
  Node* row = box(content, "row", 0, 250, 300, 40);  // below the visible 200
  engine.run_frames(1);
  EXPECT_EQ(engine.hit_test({150, 100 + 260}), nullptr);
  (void)row;
}

}  // namespace
}  // namespace sc
