#pragma once
// The game's real scene files loaded into a headless engine, with the text tables of
// language 0, the controller started, and helpers to tap nodes by path and to read back
// the clips that were played.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/boot.h"
#include "core/dns.h"
#include "core/root.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"

class GameScene : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(load_game_scene(engine, scene, &error)) << error;
    root = Root::scene_controller();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(dns::init(root, root->sf, engine.resources()));
    engine.run_frames(1);  // the controller's start step
  }
  void TearDown() override { dns::root0 = nullptr; }

  sc::Node& at(const std::string& path) {
    sc::Node* n = engine.root().find(path);
    if (!n) ADD_FAILURE() << "no node " << path;
    return n ? *n : engine.root();
  }

  // A press and a release at the centre of the node as last laid out, then the frame that
  // handles them.
  void tap(const std::string& path) {
    const sc::Rect& r = at(path).world_rect();
    engine.tap({r.x + r.w / 2, r.y + r.h / 2});
    engine.run_frames(1);
  }

  // The clips started since the fixture began, by resource file ("se/bt.wav"), in order.
  std::vector<std::string> played() const {
    std::map<sc::AudioDevice::ClipId, std::string> files;
    std::vector<std::string> out;
    for (const sc::AudioCall& call : backend->audio_calls()) {
      if (call.kind == sc::AudioCall::Kind::Load && call.clip)
        files[call.clip] = std::filesystem::path(call.path).parent_path().filename().string() +
                           "/" + std::filesystem::path(call.path).filename().string();
      if (call.kind == sc::AudioCall::Kind::Play) out.push_back(files[call.clip]);
    }
    return out;
  }

  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  Root* root = nullptr;
};
