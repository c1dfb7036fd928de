#pragma once
// A player command that changes the sect and may cost something. Its test says whether it
// may happen now and at what cost; its apply changes the state. Screens run actions through
// perform(), so that no handler can pay without the test.
#include <string>

class SectState;

struct ActionResult {
  std::string refusal;  // the text key of the tip that says why not; empty when it may happen
  double cost = 0;      // what it takes, in the resource the action names

  bool ok() const { return refusal.empty(); }
};

class GameAction {
 public:
  virtual ~GameAction() = default;
  virtual ActionResult test(const SectState& sect) const = 0;
  // Only after a test that passed.
  virtual void apply(SectState& sect) const = 0;
};

// The test, then the apply when the test passed; the test's result either way.
ActionResult perform(SectState& sect, const GameAction& action);
