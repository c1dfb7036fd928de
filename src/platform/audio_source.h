#pragma once
// A clip on a node, played through the engine's audio (channel 0 music, 1 effects).
#include <string>

#include "platform/node.h"

namespace sc {

class AudioSource : public Component {
 public:
  std::string clip;
  bool loop = false;
  int channel = 1;
  bool play_on_start = false;

  float volume() const { return volume_; }
  // Applies to what is playing on the channel too.
  void set_volume(float v);
  void play();
  void stop();

  std::unique_ptr<Component> clone() const override { return std::make_unique<AudioSource>(*this); }
  void load(const nlohmann::json& settings) override;
  void start() override {
    if (play_on_start) play();
  }

 private:
  float volume_ = 1;
};

}  // namespace sc
