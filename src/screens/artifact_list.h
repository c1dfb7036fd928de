#pragma once
// The paged artifact list: a starter takes the candidates in display order and scrolls the
// list to its top; each batch examines ten of them from the front, making a row for each
// artifact still there, prepared for its list: 0 the storehouse page, 1 the equipment picker,
// 2 a person's item list, 3 the tournament's prizes. The content's resizec2 asks for the next
// batch once the list is scrolled to its end.
#include <deque>
#include <vector>

#include "platform/node.h"
#include "screens/screen.h"

struct equip;

class ArtifactList : public Screen {
 public:
  using Screen::Screen;

  enum Type { Storehouse = 0, Picker = 1, Items = 2, Prize = 3 };
  // One candidate: the artifact's type and id.
  struct Entry {
    int type = 0;
    int id = 0;
  };
  // Entries one batch examines; a skipped one (sold or gone) counts.
  static constexpr int kBatch = 10;

  // Starts a list on the row parent t1: for the storehouse a block inside the list content,
  // for the other types the content itself. p0n is the person a picker or item list serves.
  void setequipbts(sc::Node& t1, std::vector<Entry> dd, int type, int p0n);
  // The next batch of list `type0`; nothing once no candidate is left.
  void show10equip(int type0);
  // Forgets the candidates: the game they came from is gone.
  void clear() {
    equiplist_.clear();
    equiplist0_.clear();
  }
  // Candidates not yet shown of list `type0`.
  std::size_t left(int type0) const {
    return (type0 == Storehouse ? equiplist_ : equiplist0_).size();
  }

 private:
  void preparerow(sc::Node& row, equip& e, int type0);
  void prize(sc::Node& row, int type, int id);

  std::deque<Entry> equiplist_;   // the storehouse's candidates
  sc::NodeRef equiplistpa_;       // its row parent
  std::deque<Entry> equiplist0_;  // the other lists' candidates
  sc::NodeRef equiplistpa0_;      // their row parent
  int equiplistp0n_ = -1;         // whose picker or item list
};
