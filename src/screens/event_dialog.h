#pragma once
// The decision dialog of the day events: a question with the persons' links, yes and no, and
// unless the player switched it off (sf["autoselect"] 1) a countdown on the no button that
// answers no when it runs out. Only the countdown of the dialog on show may answer it.
#include <memory>
#include <string>

#include "chronicle/history.h"
#include "core/named_calls.h"
#include "platform/routine.h"
#include "screens/screen.h"

namespace sc {
class Node;
}
struct Decision;

class EventDialog : public Screen {
 public:
  explicit EventDialog(Root& root) : Screen(root) {}

  // The queue's question: its answers go to the named call "doevent".
  void showdecision(const Decision& decision);
  // Opens the dialog with `text` laid out with its links; yes runs yesfunc(yeselm), no
  // nofunc(noelm) (nothing for an empty name). A second opening replaces the first.
  void showaskwhitname(const chronicle::Segments& text, const std::string& yesfunc, CallArg yeselm,
                       const std::string& nofunc, CallArg noelm);
  // A dialog is on show and unanswered.
  bool waiting() const { return open_ != nullptr; }
  // Answers the dialog on show as its countdown would (its buttons also play the click);
  // nothing when none is on show.
  void answer(bool yes);

 private:
  struct Opening;
  // A link of the question opened a panel, card or tip: the question steps behind it, so
  // that it is read over the question, which waits under it.
  void stepbehind(sc::Node& panel);
  // Counts down on the no button of `opening`, once a second.
  sc::Routine autoselect(std::shared_ptr<Opening> opening);

  std::shared_ptr<Opening> open_;  // the dialog on show, until it is answered
  int home_ = -1;                  // the dialog's own place on the popup layer
};
