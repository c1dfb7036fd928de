// The game: a window, the engine, the game's scene, frames until the window closes.
#include <cstdio>
#include <string>

#include "core/boot.h"
#include "core/root.h"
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
  std::string error;
  if (!load_game_scene(engine, scene, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  // The game proper starts with the scene's first frame: language, music, the saved game.
  Root::scene_controller()->playonstart = true;
  engine.run();
  return 0;
}
