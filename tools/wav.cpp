/*
 * Builds a complete WAV image in memory, then writes it out in one go. The put_ helpers append
 * bytes lowest first, as the format requires, whatever the host's byte order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sc::tools {

namespace {

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void put_u16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void put_tag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int rate) {
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + data_bytes);
  put_tag(out, "RIFF");
  // Counts everything after these first 8 bytes: one second at 44100 Hz has 88200 data bytes,
  // giving 88236 here.
  put_u32(out, 36 + data_bytes);
  put_tag(out, "WAVE");
  put_tag(out, "fmt ");
  put_u32(out, 16);
  put_u16(out, 1);  // PCM
  put_u16(out, 1);  // mono
  put_u32(out, static_cast<uint32_t>(rate));
  put_u32(out, static_cast<uint32_t>(rate) * 2);
  put_u16(out, 2);
  put_u16(out, 16);
  put_tag(out, "data");
  put_u32(out, data_bytes);
  for (float s : samples) {
    // Clamping comes first because 1.2 would scale to 39321, which does not fit 16 bits and would
    // flip sign.
    const long q = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put_u16(out, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  return out;
}

bool write_wav(const std::filesystem::path& path, const std::vector<float>& samples, int rate) {
  const std::vector<uint8_t> bytes = encode_wav(samples, rate);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // A failed open also ends up here as false, since the stream stays in its failed state and write
  // does nothing.
  return static_cast<bool>(file);
}

}  // namespace sc::tools
