#pragma once
// A page, panel or popup of the game: it owns its node references, builds itself from its
// scene file and draws from the sect's state and the marks the mechanisms leave.
#include <string_view>

class Root;
class SectState;
namespace sc {
class Node;
}

class Screen {
 public:
  explicit Screen(Root& root);
  virtual ~Screen() = default;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

 protected:
  // The node at `path` under "Canvas"; nullptr when the scene lacks it.
  sc::Node* find(std::string_view path) const;

  Root& root;       // the controller: the scene, dialogs, sounds and routines
  SectState& sect;  // what the screen draws
};
