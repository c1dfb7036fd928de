/*
 * With canpress set, clicks on each update from the 24th held one until released.
 */
#include "screens/mybt.h"

void mybt::update(double) {
  if (!canpress) return;
  if (!isp) {
    onp = 0;
    return;
  }
  if (++onp >= kFirstRepeatFrame) click();
}

std::unique_ptr<sc::Component> mybt::clone() const {
  auto copy = std::make_unique<mybt>(*this);
  copy->onp = 0;
  copy->isp = false;
  return copy;
}
