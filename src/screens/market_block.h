#pragma once
// The market block of the sect page: herbs and ore of the eight grades, each with its price
// at the day's roll and four long-press buttons for 1, 100, 1万 and 100万 units. One pair of
// mode buttons switches all 64 buttons between buying and selling.
#include "screens/screen.h"

class MarketBlock : public Screen {
 public:
  using Screen::Screen;

  // The mode buttons bound and the block put into buying mode, as every build of the page does.
  void showmarket();
  void showbuy();
  void showsale();
  // The price texts of the mode the block is in, at the day's prices.
  void showprices();

 private:
  void bind(bool sale);
};
