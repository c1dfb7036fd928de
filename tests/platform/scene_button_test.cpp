#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;
using test::SceneTest;

TEST(SceneButton, ReplacingListenersNeverDoublesACall) {
  Node n("bt");
  auto& b = n.add<Button>();
  int first = 0, second = 0;
  for (int i = 0; i < 3; ++i) {
    b.on_click.remove_all();
    b.on_click.add([&] { ++first; });
  }
  b.click();
  EXPECT_EQ(first, 1);

  // A listener that replaces the list during the call: the new listener waits for the
  // next click, the old list finishes this one.
  b.on_click.remove_all();
  b.on_click.add([&] {
    b.on_click.remove_all();
    b.on_click.add([&] { ++second; });
  });
  b.click();
  EXPECT_EQ(second, 0);
  b.click();
  b.click();
  EXPECT_EQ(second, 2);
}

TEST(SceneButton, ClickFromCodeHonoursInteractableAndActivity) {
  Node root("root");
  Node* parent = root.create_child("panel");
  auto& b = parent->create_child("bt")->add<Button>();
  int clicks = 0;
  b.on_click.add([&] { ++clicks; });
  struct Case {
    bool interactable, parent_active;
    int expected;
  } cases[] = {{true, true, 1}, {false, true, 0}, {true, false, 0}};
  for (const Case& c : cases) {
    clicks = 0;
    b.set_interactable(c.interactable);
    parent->set_active(c.parent_active);
    b.click();
    EXPECT_EQ(clicks, c.expected) << c.interactable << c.parent_active;
  }
}

// A button that repeats its click while held, replacing the pressed look with its own flag.
class HoldButton : public Button {
 public:
  bool held = false;
  void handle_pointer_down() override { held = true; }
  void handle_pointer_up() override { held = false; }
  void update(double) override {
    if (held) click();
  }
};

class ScenePointer : public SceneTest {
 protected:
  Button& button_at(Node* parent, const char* name, float x, float y, int* clicks) {
    Node* n = box(parent, name, x, y, 100, 50);
    n->add<Image>();
    auto& b = n->add<Button>();
    b.on_click.add([clicks] { ++*clicks; });
    return b;
  }
};

TEST_F(ScenePointer, APressAndReleaseOnAButtonClicksItOnce) {
  int clicks = 0, downs = 0, ups = 0;
  Button& b = button_at(&canvas, "bt", 10, 10, &clicks);
  b.on_pointer_down.add([&] { ++downs; });
  b.on_pointer_up.add([&] { ++ups; });
  engine.run_frames(1);
  engine.tap({50, 30});
  engine.run_frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);

  // Released away from the button: no click.
  engine.post_event({InputEvent::Kind::PointerDown, {50, 30}, 0, {}});
  engine.post_event({InputEvent::Kind::PointerUp, {600, 600}, 0, {}});
  engine.run_frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ups, 2);

  b.set_interactable(false);
  engine.tap({50, 30});
  engine.run_frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScenePointer, ThePointerGoesToTheTopMostCanvasFirst) {
  int page = 0, popup = 0;
  // The popup layer is made first but sorts above the page.
  Node& popups = engine.add_canvas("Canvas2", 10);
  button_at(&popups, "ok", 10, 10, &popup);
  button_at(&canvas, "under", 10, 10, &page);
  engine.run_frames(1);
  engine.tap({40, 40});
  engine.run_frames(1);
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(page, 0);

  // A popup's panel with no button keeps the press from the page below it.
  popups.find("ok")->set_active(false);
  box(&popups, "panel", 0, 0, 400, 400)->add<Image>();
  engine.run_frames(1);  // shown (laid out) before it can be pressed
  engine.tap({40, 40});
  engine.run_frames(1);
  EXPECT_EQ(page, 0);

  popups.set_active(false);
  engine.tap({40, 40});
  engine.run_frames(1);
  EXPECT_EQ(page, 1);
}

TEST_F(ScenePointer, WithinACanvasLaterSiblingsAreOnTopAndLabelsPassToTheirButton) {
  int back = 0, front = 0;
  button_at(&canvas, "back", 0, 0, &back);
  Button& f = button_at(&canvas, "front", 50, 0, &front);
  box(f.node(), "Text", 0, 0, 100, 50);  // a child without a target of its own
  engine.run_frames(1);
  engine.tap({75, 25});
  engine.run_frames(1);
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  engine.tap({25, 25});
  engine.run_frames(1);
  EXPECT_EQ(back, 1);
}

TEST_F(ScenePointer, ASubclassReplacesThePressReactionsAndKeepsTheClickOnRelease) {
  Node* n = box(&canvas, "hold", 0, 0, 100, 100);
  auto& b = n->add<HoldButton>();
  int clicks = 0;
  b.on_click.add([&] { ++clicks; });
  engine.run_frames(1);
  engine.post_event({InputEvent::Kind::PointerDown, {50, 50}, 0, {}});
  engine.run_frames(3);
  EXPECT_TRUE(b.held);
  EXPECT_FALSE(b.pressed());  // the default pressed look was replaced
  EXPECT_EQ(clicks, 3);
  engine.post_event({InputEvent::Kind::PointerUp, {50, 50}, 0, {}});
  engine.run_frames(1);
  EXPECT_FALSE(b.held);
  EXPECT_EQ(clicks, 4);  // the release's own click, no repeat after it
}

TEST_F(ScenePointer, DraggingInsideAScrollViewScrollsAndDoesNotClick) {
  Node* view = box(&canvas, "rrect", 0, 0, 300, 200);
  auto& sv = view->add<ScrollView>();
  Node* content = box(view, "content", 0, 0, 300, 1000);
  int clicks = 0;
  button_at(content, "row", 0, 0, &clicks);
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(sv.normalized_position().y, 1);

  engine.post_event({InputEvent::Kind::PointerDown, {50, 20}, 0, {}});
  engine.post_event({InputEvent::Kind::PointerMove, {50, 0}, 0, {}});
  engine.post_event({InputEvent::Kind::PointerMove, {50, -80}, 0, {}});
  engine.post_event({InputEvent::Kind::PointerUp, {50, -80}, 0, {}});
  engine.run_frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(content->rect.pos.y, 100);  // moved up with the pointer
  EXPECT_NEAR(sv.normalized_position().y, 1 - 100.f / 800, 1e-5);
}

}  // namespace
}  // namespace sc
