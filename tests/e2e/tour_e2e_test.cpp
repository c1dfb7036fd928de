// Every screen of the game in one seeded run: see tour.h.
#include "e2e/tour.h"

namespace tour {

TEST_F(TourRun, EveryScreenAPlayerCanReach) {
  places();
  if (HasFatalFailure()) return;
  people();
}

}  // namespace tour
