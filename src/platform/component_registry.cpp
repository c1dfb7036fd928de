#include "platform/component_registry.h"

#include <map>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/button.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/layout_group.h"
#include "platform/particle_effect.h"
#include "platform/scroll_view.h"
#include "platform/slider.h"
#include "platform/text.h"

namespace sc {

namespace {
std::map<std::string, ComponentFactory, std::less<>>& registry() {
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

template <class T>
void add(const char* type) {
  register_component(type, [] { return std::make_unique<T>(); });
}
}  // namespace

void register_component(std::string type, ComponentFactory factory) {
  registry()[std::move(type)] = std::move(factory);
}

std::unique_ptr<Component> make_component(std::string_view type) {
  auto it = registry().find(type);
  return it == registry().end() ? nullptr : it->second();
}

void register_builtin_components() {
  // Once only, so a game's own replacement of a type is not undone by a later engine.
  static bool done = false;
  if (done) return;
  done = true;
  add<Text>("Text");
  add<Image>("Image");
  add<Button>("Button");
  add<InputField>("InputField");
  add<Slider>("Slider");
  add<ScrollView>("ScrollView");
  add<LayoutGroup>("LayoutGroup");
  add<LayoutElement>("LayoutElement");
  add<ContentSizeFitter>("ContentSizeFitter");
  add<Canvas>("Canvas");
  add<ParticleEffect>("ParticleEffect");
  add<Animator>("Animator");
  add<AudioSource>("AudioSource");
  register_camera_components();
}

}  // namespace sc
