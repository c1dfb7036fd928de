#pragma once
// The person chooser of a work post (the popup "listsolo0"): a first row that empties the
// post, then the candidates as a paged person list, with three sorts: by work skill at the
// post's place, by realm, and only those without a post. A tap on a row puts that person
// into the post and closes the chooser.
#include "core/codes.h"
#include "screens/screen.h"

class JobChooser : public Screen {
 public:
  using Screen::Screen;

  // Opens (or rebuilds) the chooser of `post` in sort 0 (work skill), 1 (realm) or any
  // other value (without a post).
  void showchoosejob(Post post, int sort);
  // Puts p0n (or nobody, -1) into the post and closes the chooser.
  void dischoosejob(Post post, int p0n);
};
