/*
 * Checks that a face is complete and puts it on the generator's parts as sprites and colour
 * materials. dress_portrait runs face_renderable first, because the later key lookups dereference
 * without a test. It then makes one material each for skin, eyes, hair and clothes and lets a
 * Wardrobe, tied to the atlas for the sex and age, dress the parts by name. Parts not shown are
 * switched off rather than removed, so the same generator can be dressed again.
 */
#include "portraits/portrait_dress.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/image.h"
#include "platform/log.h"
#include "platform/material.h"

namespace {

constexpr int kAdultAge = 14;  // older than this wears the adult parts
constexpr int kNoClothes = -1;
constexpr int kFirstPlainEar = 2;  // pet ears keep their own colours
constexpr int kFirstChildAtlas = 1;
constexpr int kFirstAdultAtlas = 3;

int key(const facemap& face, std::string_view name) {
  return *face.find(name);
}

bool has_colour(const facemap& face, std::string_view stem) {
  const std::string s(stem);
  return face.contains(s + "val") && face.contains(s + "sat") && face.contains(s + "hue");
}

// A new instance of the colour material, set to one of the face's colours when `set`.
std::optional<sc::Material> colour_material(sc::Resources& resources, const facemap& face,
                                            std::string_view stem, bool set = true) {
  std::optional<sc::Material> m = resources.material("body/rgbma");
  if (m && set) {
    const std::string s(stem);
    // Value and saturation are held as percentages, so 140 becomes 1.4, while the hue passes
    // through unscaled.
    m->set_param("_Val", key(face, s + "val") / 100.0f);
    m->set_param("_Sat", key(face, s + "sat") / 100.0f);
    m->set_param("_Hue", static_cast<float>(key(face, s + "hue")));
  }
  return m;
}

// Puts sprites of one atlas on the generator's parts by name.
class Wardrobe {
 public:
  Wardrobe(sc::Node& generator, sc::Resources& resources, int atlas)
      : generator_(generator),
        resources_(resources),
        atlas_(resources.atlas(portrait_atlas_name(atlas))),
        prefix_("c" + std::to_string(atlas) + "_") {}

  // Shows the part with the sprite prefix + `sprite` (none when the atlas lacks it); the
  // part's material stays as it is.
  void wear(std::string_view part, const std::string& sprite) {
    // A part that is missing or has no Image is passed over silently.
    if (sc::Image* image = image_of(part)) {
      image->sprite = resources_.sprite(atlas_, prefix_ + sprite).value_or(sc::Sprite{});
      // An earlier dressing may have hidden this part.
      image->node()->set_active(true);
    }
  }
  // The same, drawn through `material` (as the part's own when the material is missing).
  void wear(std::string_view part, const std::string& sprite,
            const std::optional<sc::Material>& material) {
    wear(part, sprite);
    if (sc::Image* image = image_of(part)) {
      sc::Node& node = *image->node();
      auto* ref = node.get<sc::MaterialRef>();
      if (!ref) ref = &node.add<sc::MaterialRef>();
      // Assigned even when empty, so that a material from an earlier face does not stay on the
      // part.
      ref->material = material;
    }
  }
  void hide(std::string_view part) {
    if (sc::Node* node = generator_.find(part)) node->set_active(false);
  }

 private:
  sc::Image* image_of(std::string_view part) const {
    sc::Node* node = generator_.find(part);
    return node ? node->get<sc::Image>() : nullptr;
  }

  sc::Node& generator_;
  sc::Resources& resources_;
  std::shared_ptr<const sc::SpriteAtlas> atlas_;
  std::string prefix_;
};

std::string indexed(std::string_view part, int index) {
  return std::string(part) + std::to_string(index);
}

}  // namespace

bool face_renderable(const facemap& face) {
  const int* type = face.find("type");
  // The number itself is checked because dress_portrait turns it into the Sex that picks the
  // atlas.
  if (!type || (*type != to_int(Sex::Male) && *type != to_int(Sex::Female))) return false;
  for (const char* part : {"body", "bhair", "fhair", "ear", "cloth", "brow", "eye", "mou"})
    if (!face.contains(part)) return false;
  if (!has_colour(face, "body") || !has_colour(face, "hair") || !has_colour(face, "eye"))
    return false;
  // Cloth colours are needed only with clothes on, so a face from randomsoulface, with cloth -1
  // and no cloth colours, passes.
  return key(face, "cloth") == kNoClothes || has_colour(face, "cloth");
}

int portrait_atlas(Sex sex, int age) {
  // A male of 14 gets 1 + 0 = 1, a female of 15 gets 3 + 1 = 4.
  return (age > kAdultAge ? kFirstAdultAtlas : kFirstChildAtlas) + sex_row(sex);
}

std::string portrait_atlas_name(int n) {
  return "body/c" + std::to_string(n);
}

bool dress_portrait(sc::Node& generator, const facemap& face, int age, Origin fami,
                    sc::Resources& resources) {
  if (!face_renderable(face)) {
    sc::debug_log("portrait: a face without every part and colour is not drawn");
    return false;
  }
  const int cloth = key(face, "cloth");
  const auto skin = colour_material(resources, face, "body");
  const auto eye = colour_material(resources, face, "eye");
  const auto hair = colour_material(resources, face, "hair");
  // With cloth -1 the cloth colours may be missing, so the material keeps its own parameters; it
  // is still needed, since a child wears cloth0 even then.
  const auto clothes = colour_material(resources, face, "cloth", cloth != kNoClothes);

  const bool adult = age > kAdultAge;
  Wardrobe wardrobe(generator, resources, portrait_atlas(from_int<Sex>(key(face, "type")), age));
  // A child's parts are the one drawing of each; the ear always follows the face.
  auto sprite = [&](std::string_view part, std::string_view index_key) {
    return indexed(part, adult ? key(face, index_key) : 0);
  };
  const int ear = key(face, "ear");
  wardrobe.wear("body", sprite("body", "body"), skin);
  wardrobe.wear("ear", indexed("ear", ear),
                ear < kFirstPlainEar ? skin : resources.material("body/normalma"));
  wardrobe.wear("brow", sprite("brow", "brow"));
  wardrobe.wear("mou", sprite("mou", "mou"), skin);
  wardrobe.wear("eye", sprite("eye", "eye"));
  // Uses the eye's index so that both layers match: eye 4 puts on eye4 and eyeb4, and of the two
  // only eyeb is given the eye colour.
  wardrobe.wear("eyeb", sprite("eyeb", "eye"), eye);
  wardrobe.wear("fhair", sprite("fhair", "fhair"), hair);
  wardrobe.wear("bhair", sprite("bhair", "bhair"), hair);
  if (adult && fami == Origin::EvilPath)
    wardrobe.wear("tattoo", "tattoo0");
  else
    wardrobe.hide("tattoo");
  // An adult without clothes would ask for a sprite named cloth-1, so the part is hidden; a child
  // gets index 0 and stays dressed.
  if (adult && cloth == kNoClothes)
    wardrobe.hide("cloth");
  else
    wardrobe.wear("cloth", sprite("cloth", "cloth"), clothes);
  return true;
}
