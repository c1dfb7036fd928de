/*
 * Runs coroutines in steps, keeping each one's handle in an entry until it ends or is stopped. An
 * awaiter writes the due frame and time into the promise, and run_due() compares them with the
 * clock, so set_clock() must come first in a frame. Stopping marks the entry; run_due() erases it
 * after its loop.
 */
#include "platform/routine.h"

#include <algorithm>
#include <exception>

#include "platform/log.h"

namespace sc {

// A frame's clock may sit a rounding error short of a wait's end.
constexpr double kClockSlack = 1e-9;

void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrows the current exception to learn its type. Returning normally takes the coroutine to
    // its final suspend, where resume() sees it as done.
    throw;
  } catch (const std::exception& e) {
    debug_log(std::string("routine stopped by an exception: ") + e.what());
  } catch (...) {
    debug_log("routine stopped by an exception");
  }
}

Routine::~Routine() {
  // The handle is empty once start() has taken it, so this frees only a coroutine that was not
  // handed over.
  if (handle_) handle_.destroy();
}

void NextFrame::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  p.due_frame = p.scheduler->frame() + 1;
  p.due_time = 0;
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
  auto& p = h.promise();
  // The frame test holds even for a wait of 0 seconds, which therefore resumes one frame later.
  p.due_frame = p.scheduler->frame() + 1;
  p.due_time = p.scheduler->time() + seconds;
}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->handle) e->handle.destroy();
}

RoutineId RoutineScheduler::start(NodeRef owner, Routine routine) {
  // With no node, the routine's destructor frees the coroutine without running a step.
  if (!owner) return 0;
  auto e = std::make_unique<Entry>();
  e->handle = std::exchange(routine.handle_, {});
  e->node = owner;
  e->node_owned = true;
  return add(std::move(e));
}

RoutineId RoutineScheduler::start(const void* owner, Routine routine) {
  auto e = std::make_unique<Entry>();
  e->handle = std::exchange(routine.handle_, {});
  e->key = owner;
  return add(std::move(e));
}

RoutineId RoutineScheduler::add(std::unique_ptr<Entry> entry) {
  if (!entry->handle) return 0;
  entry->id = next_id_++;
  entry->handle.promise().scheduler = this;
  // The reference stays valid if the first step starts more routines and entries_ grows, since the
  // vector holds pointers.
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  resume(e);
  return e.stopped ? 0 : e.id;
}

void RoutineScheduler::resume(Entry& e) {
  e.resuming = true;
  e.handle.resume();
  e.resuming = false;
  // A stop during the step only set the flag, so finish() is called again to free the frame.
  if (e.handle.done() || e.stopped) finish(e);
}

void RoutineScheduler::finish(Entry& e) {
  e.stopped = true;
  // A coroutine can't be destroyed while it is running; resume() does it after the step returns.
  if (e.handle && !e.resuming) {
    e.handle.destroy();
    e.handle = {};
  }
}

void RoutineScheduler::stop(RoutineId id) {
  for (auto& e : entries_)
    if (e->id == id && !e->stopped) finish(*e);
}

void RoutineScheduler::stop_all(NodeRef owner) {
  for (auto& e : entries_)
    if (e->node_owned && e->node == owner && !e->stopped) finish(*e);
}

void RoutineScheduler::stop_all(const void* owner) {
  for (auto& e : entries_)
    if (!e->node_owned && e->key == owner && !e->stopped) finish(*e);
}

bool RoutineScheduler::running(RoutineId id) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [id](auto& e) { return e->id == id && !e->stopped; });
}

size_t RoutineScheduler::count() const {
  return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->stopped; });
}

void RoutineScheduler::run_due() {
  // Routines started during this step come after `n` and wait for a later frame anyway.
  size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped) continue;
    if (e.node_owned && !e.node) {
      finish(e);
      continue;
    }
    const auto& p = e.handle.promise();
    // A wait due at 0.5 resumes at clock 0.4999999999, as the slack covers the gap.
    if (p.due_frame > frame_ || p.due_time > time_ + kClockSlack) continue;
    resume(e);
  }
  // Erasing waits until after the loop so that the indexes stay right.
  std::erase_if(entries_, [](auto& e) { return e->stopped && !e->resuming; });
}

}  // namespace sc
