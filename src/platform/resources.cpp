/*
 * Finds files by name under an ordered list of roots, loads them on first request and answers
 * later requests from one map per kind. Failures are cached too, as an empty optional, a null
 * pointer or clip id 0, so a bad name costs one search and one load attempt. Each lookup follows
 * the same path: map, then locate(), then load, then report_missing() if the cached result is
 * empty. Damaged JSON, PNG and material files also pass through record(), which keeps the error
 * for file_errors(). Atlases can be dropped again by unload_unused(); the other maps keep their
 * entries.
 */
#include "platform/resources.h"

#include <string>

#include "platform/log.h"

namespace sc {

namespace {

std::filesystem::path with_extension(std::string_view folder, std::string_view name,
                                     std::string_view extension) {
  // The extension is appended, not swapped in, so a dot inside a name survives: "a.b" becomes
  // "a.b.json".
  return std::filesystem::path(folder) / (std::string(name) + std::string(extension));
}

// [x, y, w, h] inside a bitmap of the given size, or nothing.
std::optional<Rect> sprite_rect(const nlohmann::ordered_json& value, int width, int height) {
  if (!value.is_array() || value.size() != 4) return std::nullopt;
  for (auto& v : value)
    if (!v.is_number_integer()) return std::nullopt;
  int x = value[0], y = value[1], w = value[2], h = value[3];
  // The right and bottom edges may touch the bitmap's: in a 64 pixel wide image x 32 with w 32
  // ends at 64 and passes, while x 33 ends at 65 and fails.
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) return std::nullopt;
  return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
              static_cast<float>(h)};
}

}  // namespace

Resources::Resources(Backend& backend, std::vector<std::filesystem::path> roots)
    : backend_(backend), roots_(std::move(roots)) {}

std::vector<std::filesystem::path> Resources::default_roots() {
  return {SC_GEN_ASSET_DIR, SC_ASSET_DIR};
}

