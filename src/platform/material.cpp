#include "platform/material.h"

#include <algorithm>
#include <cmath>

#include "platform/settings.h"

namespace sc {

namespace {

uint8_t to_byte(float unit) {
  return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Color HsvShift::operator()(Color c) const {
  float r = c.r / 255.0f, g = c.g / 255.0f, b = c.b / 255.0f;
  float max = std::max({r, g, b}), min = std::min({r, g, b}), delta = max - min;
  float h = 0;
  if (delta > 0) {
    if (max == r)
      h = 60 * std::fmod((g - b) / delta, 6.0f);
    else if (max == g)
      h = 60 * ((b - r) / delta + 2);
    else
      h = 60 * ((r - g) / delta + 4);
  }
  float s = max > 0 ? delta / max : 0;
  float v = max;

  h = std::fmod(h + hue, 360.0f);
  if (h < 0) h += 360;
  s = std::clamp(s * sat, 0.0f, 1.0f);
  v = std::clamp(v * val, 0.0f, 1.0f);

  float chroma = v * s;
  float x = chroma * (1 - std::fabs(std::fmod(h / 60, 2.0f) - 1));
  float m = v - chroma;
  float rr = 0, gg = 0, bb = 0;
  switch (static_cast<int>(h / 60) % 6) {
    case 0:
      rr = chroma, gg = x;
      break;
    case 1:
      rr = x, gg = chroma;
      break;
    case 2:
      gg = chroma, bb = x;
      break;
    case 3:
      gg = x, bb = chroma;
      break;
    case 4:
      rr = x, bb = chroma;
      break;
    default:
      rr = chroma, bb = x;
      break;
  }
  return Color{to_byte(rr + m), to_byte(gg + m), to_byte(bb + m), c.a};
}

Material Material::from_json(std::string name, const nlohmann::json& settings) {
  SettingsReader reader(settings, "material");
  Material m;
  m.name = std::move(name);
  int shader = 0;
  reader.read_choice("shader", shader, {"normal", "hsv"});
  m.shader = shader == 1 ? Shader::Hsv : Shader::Normal;
  if (auto* params = reader.field("params")) {
    if (!params->is_object()) reader.fail("params", "expects an object of numbers");
    for (auto& [param, number] : params->items()) {
      if (!number.is_number()) reader.fail("params", "\"" + param + "\" is not a number");
      m.params[param] = number.get<float>();
    }
  }
  reader.finish();
  return m;
}

float Material::param(std::string_view key, float fallback) const {
  auto it = params.find(key);
  return it == params.end() ? fallback : it->second;
}

void Material::set_param(std::string_view key, float value) {
  if (auto it = params.find(key); it != params.end())
    it->second = value;
  else
    params.emplace(std::string(key), value);
}

std::optional<HsvShift> Material::hsv_shift() const {
  if (shader != Shader::Hsv) return std::nullopt;
  return HsvShift{param("_Hue", 0), param("_Sat", 1), param("_Val", 1)};
}

std::unique_ptr<Component> MaterialRef::clone() const {
  return std::make_unique<MaterialRef>(*this);
}

void MaterialRef::load(const nlohmann::json& settings) {
  material = Material::from_json("", settings);
}

}  // namespace sc
