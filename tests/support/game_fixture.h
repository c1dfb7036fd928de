#pragma once
// What the controller tests set up alike: a data folder of a test's own under the build tree,
// and the game's real scene in a headless engine with taps at the centre of nodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "platform/data_dir.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"
#include "support/data_dir.h"
#include "support/texts.h"

namespace support {

// The node at `path` under the engine's root; the root itself, with a failure, when missing.
inline sc::Node& node_at(sc::Engine& engine, const std::string& path) {
  sc::Node* n = engine.root().find(path);
  if (!n) ADD_FAILURE() << "no node " << path;
  return n ? *n : engine.root();
}

// The clips the backend started, by resource file ("se/bt.wav"), in order.
inline std::vector<std::string> clips_played(const sc::HeadlessBackend& backend) {
  std::map<sc::AudioDevice::ClipId, std::string> files;
  std::vector<std::string> out;
  for (const sc::AudioCall& call : backend.audio_calls()) {
    if (call.kind == sc::AudioCall::Kind::Load && call.clip)
      files[call.clip] = std::filesystem::path(call.path).parent_path().filename().string() + "/" +
                         std::filesystem::path(call.path).filename().string();
    if (call.kind == sc::AudioCall::Kind::Play) out.push_back(files[call.clip]);
  }
  return out;
}

// The game's real scene files in a headless engine, its controller given the text tables of
// language 0 by loadscene().
class SceneTest : public testing::Test {
 protected:
  // Loads the scene and finds its controller; a fatal failure when either is missing.
  void loadscene() {
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(dns::init(root->state().sf, engine.resources()));
  }

  sc::Node& at(const std::string& path) { return node_at(engine, path); }

  // A press and a release at the centre of the node as last laid out, then the frame that
  // handles them.
  void tap(const std::string& path) {
    const sc::Rect& r = at(path).world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
  }

  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};

}  // namespace support
