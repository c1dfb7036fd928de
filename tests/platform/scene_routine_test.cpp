/*
 * These tests check how the scheduler runs coroutines: the frame in which a wait ends, the order
 * of steps, and what stops a routine. A routine runs at once up to its first wait, and the
 * engine's frames resume it from there. Each one is started under an owner, a node or any other
 * address, and ends when it finishes, throws, is stopped, or its owner node is destroyed.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/routine.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::SceneTest;

class SceneRoutine : public SceneTest {
 protected:
  RoutineScheduler& routines() { return engine.routines(); }
};

// The pointers are used after the wait, so what they point to must still exist then.
Routine wait_then_mark(double s, uint64_t* frame, Engine* e) {
  co_await seconds(s);
  *frame = e->frame_count();
}

TEST_F(SceneRoutine, SecondsResumesInTheFirstFrameAtOrPastTheWait) {
  // At 60 frames a second, 0.51 s is 30.6 frames, so it resumes in the 31st. A wait of 0 still
  // takes one frame, and exactly 1/60 s must not slip to a second one.
  struct Case {
    double wait;
    uint64_t frame;  // frames of 1/60 s from the start
  } cases[] = {{0.5, 30}, {0.51, 31}, {0, 1}, {1.0 / 60, 1}};
  for (const Case& c : cases) {
    uint64_t start = engine.frame_count(), resumed = 0;
    routines().start(&canvas, wait_then_mark(c.wait, &resumed, &engine));
    // Stops one frame short to show that the routine has not resumed early. For a one-frame wait
    // this runs no frames.
    engine.run_frames(static_cast<int>(c.frame) - 1);
    EXPECT_EQ(resumed, 0u) << c.wait;
    engine.run_frames(1);
    EXPECT_EQ(resumed, start + c.frame) << c.wait;
  }
}

// Takes the name by value, since the coroutine outlives the call. It waits after its last entry
// too, so with n = 3 it ends in the third frame after the start.
Routine steps(std::vector<std::string>* log, std::string name, int n) {
  for (int i = 0; i < n; ++i) {
    log->push_back(name + std::to_string(i));
    co_await next_frame();
  }
}

TEST_F(SceneRoutine, FirstStepRunsAtOnceThenOnePerFrameInStartOrder) {
  std::vector<std::string> log;
  routines().start(&canvas, steps(&log, "a", 3));
  EXPECT_EQ(log, (std::vector<std::string>{"a0"}));
  routines().start(&canvas, steps(&log, "b", 2));
  engine.run_frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "a1", "b1"}));
  engine.run_frames(3);
  EXPECT_EQ(log.back(), "a2");
  EXPECT_EQ(routines().count(), 0u);
}

TEST_F(SceneRoutine, RoutinesStopWithTheirOwnerOrOnRequest) {
  std::vector<std::string> log;
  Node* panel = canvas.create_child("panel");
  routines().start(panel, steps(&log, "panel", 100));
  // Only the address matters, as the key that stop_all uses.
  int controller = 0;
  RoutineId kept = routines().start(&controller, steps(&log, "ctl", 100));
  RoutineId asked = routines().start(&controller, steps(&log, "asked", 100));
  routines().stop(asked);
  panel->destroy();
  engine.run_frames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "panel1"), 1);  // the frame of the destroy
  EXPECT_EQ(std::count(log.begin(), log.end(), "panel2"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "asked1"), 0);
  EXPECT_TRUE(routines().running(kept));
  routines().stop_all(&controller);
  EXPECT_FALSE(routines().running(kept));
}

// Stopping its own owner does not cut the routine off in mid-step: it runs on to its next wait and
// is never resumed, so `after` stays 0.
Routine stops_itself(RoutineScheduler* s, NodeRef owner, int* after) {
  co_await next_frame();
  s->stop_all(owner);
  co_await next_frame();
  ++*after;
}

Routine throws_later(int* before) {
  ++*before;
  // The wait makes the exception arise while a frame is running rather than inside the call to
  // start.
  co_await next_frame();
  throw std::runtime_error("boom");
}

TEST_F(SceneRoutine, ARoutineMayStopItselfAndExceptionsStayInside) {
  int after = 0, before = 0;
  routines().start(&canvas, stops_itself(&routines(), &canvas, &after));
  test::DebugLines lines;
  // Owned by another node, so the stop_all on the canvas does not end it before it throws.
  routines().start(canvas.create_child("other"), throws_later(&before));
  EXPECT_NO_THROW(engine.run_frames(3));
  EXPECT_EQ(after, 0);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(routines().count(), 0u);
  ASSERT_EQ(lines.lines.size(), 1u);
  EXPECT_NE(lines.lines[0].find("boom"), std::string::npos);
}

TEST_F(SceneRoutine, AdvanceMovesTheClockExactly) {
  engine.advance(0.5);
  EXPECT_DOUBLE_EQ(engine.time(), 0.5);
  EXPECT_EQ(engine.frame_count(), 30u);
  // Shorter than a frame, so it runs as one short frame: the count rises by one and the clock by
  // exactly 0.01.
  engine.advance(0.01);
  EXPECT_DOUBLE_EQ(engine.time(), 0.51);
  EXPECT_EQ(engine.frame_count(), 31u);
}

}  // namespace
}  // namespace sc
