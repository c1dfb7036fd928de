#pragma once
// Resources by name, searched in a list of asset roots (build-time generated assets first,
// then the source assets). A missing resource is reported once on the debug output and
// then is nothing; a damaged file also counts as missing and is kept as a file error, so
// start-up can stop with its position.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/backend.h"
#include "platform/json_source.h"
#include "platform/material.h"
#include "platform/sprite.h"

namespace sc {

// A PNG of sprites with the index of their rectangles, "art/<name>.png" and
// "art/<name>.json": {"sprites": {"name": [x, y, w, h], ...}}.
struct SpriteAtlas {
  std::string name;
  std::shared_ptr<const Texture> texture;
  std::map<std::string, Rect, std::less<>> sprites;
};

class Resources {
 public:
  explicit Resources(Backend& backend, std::vector<std::filesystem::path> roots = default_roots());

  // The generated asset tree of the build, then the source asset tree.
  static std::vector<std::filesystem::path> default_roots();
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  // The first root that holds the relative path.
  std::optional<std::filesystem::path> locate(const std::filesystem::path& relative) const;

  // "chstext/af" -> text/chstext/af.json; nullptr when missing or damaged. The table stays
  // cached (and the pointer valid) as long as the Resources.
  const nlohmann::ordered_json* text_table(std::string_view name);

  // "body/c1" -> art/body/c1.png with art/body/c1.json.
  std::shared_ptr<const SpriteAtlas> atlas(std::string_view name);
  // A sprite of an atlas; nothing for a missing atlas (already reported) or sprite name.
  std::optional<Sprite> sprite(const std::shared_ptr<const SpriteAtlas>& atlas,
                               std::string_view sprite_name);
  std::optional<Sprite> sprite(std::string_view atlas_name, std::string_view sprite_name);

  // A new instance of "materials/<name>.json", with its own parameters.
  std::optional<Material> material(std::string_view name);

  // "se/bt" -> audio/se/bt.wav or .ogg; 0 when missing.
  AudioDevice::ClipId clip(std::string_view name);

  // Drops the atlases (and their textures) that no sprite or caller holds any more.
  void unload_unused();

  // Files found damaged so far, in the order they were met.
  const std::vector<FileError>& file_errors() const { return file_errors_; }

 private:
  // Reports a missing resource once per kind and name.
  void report_missing(std::string_view kind, std::string_view name);
  // Keeps a damaged file's error and puts it on the debug output.
  void record(FileError error);
  // Parses a found JSON file; a damaged one is recorded and reported.
  std::optional<JsonSource> read_json(const std::filesystem::path& path);
  std::shared_ptr<const SpriteAtlas> load_atlas(std::string_view name);

  Backend& backend_;
  std::vector<std::filesystem::path> roots_;
  std::set<std::string, std::less<>> reported_;
  std::vector<FileError> file_errors_;
  std::map<std::string, std::optional<nlohmann::ordered_json>, std::less<>> text_tables_;
  std::map<std::string, std::shared_ptr<const SpriteAtlas>, std::less<>> atlases_;
  std::map<std::string, std::optional<Material>, std::less<>> materials_;
  std::map<std::string, AudioDevice::ClipId, std::less<>> clips_;
};

}  // namespace sc
