#pragma once
// Lists that can hold hundreds of rows are filled in batches while the player scrolls: the
// starter keeps the candidates in display order, each batch makes rows from the front, and a
// component on the list's content asks for the next batch once the list is scrolled to its
// end. The content must be anchored at the top of its scroll view with its pivot on its top
// edge, so that its local vertical position is how far it is scrolled down.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/routine.h"
#include "screens/screen.h"

struct person;

// The paging components' common part: the content's height follows its vertical layout
// every frame, and in a frame in which it did not change, while armed and scrolled to the
// end, the next batch is asked for.
class resizecbase : public sc::Component {
 public:
  bool onset = false;               // paging armed
  int type = 0;                     // the list's kind, handed to its batch
  std::function<void()> nextbatch;  // the batch; set by the list's starter

  void typeset(int type0) { type = type0; }
  void update(double dt) override;
  // Sets the content's height to its layout's; true when it changed.
  bool followheight();
  // Whether the list shows its last rows: a list shorter than its view always does.
  bool atend() const;
};

// The artifact lists, the person lists and the elixir-target lists.
class resizec2 : public resizecbase {
 public:
  std::unique_ptr<sc::Component> clone() const override {
    return std::make_unique<resizec2>(*this);
  }
};
class resizec4 : public resizecbase {
 public:
  std::unique_ptr<sc::Component> clone() const override {
    return std::make_unique<resizec4>(*this);
  }
};
class resizec5 : public resizecbase {
 public:
  std::unique_ptr<sc::Component> clone() const override {
    return std::make_unique<resizec5>(*this);
  }
};

// A list growing at its bottom, kept anchored there: it starts at the bottom, keeps its
// relative position as it grows and jumps to the bottom once, when its rows first overflow.
class resizec0 : public sc::Component {
 public:
  bool fl = false;  // the content has once been taller than its view

  void start() override;
  void update(double dt) override;
  std::unique_ptr<sc::Component> clone() const override {
    return std::make_unique<resizec0>(*this);
  }
};

// One frame later, arms the paging component of `content` again (when it still has one).
sc::Routine seton(sc::NodeRef content);
// Moves the controller's spacer under t0 and then under each ancestor, one level a frame, so
// that every layout from the rows up lays itself out again; one climb at a time, a second
// request meanwhile is dropped.
sc::Routine flashheight(Root& root, sc::NodeRef t0);
// After a batch: the component armed again a frame later and the layouts refreshed.
void afterbatch(Root& root, sc::Node& content);

// The paged person list: the post chooser, the master and writer choosers and the
// successor list.
class PersonList : public Screen {
 public:
  using Screen::Screen;

  // What a tap on a row does with its person (the click sound has played).
  using Pick = std::function<void(int id)>;
  // The list kinds; kFirstWorkPlace to kLastWorkPlace are the posts of that work place.
  static constexpr int kMaster = -1;
  static constexpr int kWriter = 0;
  static constexpr int kSuccessor = 1;
  // Rows made in one batch.
  static constexpr int kBatch = 30;

  // Starts a list in `content` (whose parent is the scroll view and which carries resizec4):
  // the candidates' ids in display order, consumed as rows are shown; num is the post being
  // filled. Scrolls to the top and shows the first batch.
  void setjobbts(sc::Node& content, std::vector<int> candidates, int type, int num, Pick pick);
  // The chooser "listsolo" on the popup layer, shown with `title`: a blank first row
  // captioned `blank` that picks -1, then the paged rows of the candidates. False, after a
  // debug line, when the scene lacks it.
  bool showchooser(const std::string& title, const std::string& blank, std::vector<int> candidates,
                   int type, Pick pick);
  // Hides that chooser.
  void hidechooser();
  // Up to kBatch rows from the front of the candidates; those who cannot be chosen (gone,
  // away on an event, under 15, the leader for a post) are dropped uncounted.
  void show10job(int type);
  // Forgets the candidates: the game they came from is gone.
  void clear() { joblist_.clear(); }

 private:
  void fillrow(sc::Node& row, const person& p, int type);

  std::deque<int> joblist_;
  sc::NodeRef joblistpa_;
  Pick pick_;
};
