#pragma once
// The blocks of work places 2 to 6 on the sect page: the supervisor, the outer disciples and
// the level (places 2, 5 and 6), one panel per production line with its leader, product,
// status, progress and output, two rows of member slots per line, and the button that opens
// the next line. Line panels and member rows are clones of the block's first ones, made once
// and found by name afterwards.
#include "core/codes.h"
#include "screens/screen.h"

namespace sc {
class Node;
}

class WorkPlaces : public Screen {
 public:
  using Screen::Screen;

  // Builds the block of work place num, whether or not it is built.
  void showwork(int num);
  // The per-tick refresh of the block: paying buttons, progress bars, unlock buttons, then
  // the line speeds and their labels.
  void showwork0(int num);
  // Builds the panel of line tar.
  void showworktar(int num, int tar);
  // Redraws the product part of line tar: name, status, arrows, help text, progress, output.
  void changeworktar(int num, int tar);
  // The staff slots: the supervisor, line tar's leader, member p of line tar.
  void showworkboss(int num);
  void showworktarboss(int num, int tar);
  void shown00p(int num, int tar, int p);
  // The slot of a work post, redrawn after the post changed hands.
  void drawslot(Post post);
  // The outer-disciple count of place 2, 5 or 6.
  void drawwaimen(int num);
  // A layout refresh from `from` up to the page.
  void flashheight(sc::Node& from);

 private:
  sc::Node* block(int num) const;
  void drawworknum(int num);
  void buyslot(int num, int tar);
  void openline(int num);
};
