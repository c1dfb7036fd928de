#pragma once
// The two sect chronicle lists on the right of the main screen: the short list ("rrect1")
// for fights, raids, the works and the members' breakthroughs, the sect list ("rrect") for
// everything else. A record is shown the moment it is written and stored nowhere, so both
// lists start empty after a load; they keep their newest 50 and 10 entries.
#include <cstddef>
#include <string>

#include "chronicle/history.h"
#include "platform/routine.h"
#include "screens/screen.h"

struct ChronicleEntry;

class SectChronicle : public Screen {
 public:
  using Screen::Screen;

  // How many entries each list keeps once the trimmer has caught up.
  static constexpr std::size_t kSectListBound = 50;
  static constexpr std::size_t kShortListBound = 10;

  // Whether a record of this code goes to the short list.
  static bool isshortcode(int code);

  // Places the entry of a written record, named "entry" + its code, as the last of its list;
  // a member's death gets the button that offers the revival elixir. A record without text
  // shows nothing.
  void addhistory(const ChronicleEntry& written);

  // Empty the list and scroll it to its bottom; the sect list's build also makes sure the
  // trimmer runs.
  void showrrect();
  void showrrect1();
  // The trimmer, for the rest of the run: each frame the oldest entry of a list over its
  // bound goes, so a burst of records is trimmed one a frame.
  sc::Routine showhistorylist();

 private:
  void addrevivalbt(sc::Node& entry, int code, int id);

  sc::RoutineId trimmer_ = 0;
};
