/*
 * Both overloads end in one append, which stores the record beside the text history::re makes of
 * it.
 */
#include "chronicle/records.h"

#include "chronicle/history.h"
#include "core/sect_state.h"

namespace chronicle {

void addhistory(SectState& sect, const std::vector<int>& record) {
  sect.marks.chronicle.push_back({record, history::re(sect, record)});
}

// The code goes in first because the text builders switch on rec[0] and count arguments from 1.
void addhistory(SectState& sect, Chronicle code, std::initializer_list<int> args) {
  std::vector<int> record = {to_int(code)};
  record.insert(record.end(), args.begin(), args.end());
  addhistory(sect, record);
}

}  // namespace chronicle
