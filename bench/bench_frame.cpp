// One frame of a busy scene (2,000 nodes, 500 labels, all on screen) drawn headless, and the
// layout pass after one label changed.
#include <benchmark/benchmark.h>

#include <string>

#include "no_draw_backend.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/layout_group.h"
#include "platform/scroll_view.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text.h"

namespace {

// Builds the scene once per benchmark, so its cost stays out of the timed loops. Member order
// matters: members are initialised from the top down and destroyed from the bottom up, so both
// backends exist before the engine that is given one of them, and outlive it.
struct BusyScene {
  std::unique_ptr<sc::HeadlessBackend> headless = sc::make_headless_backend();
  std::unique_ptr<NoDrawBackend> no_draw;
  sc::Backend& backend;
  sc::Engine engine;
  sc::Text* changing = nullptr;

  // Both backends are made whatever draw says, because the no-draw one wraps the headless one;
  // draw only picks which of them the engine gets.
  explicit BusyScene(bool draw)
      : no_draw(std::make_unique<NoDrawBackend>(*headless)),
        backend(draw ? static_cast<sc::Backend&>(*headless) : *no_draw),
        engine(backend) {
    sc::Node& canvas = engine.add_canvas("Canvas", 0);
    // 20 columns of 25 rows; a row is a button with a label and two marks: 4 nodes.
    sc::Node* grid = canvas.create_child("grid");
    grid->rect.anchor_min = {0, 0};
    grid->rect.anchor_max = {1, 1};
    grid->rect.size = {0, 0};
    auto& columns = grid->add<sc::LayoutGroup>();
    columns.kind = sc::LayoutGroup::Kind::Horizontal;
    columns.child_control_width = columns.child_force_expand_width = true;
    columns.child_control_height = columns.child_force_expand_height = true;
    // Starts at 2 for the canvas and the grid. The loops add 20 columns and 500 rows at 3 apiece,
    // which gives 1,522.
    int nodes = 2;
    for (int c = 0; c < 20; ++c) {
      sc::Node* column = grid->create_child("col" + std::to_string(c));
      auto& rows = column->add<sc::LayoutGroup>();
      rows.spacing = 2;
      rows.child_control_width = rows.child_force_expand_width = true;
      rows.child_control_height = true;
      ++nodes;
      for (int r = 0; r < 25; ++r) {
        sc::Node* row = column->create_child("row" + std::to_string(r));
        row->add<sc::Image>().color = {40, 52, 58, 255};
        row->add<sc::Button>();
        sc::Node* label = row->create_child("Text");
        label->rect.anchor_min = {0, 0};
        label->rect.anchor_max = {1, 1};
        label->rect.size = {-8, 0};
        auto& t = label->add<sc::Text>();
        t.set_font_size(14);
        t.set_text("弟子" + std::to_string(c * 25 + r) + " <color=#e0c060>金丹</color>");
        sc::Node* mark = row->create_child("mark");
        mark->add<sc::Image>().color = {200, 80, 60, 255};
        mark->rect.size = {6, 6};
        nodes += 3;
        // Label 7 * 25 + 12 = 187. The pointer is borrowed from the label's node, so it holds only
        // while the scene does.
        if (c == 7 && r == 12) changing = &t;
      }
    }
    // Top the count up to 2,000 with decoration nodes.
    sc::Node* deco = canvas.create_child("deco");
    // Goes on from 1,522, so it makes 478 small nodes.
    for (; nodes < 2000; ++nodes) deco->create_child("d")->rect.size = {1, 1};
    // The first layout and drawing happen here, before any timing starts.
    engine.run_frames(2);
  }
};

void BM_Frame(benchmark::State& state) {
  BusyScene scene(true);
  for (auto _ : state) {
    // Without this call an unchanged scene would keep its last frame, and the loop would measure
    // what BM_FrameUnchanged does.
    scene.backend.renderer().redraw_all();
    scene.engine.run_frames(1);
  }
  state.SetLabel("2000 nodes, 500 labels, headless SDL drawing, all redrawn");
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

// Goal: a tenth of BM_Frame; the last frame stays as it is.
void BM_FrameUnchanged(benchmark::State& state) {
  BusyScene scene(true);
  for (auto _ : state) scene.engine.run_frames(1);
  state.SetLabel("the same scene, nothing changed");
}
BENCHMARK(BM_FrameUnchanged)->Unit(benchmark::kMillisecond);

// Goal: a quarter of BM_Frame; only the label's place is drawn again.
void BM_FrameOneLabel(benchmark::State& state) {
  BusyScene scene(true);
  int i = 0;
  for (auto _ : state) {
    // Odd passes set the long text and even ones the short, so the text differs from the one
    // before on every pass, the first included.
    scene.changing->set_text(++i % 2 ? "弟子一百八十 <color=#e0c060>元婴</color>" : "弟子");
    scene.engine.run_frames(1);
  }
  state.SetLabel("the same scene, one label changed each frame");
}
BENCHMARK(BM_FrameOneLabel)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutPixels(benchmark::State& state) {
  BusyScene scene(false);
  // The same loop as BM_FrameUnchanged, so the two differ only in the backend.
  for (auto _ : state) scene.engine.run_frames(1);
  state.SetLabel("the same frame, renderer calls dropped");
}
BENCHMARK(BM_FrameWithoutPixels)->Unit(benchmark::kMillisecond);

void BM_LayoutAfterOneLabelChanged(benchmark::State& state) {
  BusyScene scene(false);
  int i = 0;
  for (auto _ : state) {
    scene.changing->set_text(++i % 2 ? "弟子一百八十 <color=#e0c060>元婴</color>" : "弟子");
    // Calls the layout directly instead of running a frame, so the time covers the text change and
    // the layout pass alone.
    sc::Layout::run(scene.engine.root());
  }
}
BENCHMARK(BM_LayoutAfterOneLabelChanged)->Unit(benchmark::kMicrosecond);

// Every node marked, so that no subtree is passed over as settled.
void mark_all(sc::Node& n) {
  n.mark_layout_dirty();
  for (auto& c : n.children()) mark_all(*c);
}

void BM_FullLayout(benchmark::State& state) {
  BusyScene scene(false);
  for (auto _ : state) {
    // The marks are renewed before every pass, since a finished layout leaves the tree settled.
    // Walking the whole tree to set them is kept out of the time.
    state.PauseTiming();
    mark_all(scene.engine.root());
    state.ResumeTiming();
    sc::Layout::run(scene.engine.root());
  }
}
BENCHMARK(BM_FullLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
