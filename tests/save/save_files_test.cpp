// The save files' names and order, the cipher's key rule and bytes, and the device
// identifier the cipher takes its key from.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/save_files.h"
#include "platform/cipher.h"
#include "platform/device.h"

namespace {

// Ten characters, the shortest key text that works: the key is characters 2 to 9, here 12345678.
constexpr const char* kKey = "ab12345678";

TEST(SaveFiles, TwentyEightNamesInTheirOrder) {
  const std::vector<std::string_view> expected = {
      "ints_key",      "ints_value",    "floats_key",    "floats_value",  "floats0_key",
      "floats0_value", "flags_key",     "flags_value",   "helps_key",     "helps_value",
      "books_key",     "books_value",   "legacys_key",   "legacys_value", "sf_key",
      "sf_value",      "equips0_key",   "equips1_key",   "equips2_key",   "equips3_key",
      "equips4_key",   "equips0_value", "equips1_value", "equips2_value", "equips3_value",
      "equips4_value", "persons_key",   "persons_value"};
  // Comparing vectors fixes the order too: key and value files alternate, except that the five
  // equips keys come before the five equips values.
  EXPECT_EQ(std::vector<std::string_view>(savefiles.begin(), savefiles.end()), expected);

  // Every pair's two files are among them, and nothing else is.
  std::set<std::string> frompairs;
  // 14 pairs with two files each give the 28 names. The sets ignore order, which the comparison
  // above has already settled.
  for (std::string_view pair : savepairs) {
    frompairs.insert(keyfile(pair));
    frompairs.insert(valuefile(pair));
  }
  EXPECT_EQ(frompairs, std::set<std::string>(savefiles.begin(), savefiles.end()));
  EXPECT_EQ(livefile("ints_key"), "ints_key.sa");
  EXPECT_EQ(backupfile("ints_key"), "ints_key_backup.sa");
}

TEST(SaveFiles, TheWritersOrderOfPairs) {
  // This order is not that of savefiles: sf comes before books here, and persons before the equips
  // pairs.
  const std::vector<std::string_view> expected = {
      "ints",    "floats",  "floats0", "flags",   "helps",   "sf",      "books",
      "legacys", "persons", "equips0", "equips1", "equips2", "equips3", "equips4"};
  EXPECT_EQ(std::vector<std::string_view>(savepairs.begin(), savepairs.end()), expected);
}

// Made with `openssl enc -des-cbc -K <hex> -iv <hex> -a -A -provider legacy -provider default`.
struct vector_case {
  // The whole key text, from which the cipher picks its eight key characters.
  const char* keytext;
  const char* plain;
  const char* cipher;
};

class SaveCipherVectors : public testing::TestWithParam<vector_case> {};

// Fixed vectors tie both directions to another implementation; a round trip alone would also pass
// if both shared the same mistake.
TEST_P(SaveCipherVectors, EncipherAndDecipherLikeOpenssl) {
  const vector_case& c = GetParam();
  EXPECT_EQ(dns::EncryptDES(c.plain, c.keytext), c.cipher);
  EXPECT_EQ(dns::DecryptDES(c.cipher, c.keytext), c.plain);
}

// The second key text shows that characters are counted, not bytes: é takes two bytes in UTF-8 but
// is one character, so 2 to 9 are é2345678 and the key is ?2345678.
INSTANTIATE_TEST_SUITE_P(Save, SaveCipherVectors,
                         testing::Values(
                             // key 3132333435363738: characters 2..9 of the key text
                             vector_case{"ab12345678cd", R"({"re":["year","job1"]})",
                                         "0un825Lv//E7JmhdPIAp5VGvBLM44rmP"},
                             // key 3f32333435363738: a character outside ASCII turns into "?"
                             vector_case{"xx\u00e92345678yy", "{\"re\":[\"\u9752\u4e91\u5b97\"]}",
                                         "KdT8Dl7GtdheSzdj9w5b/ohMrWC4AP9w"},
                             // key 3165396130622d37: a device identifier as the platform makes them
                             vector_case{"5c1e9a0b-7d2f-4b83-9e61-0a4c8f3d2b17", R"({"re":[3,-1]})",
                                         "+lcuEmv360Z0DBf3u9Ilig=="}));

// The key is 12345678 as in the first vector, so the cipher text must be the same although nothing
// follows the key characters.
TEST(SaveCipher, KeyTextOfTenCharactersUsesItsLastEight) {
  EXPECT_EQ(dns::EncryptDES(R"({"re":["year","job1"]})", kKey), "0un825Lv//E7JmhdPIAp5VGvBLM44rmP");
}

TEST(SaveCipher, KeyTextOfNineCharactersFailsBothWays) {
  // Made with a key text that works, and checked to be non-empty, so that the empty result of
  // DecryptDES below comes from the short key and not from its input.
  const std::string cipher = dns::EncryptDES("{}", "ab12345678");
  ASSERT_FALSE(cipher.empty());
  EXPECT_EQ(dns::EncryptDES("{}", "ab1234567"), "");
  EXPECT_EQ(dns::DecryptDES(cipher, "ab1234567"), "");
  EXPECT_EQ(dns::EncryptDES("{}", ""), "");
}

TEST(SaveCipher, OnlyCharactersTwoToNineMatter) {
  const std::string cipher = dns::EncryptDES(R"({"re":[1]})", "ab12345678cd");
  EXPECT_EQ(dns::DecryptDES(cipher, "ZZ12345678-something-else"), R"({"re":[1]})");
  // DES ignores the lowest bit of each key byte, and 8 (0x38) and 9 (0x39) differ in that bit
  // alone. The check therefore relies on the initialisation vector following the key text as well.
  EXPECT_NE(dns::DecryptDES(cipher, "ab12345679cd"), R"({"re":[1]})");
}

TEST(SaveCipher, CipherTextIsWholeBlocksAndNeverEmpty) {
  for (std::size_t n : {0u, 1u, 7u, 8u, 9u, 15u, 16u, 100u}) {
    const std::string cipher = dns::EncryptDES(std::string(n, 'x'), "ab12345678");
    auto bytes = sc::base64_decode(cipher);
    ASSERT_TRUE(bytes) << n;
    // Padding adds 1 to 8 bytes, so a full block gains another: 7 bytes give 8, but 8 bytes give
    // 16.
    EXPECT_EQ(bytes->size(), 8 * (n / 8 + 1)) << n;
    EXPECT_EQ(cipher.find('\n'), std::string::npos);
  }
  // One block of padding, 8 bytes, is 12 characters in Base64.
  EXPECT_EQ(dns::EncryptDES("", "ab12345678").size(), 12u);
}

TEST(SaveCipher, WhatIsNotCipherTextDeciphersToNothing) {
  // The inputs fail at different points: "AAAA" decodes to 3 bytes, less than a block, while the
  // last one decodes to a whole block of 8 and can only be refused by its padding.
  for (const char* text : {"", R"({"re":[1,2]})", "AAAA", "!!!!", "AAAAAAAAAAA="})
    EXPECT_EQ(dns::DecryptDES(text, "ab12345678"), "") << text;
}

// The run of zero bytes needs the text handled by its length; treated as a C string it would end
// at once.
TEST(SaveCipher, RoundTripOfAnyText) {
  for (std::string text : {std::string("{\"re\":[\"\u9752\u4e91\u5b97\",\"\\n\"]}"),
                           std::string(1000, '\0'), std::string("\xf0\x9f\x90\x89 dragon")})
    EXPECT_EQ(dns::DecryptDES(dns::EncryptDES(text, kKey), kKey), text);
}

// The value list of a record cache, made a slice at a time, is the cache's own text.
TEST(SaveCacheTexts, SlicedOrWholeTheyAreTheCachesOwnTexts) {
  // The keys go in unsorted, and the texts hold quotes, backslashes, control characters and
  // nothing at all, so both order and escaping are compared.
  savestring cache;
  cache.re.set(4, R"({"id":4,"namel":"\u6797","q":"\"\\"})");
  cache.re.set(1, "\u9752\u4e91 \"\\\n\t\x01");
  cache.re.set(9, "");
  for (int i = 0; i < 50; ++i) cache.re.set(100 + i, std::string(static_cast<std::size_t>(i), 'x'));
  for (std::size_t bytes : {std::size_t{1}, std::size_t{40}, std::size_t{1} << 20}) {
    cachetexts texts(cache);
    // Starts at 1 because the call that returns true ends the loop uncounted.
    int slices = 1;
    while (!texts.slice(bytes)) ++slices;
    EXPECT_EQ(texts.values(), cache.valuetojson()) << bytes;
    EXPECT_EQ(texts.keys(), cache.keytojson()) << bytes;
    // The filler texts alone add up to 0 + 1 + ... + 49 = 1225 bytes, so budgets of 1 and 40 need
    // several slices while 1 << 20 takes everything in one.
    EXPECT_EQ(slices > 1, bytes < 1000) << bytes;
  }
}

