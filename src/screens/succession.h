#pragma once
// The leader's absence and the end of the game, as the day-event queue reaches them: the
// question of the revival, the successor list ("listsolo" on the popup layer) and the end
// panel ("gameend"). Each answer goes on with the queue.
#include "members/succession.h"
#include "screens/screen.h"

class Succession : public Screen {
 public:
  using Screen::Screen;

  // The question the absence raises: the successor list at once for an ascended leader with
  // members left, only a new sect without them, else the revival offered first.
  void job1dead(const members::LeaderQuestion& question);
  // Every present adult may succeed; the blank first row closes the list without a choice.
  void showchoosejob1();
  // Installs person n as leader and goes on with the queue; -1 only closes the list and the
  // game stays stopped.
  void dischoosejob1(int n);
  // The end panel; its button awards the merit and goes on.
  void gameend();
  // The named calls of the answers.
  void register_calls();
};
