// Synthesises the sound clips. Usage: sound_synth <asset_dir>; writes <asset_dir>/audio/se/*.wav.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "sound_clips.h"
#include "wav.h"

// Exits with 2 for wrong usage and 1 for a failed directory or file. The first failed write ends
// the run, leaving clips already written in place.
int main(int argc, char** argv) {
  using namespace sc::tools;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <asset_dir>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = std::filesystem::path(argv[1]) / "audio" / "se";
  std::error_code ec;
  // Must come before the writes, because opening a file does not create its parent directories. A
  // directory that already exists is no error.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "sound_synth: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
    return 1;
  }
  for (const Clip& clip : all_clips()) {
    if (!write_wav(dir / (clip.name + ".wav"), clip.samples)) {
      std::fprintf(stderr, "sound_synth: cannot write %s.wav into %s\n", clip.name.c_str(),
                   dir.c_str());
      return 1;
    }
  }
  return 0;
}
