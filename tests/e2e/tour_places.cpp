// The tour's places: the first run, the home tab, the sect page, the portraits, the
// storehouse and the settings (pictures tour_01 to tour_39).
#include "e2e/tour.h"

namespace tour {

void TourRun::places() {
  launch();
  ASSERT_TRUE(root);
  click("canvas3/lanchoose/bt0");
  load_grown_sect();
  shot(1, "home");
}

}  // namespace tour
