// The tour's people: the person panel and cards, the dialogs, the chronicle lists, a
// decision, a succession and the end panel (pictures tour_40 to tour_79).
#include "e2e/tour.h"

namespace tour {

void TourRun::people() {
  shot(40, "people");
}

}  // namespace tour
