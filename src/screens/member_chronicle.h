#pragma once
// The chronicle list of the member info panel: the member's own records, ten at a time from
// the newest, older ones added above while the player scrolls up, and a record written while
// the panel is open added below at once. A record's text is built each time it is shown, so
// it reads in the current language and names, dated with the record's own year.
#include <cstddef>
#include <string>
#include <vector>

#include "chronicle/history.h"
#include "platform/node.h"
#include "screens/screen.h"

class MemberChronicle : public Screen {
 public:
  using Screen::Screen;

  // The most records one page of the list shows.
  static constexpr std::size_t kBatch = 10;

  // Where addinfohistory puts an entry.
  enum class Place { Top, Bottom };

  // Opens the chronicle on the list content t1 (a scroll view's content carrying resizec3)
  // with the records dd, oldest first: scrolled to the bottom, showing the newest page. The
  // list keeps its own copy of dd, so a load or a new game under the open panel leaves it
  // whole; records appended to the member meanwhile are left to addinfohistory.
  void sethisbts(sc::Node& t1, const std::vector<std::vector<int>>& dd);
  // The page before the oldest entry shown, above it, the entries in view kept in place;
  // nothing once every record is shown. Paging waits one frame before it may come again.
  void show10history();
  // Shows the member record {year, code, arguments...} in the open list while the info panel
  // is up: Top above every entry, with the list's saved position moved by the room it takes;
  // Bottom below them, the view kept where the player had scrolled it. A record without text
  // (a code without one, a short record, a person who does not exist) shows nothing.
  void addinfohistory(const std::vector<int>& record, Place type);

 private:
  bool infoshown() const;

  std::vector<std::vector<int>> hislist_;  // the open member's records
  std::size_t unshown_ = 0;  // hislist_'s first records not yet shown, taken from the end
  sc::NodeRef hislistpa_;    // the open list's content
};
