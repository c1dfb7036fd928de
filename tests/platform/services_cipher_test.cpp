#include <gtest/gtest.h>

#include <string>

#include "platform/cipher.h"
#include "platform/random.h"
#include "platform/text_encoding.h"

namespace sc {
namespace {

// The save key: characters 2 to 9 of the key text, one byte each.
std::string key_bytes(std::string_view key_text) {
  return ascii_encode(utf8_substr(key_text, 2, 8));
}

constexpr const char* kDeviceId = "3f2a9c1e-7b4d-4e8a-9f10-2c6d8e4b5a71";

struct Vector {
  const char* what;
  std::string plain;
  std::string key;  // 8 bytes
  std::string iv;   // 8 bytes
  std::string base64;
  friend void PrintTo(const Vector& v, std::ostream* os) { *os << v.what; }
};

// Made with: printf '%s' PLAIN | openssl enc -des-cbc -K KEY -iv IV -a -A
//   (-provider legacy -provider default on OpenSSL 3)
const Vector kVectors[] = {
    {"empty", "", "2a9c1e-7", "2a9c1e-7", "o93dSZIlzCI="},
    {"one_block", "12345678", "2a9c1e-7", "2a9c1e-7", "2t6AB682GE3kKMB4pFMB6g=="},
    {"multi_block_utf8", "{\"re\":[\"gold\",\"\xE5\xAE\x97\xE9\x97\xA8\xE5\xBF\x97\",42]}",
     "2a9c1e-7", "2a9c1e-7", "Y1c1mImkS1OQobAGh0eKqRDmfw32iaKvz+yx3Ow/nIg="},
    {"question_mark_key", "{\"re\":[1,2,3]}", "???xyz12", "???xyz12", "V9qDw5Up9HctRPcIa/n9Wg=="},
    {"weak_key", "weak key", std::string(8, '\x01'), std::string(8, '\x01'),
     "zxnFrpZ7P8faG/sCKqsL4Q=="},
    {"iv_apart_from_key", "{\"re\":[]}", "2a9c1e-7", std::string("\0\1\2\3\4\5\6\7", 8),
     "0K0iJ2Xtbl9/pi9e4Ly1mg=="},
};

class DesVectorTest : public ::testing::TestWithParam<Vector> {};

TEST_P(DesVectorTest, MatchesOpenssl) {
  const Vector& v = GetParam();
  const auto cipher = des_cbc_encrypt(v.plain, v.key, v.iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), kDesBlockSize * (v.plain.size() / kDesBlockSize + 1));
  EXPECT_EQ(base64_encode(*cipher), v.base64);

  const auto decoded = base64_decode(v.base64);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(des_cbc_decrypt(*decoded, v.key, v.iv), v.plain);
}

INSTANTIATE_TEST_SUITE_P(Openssl, DesVectorTest, ::testing::ValuesIn(kVectors),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(DesKeyText, TakesCharactersTwoToNineAsciiEncoded) {
  EXPECT_EQ(key_bytes(kDeviceId), "2a9c1e-7");
  // Each character outside ASCII, whatever its UTF-8 length, is one "?".
  EXPECT_EQ(key_bytes("ab\xE5\xAE\x97\xE9\x97\xA8\xE5\xBF\x97xyz123"), "???xyz12");
  EXPECT_EQ(key_bytes("ab\xF0\x9F\x90\x89"
                      "cdefghij"),
            "?cdefghi");
  EXPECT_EQ(key_bytes("123456789").size(), 7u);  // too short for a key
  EXPECT_FALSE(des_cbc_encrypt("x", key_bytes("123456789"), key_bytes("123456789")));
}

TEST(DesDecrypt, RejectsDamagedCipherText) {
  const std::string key = "2a9c1e-7";
  struct Case {
    const char* what;
    std::string base64;
  };
  // The padding cases are whole blocks whose last plain bytes are no valid padding, made with
  // openssl enc -nopad from "1234567\0", "1234567\t", "123456\3\2", and a second block
  // ending in seven 08 bytes and a 07.
  const Case cases[] = {
      {"empty", ""},
      {"seven_bytes", base64_encode("1234567")},
      {"block_and_a_half", base64_encode("123456789abc")},
      {"pad_zero", "jwyerkC14/o="},
      {"pad_above_block", "WHYLBeFumsk="},
      {"pad_bytes_differ", "iHBRpn+9NBs="},
      {"pad_eight_last_differs", "2t6AB682GE0oQ2b05PDYcg=="},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bytes = base64_decode(c.base64);
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(des_cbc_decrypt(*bytes, key, key));
  }
  const auto good = base64_decode("2t6AB682GE3kKMB4pFMB6g==");
  ASSERT_TRUE(good);
  EXPECT_FALSE(des_cbc_decrypt(*good, "2a9c1e-", key)) << "short key";
  EXPECT_FALSE(des_cbc_decrypt(*good, key, "2a9c1e-7x")) << "long vector";
  // Another key: the padding no longer checks out.
  EXPECT_FALSE(des_cbc_decrypt(*good, "2a9c1e-8", "2a9c1e-8"));
}

TEST(DesRoundTrip, EveryLengthAndByte) {
  Random random(7);
  const std::string key = key_bytes(kDeviceId);
  for (std::size_t length = 0; length <= 40; ++length) {
    std::string plain(length, '\0');
    for (char& c : plain) c = static_cast<char>(random.range(0, 256));
    const auto cipher = des_cbc_encrypt(plain, key, key);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(des_cbc_decrypt(*cipher, key, key), plain) << length;
  }
}

TEST(Base64, StandardVectors) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xFB\xFF\xBF", 3), "+/+/"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64_encode(bytes), text);
    EXPECT_EQ(base64_decode(text), bytes) << text;
  }
  // One line, whatever the length.
  EXPECT_EQ(base64_encode(std::string(200, 'x')).find('\n'), std::string::npos);
}

TEST(Base64, RejectsDamagedText) {
  for (const char* text :
       {"Zg", "Zg=", "Zm9", "Zm9v!", "Zg==Zg==", "====", "Zg===", "{\"re\":[]}", "Z\xC3\xA9g=="}) {
    EXPECT_FALSE(base64_decode(text)) << text;
  }
}

}  // namespace
}  // namespace sc
