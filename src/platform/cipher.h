#pragma once
// DES in CBC mode with PKCS#7 padding, and standard Base64 on one line. The bytes equal those
// of `openssl enc -des-cbc -K <key> -iv <iv> -a -A`.
#include <optional>
#include <string>
#include <string_view>

namespace sc {

inline constexpr std::size_t kDesBlockSize = 8;

// Enciphers any bytes (the empty text included) into whole 8-byte blocks. Nothing when the
// key or the initialisation vector is not 8 bytes long.
std::optional<std::string> des_cbc_encrypt(std::string_view plain, std::string_view key,
                                           std::string_view iv);

// Nothing when the key or vector is not 8 bytes, the cipher text is not a whole, non-zero
// number of blocks, or the padding does not check out.
std::optional<std::string> des_cbc_decrypt(std::string_view cipher, std::string_view key,
                                           std::string_view iv);

// Standard alphabet, "=" padding, no line breaks.
std::string base64_encode(std::string_view bytes);

// Nothing for text that is not Base64 or whose padding is wrong.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace sc
