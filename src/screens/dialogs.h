#pragma once
// The popups every screen opens: the tip, the yes/no question and the one-button
// confirmation on the popup layer, and the ascension effect. An answer hides its dialog,
// then runs the method its opener named (Root::callbyname) with the argument it gave.
#include <string>

#include "core/named_calls.h"
#include "screens/screen.h"

class Dialogs : public Screen {
 public:
  explicit Dialogs(Root& root) : Screen(root) {}

  // The tip popup, as high as its text; a tap anywhere closes it.
  void showtip(const std::string& tip);
  // Yes runs yesfunc(yeselm), no nofunc(noelm); an empty name runs nothing. A second question
  // before an answer replaces the first.
  void showask(const std::string& text, const std::string& yesfunc, CallArg yeselm,
               const std::string& nofunc, CallArg noelm);
  // The one button runs yesfunc(yeselm); opening it sounds "ask".
  void showenter(const std::string& text, const std::string& yesfunc, CallArg yeselm);
  // The ascension burst and its sound.
  void showfly();
};
