// Damaged saves: bits flipped, files cut short, bytes shuffled and numbers swapped for edge
// values, in every one of the 28 files of a real save, both in the bytes on disk and in the
// JSON inside them (deciphered stores, single record texts). Every load must either enter
// the game with a state that holds together or take the failure road, never crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "core/save_validate.h"
#include "save_fixture.h"

namespace {

using nlohmann::ordered_json;

constexpr int kVariantsPerFile = 110;

class Damage {
 public:
  explicit Damage(std::uint32_t seed) : rng_(seed) {}

  std::size_t below(std::size_t n) {
    return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0;
  }

  void operator()(std::string& text) {
    switch (below(5)) {
      case 0:  // a few bits flipped
        for (std::size_t i = 0, n = 1 + below(8); i < n && !text.empty(); ++i)
          text[below(text.size())] ^= static_cast<char>(1u << below(8));
        break;
      case 1:  // cut short
        text.resize(below(text.size() + 1));
        break;
      case 2: {  // a window of bytes shuffled
        if (text.empty()) break;
        const std::size_t from = below(text.size());
        const std::size_t to = std::min(text.size(), from + 2 + below(24));
        std::shuffle(text.begin() + static_cast<std::ptrdiff_t>(from),
                     text.begin() + static_cast<std::ptrdiff_t>(to), rng_);
        break;
      }
      case 3: {  // two windows swapped
        if (text.size() < 4) break;
        const std::size_t n = 1 + below(text.size() / 4);
        const std::size_t a = below(text.size() - n), b = below(text.size() - n);
        std::string first = text.substr(a, n);
        text.replace(a, n, text.substr(b, n));
        text.replace(b, n, first);
        break;
      }
      default:  // a number swapped for an edge value
        swapnumber(text);
        break;
    }
  }

 private:
  void swapnumber(std::string& text) {
    static const char* const edges[] = {"-1",  "-2",         "9",          "10",          "25",
                                        "99",  "2147483647", "2147483648", "-2147483649", "1e40",
                                        "0.5", "\"0\"",      "null"};
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (std::isdigit(static_cast<unsigned char>(text[i])) &&
          (i == 0 || !std::isdigit(static_cast<unsigned char>(text[i - 1]))))
        starts.push_back(i);
    if (starts.empty()) return;
    const std::size_t at = starts[below(starts.size())];
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    text.replace(at, end - at, edges[below(std::size(edges))]);
  }

  std::mt19937 rng_;
};

class SaveFuzz : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    buildsect(*root, 10, 4);
    save();
    original = livebytes();
    // The loads below all begin from nothing, as at start-up.
    root->varinit();
    root->sf.clear();
  }

  // The damaged text of one file: its bytes, or the JSON they carry.
  std::string damaged(std::string_view base, Damage& damage) {
    std::string text = original.at(std::string(base));
    const bool inside = damage.below(2) == 0;
    const bool cipher = enciphered(savetarget(*root, base.substr(0, base.rfind('_'))));
    if (inside && cipher) {
      std::string plain = dns::DecryptDES(text, kUuid);
      damage(plain);
      return dns::EncryptDES(plain, kUuid);
    }
    if (inside && base.ends_with("_value")) {  // one record text of a cache
      ordered_json values = ordered_json::parse(text);
      auto& list = values["re"];
      if (list.empty()) return text;
      auto& record = list[damage.below(list.size())];
      std::string inner = record.get<std::string>();
      damage(inner);
      record = inner;
      return values.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    }
    damage(text);
    return text;
  }

  std::map<std::string, std::string> original;
};

TEST_F(SaveFuzz, EveryDamagedFileLoadsWholeOrTakesTheFailureRoad) {
  Damage damage(20240917);
  int entered = 0, broke = 0;
  for (std::string_view base : savefiles) {
    for (int variant = 0; variant < kVariantsPerFile; ++variant) {
      writefile(live(base), damaged(base, damage));
      at("Canvas1/enter").set_active(false);
      const loadroad road = load();
      SCOPED_TRACE(std::string(base) + " variant " + std::to_string(variant));
      ASSERT_NE(road.broke, road.entered);
      if (road.broke) {
        ++broke;
        EXPECT_EQ(dialog(), dns::af["nosavedate0"]);
        EXPECT_TRUE(root->persons.empty() && root->ints.re.empty() && root->helps.re.empty());
      } else {
        ++entered;
        EXPECT_TRUE(validgame(*root));
      }
      root->varinit();
      root->sf.clear();
    }
    writefile(live(base), original.at(std::string(base)));
  }
  // Both roads were taken, so the damage reached past the first check.
  EXPECT_GT(entered, 100);
  EXPECT_GT(broke, 1000);
  RecordProperty("entered", entered);
  RecordProperty("broke", broke);
}

}  // namespace
