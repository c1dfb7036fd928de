#pragma once
// A headless engine with one canvas, and small helpers for building scenes in tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/sdl/sdl_backend.h"

namespace sc::test {

// A node at (x, y) from its parent's top-left corner (y down), of size (w, h).
inline Node* box(Node* parent, std::string name, float x, float y, float w, float h) {
  Node* n = parent->create_child(std::move(name));
  n->rect.anchor_min = n->rect.anchor_max = {0, 1};
  n->rect.pivot = {0, 1};
  n->rect.pos = {x, -y};
  n->rect.size = {w, h};
  return n;
}

// Collects debug lines while it lives.
class DebugLines {
 public:
  DebugLines() {
    set_debug_log_sink([this](std::string_view l) { lines.emplace_back(l); });
  }
  ~DebugLines() { set_debug_log_sink(nullptr); }
  std::vector<std::string> lines;
};

class SceneTest : public ::testing::Test {
 protected:
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend();
  Engine engine{*backend};
  Node& canvas = engine.add_canvas("Canvas", 0);
};

}  // namespace sc::test
