#include "chronicle/records.h"

#include "core/sect_state.h"

namespace chronicle {

void addhistory(SectState& sect, const std::vector<int>& record) {
  sect.sectrecords.push_back(record);
}

}  // namespace chronicle
