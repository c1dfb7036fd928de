#pragma once
// Loading the game's scene: its components registered, the files of assets/scene/ loaded
// under the engine's root, and every path the code looks up at start-up checked.
#include <filesystem>
#include <string>

namespace sc {
class Engine;
class Scene;
}  // namespace sc

// The scene files of the source tree.
std::filesystem::path game_scene_dir();

// False with every fault, one per line, in *error (file and line first) when the files
// cannot make the game's scene. The scene must outlive the engine's use of its templates;
// the controller on "Canvas" keeps a pointer to it. Its start step runs in the next frame.
bool load_game_scene(sc::Engine& engine, sc::Scene& scene, std::string* error,
                     const std::filesystem::path& dir = game_scene_dir());
