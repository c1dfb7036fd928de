// The game: a window, the engine, the game's scene, frames until the window closes.
#include <cstdio>
#include <string>

#include "core/boot.h"
#include "core/root.h"
#include "platform/engine.h"
#include "platform/scene_loader.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Said on the terminal and in a message box, for a player who did not start the game from one.
int stop(const std::string& why, int code) {
  std::fprintf(stderr, "sect-chronicle: %s\n", why.c_str());
  sc::show_error_box("宗门志 (Sect Chronicle)", "The game cannot start:\n" + why);
  return code;
}

}  // namespace

int main() {
  auto backend = sc::make_window_backend("宗门志 (Sect Chronicle)");
  if (!backend) return stop("the window could not be opened", 1);
  sc::Engine engine(*backend);
  sc::Scene scene;
  std::string error;
  if (!load_game_scene(engine, scene, &error)) return stop(error, 2);
  if (!check_text_tables(engine.resources(), &error)) return stop(error, 3);
  // The game proper starts with the scene's first frame: language, music, the saved game.
  Root::scene_controller()->playonstart = true;
  engine.run();
  return 0;
}
