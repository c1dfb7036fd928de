#pragma once
// The frame loop over the scene: input, start and per-frame steps, routines, end-of-frame
// destroys, layout, drawing. Headless runs drive it with a virtual clock (run_frames,
// advance); the game's window runs it with the backend's clock (run).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_bridge.h"
#include "platform/backend.h"
#include "platform/node.h"
#include "platform/resources.h"
#include "platform/routine.h"

namespace sc {

class InputField;
class PointerTarget;

class Engine {
 public:
  explicit Engine(Backend& backend);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last and still alive: components reach fonts, audio and the clock here.
  static Engine* current();

  Backend& backend() { return backend_; }
  // The scene root "root", filling the canvas; its children are the canvas layers.
  Node& root() { return *root_; }
  // A new canvas layer filling the canvas, drawn by `sort_order` (higher on top).
  Node& add_canvas(std::string name, int sort_order);
  RoutineScheduler& routines() { return routines_; }
  Resources& resources() { return resources_; }
  AudioBridge& audio() { return audio_; }

  // One frame of `dt` seconds.
  void frame(double dt);
  static constexpr double kFixedStep = 1.0 / 60;
  void run_frames(int n);
  // Frames of kFixedStep (the last one shorter) until the clock has moved by exactly `s`.
  void advance(double s);
  double time() const { return time_; }
  uint64_t frame_count() const { return frame_; }
  // Frames with the backend's clock until a quit (the window's close button).
  void run();
  bool quit_requested() const { return quit_; }
  void request_quit() { quit_ = true; }

  // Events handled in the next frame, after those the backend delivers.
  void post_event(InputEvent e) { posted_.push_back(std::move(e)); }
  // A press and a release at `pos` in the next frame.
  void tap(Vec2 pos);

  InputField* focused() const;
  // Ends the edit of the field that had the focus (if another) and focuses `field`.
  void set_focus(InputField* field);

  // The top-most node under `pos` that stops the pointer, nullptr for none.
  Node* hit_test(Vec2 pos);
  // The last drawn frame as a PNG file.
  bool screenshot(const std::string& path);

  Color clear_color{22, 27, 31, 255};

 private:
  struct Press {
    NodeRef target_node;
    PointerTarget* target = nullptr;
    NodeRef scroll;
    Vec2 start, last;
    bool down = false, dragging = false;
  };

  void handle_input();
  void handle(const InputEvent& e);
  void pointer_down(Vec2 pos);
  void pointer_move(Vec2 pos);
  void pointer_up(Vec2 pos);
  PointerTarget* press_target() const;
  void run_components(double dt);
  void run_late_components(double dt);
  // Runs `step` on every enabled, started component of the nodes collected this frame that
  // are still live.
  void each_started(const std::function<void(Component&)>& step);
  void draw();
  const std::vector<Node*>& canvases_in_order();

  Backend& backend_;
  Engine* previous_current_;
  std::unique_ptr<Node> root_;
  RoutineScheduler routines_;
  Resources resources_;
  AudioBridge audio_;
  double time_ = 0;
  uint64_t frame_ = 0;
  bool quit_ = false;
  std::vector<InputEvent> posted_;
  Press press_;
  NodeRef focus_node_;
  InputField* focus_ = nullptr;
  // Reused every frame.
  std::vector<NodeRef> updating_;
  std::vector<Node*> canvases_;
};

}  // namespace sc
