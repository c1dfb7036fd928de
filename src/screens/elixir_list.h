#pragma once
// Elixirs given to members: the single offer of a member's realm elixir (the leader block,
// the person panel) and the list of every member one kind of elixir serves, one tap a use,
// refreshed each tick while open (ints["multpagenum"] kind + 2). The game runs on meanwhile,
// so each use is tested again when it comes (adventure/elixirs.h).
#include <deque>
#include <vector>

#include "platform/node.h"
#include "screens/screen.h"

struct person;

class ElixirList : public Screen {
 public:
  using Screen::Screen;

  // Offers person num (-1: the one of the person panel) the elixir of its realm.
  void usedan(int num);
  // The offer's yes ("usedan0").
  void usedan0();
  // Opens the list of elixir num (0..10).
  void chooseusedan(int num);
  // Starts the paged rows of candidates ids under content, for elixir type.
  void setdanbts(sc::Node& content, std::vector<int> ids, int type);
  // The next batch: up to 30 rows; ids that name nobody are dropped uncounted.
  void show10dan(int type);
  // One use of elixir num on person p0n, from its row.
  void usedanlist(int p0n, int num);
  // Each row tested again by its elixir's own condition; the title's stock.
  void chooseusedan0(int num);

 private:
  sc::Node* panel() const;
  void showtitle(int num);
  void showrowtext(sc::Node& row, person& p, int num);
  std::deque<int> danlist_;
  sc::NodeRef danlistpa_;
};
