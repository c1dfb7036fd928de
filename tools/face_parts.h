#pragma once
// Which face parts each portrait atlas holds, the sprite names, and where each sprite sits.
#include <string>
#include <string_view>
#include <vector>

namespace sc::tools {

// Every sprite is a full portrait layer of this size, so that the parts stack at one rect.
inline constexpr int kLayerSize = 192;
// Empty pixels between cells, so that filtering never bleeds a neighbour in.
inline constexpr int kCellGap = 2;
inline constexpr int kAtlasColumns = 10;

struct PartRange {
  std::string key;  // "body", "fhair", ...
  int count = 0;    // indices 0..count-1
};

struct AtlasContent {
  int number = 0;  // 1, 2 children of type 3, 4; 3, 4 adults of type 3, 4
  bool child = false;
  bool female = false;
  std::vector<PartRange> parts;
};

// The four atlases "body/c1" .. "body/c4".
const std::vector<AtlasContent>& atlas_contents();
const AtlasContent& atlas_content(int number);

// "c3_fhair7": the prefix "c" + atlas number + "_", the part key and the index.
std::string sprite_name(int atlas_number, std::string_view key, int index);

// The material a part is drawn with: the hue/saturation/value material with the face's skin,
// hair, clothes or eye colour, or the part's own colours.
enum class Tint { own, skin, hair, clothes, eye };
Tint part_tint(std::string_view key, int index);

// Back to front, the order the portrait stacks its parts in.
const std::vector<std::string>& stacking_order();

struct SpriteCell {
  std::string name;
  std::string key;
  int index = 0;
  int x = 0, y = 0, w = 0, h = 0;  // pixels, y down from the top-left of the atlas
};

struct AtlasLayout {
  int width = 0, height = 0;
  std::vector<SpriteCell> cells;  // in the order of the content's parts and indices
};

AtlasLayout layout_atlas(const AtlasContent& content);

// The sprite index file: {"sprites": {"c1_body0": [x, y, w, h], ...}}.
std::string sprite_index_json(const AtlasLayout& layout);

}  // namespace sc::tools
