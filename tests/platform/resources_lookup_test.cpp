/*
 * Checks how Resources finds, caches, reports and drops text tables, atlases, materials and sound
 * clips. Each test writes small files into two temporary roots, "gen" and "src", builds a
 * Resources over them in that order, and looks things up by names without an extension. Log lines
 * are caught in a vector, so a test can count how often a problem was reported. The files have to
 * be written before the first lookup, because a found resource is kept and a missing one is not
 * reported again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "platform/resources.h"
#include "platform/sdl/sdl_backend.h"

namespace sc {
namespace {

namespace fs = std::filesystem;

// The fixture owns the directories, the backend and the caught log. Each test makes its own
// Resources as a local, which is destroyed before the backend it refers to.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The directory carries the test's name, so tests do not see each other's files. It is emptied
    // first in case an earlier run stopped before its TearDown.
    base = fs::path(::testing::TempDir()) /
           ("resources_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    generated = base / "gen";
    source = base / "src";
    fs::remove_all(base);
    fs::create_directories(generated);
    fs::create_directories(source);
    // The sink captures this fixture, so it must not outlive it; TearDown takes it away again.
    set_debug_log_sink([this](std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    set_debug_log_sink(nullptr);
    fs::remove_all(base);
  }

  void write(const fs::path& root, const std::string& relative, const std::string& text) {
    fs::create_directories((root / relative).parent_path());
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a lookup reads it.
    std::ofstream(root / relative) << text;
  }
  // A w x h image whose left half is red and right half blue.
  void write_png(const fs::path& root, const std::string& relative, int w, int h) {
    Bitmap b{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        b.set(x, y, x < w / 2 ? Color{255, 0, 0, 255} : Color{0, 0, 255, 255});
    fs::create_directories((root / relative).parent_path());
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on
    // without the image.
    ASSERT_TRUE(backend->save_png(b, (root / relative).string()));
  }
  // Counts the caught lines that contain the text, so a test need not know the full wording of a
  // message.
  size_t lines_naming(std::string_view what) const {
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& l) { return l.find(what) != std::string::npos; });
  }

  fs::path base, generated, source;
  std::unique_ptr<HeadlessBackend> backend = make_headless_backend();
  std::vector<std::string> log;
};

// "chztext/af" is in both roots and comes from the generated one, while "chstext/af" is only in
// the source root and is found there. Overriding works per file, so one root need not hold them
// all.
TEST_F(ResourcesTest, TextTablesAreFoundByNameAndTheFirstRootWins) {
  write(generated, "text/chztext/af.json", R"({"wan": "萬"})");
  write(source, "text/chstext/af.json", R"({"wan": "万"})");
  write(source, "text/chztext/af.json", R"({"wan": "old"})");
  write(source, "text/lan.json", R"({"lan0": "a", "lan1": "b"})");
  Resources resources(*backend, {generated, source});

  const auto* chs = resources.text_table("chstext/af");
  ASSERT_NE(chs, nullptr);
  EXPECT_EQ((*chs)["wan"], "万");
  EXPECT_EQ((*resources.text_table("chztext/af"))["wan"], "萬");
  // Comparing the pointers, and not the contents, shows that the table was not read a second time.
  EXPECT_EQ(resources.text_table("chstext/af"), chs);  // cached
  // Declaration order is kept.
  EXPECT_EQ(resources.text_table("lan")->begin().key(), "lan0");
  EXPECT_TRUE(log.empty());
}

// Three rounds of five lookups leave four lines, because the atlas and the sprite asked from it
// share one. The result is a null pointer, an empty optional or clip 0, depending on the kind.
TEST_F(ResourcesTest, AMissingResourceIsReportedOnceAndIsNothing) {
  Resources resources(*backend, {generated, source});
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(resources.text_table("chstext/xx"), nullptr);
    EXPECT_EQ(resources.atlas("body/c9"), nullptr);
    EXPECT_FALSE(resources.sprite("body/c9", "c9_body0"));
    EXPECT_FALSE(resources.material("body/nothing"));
    EXPECT_EQ(resources.clip("se/none"), 0u);
  }
  EXPECT_EQ(log.size(), 4u);
  EXPECT_EQ(lines_naming("chstext/xx"), 1u);
  EXPECT_EQ(lines_naming("body/c9"), 1u);  // the sprite of a missing atlas adds no line
  EXPECT_EQ(lines_naming("body/nothing"), 1u);
  EXPECT_EQ(lines_naming("se/none"), 1u);
}

TEST_F(ResourcesTest, ADamagedFileIsMissingAndKeptWithItsPosition) {
  write(source, "text/chstext/af.json", "{\n  \"a\": \"x\",\n  \"b\": \n}\n");
  // Valid JSON, but with a shader name that is not known. It is recorded as a file error just like
  // a syntax error.
  write(source, "materials/body/odd.json", R"({"shader": "glow"})");
  Resources resources(*backend, {generated, source});
  EXPECT_EQ(resources.text_table("chstext/af"), nullptr);
  // Asking again must add neither a second error nor a second log line, as the counts below show.
  EXPECT_EQ(resources.text_table("chstext/af"), nullptr);
  EXPECT_FALSE(resources.material("body/odd"));
  ASSERT_EQ(resources.file_errors().size(), 2u);
  const FileError& table = resources.file_errors()[0];
  EXPECT_EQ(fs::path(table.file).filename(), "af.json");
  EXPECT_EQ(table.line, 4);
  EXPECT_EQ(table.column, 1);
  EXPECT_NE(resources.file_errors()[1].message.find("shader"), std::string::npos);
  EXPECT_EQ(lines_naming("af.json:4:1"), 1u);
}

TEST_F(ResourcesTest, AtlasSpritesAreNamedRectanglesOfOneTexture) {
  write_png(source, "art/body/c1.png", 8, 4);
  write(source, "art/body/c1.json",
        R"({"sprites": {"c1_body0": [0, 0, 4, 4], "c1_eye0": [4, 1, 4, 3]}})");
  Resources resources(*backend, {generated, source});

  auto atlas = resources.atlas("body/c1");
  ASSERT_NE(atlas, nullptr);
  // A sprite can be asked for through the atlas pointer or through the atlas name, and both ways
  // lead to the same texture.
  auto body = resources.sprite(atlas, "c1_body0");
  auto eye = resources.sprite("body/c1", "c1_eye0");
  ASSERT_TRUE(body && eye);
  EXPECT_EQ(body->name, "c1_body0");
  EXPECT_EQ(eye->source, (Rect{4, 1, 4, 3}));
  EXPECT_EQ(body->texture, eye->texture);
  EXPECT_NE(body->texture_id(), kNoTexture);
  EXPECT_EQ(body->texture->bitmap().at(0, 0), (Color{255, 0, 0, 255}));
  // The eye covers columns 4 to 7 and rows 1 to 3, so (5, 2) lies inside it and in the blue half,
  // which starts at column 4.
  EXPECT_EQ(eye->texture->bitmap().at(5, 2), (Color{0, 0, 255, 255}));

  // A sprite the atlas lacks (an index beyond the art) is nothing, reported once.
  EXPECT_FALSE(resources.sprite(atlas, "c1_body12"));
  EXPECT_FALSE(resources.sprite(atlas, "c1_body12"));
  // The whole log is compared, so this also shows that the lookups before it wrote nothing.
  EXPECT_EQ(log, std::vector<std::string>{"missing sprite body/c1:c1_body12"});
}

TEST_F(ResourcesTest, AnAtlasIndexOutsideItsImageIsADamagedFile) {
  write_png(source, "art/body/c2.png", 8, 4);
  // "far" reaches column 6 + 4 = 10 in an image 8 wide. The whole atlas is refused although "ok"
  // fits, and the error gives the line of the bad entry, the third.
  write(source, "art/body/c2.json",
        "{\"sprites\": {\n  \"ok\": [0, 0, 4, 4],\n  \"far\": [6, 0, 4, 4]\n}}");
  Resources resources(*backend, {generated, source});
  EXPECT_EQ(resources.atlas("body/c2"), nullptr);
  ASSERT_EQ(resources.file_errors().size(), 1u);
  EXPECT_EQ(resources.file_errors()[0].line, 3);
  EXPECT_NE(resources.file_errors()[0].message.find("far"), std::string::npos);
}

// Each call to material() returns a separate instance with the file's values, so recolouring the
// skin changes neither the hair nor an instance made later.
TEST_F(ResourcesTest, MaterialInstancesHaveTheirOwnParameters) {
  write(source, "materials/body/rgbma.json",
        R"({"shader": "hsv", "params": {"_Hue": 0, "_Sat": 1, "_Val": 1}})");
  write(source, "materials/body/normalma.json", R"({"shader": "normal"})");
  Resources resources(*backend, {generated, source});

  auto skin = resources.material("body/rgbma");
  auto hair = resources.material("body/rgbma");
  ASSERT_TRUE(skin && hair);
  skin->set_param("_Hue", 120);
  skin->set_param("_Val", 0.5f);
  // The -1 is returned when a parameter is absent. It differs from the values in the file, so a
  // lost parameter cannot pass for a real one.
  EXPECT_EQ(skin->param("_Hue", -1), 120);
  EXPECT_EQ(hair->param("_Hue", -1), 0);
  EXPECT_EQ(resources.material("body/rgbma")->param("_Val", -1), 1);
  EXPECT_EQ(skin->name, "body/rgbma");
  EXPECT_TRUE(skin->hsv_shift());

  auto plain = resources.material("body/normalma");
  ASSERT_TRUE(plain);
  // Only the "hsv" material yields a colour shift; the "normal" one has none to apply.
  EXPECT_FALSE(plain->hsv_shift());
}

TEST_F(ResourcesTest, ClipsAreWavOrOggUnderAudio) {
  // Four bytes are enough here, as the headless backend accepts them and records the load.
  write(source, "audio/se/bt.wav", "RIFF");
  write(generated, "audio/bgm0.ogg", "OggS");
  Resources resources(*backend, {generated, source});
  auto bt = resources.clip("se/bt");
  EXPECT_NE(bt, 0u);
  EXPECT_EQ(resources.clip("se/bt"), bt);
  EXPECT_NE(resources.clip("bgm0"), 0u);
  size_t loads = std::count_if(backend->audio_calls().begin(), backend->audio_calls().end(),
                               [](const AudioCall& c) { return c.kind == AudioCall::Kind::Load; });
  // Three lookups of two clips make two loads, one for each file.
  EXPECT_EQ(loads, 2u);  // cached after the first ask
  EXPECT_TRUE(log.empty());
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyAtlasesNothingHolds) {
  write_png(source, "art/a.png", 4, 4);
  write(source, "art/a.json", R"({"sprites": {"s": [0, 0, 2, 2]}})");
  write_png(source, "art/b.png", 4, 4);
  write(source, "art/b.json", R"({"sprites": {"s": [0, 0, 2, 2]}})");
  Resources resources(*backend, {generated, source});

  // Weak pointers watch the objects without keeping them alive, so expired() tells whether
  // Resources has let go.
  std::weak_ptr<const SpriteAtlas> a = resources.atlas("a");
  std::weak_ptr<const Texture> b_texture = resources.atlas("b")->texture;
  // The sprite holds the texture, and that alone must keep "b" from being unloaded.
  auto shown = resources.sprite("b", "s");  // an image still shows a sprite of "b"
  ASSERT_TRUE(shown);
  resources.unload_unused();
  EXPECT_TRUE(a.expired());
  EXPECT_FALSE(b_texture.expired());
  // Had "b" been dropped while its sprite was in use, this lookup would load a second texture
  // beside the one shown.
  EXPECT_EQ(resources.atlas("b")->texture, shown->texture);  // still the same one

  shown.reset();
  // Letting go of the sprite is not enough by itself: the cache still holds the atlas until the
  // next unload.
  resources.unload_unused();
  EXPECT_TRUE(b_texture.expired());
  EXPECT_NE(resources.atlas("a"), nullptr);  // loads again when asked
}

}  // namespace
}  // namespace sc
