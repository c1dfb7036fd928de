// The game: a window, the engine, the scene as the files in assets/scene define it, frames
// until the window closes.
#include <cstdio>
#include <filesystem>

#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  auto backend = sc::make_window_backend("宗门志 (Sect Chronicle)");
  if (!backend) {
    std::fprintf(stderr, "sect-chronicle: the window could not be opened\n");
    return 1;
  }
  sc::Engine engine(*backend);
  sc::Scene scene;
  const auto errors = scene.load(std::filesystem::path(SC_ASSET_DIR) / "scene", engine.root());
  if (!errors.empty()) {
    for (const sc::SceneError& e : errors) std::fprintf(stderr, "%s\n", e.describe().c_str());
    return 2;
  }
  engine.run();
  return 0;
}