// A save is spread over many steps, so its key and value texts must describe one moment even if
// the cache gains a key or changes a text meanwhile.
TEST(SaveCacheTexts, TakeTheCacheAsItWasWhenMade) {
  savestring cache;
  cache.re.set(0, "a");
  cachetexts texts(cache);
  cache.re.set(1, "b");
  cache.re.set(0, "c");
  EXPECT_TRUE(texts.slice(1));
  EXPECT_EQ(texts.keys(), R"({"re":[0]})");
  EXPECT_EQ(texts.values(), R"({"re":["a"]})");
  savestring empty;
  // An empty cache still gives a valid empty list, distinct from the empty string that stands for
  // failure.
  cachetexts none(empty);
  EXPECT_TRUE(none.slice(1));
  EXPECT_EQ(none.values(), R"({"re":[]})");
}

// One bad text voids the whole value list, the good entry included, and slice still has to return
// true in the end or the loop would not finish.
TEST(SaveCacheTexts, ATextThatIsNotUtf8GivesNoValues) {
  savestring cache;
  cache.re.set(0, "ok");
  cache.re.set(1, "\xff\xfe");
  cachetexts texts(cache);
  while (!texts.slice(1)) {
  }
  EXPECT_EQ(texts.values(), "");
  EXPECT_EQ(cache.valuetojson(), "");
}

