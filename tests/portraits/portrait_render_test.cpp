/*
 * Takes faces through the portrait generators in a headless engine and checks what the parts wear,
 * what gets rendered and what is left afterwards. Some tests only dress the shared generator and
 * read the sprite names and materials of its parts. Others start the render routine, which dresses
 * at once, renders and reads back on the next frame, and cleans up on the one after, so the number
 * of frames run decides what can be seen. Every dressing through the shared generator overwrites
 * the last one, so its result has to be read before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/material.h"
#include "platform/random.h"
#include "platform/sdl/sdl_backend.h"
#include "portraits/face_camera.h"
#include "portraits/portrait_dress.h"
#include "support/portrait_scene.h"

namespace {

const char* const kParts[] = {"body", "ear",   "brow",  "mou",    "eye",
                              "eyeb", "fhair", "bhair", "tattoo", "cloth"};

// Seeds again on each call, so the same sex and seed give the same face; a test may call it twice
// and compare the two.
facemap sample_face(Sex sex, int seed = 5) {
  sc::random_source().seed(seed);
  return randomface(sex);
}

// The generators of the game's scene in a headless engine, an image to show portraits on,
// and the real part atlases and materials of the build.
class Portrait : public ::testing::Test {
 protected:
  Portrait() {
    for (const sc::SceneError& e : portrait_test::load_portrait_scene(scene, engine.root()))
      ADD_FAILURE() << e.describe();
    sc::Node& canvas = engine.add_canvas("Canvas", 0);
    tile = canvas.create_child("tile");
    image = &tile->add<sc::Image>();
    // Runs a frame first so that the nodes of the scene have been laid out before a test renders.
    engine.run_frames(1);
  }

  sc::Node* shared() { return engine.root().find(portrait_test::kSharedGenerator); }
  // A gallery-style generator: a clone of the template that goes after its render.
  sc::Node* one_off(const std::string& name) {
    // The clone hangs under "portraits", so tests can later look for it by path, as in
    // "portraits/fc0", to see whether it is still there.
    sc::Node* g = scene.clone_template("faceCamera", engine.root().find("portraits"), name);
    if (g) g->get<faceCamera>()->stay = false;
    return g;
  }
  // Starts a render on an owner standing in for the scene controller.
  void start(sc::Node* generator, const facemap& face, int age, sc::Image* img,
             Origin fami = Origin::Wanderer) {
    engine.routines().start(&owner, generator->get<faceCamera>()->creatface(face, age, img, fami));
  }
  // Dressing alone, as step 1 does it.
  sc::Node& dressed(const facemap& face, int age, Origin fami = Origin::Wanderer) {
    // The node returned is the same one for every call, so a reference kept from an earlier call
    // shows the latest face.
    EXPECT_TRUE(dress_portrait(*shared(), face, age, fami, engine.resources()));
    return *shared();
  }
  // The sprite name a part shows, "" for none, "hidden" when the part is off.
  static std::string shown(const sc::Node& generator, const char* part) {
    // Keeps four outcomes apart: no such node, a node switched off, an active node without a
    // texture, and a sprite's name. Tests rely on "hidden" and "" being different answers.
    const sc::Node* n = generator.find(part);
    if (!n) return "missing part";
    if (!n->active_self()) return "hidden";
    const sc::Image* img = n->get<sc::Image>();
    return img && img->sprite.texture ? img->sprite.name : "";
  }
  static const sc::Material* material_of(const sc::Node& generator, const char* part) {
    // The part has to exist, since the result of find is used directly. Null means that the part
    // has no material of its own.
    const auto* ref = generator.find(part)->get<sc::MaterialRef>();
    return ref && ref->material ? &*ref->material : nullptr;
  }
  // A full render through the routine, read back from the image.
  sc::Bitmap portrait(const facemap& face, int age, Origin fami = Origin::Wanderer) {
    start(shared(), face, age, image, fami);
    // The first frame renders and fills the image, the second gives the camera its old target
    // back, so the shared generator is ready for another portrait when this returns.
    engine.run_frames(2);
    EXPECT_TRUE(image->sprite.texture);
    return image->sprite.texture ? image->sprite.texture->bitmap() : sc::Bitmap{};
  }

  // The engine holds a reference to the backend, so the backend is declared first: members are
  // built in this order and destroyed in reverse, and the engine must go before it.
  std::unique_ptr<sc::HeadlessBackend> backend = sc::make_headless_backend();
  sc::Engine engine{*backend};
  sc::Scene scene;
  sc::Node* tile = nullptr;
  sc::Image* image = nullptr;
  int owner = 0;
};

TEST_F(Portrait, SceneHasBothGeneratorsWithTheTenParts) {
  ASSERT_TRUE(shared());
  // The template is not looked up in the node tree like the shared generator but asked of the
  // scene, which clones it.
  const sc::Node* tmpl = scene.template_node("faceCamera");
  ASSERT_TRUE(tmpl);
  for (const sc::Node* g : {static_cast<const sc::Node*>(shared()), tmpl}) {
    EXPECT_TRUE(g->get<sc::Camera>());
    ASSERT_TRUE(g->get<faceCamera>());
    EXPECT_TRUE(g->get<faceCamera>()->stay);
    for (const char* part : kParts)
      EXPECT_TRUE(g->find(part) && g->find(part)->get<sc::Image>()) << part;
  }
  EXPECT_TRUE(faceCamera().stay);
}

struct AtlasCase {
  Sex sex;
  int age;
  const char* body;   // the body sprite of a face whose body index is 2
  const char* cloth;  // and whose clothes index is 1
};

TEST_F(Portrait, AgeFourteenWearsTheChildAtlasFifteenTheAdultOne) {
  const AtlasCase cases[] = {{Sex::Male, 14, "c1_body0", "c1_cloth0"},
                             {Sex::Female, 14, "c2_body0", "c2_cloth0"},
                             {Sex::Male, 15, "c3_body2", "c3_cloth1"},
                             {Sex::Female, 15, "c4_body2", "c4_cloth1"},
                             {Sex::Male, 0, "c1_body0", "c1_cloth0"}};
  for (const AtlasCase& c : cases) {
    facemap face = sample_face(c.sex);
    // Indexes other than 0 are set so that the adult sprites differ from those of a child, which
    // use index 0 for every part.
    face.set("body", 2);
    face.set("cloth", 1);
    face.set("eye", 3);
    const sc::Node& g = dressed(face, c.age);
    const bool adult = c.age > 14;
    // The first three characters name the atlas: "c3_body2" gives "c3_". Here c1 and c2 are the
    // male and female child, c3 and c4 the male and female adult.
    const std::string prefix = std::string(c.body).substr(0, 3);
    EXPECT_EQ(shown(g, "body"), c.body) << c.age;
    EXPECT_EQ(shown(g, "cloth"), c.cloth) << c.age;
    EXPECT_EQ(shown(g, "eye"), prefix + (adult ? "eye3" : "eye0"));
    EXPECT_EQ(shown(g, "eyeb"), prefix + (adult ? "eyeb3" : "eyeb0"));
    // Holds at every age because an ordinary random face has ear 0.
    EXPECT_EQ(shown(g, "ear"), prefix + "ear0");
    for (const char* part : {"brow", "mou", "fhair", "bhair"}) {
      const std::string index = std::to_string(adult ? *face.find(part) : 0);
      EXPECT_EQ(shown(g, part), prefix + part + index) << part << " at " << c.age;
    }
  }
}

struct TattooCase {
  int age;
  Origin fami;
  bool shows;
};

TEST_F(Portrait, OnlyAnAdultOfTheEvilPathShowsTheTattoo) {
  // The first row shows the tattoo; each of the others changes one thing about it, the origin or
  // the age, and that alone must hide it.
  for (const TattooCase& c :
       {TattooCase{30, Origin::EvilPath, true}, TattooCase{30, Origin::Wanderer, false},
        TattooCase{30, Origin::Sect, false}, TattooCase{10, Origin::EvilPath, false}}) {
    const sc::Node& g = dressed(sample_face(Sex::Female), c.age, c.fami);
    EXPECT_EQ(shown(g, "tattoo"), c.shows ? "c4_tattoo0" : "hidden")
        << c.age << "/" << to_int(c.fami);
  }
}

TEST_F(Portrait, NoClothesOnAnAdultSpiritButAChildAlwaysDressed) {
  // A spirit's face has "cloth" at -1. An adult then has the part switched off, while a child
  // wears index 0 whatever the face says.
  facemap spirit = randomsoulface(Sex::Male);
  EXPECT_EQ(shown(dressed(spirit, 100), "cloth"), "hidden");
  EXPECT_EQ(shown(dressed(spirit, 8), "cloth"), "c1_cloth0");
  EXPECT_EQ(shown(dressed(sample_face(Sex::Male), 40), "cloth"),
            "c3_cloth" + std::to_string(*sample_face(Sex::Male).find("cloth")));
}

TEST_F(Portrait, ColourMaterialsCarryTheFacesColours) {
  facemap face = sample_face(Sex::Female);
  const sc::Node& g = dressed(face, 30);
  auto params_of = [&](const char* stem) {
    const std::string s(stem);
    // The hue passes through unchanged, while saturation and value are stored in hundredths: a
    // bodyval of 109 becomes 1.09.
    return sc::HsvShift{static_cast<float>(*face.find(s + "hue")), *face.find(s + "sat") / 100.0f,
                        *face.find(s + "val") / 100.0f};
  };
  struct Use {
    const char* part;
    const char* colour;
  };
  // Pairs each part with the colour it takes. Ear and mouth follow the body, and both hair parts
  // share one colour, so a single stem can change several parts.
  for (const Use& u :
       {Use{"body", "body"}, Use{"ear", "body"}, Use{"mou", "body"}, Use{"eyeb", "eye"},
        Use{"fhair", "hair"}, Use{"bhair", "hair"}, Use{"cloth", "cloth"}}) {
    const sc::Material* m = material_of(g, u.part);
    ASSERT_TRUE(m) << u.part;
    auto shift = m->hsv_shift();
    ASSERT_TRUE(shift) << u.part;
    const sc::HsvShift want = params_of(u.colour);
    EXPECT_FLOAT_EQ(shift->hue, want.hue) << u.part;
    EXPECT_FLOAT_EQ(shift->sat, want.sat) << u.part;
    EXPECT_FLOAT_EQ(shift->val, want.val) << u.part;
  }
  // Brows, eyes and the tattoo keep their own colours.
  for (const char* part : {"brow", "eye", "tattoo"}) EXPECT_FALSE(material_of(g, part)) << part;
}

TEST_F(Portrait, AClothlessChildWearsTheClothesMaterialAtItsDefaults) {
  dressed(sample_face(Sex::Male), 30);  // an earlier dressing set clothes colours
  // The spirit has no clothes colours, yet at age 8 the clothes are drawn. Without a reset the
  // colours left by the dressing above would show on this child.
  const sc::Node& g = dressed(randomsoulface(Sex::Male), 8);
  const sc::Material* m = material_of(g, "cloth");
  ASSERT_TRUE(m);
  auto shift = m->hsv_shift();
  ASSERT_TRUE(shift);
  EXPECT_EQ(shift->hue, 0);
  EXPECT_EQ(shift->sat, 1);
  EXPECT_EQ(shift->val, 1);
}

TEST_F(Portrait, PetEarsKeepTheirOwnColoursOrdinaryAndSpiritEarsTakeTheSkin) {
  for (int ear : {0, 1, 2, 3}) {
    facemap face = sample_face(Sex::Male);
    face.set("ear", ear);
    const sc::Node& g = dressed(face, 20);
    EXPECT_EQ(shown(g, "ear"), "c3_ear" + std::to_string(ear));
    const sc::Material* m = material_of(g, "ear");
    ASSERT_TRUE(m) << ear;
    // Ears 0 and 1, those of ordinary and spirit faces, are shifted by the body colour; from 2 on
    // the material has the normal shader, so the art shows as it is.
    if (ear < 2) {
      ASSERT_TRUE(m->hsv_shift()) << ear;
      EXPECT_FLOAT_EQ(m->hsv_shift()->val, *face.find("bodyval") / 100.0f);
    } else {
      EXPECT_EQ(m->shader, sc::Material::Shader::Normal) << ear;
    }
  }
}

TEST_F(Portrait, AnIndexBeyondTheArtDrawsNothingAndTheRenderGoesOn) {
  facemap face = sample_face(Sex::Male);
  // One index lies past the end of the art and one below zero. Both must leave the part active but
  // without a sprite, which reads as "" and not as "hidden".
  face.set("fhair", 40);
  face.set("body", -3);
  const sc::Bitmap out = portrait(face, 30);
  EXPECT_EQ(shown(*shared(), "fhair"), "");
  EXPECT_EQ(shown(*shared(), "body"), "");
  EXPECT_EQ(out.width, 192);
  // A part with a valid index is still dressed, so a bad index affects only its own part.
  EXPECT_EQ(shown(*shared(), "bhair"), "c3_bhair" + std::to_string(*face.find("bhair")));
}

TEST_F(Portrait, AFaceMissingAPartOrColourIsNotRendered) {
  const facemap full = sample_face(Sex::Female);
  std::vector<std::string> needed = {
      "type",    "body",     "bhair",    "fhair",    "ear",     "cloth",   "brow",
      "eye",     "mou",      "bodyval",  "bodysat",  "bodyhue", "hairval", "hairsat",
      "hairhue", "clothval", "clothsat", "clothhue", "eyeval",  "eyesat",  "eyehue"};
  for (const std::string& missing : needed) {
    // Copies the full face except for one key, so that each round tests the need for that key
    // alone.
    facemap face;
    for (const auto& e : full)
      if (e.key != missing) face.set(e.key, e.value);
    EXPECT_FALSE(face_renderable(face)) << missing;
    sc::Node* g = one_off("fc_" + missing);
    start(g, face, 30, image);
    engine.run_frames(3);
    // The image is shared by all rounds, so it stays empty only if none of the incomplete faces
    // has been rendered so far.
    EXPECT_FALSE(image->sprite.texture) << missing;
    // The one-off generator must go even when its face is refused, or each refusal would leave a
    // node behind.
    EXPECT_FALSE(engine.root().find("portraits/fc_" + missing)) << "a one-off generator stays";
  }
  facemap odd = full;
  // Every key is present here, but type 5 matches neither sex, so completeness alone is not
  // enough.
  odd.set("type", 5);
  EXPECT_FALSE(face_renderable(odd));
  EXPECT_TRUE(face_renderable(full));
  // Clothes colours are demanded of the ordinary faces above, whose clothes index is 0 or more,
  // but not with -1.
  EXPECT_TRUE(face_renderable(randomsoulface(Sex::Male)));  // no clothes, no clothes colours
}

TEST_F(Portrait, TheRoutineDressesRendersAndRestoresInThreeFrames) {
  sc::Camera* camera = shared()->get<sc::Camera>();
  // A target of another size that the routine did not make, so that the test can tell by identity
  // whether the camera gets it back.
  const auto earlier = std::make_shared<sc::RenderTexture>(8, 8);
  camera->target_texture = earlier;
  const facemap face = sample_face(Sex::Male);

  start(shared(), face, 30, image);  // step 1 at once: dressed, nothing shown yet
  EXPECT_EQ(shown(*shared(), "body"), "c3_body" + std::to_string(*face.find("body")));
  EXPECT_FALSE(image->sprite.texture);
  EXPECT_EQ(camera->target_texture, earlier);

  engine.run_frames(1);  // step 2: rendered into a new target and read back
  ASSERT_TRUE(image->sprite.texture);
  EXPECT_EQ(image->sprite.name, "faceimage");
  // The sprite shows one row less than its texture, 191 of 192, while width and texture size stay
  // at 192.
  EXPECT_EQ(image->sprite.source, (sc::Rect{0, 0, 192, 191}));
  EXPECT_EQ(image->sprite.texture->width(), 192);
  EXPECT_EQ(image->sprite.texture->height(), 192);
  // This shared pointer keeps the render target alive after the camera lets go of it; otherwise
  // its emptied pixels could not be checked below.
  const auto used = camera->target_texture;
  ASSERT_NE(used, earlier);
  EXPECT_EQ(used->width(), 192);
  EXPECT_EQ(used->pixels().width, 192);

  engine.run_frames(1);  // step 3: the old target back, the new one's contents let go
  EXPECT_EQ(camera->target_texture, earlier);
  EXPECT_TRUE(used->pixels().pixels.empty());
  EXPECT_TRUE(shared());
  // No routine is left, so the third step was the last.
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Portrait, AOneOffGeneratorIsGoneAfterItsRenderTheSharedOneStays) {
  sc::Node* g = one_off("fc0");
  ASSERT_TRUE(g);
  // A second image, so that two renders running side by side can be told apart.
  sc::Image& other = tile->create_child("other")->add<sc::Image>();
  engine.run_frames(1);
  start(g, sample_face(Sex::Female), 30, &other);
  start(shared(), sample_face(Sex::Male), 30, image);
  engine.run_frames(1);
  // The image is already filled at this point but the generator is still there: it goes in the
  // step after the read-back, together with the rest of the cleaning up.
  EXPECT_TRUE(engine.root().find("portraits/fc0"));
  EXPECT_TRUE(other.sprite.texture);
  engine.run_frames(1);
  EXPECT_FALSE(engine.root().find("portraits/fc0"));
  EXPECT_TRUE(shared());
}

TEST_F(Portrait, AGeneratorClonedJustNowIsPlacedBeforeItRenders) {
  sc::Node* g = one_off("fresh");
  start(g, sample_face(Sex::Female), 30, image);  // no layout pass between the clone and the render
  engine.run_frames(1);
  ASSERT_TRUE(image->sprite.texture);
  const sc::Bitmap& out = image->sprite.texture->bitmap();
  // A pixel near the middle of the face. It is opaque only if the parts had their places before
  // the camera rendered; a finished render alone would not prove that.
  EXPECT_EQ(out.at(96, 100).a, 255);
}

TEST_F(Portrait, WithoutAnImageOrWithItRemovedNothingIsReadBack) {
  sc::Node* g = one_off("fc1");
  engine.run_frames(1);
  start(g, sample_face(Sex::Female), 30, nullptr);
  start(shared(), sample_face(Sex::Male), 30, image);
  // The dressing step has already run, so the image disappears between two steps of the routine.
  // From here on the fixture's image pointer must not be used.
  tile->destroy();
  engine.run_frames(3);
  EXPECT_FALSE(engine.root().find("portraits/fc1"));
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(Portrait, AGeneratorRemovedMidRenderEndsTheRoutineQuietly) {
  sc::Node* g = one_off("fc2");
  engine.run_frames(1);
  start(g, sample_face(Sex::Female), 30, image);
  g->destroy();
  // Carries out the removal now, so that the routine finds its generator gone when it resumes on
  // the next frame.
  sc::flush_destroyed();  // gone before the routine's next step
  engine.run_frames(3);
  EXPECT_FALSE(image->sprite.texture);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST(GetTexture2d, NoneWithoutATargetElseItsWholeContentsAsMm) {
  auto backend = sc::make_headless_backend();
  sc::Engine engine(*backend);
  EXPECT_FALSE(faceCamera::getTexture2d(nullptr, "anything"));

  sc::Node root("root");
  sc::Node* n = root.create_child("cam");
  n->rect.size = {4, 4};
  sc::Node* part = n->create_child("p");
  // Two by two pixels of four bytes make 16, all 255: opaque white, the colour looked for at the
  // end.
  sc::Bitmap red{2, 2, std::vector<uint8_t>(16, 255)};
  part->add<sc::Image>().sprite =
      sc::sprite_from_bitmap(backend->renderer(), red, sc::Rect{0, 0, 2, 2}, "red");
  // No engine frame runs over this small tree, so the layout has to be done by hand before the
  // camera renders.
  sc::Layout::run(root);
  auto& camera = n->add<sc::Camera>();
  // Width and height differ so that swapping them would show.
  sc::RenderTexture target(6, 5);
  auto blank = faceCamera::getTexture2d(&target, "");  // never rendered: see-through
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->name, "mm");
  EXPECT_EQ(blank->texture->width(), 6);
  EXPECT_EQ(blank->texture->height(), 5);
  EXPECT_EQ(blank->texture->bitmap().at(3, 3).a, 0);

  camera.target_texture = std::make_shared<sc::RenderTexture>(6, 5);
  camera.render_to_target();
  auto read = faceCamera::getTexture2d(camera.target_texture.get(), "");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->texture->bitmap().pixels, camera.target_texture->pixels().pixels);
  // The middle of the 6 by 5 target, where the part must have been drawn; equal pixels alone would
  // also hold for two blank pictures.
  EXPECT_EQ(read->texture->bitmap().at(3, 2), (sc::Color{255, 255, 255, 255}));
}

// Opaque texels of a part's sprite at a portrait pixel (the parts are full-size layers).
uint8_t alpha_at(const sc::Node& generator, const char* part, int x, int y) {
  const sc::Node* n = generator.find(part);
  if (!n->active_self()) return 0;
  const sc::Sprite& s = n->get<sc::Image>()->sprite;
  if (!s.texture) return 0;
  // The sprite may be cut from a larger texture, so the portrait pixel is counted from the corner
  // of its source: with a source starting at x 200, pixel 10 reads texel 210. A hidden or empty
  // part counts as see-through.
  return s.texture->bitmap()
      .at(static_cast<int>(s.source.x) + x, static_cast<int>(s.source.y) + y)
      .a;
}

TEST_F(Portrait, HairHueChangesTheHairAndNothingElse) {
  for (Sex sex : {Sex::Male, Sex::Female}) {
    facemap face = sample_face(sex, 11);
    face.set("hairhue", 20);
    const sc::Bitmap a = portrait(face, 30);
    // Half a turn away from 20, and the only value changed between the two portraits.
    face.set("hairhue", 200);
    const sc::Bitmap b = portrait(face, 30);
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    int hair_changed = 0, elsewhere_changed = 0;
    for (int y = 0; y < 192; ++y)
      for (int x = 0; x < 192; ++x) {
        const bool differs = !(a.at(x, y) == b.at(x, y));
        // Reads the parts as the second render left them. That serves for both pictures, since a
        // new hue does not change which hair sprites are worn.
        const bool hair = alpha_at(*shared(), "fhair", x, y) || alpha_at(*shared(), "bhair", x, y);
        (hair ? hair_changed : elsewhere_changed) += differs;
      }
    EXPECT_GT(hair_changed, 1000) << "type " << to_int(sex);
    // Exactly zero: a single changed pixel outside the hair would mean that the hair colour
    // reaches another part.
    EXPECT_EQ(elsewhere_changed, 0) << "type " << to_int(sex);
  }
}

TEST_F(Portrait, NoFaceIsBlank) {
  struct Kind {
    const char* name;
    facemap face;
    int age;
    Origin fami;
  };
  std::vector<Kind> kinds;
  sc::random_source().seed(3);
  for (int i = 0; i < 6; ++i) {
    // Goes through the origins numbered 0 to 5, one in each round.
    kinds.push_back({"man", randomface(Sex::Male), 30, from_int<Origin>(i)});
    kinds.push_back({"woman", randomface(Sex::Female), 30, Origin::EvilPath});
    kinds.push_back({"boy", randomface(Sex::Male), 9, Origin::Wanderer});
    // Fourteen is the last age that wears the child atlas.
    kinds.push_back({"girl", randomface(Sex::Female), 14, Origin::Wanderer});
    kinds.push_back(
        {"spirit", randomsoulface(i % 2 ? Sex::Female : Sex::Male), 100, Origin::Wanderer});
  }
  facemap pet = randomface(Sex::Female);
  pet.set("ear", 3);
  kinds.push_back({"pet", pet, 3, Origin::Sect});
  for (const Kind& k : kinds) {
    const sc::Bitmap out = portrait(k.face, k.age, k.fami);
    int opaque = 0;
    // Starts at the fourth byte and steps by four, so it reads only the alpha of each pixel.
    for (size_t i = 3; i < out.pixels.size(); i += 4) opaque += out.pixels[i] == 255;
    // At least a quarter of the picture, more than 9216 of 36864 pixels, must be fully opaque.
    EXPECT_GT(opaque, 192 * 192 / 4) << k.name;
    EXPECT_EQ(out.at(96, 100).a, 255) << k.name << ": the face's middle";
  }
}

}  // namespace
