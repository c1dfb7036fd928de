#pragma once
// Tweens played by state name: each state moves alpha, colour, scale and a position offset
// from one value to another over a duration, once or looping. What it sets applies to the
// drawing of its node and subtree; layout and the pointer see the node untouched.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/node.h"

namespace sc {

struct AnimatorState {
  float duration = 0.3f;
  bool loop = false;
  std::optional<std::pair<float, float>> alpha;
  std::optional<std::pair<Color, Color>> color;
  std::optional<std::pair<Vec2, Vec2>> scale;     // about the node's pivot
  std::optional<std::pair<Vec2, Vec2>> position;  // offset in canvas units, y up
};

class Animator : public Component {
 public:
  // Plays a state from its start; an unknown name is one debug line and changes nothing.
  void play(std::string_view state);
  void stop() { current_ = nullptr; }
  const std::string& current_state() const { return current_name_; }
  bool playing() const;

  std::string default_state;  // played when the component starts
  void set_states(std::map<std::string, AnimatorState, std::less<>> states);

  std::unique_ptr<Component> clone() const override;
  // {"default": "show", "states": {"show": {"duration": 0.3, "loop": false,
  //   "alpha": [0, 1], "color": ["#..", "#.."], "scale": [[x, y], [x, y]],
  //   "position": [[x, y], [x, y]]}}}
  void load(const nlohmann::json& settings) override;
  void start() override;
  void update(double dt) override;
  void adjust_draw(DrawContext& ctx) const override;
  bool moves_drawing() const override { return true; }

 private:
  using States = std::map<std::string, AnimatorState, std::less<>>;
  std::shared_ptr<const States> states_ = std::make_shared<States>();  // shared by clones
  const AnimatorState* current_ = nullptr;
  std::string current_name_;
  float time_ = 0;
};

}  // namespace sc
