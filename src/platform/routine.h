#pragma once
// Stepped routines: C++20 coroutines that wait for the next frame or for seconds of the
// engine's clock. A routine is started on an owner (a node, or any object's address such as
// the game controller's) and stops when the node is gone, on request, or at its end.
//
//   sc::Routine blink(sc::NodeRef n) {
//     for (;;) { n->set_active(!n->active_self()); co_await sc::seconds(0.5); }
//   }
//   engine.routines().start(node, blink(node));
//
// Pass what a routine needs as parameters by value (a NodeRef, not a Node*): the routine
// outlives the call that made it. An exception that leaves a routine stops it, with one
// debug line; it never reaches the frame loop.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/node.h"

namespace sc {

class RoutineScheduler;

class Routine {
 public:
  struct promise_type {
    RoutineScheduler* scheduler = nullptr;
    uint64_t due_frame = 0;
    double due_time = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  ~Routine();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// co_await next_frame(): resumes in the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline NextFrame next_frame() {
  return {};
}

// co_await seconds(s): resumes in the first frame whose clock is at or past now + s
// (never in the frame it was awaited in).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
inline WaitSeconds seconds(double s) {
  return {s};
}

using RoutineId = uint64_t;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the first step at once; then the routine resumes in the frames it waits for.
  // 0 when it finished within that first step.
  RoutineId start(NodeRef owner, Routine routine);
  RoutineId start(const Node* owner, Routine routine) {
    return start(NodeRef(owner), std::move(routine));
  }
  RoutineId start(const void* owner, Routine routine);
  void stop(RoutineId id);
  void stop_all(NodeRef owner);
  void stop_all(const Node* owner) { stop_all(NodeRef(owner)); }
  void stop_all(const void* owner);
  bool running(RoutineId id) const;
  size_t count() const;

  // The frame loop sets the clock at the start of a frame, then resumes what is due, in
  // start order; routines started during the step wait for a later frame.
  void set_clock(uint64_t frame, double time) {
    frame_ = frame;
    time_ = time;
  }
  void run_due();
  uint64_t frame() const { return frame_; }
  double time() const { return time_; }

 private:
  struct Entry {
    RoutineId id = 0;
    Routine::Handle handle;
    NodeRef node;
    const void* key = nullptr;
    bool node_owned = false;
    bool stopped = false;
    bool resuming = false;  // a stop now waits until the step returns
  };
  RoutineId add(std::unique_ptr<Entry> entry);
  void resume(Entry& e);
  void finish(Entry& e);

  std::vector<std::unique_ptr<Entry>> entries_;  // in start order
  RoutineId next_id_ = 1;
  uint64_t frame_ = 0;
  double time_ = 0;
};

}  // namespace sc
