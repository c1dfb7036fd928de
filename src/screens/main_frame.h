#pragma once
// The main screen's frame around the pages: the left resource panel with the calendar and
// the pause button, and the tab bar.
#include <string>

#include "screens/screen.h"

class MainFrame : public Screen {
 public:
  explicit MainFrame(Root& root) : Screen(root) {}

  // Builds the left panel: captions, help buttons, bound labels, every row hidden; then the
  // tick's refresh of it (Root::showlrect0).
  void showlrect();
  // The left panel's rows redrawn from the state, each shown once its store was written.
  // Its intake text (econ::waimenspeeds) also keeps ints["waimenspeed"] in step, which the
  // calendar step reads, with or without the scene.
  void flashlrect();
  // Each suffix button moved after its value as the value reads now. The live labels change
  // their values between ticks, so the controller runs this every frame.
  void fitrows();
  // The calendar text of ints["time"].
  std::string redate() const;
  // The trend marks of the rates, and the people rate with its unit.
  std::string moneyspeeds() const;
  std::string peoplespeeds() const;
  std::string grassspeeds(int t) const;
  std::string rockspeeds(int t) const;
  void showgrass(int i);
  void showrock(int i);
  // The tab bar for ints["page0"], and that page shown.
  void showtabs();
};