// The identifier start-up keeps: the cipher needs 10 characters, and ASCII ones, so that a
// key never depends on how a character outside ASCII is encoded.
struct uuid_case {
  const char* platform_id;
  // Whether device_uuid hands the platform's identifier back unchanged.
  bool kept;
};

class SaveDeviceUuid : public testing::TestWithParam<uuid_case> {};

TEST_P(SaveDeviceUuid, AlwaysAKeyTextOfTenAsciiCharacters) {
  const uuid_case& c = GetParam();
  const std::string uuid = device_uuid(c.platform_id);
  EXPECT_TRUE(iskeytext(uuid)) << uuid;
  EXPECT_GE(uuid.size(), 10u);
  // A refused identifier must be replaced by a different one, which has to pass the same key text
  // checks as a kept one.
  EXPECT_EQ(uuid == c.platform_id, c.kept) << uuid;
  EXPECT_FALSE(dns::EncryptDES("{}", uuid).empty());
}

// Ten characters are just enough and nine are not. The last two cases are long enough but hold
// characters or bytes outside ASCII.
INSTANTIATE_TEST_SUITE_P(Save, SaveDeviceUuid,
                         testing::Values(uuid_case{"5c1e9a0b-7d2f-4b83-9e61-0a4c8f3d2b17", true},
                                         uuid_case{"0123456789", true},
                                         uuid_case{"012345678", false}, uuid_case{"", false},
                                         uuid_case{"\u8bbe\u5907\u6807\u8bc6\u7b26abcdefgh", false},
                                         uuid_case{"abcdefghi\xff", false}));

// Runs on the real identifier of the platform under test, not on a fixed text.
TEST(SaveDeviceUuid, ThePlatformsIdentifierIsAKeyText) {
  EXPECT_TRUE(iskeytext(sc::make_device_id()));
}

}  // namespace
