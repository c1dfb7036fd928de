// A sheet of 32 portraits as players meet them (men, women, children, weapon spirits and
// pets), each made by its own generator through the real render routine in the window
// backend, and saved as build/screens/faces.png (the screen) and faces_full.png (the
// portraits at their own size) to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"
#include "portraits/face_camera.h"
#include "support/portrait_scene.h"

namespace sc {
namespace {

struct Sitter {
  std::string label;
  facemap face;
  int age;
  Origin fami;
};

// A pet's face: the owner's opposite sex, pale skin and one of the two kinds of ears with
// that kind's hair colour.
facemap pet_face(Sex sex, bool second_kind) {
  facemap face = randomface(sex);
  face.set("bodyval", 110);
  face.set("bodysat", 80);
  face.set("bodyhue", 0);
  face.set("ear", second_kind ? 3 : 2);
  const int hair[2][3] = {{124, 76, 180}, {133, 200, 15}};
  face.set("hairval", hair[second_kind][0]);
  face.set("hairsat", hair[second_kind][1]);
  face.set("hairhue", hair[second_kind][2]);
  return face;
}

std::vector<Sitter> sitters() {
  random_source().seed(20240612);
  std::vector<Sitter> out;
  for (int i = 0; i < 8; ++i) {
    const Origin fami = i == 5 ? Origin::EvilPath : from_int<Origin>(i % 4);
    out.push_back({i == 5 ? "男 纹面" : "男", randomface(Sex::Male), 18 + i * 6, fami});
  }
  for (int i = 0; i < 8; ++i) {
    const Origin fami = i == 2 ? Origin::EvilPath : from_int<Origin>(i % 3);
    out.push_back({i == 2 ? "女 纹面" : "女", randomface(Sex::Female), 16 + i * 5, fami});
  }
  for (int i = 0; i < 4; ++i)
    out.push_back({"男童", randomface(Sex::Male), 6 + i * 2, Origin::EvilPath});
  for (int i = 0; i < 4; ++i)
    out.push_back({"女童", randomface(Sex::Female), 8 + i * 2, Origin::Wanderer});
  for (int i = 0; i < 4; ++i)
    out.push_back({"器灵", randomsoulface(i % 2 ? Sex::Female : Sex::Male), 100, Origin::Wanderer});
  out.push_back({"灵宠 甲", pet_face(Sex::Female, false), 20, Origin::Sect});
  out.push_back({"灵宠 乙", pet_face(Sex::Male, true), 20, Origin::Sect});
  out.push_back({"幼宠 甲", pet_face(Sex::Male, false), 5, Origin::Sect});
  facemap kit = pet_face(Sex::Female, true);
  out.push_back({"幼宠 乙", kit, 5, Origin::Sect});
  return out;
}

class FaceSheet : public ::testing::Test {
 protected:
  bool offscreen = (e2e::use_offscreen_drivers(), true);
  std::unique_ptr<InjectableBackend> backend = make_window_backend("宗门志 (Sect Chronicle)");
  std::unique_ptr<Engine> engine = backend ? std::make_unique<Engine>(*backend) : nullptr;
  Scene scene;
  int controller = 0;  // stands in for the scene controller the routines run on
};

TEST_F(FaceSheet, ThirtyTwoGeneratorsRenderTheirPortraitsAndLeave) {
  ASSERT_TRUE(backend);
  for (const SceneError& e : portrait_test::load_portrait_scene(scene, engine->root()))
    ADD_FAILURE() << e.describe();
  Node& canvas = engine->add_canvas("Canvas", 0);
  canvas.add<Image>().color = Color{24, 31, 35, 255};
  Node* generators = engine->root().find("portraits");
  ASSERT_TRUE(generators);

  const std::vector<Sitter> all = sitters();
  ASSERT_EQ(all.size(), 32u);
  constexpr int kColumns = 8;
  constexpr float kTile = 150, kStepX = 160, kStepY = 178;
  std::vector<Image*> images;
  for (size_t i = 0; i < all.size(); ++i) {
    const float x = 5 + (i % kColumns) * kStepX, y = 4 + (i / kColumns) * kStepY;
    Node* frame = canvas.create_child("tile" + std::to_string(i));
    frame->rect.anchor_min = frame->rect.anchor_max = frame->rect.pivot = {0, 1};
    frame->rect.pos = {x, -y};
    frame->rect.size = {kTile, kTile};
    Image& back = frame->add<Image>();
    back.color = Color{46, 58, 63, 255};
    back.corner_radius = 10;
    Node* face = frame->create_child("Image");
    face->rect.anchor_min = {0, 0};
    face->rect.anchor_max = {1, 1};
    face->rect.size = {0, 0};
    images.push_back(&face->add<Image>());
    Node* label = frame->create_child("Text");
    label->rect.anchor_min = label->rect.anchor_max = label->rect.pivot = {0.5f, 1};
    label->rect.pos = {0, -kTile - 2};
    label->rect.size = {kTile, 22};
    Text& text = label->add<Text>();
    text.set_font_size(16);
    text.halign = HAlign::Center;
    text.set_text(all[i].label + " " + std::to_string(all[i].age) + "岁");
  }
  engine->run_frames(1);

  // As the gallery does it: a generator of its own per portrait, all in one frame.
  for (size_t i = 0; i < all.size(); ++i) {
    Node* g = scene.clone_template("faceCamera", generators, "fc" + std::to_string(i));
    ASSERT_TRUE(g);
    g->get<faceCamera>()->stay = false;
    engine->routines().start(&controller, g->get<faceCamera>()->creatface(all[i].face, all[i].age,
                                                                          images[i], all[i].fami));
  }
  engine->run_frames(3);

  for (size_t i = 0; i < all.size(); ++i) {
    ASSERT_TRUE(images[i]->sprite.texture) << i;
    EXPECT_EQ(images[i]->sprite.name, "faceimage");
    EXPECT_FALSE(generators->find("fc" + std::to_string(i))) << i;
  }
  EXPECT_TRUE(generators->find("faceCamera1"));
  EXPECT_EQ(engine->routines().count(), 0u);

  const std::string path = (e2e::screens_dir() / "faces.png").string();
  ASSERT_TRUE(engine->screenshot(path));
  std::optional<Bitmap> shot = backend->load_png(path);
  ASSERT_TRUE(shot);
  // Every tile shows a face: its middle is not the tile's slate.
  for (size_t i = 0; i < all.size(); ++i) {
    const int cx = static_cast<int>(5 + (i % kColumns) * kStepX + kTile / 2);
    const int cy = static_cast<int>(4 + (i / kColumns) * kStepY + kTile / 2);
    EXPECT_FALSE(shot->at(cx, cy) == (Color{46, 58, 63, 255})) << "tile " << i << " is empty";
  }

  // The portraits at their own size, eight to a row.
  Bitmap full{kColumns * 192, 4 * 192, std::vector<uint8_t>(kColumns * 192 * 4 * 192 * 4)};
  for (size_t i = 0; i < all.size(); ++i) {
    const Bitmap& p = images[i]->sprite.texture->bitmap();
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x) {
        Color c = p.at(x, y);
        const float a = c.a / 255.0f;  // over the tile's slate
        auto over = [&](uint8_t v, uint8_t bg) {
          return static_cast<uint8_t>(v * a + bg * (1 - a));
        };
        full.set(static_cast<int>(i % kColumns) * 192 + x, static_cast<int>(i / kColumns) * 192 + y,
                 Color{over(c.r, 46), over(c.g, 58), over(c.b, 63), 255});
      }
  }
  EXPECT_TRUE(backend->save_png(full, (e2e::screens_dir() / "faces_full.png").string()));
}

}  // namespace
}  // namespace sc