std::optional<std::filesystem::path> Resources::locate(
    const std::filesystem::path& relative) const {
  // Root order decides: a file in an earlier root hides the same relative path in later ones. With
  // the error_code overload, a path that can't be examined counts as not found instead of
  // throwing.
  for (auto& root : roots_) {
    std::error_code ec;
    auto path = root / relative;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

void Resources::report_missing(std::string_view kind, std::string_view name) {
  std::string key = std::string(kind) + ' ' + std::string(name);
  // insert() reports true only for a new key, which limits the line to one per kind and name.
  if (reported_.insert(key).second) debug_log("missing " + key);
}

void Resources::record(FileError error) {
  debug_log(error.describe());
  file_errors_.push_back(std::move(error));
}

std::optional<JsonSource> Resources::read_json(const std::filesystem::path& path) {
  auto read = JsonSource::read(path);
  if (auto* error = std::get_if<FileError>(&read)) {
    record(std::move(*error));
    return std::nullopt;
  }
  return std::get<JsonSource>(std::move(read));
}

const nlohmann::ordered_json* Resources::text_table(std::string_view name) {
  auto it = text_tables_.find(name);
  if (it == text_tables_.end()) {
    std::optional<nlohmann::ordered_json> table;
    if (auto path = locate(with_extension("text", name, ".json"))) {
      if (auto source = read_json(*path)) table = source->value();
    }
    // An empty table is stored as well, so a missing or damaged file isn't looked for again. Map
    // nodes stay put when others are added, which keeps the returned pointers valid.
    it = text_tables_.emplace(std::string(name), std::move(table)).first;
  }
  if (!it->second) {
    report_missing("text table", name);
    return nullptr;
  }
  return &*it->second;
}

// Needs both the index and the image, which are located separately and may come from different
// roots. An absent file just gives null and is left for atlas() to report; a damaged one is
// recorded here.
std::shared_ptr<const SpriteAtlas> Resources::load_atlas(std::string_view name) {
  auto index_path = locate(with_extension("art", name, ".json"));
  auto png_path = locate(with_extension("art", name, ".png"));
  if (!index_path || !png_path) return nullptr;
  auto index = read_json(*index_path);
  if (!index) return nullptr;
  auto bitmap = backend_.load_png(png_path->string());
  if (!bitmap) {
    record(FileError{png_path->string(), 0, 0, "is not a PNG image"});
    return nullptr;
  }

  const auto& root = index->value();
  // "sprites" must be the sole key, so an index with any extra top-level entry is rejected.
  if (!root.is_object() || root.size() != 1 || !root.contains("sprites") ||
      !root["sprites"].is_object()) {
    record(index->error_at("", "an atlas index is {\"sprites\": {name: [x, y, w, h], ...}}"));
    return nullptr;
  }
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->name = name;
  for (auto& [sprite_name, value] : root["sprites"].items()) {
    auto rect = sprite_rect(value, bitmap->width, bitmap->height);
    if (!rect) {
      record(index->error_at(pointer_child("/sprites", sprite_name),
                             "sprite \"" + sprite_name + "\" is not [x, y, w, h] inside the " +
                                 std::to_string(bitmap->width) + "x" +
                                 std::to_string(bitmap->height) + " image"));
      // One bad rectangle rejects the whole atlas; no partly filled one reaches the cache.
      return nullptr;
    }
    atlas->sprites.emplace(sprite_name, *rect);
  }
  // The bitmap is moved away here, so this has to follow the loop that reads its width and height.
  atlas->texture = std::make_shared<Texture>(backend_.renderer(), std::move(*bitmap));
  return atlas;
}

std::shared_ptr<const SpriteAtlas> Resources::atlas(std::string_view name) {
  auto it = atlases_.find(name);
  if (it == atlases_.end()) it = atlases_.emplace(std::string(name), load_atlas(name)).first;
  if (!it->second) report_missing("atlas", name);
  return it->second;
}

std::optional<Sprite> Resources::sprite(const std::shared_ptr<const SpriteAtlas>& atlas,
                                        std::string_view sprite_name) {
  if (!atlas) return std::nullopt;
  auto it = atlas->sprites.find(sprite_name);
  if (it == atlas->sprites.end()) {
    report_missing("sprite", atlas->name + ':' + std::string(sprite_name));
    return std::nullopt;
  }
  // The sprite shares the texture, not the atlas; unload_unused() checks the texture's count for
  // this reason.
  return Sprite{it->first, atlas->texture, it->second};
}

std::optional<Sprite> Resources::sprite(std::string_view atlas_name, std::string_view sprite_name) {
  return sprite(atlas(atlas_name), sprite_name);
}

std::optional<Material> Resources::material(std::string_view name) {
  auto it = materials_.find(name);
  if (it == materials_.end()) {
    std::optional<Material> loaded;
    if (auto path = locate(with_extension("materials", name, ".json"))) {
      if (auto source = read_json(*path)) {
        try {
          // An exception while building the material is turned into a recorded error, and the
          // empty result is cached like a missing file.
          loaded = Material::from_json(std::string(name), nlohmann::json(source->value()));
        } catch (const std::exception& e) {
          record(source->error_at("", e.what()));
        }
      }
    }
    it = materials_.emplace(std::string(name), std::move(loaded)).first;
  }
  if (!it->second) report_missing("material", name);
  // Callers get a copy, so the cached material stays behind as the pattern for the next request.
  return it->second;
}

AudioDevice::ClipId Resources::clip(std::string_view name) {
  auto it = clips_.find(name);
  if (it == clips_.end()) {
    AudioDevice::ClipId id = 0;
    // All roots are tried for .wav before any is tried for .ogg. The first file found ends the
    // search whatever id load_clip() returns.
    for (std::string_view extension : {".wav", ".ogg"}) {
      if (auto path = locate(with_extension("audio", name, extension))) {
        id = backend_.audio().load_clip(path->string());
        break;
      }
    }
    it = clips_.emplace(std::string(name), id).first;
  }
  if (it->second == 0) report_missing("audio clip", name);
  return it->second;
}

void Resources::unload_unused() {
  std::erase_if(atlases_, [](const auto& entry) {
    const auto& atlas = entry.second;
    // A count of 1 is the cache's own reference to the atlas, or the atlas's own reference to its
    // texture. Null entries are kept, so known missing atlases aren't searched for again.
    return atlas && atlas.use_count() == 1 && atlas->texture.use_count() == 1;
  });
}

}  // namespace sc
