#include "chronicle/records.h"

#include "core/sect_state.h"

namespace chronicle {

void addhistory(SectState& sect, const std::vector<int>& record) {
  sect.sectrecords.push_back(record);
}

void addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args) {
  std::vector<int> record = {to_int(code)};
  record.insert(record.end(), args.begin(), args.end());
  addhistory(sect, record);
}

}  // namespace chronicle
