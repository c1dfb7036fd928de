#include "platform/cipher.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdint>
#include <vector>

namespace sc {

namespace {

const uint8_t* bytes_of(std::string_view s) {
  return reinterpret_cast<const uint8_t*>(s.data());
}
uint8_t* bytes_of(std::string& s) {
  return reinterpret_cast<uint8_t*>(s.data());
}

// nettle's block functions through the generic signature its CBC mode calls.
void des_encrypt_blocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void des_decrypt_blocks(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

// The key schedule for an 8-byte key. nettle's result flags weak keys; openssl enciphers
// with them all the same, so the flag is not a failure here.
std::optional<des_ctx> des_key_schedule(std::string_view key) {
  if (key.size() != DES_KEY_SIZE) return std::nullopt;
  des_ctx ctx;
  static_cast<void>(des_set_key(&ctx, bytes_of(key)));
  return ctx;
}

}  // namespace

std::optional<std::string> des_cbc_encrypt(std::string_view plain, std::string_view key,
                                           std::string_view iv) {
  const auto ctx = des_key_schedule(key);
  if (!ctx || iv.size() != kDesBlockSize) return std::nullopt;
  const std::size_t pad = kDesBlockSize - plain.size() % kDesBlockSize;
  std::string padded(plain);
  padded.append(pad, static_cast<char>(pad));
  std::string chain(iv);
  std::string out(padded.size(), '\0');
  cbc_encrypt(&*ctx, des_encrypt_blocks, kDesBlockSize, bytes_of(chain), padded.size(),
              bytes_of(out), bytes_of(padded));
  return out;
}

std::optional<std::string> des_cbc_decrypt(std::string_view cipher, std::string_view key,
                                           std::string_view iv) {
  const auto ctx = des_key_schedule(key);
  if (!ctx || iv.size() != kDesBlockSize) return std::nullopt;
  if (cipher.empty() || cipher.size() % kDesBlockSize != 0) return std::nullopt;
  std::string chain(iv);
  std::string out(cipher.size(), '\0');
  cbc_decrypt(&*ctx, des_decrypt_blocks, kDesBlockSize, bytes_of(chain), cipher.size(),
              bytes_of(out), bytes_of(cipher));
  const auto pad = static_cast<unsigned char>(out.back());
  if (pad < 1 || pad > kDesBlockSize) return std::nullopt;
  for (std::size_t i = out.size() - pad; i < out.size(); ++i) {
    if (static_cast<unsigned char>(out[i]) != pad) return std::nullopt;
  }
  out.resize(out.size() - pad);
  return out;
}

std::string base64_encode(std::string_view bytes) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(out.data(), bytes.size(), bytes_of(bytes));
  return out;
}

std::optional<std::string> base64_decode(std::string_view text) {
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::string out(BASE64_DECODE_LENGTH(text.size()), '\0');
  std::size_t length = out.size();
  if (!base64_decode_update(&ctx, &length, bytes_of(out), text.size(), text.data()) ||
      !base64_decode_final(&ctx)) {
    return std::nullopt;
  }
  out.resize(length);
  return out;
}

}  // namespace sc
