#pragma once
// The portrait generators of the game's scene, loaded on their own: the scene file
// assets/scene/portraits.json copied into a folder of its own and loaded under `root`, so
// no other page's components are needed.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/scene_loader.h"
#include "portraits/face_camera.h"

namespace portrait_test {

inline constexpr const char* kSharedGenerator = "portraits/faceCamera1";

inline std::vector<sc::SceneError> load_portrait_scene(sc::Scene& scene, sc::Node& root) {
  register_portrait_components();
  const auto dir =
      std::filesystem::temp_directory_path() / ("sc-portrait-scene-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::filesystem::path(SC_ASSET_DIR) / "scene" / "portraits.json",
                             dir / "portraits.json",
                             std::filesystem::copy_options::overwrite_existing);
  auto errors = scene.load(dir, root);
  std::filesystem::remove_all(dir);
  return errors;
}

}  // namespace portrait_test
