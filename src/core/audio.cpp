#include "core/root.h"
#include "platform/audio_source.h"

namespace {

// A scene without the source plays nothing, as a missing clip does.
void play_on(Root& root, std::string_view source, const std::string& clip) {
  sc::Node* n = root.find("audio/" + std::string(source));
  auto* audio = n ? n->get<sc::AudioSource>() : nullptr;
  if (!audio) return;
  audio->clip = "se/" + clip;
  audio->play();
}

}  // namespace

void Root::playbgm(const std::string& file) {
  play_on(*this, "bgm", file);
}

void Root::playse(const std::string& file) {
  play_on(*this, "se", file);
}

void Root::playsebt() {
  play_on(*this, "se1", "bt");
}
