/*
 * These tests drive a whole engine frame by frame and check what built-in components do: when they
 * start and update, how input events and taps reach them, what they report, and what lands on the
 * screen. Each test builds nodes under the fixture's canvas, posts events or changes fields, runs
 * frames, then reads the result. Two probe components write to a log held by the test, which shows
 * the order of calls across the tree. Most effects appear only after a frame has run, so the frame
 * counts are part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/animator.h"
#include "platform/audio_source.h"
#include "platform/component_registry.h"
#include "platform/draw_context.h"
#include "platform/image.h"
#include "platform/input_field.h"
#include "platform/particle_effect.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "scene_test_support.h"

namespace sc {
namespace {

using test::box;
using test::DebugLines;
using test::SceneTest;

// Counts the frames in which each step ran, in order.
class Probe : public Component {
 public:
  // Not owned, and written to without a check, so it must be set before the node's first live
  // frame. A clone copies the pointer and logs to the same vector.
  std::vector<std::string>* log = nullptr;
  std::unique_ptr<Component> clone() const override { return std::make_unique<Probe>(*this); }
  void start() override { log->push_back("start"); }
  void update(double) override { log->push_back("update"); }
};

// Two frames while inactive log nothing. The two frames after activation give one start and two
// updates, so the start shares its frame with the first update.
TEST_F(SceneTest, StartRunsOnceBeforeTheFirstUpdateWhileLive) {
  std::vector<std::string> log;
  Node* n = canvas.create_child("probe");
  n->set_active(false);
  n->add<Probe>().log = &log;
  engine.run_frames(2);
  EXPECT_TRUE(log.empty());
  n->set_active(true);
  engine.run_frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update"}));
}

// A probe that logs its name with each step.
class NamedProbe : public Component {
 public:
  // Keeps the address of `log`, so the vector must outlive the component and its clones.
  NamedProbe(std::vector<std::string>& log, std::string name) : log_(&log), name_(name) {}
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<NamedProbe>(*log_, name_);
  }
  void start() override { log_->push_back("start " + name_); }
  void update(double) override { log_->push_back(name_); }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

// Components with no per-frame step leave the frame's walk once started; the others keep
// the tree order of starts and updates wherever they move.
TEST_F(SceneTest, OnlyComponentsWithWorkStayInTheFramesWalk) {
  using Log = std::vector<std::string>;
  Log log;
  Node* a = canvas.create_child("a");
  a->add<NamedProbe>(log, "a");
  Node* b = canvas.create_child("b");
  b->add<Image>();
  Node* c = b->create_child("c");
  c->add<NamedProbe>(log, "c");
  engine.run_frames(1);
  // Both starts come before either update: the frame finishes its starts across the tree, then
  // updates.
  EXPECT_EQ(log, (Log{"start a", "start c", "a", "c"}));
  EXPECT_EQ(engine.root().frame_work(), 2u);  // the image and the canvas have settled
  // The count covers the node and everything below it: b's own image has settled, which leaves the
  // probe on c.
  EXPECT_EQ(b->frame_work(), 1u);

  log.clear();
  // Here b is counted only because of c, so the new probe has to raise the count of b and of its
  // parents, or it would never be started.
  b->add<NamedProbe>(log, "b");  // on a node whose components had all settled
  engine.run_frames(1);
  EXPECT_EQ(log, (Log{"start b", "a", "b", "c"}));

  log.clear();
  Node* shelf = canvas.create_child("shelf");
  shelf->set_active(false);
  // Under an inactive parent c must leave the walk, and its work must leave b's count, which falls
  // from 2 to b's own 1.
  c->set_parent(shelf);
  engine.run_frames(1);
  EXPECT_EQ(log, (Log{"a", "b"}));
  EXPECT_EQ(b->frame_work(), 1u);
  log.clear();
  shelf->set_active(true);
  // Moving the shelf to the front puts c ahead of a. There is no second "start c": a component
  // that has started is not started again after a move or a reactivation.
  shelf->set_sibling_index(0);
  engine.run_frames(1);
  EXPECT_EQ(log, (Log{"c", "a", "b"}));

  log.clear();
  // Removing a component takes effect at once, so "a" is missing from the very next frame, while
  // the destroyed shelf still gets its last update there.
  a->remove<NamedProbe>();
  shelf->destroy();
  engine.run_frames(1);
  EXPECT_EQ(log, (Log{"c", "b"}));  // the destroy takes effect at the frame's end
  engine.run_frames(1);
  EXPECT_EQ(engine.root().frame_work(), 1u);
}

TEST_F(SceneTest, AQuitEventAsksTheLoopToEnd) {
  EXPECT_FALSE(engine.quit_requested());
  // The event only raises a flag. run_frames still returns normally, so the owner of the loop has
  // to look at the flag.
  engine.post_event({InputEvent::Kind::Quit, {}, 0, {}});
  engine.run_frames(1);
  EXPECT_TRUE(engine.quit_requested());
}

TEST_F(SceneTest, TypedTextReachesTheFocusedFieldWithinItsLimit) {
  Node* n = box(&canvas, "name", 0, 0, 300, 50);
  auto& field = n->add<InputField>();
  // The limit counts characters, not bytes: "青云" and "门派x" would make five, so the x is dropped,
  // and Backspace then takes off "派", leaving "青云门". Had the x been kept, Backspace would have
  // removed it instead.
  field.character_limit = 4;
  Text& shown = box(n, "Text", 0, 0, 300, 50)->add<Text>();
  std::vector<std::string> ended;
  field.on_end_edit.add([&](const std::string& s) { ended.push_back(s); });
  engine.run_frames(1);

  engine.post_event({InputEvent::Kind::Text, {}, 0, "ignored"});  // not focused yet
  // Events are handled in the order they were posted, so only text after this tap finds the field
  // focused.
  engine.tap({10, 10});
  engine.post_event({InputEvent::Kind::Text, {}, 0, "青云"});
  engine.post_event({InputEvent::Kind::Text, {}, 0, "门派x"});
  engine.post_event({InputEvent::Kind::KeyDown, {}, 0, "Backspace"});
  engine.run_frames(1);
  EXPECT_TRUE(field.focused());
  EXPECT_EQ(field.text(), "青云门");
  EXPECT_EQ(shown.text(), "青云门");

  engine.tap({900, 600});  // a press elsewhere ends the edit
  engine.run_frames(1);
  EXPECT_FALSE(field.focused());
  EXPECT_EQ(ended, (std::vector<std::string>{"青云门"}));
}

// A player's typed "<" is text, never the start of a colour tag, in the field and wherever
// the typed text is shown escaped.
TEST_F(SceneTest, TypedTagsShowAsTypedInTheField) {
  Node* n = box(&canvas, "name", 0, 0, 300, 50);
  auto& field = n->add<InputField>();
  Text& shown = box(n, "Text", 0, 0, 300, 50)->add<Text>();
  engine.run_frames(1);
  engine.tap({10, 10});
  // Holds a complete tag pair and an unfinished one, so both forms must come through as plain
  // characters.
  const std::string typed = "<color=#FF0000FF>a</color><b";
  engine.post_event({InputEvent::Kind::Text, {}, 0, typed});
  engine.run_frames(1);
  EXPECT_EQ(field.text(), typed);
  EXPECT_EQ(shown.rich().plain, typed);
  for (const TextRun& run : shown.rich().runs) {
    // An empty run covers no characters, so its flag colours nothing and is passed over.
    if (run.end > run.begin) {
      EXPECT_FALSE(run.tagged) << "typed text took a colour";
    }
  }
}

TEST_F(SceneTest, SliderClampsAndSetWithoutNotifyStaysQuiet) {
  auto& s = box(&canvas, "vol", 0, 0, 200, 20)->add<Slider>();
  s.min_value = 0;
  s.max_value = 10;
  s.whole_numbers = true;
  std::vector<float> heard;
  s.on_value_changed.add([&](float v) { heard.push_back(v); });
  // 3.4 rounds to 3 and is heard, 99 is clamped to 10 and is heard, and the quiet set changes the
  // value without calling listeners.
  s.set_value(3.4f);
  s.set_value(3.2f);  // rounds to the same value: no notice
  s.set_value(99);
  s.set_without_notify(5);
  EXPECT_EQ(heard, (std::vector<float>{3, 10}));
  EXPECT_FLOAT_EQ(s.value(), 5);
  engine.run_frames(1);
  engine.tap({150, 10});
  engine.run_frames(1);
  EXPECT_FLOAT_EQ(s.value(), 8);  // 150 of 200 is 7.5, rounded
}

TEST_F(SceneTest, AnAnimatorTweensWhatIsDrawnAndReportsAnUnknownStateOnce) {
  Node* n = box(&canvas, "p", 0, 0, 100, 100);
  auto& a = n->add<Animator>();
  a.load(nlohmann::json::parse(R"({"states": {"fade": {"duration": 1, "alpha": [1, 0]}}})"));
  a.play("fade");
  engine.advance(0.5);
  DrawContext ctx(backend->renderer(), backend->fonts());
  a.adjust_draw(ctx);
  // Half way through a one-second fade from 1 to 0 the alpha is 0.5. One frame of 1/60 s moves it
  // by about 0.017, so the tolerance allows for one frame either way.
  EXPECT_NEAR(ctx.alpha, 0.5f, 0.02f);

  DebugLines lines;
  // An unknown state name costs one debug line and leaves the current state in place, whereas an
  // unknown key in the loaded settings, as below, throws.
  a.play("nope");
  EXPECT_EQ(lines.lines.size(), 1u);
  EXPECT_EQ(a.current_state(), "fade");  // unchanged
  EXPECT_THROW(a.load(nlohmann::json::parse(R"({"states": {"x": {"spin": 1}}})")), std::exception);
}

TEST_F(SceneTest, AMissingClipIsOneDebugLineThenSilence) {
  auto& src = canvas.create_child("se")->add<AudioSource>();
  src.clip = "se/no-such-clip";
  DebugLines lines;
  // Taken before the plays, so the loop below looks only at the audio calls that they made.
  size_t calls = backend->audio_calls().size();
  src.play();
  src.play();
  EXPECT_EQ(lines.lines.size(), 1u);
  for (size_t i = calls; i < backend->audio_calls().size(); ++i)
    EXPECT_NE(backend->audio_calls()[i].kind, AudioCall::Kind::Play);
}

TEST_F(SceneTest, EveryBuiltInComponentIsMadeByNameAndLoadsItsSettings) {
  for (const char* type : {"Text", "Image", "Button", "InputField", "Slider", "ScrollView",
                           "LayoutGroup", "LayoutElement", "ContentSizeFitter", "Canvas",
                           "ParticleEffect", "Animator", "AudioSource"}) {
    // The assertion stops the test on a null result before it is used. An empty object must load,
    // as every setting has a default, while an unknown key must throw so that a misspelt setting
    // is noticed.
    auto c = make_component(type);
    ASSERT_NE(c, nullptr) << type;
    EXPECT_NO_THROW(c->load(nlohmann::json::object())) << type;
    EXPECT_THROW(c->load(nlohmann::json{{"no_such_field", 1}}), std::exception) << type;
  }
  // An unknown type gives null rather than an exception, so callers have to check the result.
  EXPECT_EQ(make_component("Nope"), nullptr);
}

TEST_F(SceneTest, AScreenshotShowsWhatWasDrawn) {
  Node* panel = box(&canvas, "panel", 100, 100, 200, 100);
  panel->add<Image>().color = {200, 40, 40, 255};
  box(panel, "Text", 10, 10, 180, 40)->add<Text>().set_text("宗门志");
  auto& burst = box(&canvas, "p1", 600, 300, 0, 0)->add<ParticleEffect>();
  engine.run_frames(1);
  burst.play();
  engine.run_frames(2);
  EXPECT_TRUE(burst.playing());
  Bitmap frame = backend->renderer().read_frame();
  ASSERT_EQ(frame.width, 1280);
  // The panel covers x 100 to 300 and y 100 to 200, and its label ends at y 150, so this point
  // shows bare panel colour. The point (50, 50) below lies outside the panel.
  EXPECT_EQ(frame.at(150, 180), (Color{200, 40, 40, 255}));
  EXPECT_NE(frame.at(50, 50), (Color{200, 40, 40, 255}));
  std::filesystem::create_directories(SC_BUILD_DIR "/screens");
  EXPECT_TRUE(engine.screenshot(SC_BUILD_DIR "/screens/scene_engine.png"));
  // Nothing stops the burst: it ends by itself within these two seconds.
  engine.advance(2);
  EXPECT_FALSE(burst.playing());
}

}  // namespace
}  // namespace sc
