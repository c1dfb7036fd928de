// One portrait render as the generator makes it: dress the ten parts for a face, composite
// them into a 192 by 192 target and read it back into a texture. The gallery renders up to
// twenty of these a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "portraits/face_camera.h"
#include "portraits/portrait_dress.h"
#include "support/portrait_scene.h"

namespace {

struct Generator {
  Generator() {
    for (const sc::SceneError& e : portrait_test::load_portrait_scene(scene, engine.root()))
      ok = false, (void)e;
    engine.run_frames(1);
    node = engine.root().find(portrait_test::kSharedGenerator);
    ok = ok && node;
    sc::random_source().seed(1);
    for (int i = 0; i < 64; ++i) faces.push_back(randomface(i % 2 ? Sex::Female : Sex::Male));
  }
  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  sc::Node* node = nullptr;
  std::vector<facemap> faces;
  bool ok = true;
};

// Made once: loading the atlases is not what is measured.
Generator& generator() {
  static Generator g;
  return g;
}

void BM_PortraitRender(benchmark::State& state) {
  Generator& g = generator();
  if (!g.ok) {
    state.SkipWithError("no portrait scene");
    return;
  }
  sc::Camera& camera = *g.node->get<sc::Camera>();
  size_t i = 0;
  for (auto _ : state) {
    const facemap& face = g.faces[i++ % g.faces.size()];
    dress_portrait(*g.node, face, 30, Origin::Wanderer, g.engine.resources());
    camera.target_texture = std::make_shared<sc::RenderTexture>(kPortraitSize, kPortraitSize);
    camera.render_to_target();
    auto texture = faceCamera::getTexture2d(camera.target_texture.get(), "");
    benchmark::DoNotOptimize(texture);
  }
}
BENCHMARK(BM_PortraitRender)->Unit(benchmark::kMicrosecond);

// The compositing alone, the part the camera does in software.
void BM_PortraitComposite(benchmark::State& state) {
  Generator& g = generator();
  if (!g.ok) {
    state.SkipWithError("no portrait scene");
    return;
  }
  dress_portrait(*g.node, g.faces[0], 30, Origin::Wanderer, g.engine.resources());
  const sc::Camera& camera = *g.node->get<sc::Camera>();
  for (auto _ : state) {
    sc::Bitmap out = camera.render(kPortraitSize, kPortraitSize);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(BM_PortraitComposite)->Unit(benchmark::kMicrosecond);

}  // namespace
