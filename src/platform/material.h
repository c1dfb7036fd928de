#pragma once
// Materials: a named shader kind with float parameters. Off-screen cameras apply them in
// software when they composite sprite parts.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/geometry.h"
#include "platform/node.h"

namespace sc {

// Recolours a pixel: hue turned by `hue` degrees, saturation and value multiplied and
// clamped; alpha kept.
struct HsvShift {
  float hue = 0, sat = 1, val = 1;
  Color operator()(Color c) const;
};

struct Material {
  enum class Shader { Normal, Hsv };

  std::string name;
  Shader shader = Shader::Normal;
  std::map<std::string, float, std::less<>> params;

  // {"shader": "hsv" | "normal", "params": {"_Hue": 0, ...}}; throws SettingsError on
  // anything else.
  static Material from_json(std::string name, const nlohmann::json& settings);

  float param(std::string_view key, float fallback) const;
  void set_param(std::string_view key, float value);

  // What the material does to a pixel: an "hsv" material reads "_Hue" (degrees, default 0),
  // "_Sat" and "_Val" (factors, default 1); a "normal" one draws as is (nothing).
  std::optional<HsvShift> hsv_shift() const;
};

// The material an off-screen camera draws a sprite part with, on the part's node
// (scene component "Material", settings as in a material file).
class MaterialRef : public Component {
 public:
  MaterialRef() = default;
  MaterialRef(const MaterialRef&) = default;
  std::optional<Material> material;

  std::unique_ptr<Component> clone() const override;
  void load(const nlohmann::json& settings) override;
};

}  // namespace sc
