#pragma once
// Loading the game's scene: its components registered, the files of assets/scene/ loaded
// under the engine's root, and every path the code looks up at start-up checked.
#include <filesystem>
#include <string>

namespace sc {
class Engine;
class Scene;
}  // namespace sc

namespace sc {
class Resources;
}  // namespace sc

// The text tables the game cannot show a word without (the language names and both
// languages' texts): false, with the table and its fault in *error, when one is missing or
// damaged, so that start-up stops instead of running on with empty texts.
bool check_text_tables(sc::Resources& resources, std::string* error);

// The scene files of the source tree.
std::filesystem::path game_scene_dir();

// False with every fault, one per line, in *error (file and line first) when the files
// cannot make the game's scene. The scene must outlive the engine's use of its templates;
// the controller on "Canvas" keeps a pointer to it. Its start step runs in the next frame.
bool load_game_scene(sc::Engine& engine, sc::Scene& scene, std::string* error,
                     const std::filesystem::path& dir = game_scene_dir());
