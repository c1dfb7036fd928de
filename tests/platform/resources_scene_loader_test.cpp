/*
 * Loads small scene directories from disk into a fresh node tree, then checks the nodes, the
 * templates and the reported errors. The fixture registers a Probe component and makes two canvas
 * nodes before each test; load() hangs the scene's nodes in that tree and hands back the errors as
 * a list. Tests that go on to read a good scene first assert that the list is empty, with the
 * errors printed on failure. The parameterised suite runs one faulty directory per case and
 * compares the place and wording of its single error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/component_registry.h"
#include "platform/scene_loader.h"
#include "platform/settings.h"

namespace sc {
namespace {

// Going up twice from tests/platform/ gives tests/, so the scenes are read from tests/data/scene.
// The path comes from the compiler's name for this file, so moving the file to another depth
// breaks the lookup.
const std::filesystem::path kScenes =
    std::filesystem::path(__FILE__).parent_path().parent_path() / "data" / "scene";

// A component with a couple of settings, so the files can be checked without the UI set.
class Probe : public Component {
 public:
  std::string label;
  int size = 0;
  // The copy constructor carries label and size over, so a field added to Probe needs no extra
  // code here.
  std::unique_ptr<Component> clone() const override { return std::make_unique<Probe>(*this); }
  void load(const nlohmann::json& settings) override {
    // The bad_setting case expects "Probe.size" in its message, which is this name joined to the
    // key.
    SettingsReader reader(settings, "Probe");
    reader.read("label", label);
    reader.read("size", size);
    reader.finish();
  }
};

class SceneLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before load(), since scene files refer to the component by this name.
    register_component("Probe", [] { return std::make_unique<Probe>(); });
    // Scene files hang their nodes under these two; "Layer" in the "ordered" scene is not made
    // here and has to come from a file.
    root.create_child("Canvas");
    root.create_child("Canvas2");
  }
  std::vector<SceneError> load(const std::string& dir) { return scene.load(kScenes / dir, root); }
  // Null means either no node at that path or a node without a Probe, so callers that dereference
  // the result need both to exist.
  Probe* probe(const std::string& path) {
    Node* n = root.find(path);
    return n ? n->get<Probe>() : nullptr;
  }

  Node root{"root"};
  Scene scene;
};

std::string describe(const std::vector<SceneError>& errors) {
  std::string out;
  for (auto& e : errors) out += e.describe() + "\n";
  return out;
}

TEST_F(SceneLoaderTest, NodesTakeTheirStyleAndOverrideItFieldByField) {
  auto errors = load("ok");
  ASSERT_TRUE(errors.empty()) << describe(errors);

  // "panel": fill with margins [left 10, top 20, right 30, bottom 40].
  Node* main = root.find("Canvas/main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->rect.anchor_min, (Vec2{0, 0}));
  EXPECT_EQ(main->rect.anchor_max, (Vec2{1, 1}));
  // Under a fill the size is relative to the parent: -(10 + 30) = -40 and -(20 + 40) = -60. The
  // position is the shift of the centre, with y growing upwards: (10 - 30) / 2 = -10 and (40 - 20)
  // / 2 = 10.
  EXPECT_EQ(main->rect.size, (Vec2{-40, -60}));
  EXPECT_EQ(main->rect.pos, (Vec2{-10, 10}));
  EXPECT_EQ(probe("Canvas/main")->label, "panel");

  // The node's own Probe.size wins; the style's Probe.label stays.
  ASSERT_NE(probe("Canvas/main/title"), nullptr);
  EXPECT_EQ(probe("Canvas/main/title")->label, "caption");
  EXPECT_EQ(probe("Canvas/main/title")->size, 7);
  Node* title = root.find("Canvas/main/title");
  EXPECT_EQ(title->rect.anchor_min, (Vec2{0, 1}));
  EXPECT_EQ(title->rect.pivot, (Vec2{0, 1}));
  EXPECT_EQ(title->rect.size, (Vec2{200, 40}));

  // An own anchor replaces the style's fill and margins.
  Node* box = root.find("Canvas/main/box");
  EXPECT_EQ(box->rect.anchor_min, (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(box->rect.anchor_max, (Vec2{0.5f, 0.5f}));
  // With both anchors on one point the size is a plain width and height, not an inset as under the
  // fill.
  EXPECT_EQ(box->rect.size, (Vec2{300, 100}));
  EXPECT_EQ(box->rect.pos, (Vec2{0, 0}));
  EXPECT_EQ(probe("Canvas/main/box")->size, 3);

  // null switches a style's component off.
  EXPECT_EQ(probe("Canvas/main/plain"), nullptr);
}

TEST_F(SceneLoaderTest, FilesGoUnderTheirParentEvenWhenAnotherFileMakesIt) {
  auto errors = load("ok");
  ASSERT_TRUE(errors.empty()) << describe(errors);
  Node* ask = root.find("Canvas2/dialogs/ask");
  ASSERT_NE(ask, nullptr);
  // find() reaches inactive nodes too, so the path resolves while the dialog is off.
  EXPECT_FALSE(ask->active_self());
  EXPECT_EQ(probe("Canvas2/dialogs/ask/yes")->label, "yes");
  // Files are placed in name order: "main" before "rows".
  Node* canvas = root.find("Canvas");
  // Fatal, because child(1) is read below.
  ASSERT_EQ(canvas->child_count(), 2u);
  EXPECT_EQ(canvas->child(0)->name(), "main");
  EXPECT_EQ(canvas->child(1)->name(), "rows");
}

// Siblings follow their "order" (0 when absent), equal orders by file name, after the
// parent's own children, though every one of these files sorts before the file that makes
// their parent.
TEST_F(SceneLoaderTest, SiblingsFromFilesFollowTheirOrderNotTheirFileNames) {
  auto errors = load("ordered");
  ASSERT_TRUE(errors.empty()) << describe(errors);
  Node* layer = root.find("Layer");
  ASSERT_NE(layer, nullptr);
  std::vector<std::string> names;
  for (const auto& child : layer->children()) names.push_back(child->name());
  // "tie1" stands before "tie0" because file names settle a tie, not node names.
  EXPECT_EQ(names, (std::vector<std::string>{"own", "plain", "early", "late", "tie1", "tie0"}));
}

TEST_F(SceneLoaderTest, TemplatesStayOutOfTheTreeAndCloneByName) {
  auto errors = load("ok");
  ASSERT_TRUE(errors.empty()) << describe(errors);
  EXPECT_EQ(root.find("Canvas/main/list/content/row"), nullptr);
  EXPECT_EQ(root.find("Canvas/rows/bt0"), nullptr);

  Node* tmpl = scene.template_node("row");
  ASSERT_NE(tmpl, nullptr);
  EXPECT_TRUE(tmpl->is_template);
  EXPECT_EQ(scene.template_node("nothing"), nullptr);

  Node* content = root.find("Canvas/main/list/content");
  Node* a = scene.clone_template("row", content, "bt7");
  Node* b = scene.clone_template("row", content, "bt8");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(content->child_count(), 2u);
  EXPECT_EQ(root.find("Canvas/main/list/content/bt7"), a);
  EXPECT_FALSE(a->is_template);
  EXPECT_EQ(probe("Canvas/main/list/content/bt8/Text")->label, "row text");
  EXPECT_EQ(a->rect.size, (Vec2{200, 40}));
  // The copy is its own: changing it leaves the template as it was.
  probe("Canvas/main/list/content/bt7/Text")->label = "changed";
  EXPECT_EQ(tmpl->find("Text")->get<Probe>()->label, "row text");

  // An unknown template gives null and adds no child, so the count stays at 2.
  EXPECT_EQ(scene.clone_template("nothing", content, "x"), nullptr);
  EXPECT_EQ(content->child_count(), 2u);
}

TEST_F(SceneLoaderTest, CheckPathsReportsEachMissingPathAtItsDeepestNode) {
  auto errors = load("ok");
  ASSERT_TRUE(errors.empty()) << describe(errors);
  // The first and last paths resolve. The second stops at "list", so the message names "conten"
  // and not "row" below it; the third stops at "ask". Results keep the order of the paths passed
  // in.
  auto missing = scene.check_paths(root, {"Canvas/main/list/content", "Canvas/main/list/conten/row",
                                          "Canvas2/dialogs/ask/no", "Canvas/main/title"});
  ASSERT_EQ(missing.size(), 2u) << describe(missing);
  // "list" is defined on line 10 of a_main.json, "ask" on line 2 of b_ask.json.
  EXPECT_EQ(std::filesystem::path(missing[0].file).filename(), "a_main.json");
  EXPECT_EQ(missing[0].line, 10);
  EXPECT_NE(missing[0].message.find("\"conten\""), std::string::npos) << missing[0].message;
  EXPECT_EQ(std::filesystem::path(missing[1].file).filename(), "b_ask.json");
  EXPECT_EQ(missing[1].line, 2);
  EXPECT_NE(missing[1].message.find("\"no\""), std::string::npos) << missing[1].message;

  // Inside a template, from the template.
  EXPECT_TRUE(scene.check_paths(*scene.template_node("row"), {"Text"}).empty());
  auto in_template = scene.check_paths(*scene.template_node("bt0"), {"Text"});
  ASSERT_EQ(in_template.size(), 1u);
  EXPECT_EQ(std::filesystem::path(in_template[0].file).filename(), "d_rows.json");
  EXPECT_EQ(in_template[0].line, 6);
}

// One faulty directory and its expected error. dir is also the test's name, so it must be unique
// and hold only letters, digits and underscores; file is a bare file name.
struct BadScene {
  const char* dir;
  const char* file;
  int line, column;
  const char* message_part;
};

class SceneErrorTest : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneErrorTest, IsReportedWithFileAndLine) {
  const BadScene& c = GetParam();
  auto errors = load(c.dir);
  // Exactly one error: a fault must not set off follow-up errors, and errors[0] is read next.
  ASSERT_EQ(errors.size(), 1u) << describe(errors);
  EXPECT_EQ(std::filesystem::path(errors[0].file).filename(), c.file) << errors[0].describe();
  EXPECT_EQ(errors[0].line, c.line) << errors[0].describe();
  EXPECT_EQ(errors[0].column, c.column) << errors[0].describe();
  EXPECT_NE(errors[0].message.find(c.message_part), std::string::npos) << errors[0].describe();
}

// A duplicate template is reported at the second definition, while its message points back to the
// first.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneErrorTest,
    ::testing::Values(BadScene{"unknown_style", "page.json", 7, 7, "no_such_style"},
                      BadScene{"unknown_component", "page.json", 8, 9, "Sparkle"},
                      BadScene{"duplicate_template", "b_second.json", 6, 7, "a_first.json:4"},
                      BadScene{"parse_error", "page.json", 4, 18, "unexpected '}'"},
                      BadScene{"bad_setting", "page.json", 7, 8, "Probe.size"},
                      BadScene{"unknown_field", "page.json", 6, 7, "colour"},
                      BadScene{"missing_parent", "page.json", 3, 3, "Canvas/nowhere"},
                      BadScene{"bad_order", "page.json", 3, 3, "whole number"},
                      BadScene{"bad_style", "styles.json", 4, 20, "Sparkle"}),
    [](const auto& info) { return std::string(info.param.dir); });

TEST_F(SceneLoaderTest, AnUnknownStyleLeavesTheRestOfTheFileLoaded) {
  // The error itself is checked by the unknown_style case above, so the result is dropped here.
  load("unknown_style");
  EXPECT_NE(root.find("page/a"), nullptr);
  EXPECT_NE(root.find("page/b"), nullptr);
}

}  // namespace
}  // namespace sc
