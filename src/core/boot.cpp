/*
 * Turns start-up faults in the scene and the text tables into lines of text. The error string may
 * be null in both functions; load_game_scene overwrites it, even on success, while
 * check_text_tables appends.
 */
#include "core/boot.h"

#include "core/root.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_loader.h"
#include "screens/game_components.h"

std::filesystem::path game_scene_dir() {
  return std::filesystem::path(SC_ASSET_DIR) / "scene";
}

bool load_game_scene(sc::Engine& engine, sc::Scene& scene, std::string* error,
                     const std::filesystem::path& dir) {
  register_game_components();
  std::vector<sc::SceneError> faults = scene.load(dir, engine.root());
  // Paths are checked only after a faultless load, so a broken file is not reported again as
  // missing nodes.
  if (faults.empty()) faults = scene.check_paths(engine.root(), Root::scene_paths());
  sc::Node* canvas = engine.root().find("Canvas");
  Root* root = canvas ? canvas->get<Root>() : nullptr;
  std::string text;
  for (const sc::SceneError& fault : faults) text += fault.describe() + "\n";
  if (faults.empty() && !root) text = dir.string() + ": no node \"Canvas\" carrying \"Root\"\n";
  if (error) *error = text;
  // Empty text proves root is not null: each fault adds at least a newline, and a missing root its
  // own line.
  if (!text.empty()) return false;
  root->set_scene(&scene);
  return true;
}

bool check_text_tables(sc::Resources& resources, std::string* error) {
  bool whole = true;
  for (const char* name : {"lan", "chstext/af", "chztext/af"}) {
    const nlohmann::ordered_json* table = resources.text_table(name);
    if (table && table->is_object() && !table->empty()) continue;
    whole = false;
    if (!error) continue;
    *error += std::string("the text table \"") + name + "\" is " +
              (table ? "not a table of texts" : "missing or damaged") + "\n";
  }
  // File faults follow the table lines once, only when a table failed.
  if (!whole && error)
    for (const sc::FileError& fault : resources.file_errors()) *error += fault.describe() + "\n";
  return whole;
}
