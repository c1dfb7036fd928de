#include "portraits/face_camera.h"

#include "platform/component_registry.h"
#include "platform/engine.h"
#include "platform/layout.h"
#include "platform/settings.h"
#include "portraits/portrait_dress.h"

namespace {

// The portrait sprite shows all of the read-back but its bottom row.
constexpr sc::Rect kPortraitSprite{0, 0, kPortraitSize, kPortraitSize - 1};

bool stays(const sc::Node& generator) {
  const auto* fc = generator.get<faceCamera>();
  return !fc || fc->stay;
}

void show_portrait(sc::Image& image, const sc::RenderTexture& target) {
  image.sprite = sc::Sprite{};
  if (auto texture = faceCamera::getTexture2d(&target, ""))
    image.sprite = sc::Sprite{"faceimage", std::move(texture->texture), kPortraitSprite};
}

// Everything crossing a frame is held by weak reference: the generator or the image may be
// removed between the steps.
sc::Routine render_portrait(sc::NodeRef generator, facemap elm, int age, sc::NodeRef img,
                            Origin fami) {
  sc::Engine* engine = sc::Engine::current();
  if (!generator) co_return;
  if (!engine || !dress_portrait(*generator.get(), elm, age, fami, engine->resources())) {
    if (!stays(*generator.get())) generator->destroy();
    co_return;
  }
  co_await sc::next_frame();

  std::shared_ptr<sc::RenderTexture> previous;
  const auto target = std::make_shared<sc::RenderTexture>(kPortraitSize, kPortraitSize);
  if (sc::Camera* camera = generator ? generator->get<sc::Camera>() : nullptr) {
    // A generator not laid out yet (cloned after the last layout pass, or a scene not yet
    // drawn) is placed first, so that its camera sees its parts where they belong.
    if (sc::Engine* now = sc::Engine::current(); now && generator->layout_dirty())
      sc::Layout::run(now->root());
    previous = camera->target_texture;
    camera->target_texture = target;
    camera->render_to_target();
    if (sc::Image* image = img ? img->get<sc::Image>() : nullptr) show_portrait(*image, *target);
  }
  co_await sc::next_frame();

  if (!generator) co_return;
  if (sc::Camera* camera = generator->get<sc::Camera>()) camera->target_texture = previous;
  target->release();
  if (!stays(*generator.get())) generator->destroy();
}

}  // namespace

sc::Routine faceCamera::creatface(facemap elm, int age, sc::Image* img, Origin fami) const {
  return render_portrait(sc::NodeRef(node()), std::move(elm), age,
                         sc::NodeRef(img ? img->node() : nullptr), fami);
}

std::optional<Texture2d> faceCamera::getTexture2d(const sc::RenderTexture* renderT,
                                                  std::string_view /*path*/) {
  sc::Engine* engine = sc::Engine::current();
  if (!renderT || !engine) return std::nullopt;
  sc::Bitmap pixels = renderT->pixels();
  if (pixels.width != renderT->width() || pixels.height != renderT->height())
    pixels = sc::Bitmap{
        renderT->width(), renderT->height(),
        std::vector<uint8_t>(static_cast<size_t>(renderT->width()) * renderT->height() * 4)};
  return Texture2d{
      "mm", std::make_shared<const sc::Texture>(engine->backend().renderer(), std::move(pixels))};
}

std::unique_ptr<sc::Component> faceCamera::clone() const {
  return std::make_unique<faceCamera>(*this);
}

void faceCamera::load(const nlohmann::json& settings) {
  sc::SettingsReader reader(settings, "faceCamera");
  reader.read("stay", stay);
  reader.finish();
}

void register_portrait_components() {
  sc::register_component("faceCamera", [] { return std::make_unique<faceCamera>(); });
}
