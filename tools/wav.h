#pragma once
// 16-bit PCM mono WAV files.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sc::tools {

inline constexpr int kSampleRate = 44100;

// Samples in -1..1 (anything outside is clamped) as the bytes of a WAV file.
std::vector<uint8_t> encode_wav(const std::vector<float>& samples, int rate = kSampleRate);

// False when the file cannot be written.
bool write_wav(const std::filesystem::path& path, const std::vector<float>& samples,
               int rate = kSampleRate);

}  // namespace sc::tools
