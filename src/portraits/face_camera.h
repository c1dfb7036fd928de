#pragma once
// The portrait generator: an off-screen camera object whose ten parts ("body", "ear",
// "brow", "mou", "eye", "eyeb", "fhair", "bhair", "tattoo", "cloth") are dressed with a
// face and rendered once into a 192 by 192 portrait shown on an image.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/camera.h"
#include "platform/image.h"
#include "platform/routine.h"
#include "portraits/face.h"

// A texture read back from a render target, under its name.
struct Texture2d {
  std::string name;
  std::shared_ptr<const sc::Texture> texture;
};

// Scene component "faceCamera" on the generator's object, next to its Camera.
// Settings: {"stay": true}.
class faceCamera : public sc::Component {
 public:
  faceCamera() = default;
  faceCamera(const faceCamera& other) : Component(other), stay(other.stay) {}

  // False: the generator's object removes itself after its render.
  bool stay = true;

  // The render of one portrait, in three frames once started: dress the parts; render them
  // into a new 192 by 192 target and show the read-back as the sprite "faceimage" (192 by
  // 191) on `img`; give the camera its old target back and, unless `stay`, remove the
  // generator. Start it on the scene controller so it outlives the generator. An image
  // removed meanwhile (or none) gets nothing; a face without every part and colour is not
  // rendered at all.
  sc::Routine creatface(facemap elm, int age, sc::Image* img, Origin fami) const;

  // A new texture "mm" of the render target's size holding its pixels; none without a
  // target. `path` is not read.
  static std::optional<Texture2d> getTexture2d(const sc::RenderTexture* renderT,
                                               std::string_view path);

  std::unique_ptr<sc::Component> clone() const override;
  void load(const nlohmann::json& settings) override;
};

// Registers "faceCamera" for the scene files.
void register_portrait_components();
