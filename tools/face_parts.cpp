/*
 * Holds the catalogue of portrait parts and turns it into atlas geometry. A fixed list of
 * contents, built on first use, feeds the layout, which walks parts and indices in order and gives
 * them consecutive grid cells; the layout is then written out as JSON. Names built from atlas
 * number, key and index tie a cell to its later lookup, so layout and lookup must both go through
 * the same naming function.
 */
#include "face_parts.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/dns_tables.h"

namespace sc::tools {

namespace {

// Adults carry every index the face tables can draw (their highest index, by face type);
// children wear fixed index 0 parts and only the ear changes (ordinary, spirit, the two pet
// kinds).
std::vector<PartRange> adult_parts(int type) {
  // The tables start at face type 3, so types 3 and 4 read entries 0 and 1.
  const int k = type - 3;
  // The + 1 turns a highest index into a count. "eyeb" takes its count from the eye table, so an
  // eye index is valid for both keys.
  return {{"body", dns::c_bodyn[k] + 1},   {"bhair", dns::c_bhairn[k] + 1},
          {"fhair", dns::c_fhairn[k] + 1}, {"ear", 4},
          {"cloth", dns::c_clothn[k] + 1}, {"brow", dns::c_brown[k] + 1},
          {"eye", dns::c_eyen[k] + 1},     {"eyeb", dns::c_eyen[k] + 1},
          {"mou", dns::c_moun[k] + 1},     {"tattoo", 1}};
}

std::vector<AtlasContent> make_contents() {
  const std::vector<PartRange> child_parts = {{"body", 1}, {"bhair", 1}, {"fhair", 1},
                                              {"ear", 4},  {"cloth", 1}, {"brow", 1},
                                              {"eye", 1},  {"eyeb", 1},  {"mou", 1}};
  // Keep this in number order: the preview sheet finds a rendered atlas at position number - 1.
  return {
      {1, true, false, child_parts},
      {2, true, true, child_parts},
      {3, false, false, adult_parts(3)},
      {4, false, true, adult_parts(4)},
  };
}

}  // namespace

const std::vector<AtlasContent>& atlas_contents() {
  static const std::vector<AtlasContent> contents = make_contents();
  return contents;
}

const AtlasContent& atlas_content(int number) {
  for (const AtlasContent& s : atlas_contents())
    if (s.number == number) return s;
  throw std::out_of_range("no portrait atlas " + std::to_string(number));
}

Tint part_tint(std::string_view key, int index) {
  // Ears 0 and 1 follow the skin colour; ears 2 and 3 fall through to Tint::own and keep their
  // painted colours.
  if (key == "body" || key == "mou" || (key == "ear" && index < 2)) return Tint::skin;
  if (key == "fhair" || key == "bhair") return Tint::hair;
  if (key == "cloth") return Tint::clothes;
  if (key == "eyeb") return Tint::eye;
  return Tint::own;
}

const std::vector<std::string>& stacking_order() {
  static const std::vector<std::string> order = {"bhair", "body", "ear",  "cloth", "mou",
                                                 "eye",   "eyeb", "brow", "fhair", "tattoo"};
  return order;
}

std::string sprite_name(int atlas_number, std::string_view key, int index) {
  return "c" + std::to_string(atlas_number) + "_" + std::string(key) + std::to_string(index);
}

AtlasLayout layout_atlas(const AtlasContent& content) {
  AtlasLayout layout;
  constexpr int stride = kLayerSize + kCellGap;
  int n = 0;
  for (const PartRange& part : content.parts) {
    for (int i = 0; i < part.count; ++i, ++n) {
      // With a stride of 194, cell n = 23 sits in column 3, row 2, at x = 582, y = 388.
      layout.cells.push_back({sprite_name(content.number, part.key, i), part.key, i,
                              (n % kAtlasColumns) * stride, (n / kAtlasColumns) * stride,
                              kLayerSize, kLayerSize});
    }
  }
  const int columns = n < kAtlasColumns ? n : kAtlasColumns;
  // Rounds up to whole rows. A child atlas has 12 cells, so 2 rows; the last gap is dropped,
  // giving 10 * 194 - 2 = 1938 by 2 * 194 - 2 = 386 pixels.
  const int rows = (n + kAtlasColumns - 1) / kAtlasColumns;
  layout.width = columns * stride - kCellGap;
  layout.height = rows * stride - kCellGap;
  return layout;
}

std::string sprite_index_json(const AtlasLayout& layout) {
  // The ordered JSON type keeps insertion order, so the sprites are written in layout order rather
  // than sorted by name.
  nlohmann::ordered_json sprites = nlohmann::ordered_json::object();
  for (const SpriteCell& c : layout.cells) sprites[c.name] = {c.x, c.y, c.w, c.h};
  nlohmann::ordered_json doc;
  doc["sprites"] = std::move(sprites);
  return doc.dump(1) + "\n";
}

}  // namespace sc::tools
