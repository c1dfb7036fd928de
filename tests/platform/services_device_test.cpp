/*
 * Checks device identity, network reachability and URL opening with the outside world replaced by
 * data the test controls. Reachability is judged on a hand-linked ifaddrs chain instead of the
 * machine's own interfaces. The URL opener is caught by a shell script put first on PATH, which
 * leaves a file behind for the test to poll. The URL tests use the temporary directory fixture,
 * where that script and its output live.
 */
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/device.h"
#include "platform/files.h"
#include "services_test_dir.h"

namespace sc {
namespace {

TEST(DeviceId, IsARandomVersion4Uuid) {
  // The 4 that opens the third group is the UUID version, and [89ab] opens the fourth because its
  // top two bits are fixed at binary 10. That leaves 122 random bits, so a repeat among 1000 ids
  // points to a bad generator, not to chance.
  const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    const std::string id = make_device_id();
    ASSERT_EQ(id.size(), 36u);
    ASSERT_TRUE(std::regex_match(id, shape)) << id;
    seen.insert(id);
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(DeviceIdentity, VersionAndPlatform) {
  EXPECT_EQ(app_version(), SC_VERSION);
  EXPECT_EQ(platform_identity(), "pc");
}

// A hand-made interface list: each entry owns its address.
class Interfaces {
 public:
  Interfaces& add(const char* name, int family, unsigned flags) {
    auto& e = entries_.emplace_back();
    e.name = name;
    e.addr.ss_family = static_cast<sa_family_t>(family);
    e.item.ifa_flags = flags;
    return *this;
  }
  Interfaces& add_without_address(const char* name, unsigned flags) {
    add(name, AF_INET, flags);
    entries_.back().no_address = true;
    return *this;
  }
  // Links the entries only on request, because the pointers lead into entries_ and into each
  // name's own buffer. A later add() may reallocate the vector and leave them dangling, so the
  // list holds only until the object is next changed, moved or destroyed.
  const ifaddrs* list() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      Entry& e = entries_[i];
      e.item.ifa_name = e.name.data();
      // Only the family was filled in by add(), so the address itself is all zero bytes.
      e.item.ifa_addr = e.no_address ? nullptr : reinterpret_cast<sockaddr*>(&e.addr);
      e.item.ifa_next = i + 1 < entries_.size() ? &entries_[i + 1].item : nullptr;
    }
    return entries_.empty() ? nullptr : &entries_.front().item;
  }

 private:
  struct Entry {
    std::string name;
    sockaddr_storage addr{};
    ifaddrs item{};
    bool no_address = false;
  };
  std::vector<Entry> entries_;
};

TEST(Reachability, LocalNetworkNeedsAnInterfaceBesidesLoopbackUpWithAnAddress) {
  // IFF_UP says the interface is enabled, IFF_RUNNING that it is operational. The
  // "up_without_carrier" case sets the first alone.
  constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
  // On Linux getifaddrs lists link-layer entries beside the IP ones, so an interface can appear
  // with an address and still have no IP.
  constexpr int kLinkLayer = AF_PACKET;
  struct Case {
    const char* what;
    Interfaces interfaces;
    Reachability expected;
  };
  // add() returns an lvalue reference, so without std::move each chained temporary would be copied
  // into its case.
  Case cases[] = {
      {"none", Interfaces(), Reachability::NotReachable},
      {"loopback_only",
       std::move(Interfaces()
                     .add("lo", AF_INET, kUp | IFF_LOOPBACK)
                     .add("lo", AF_INET6, kUp | IFF_LOOPBACK)),
       Reachability::NotReachable},
      {"ethernet_v4",
       std::move(Interfaces().add("lo", AF_INET, kUp | IFF_LOOPBACK).add("eth0", AF_INET, kUp)),
       Reachability::ViaLocalNetwork},
      {"wifi_v6", std::move(Interfaces().add("wlan0", AF_INET6, kUp)),
       Reachability::ViaLocalNetwork},
      {"down", std::move(Interfaces().add("eth0", AF_INET, 0)), Reachability::NotReachable},
      {"up_without_carrier", std::move(Interfaces().add("eth0", AF_INET, IFF_UP)),
       Reachability::NotReachable},
      {"link_layer_only", std::move(Interfaces().add("eth0", kLinkLayer, kUp)),
       Reachability::NotReachable},
      {"no_address", std::move(Interfaces().add_without_address("tun0", kUp)),
       Reachability::NotReachable},
  };
  for (Case& c : cases) {
    EXPECT_EQ(reachability_of(c.interfaces.list()), c.expected) << c.what;
  }
}

using OpenUrlTest = testing::TempDataDir;

TEST_F(OpenUrlTest, RefusesAnythingButWebAddresses) {
  for (const char* url : {"", "http://", "https://", "file:///etc/passwd", "javascript:alert(1)",
                          "ftp://example.com", "--help", "example.com", " http://example.com"}) {
    EXPECT_FALSE(open_url(url)) << url;
  }
}

TEST_F(OpenUrlTest, HandsTheAddressOverAsOneArgument) {
  // A stand-in opener first on PATH records what it was given.
  const std::filesystem::path bin = root_ / "bin";
  std::filesystem::create_directory(bin);
  {
    std::ofstream script(bin / "xdg-open");
    // Writes the argument count and the first argument to a temporary name, then renames it, so
    // the polling test can't read a half-written file.
    script << "#!/bin/sh\n"
              "d=$(dirname \"$0\")\n"
              "printf '%s\\n' \"$#\" \"$1\" > \"$d/opened.tmp\" && mv \"$d/opened.tmp\" "
              "\"$d/opened\"\n";
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string saved_path = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", (bin.string() + ":" + saved_path).c_str(), 1);

  // A shell would split this at the space, the semicolon and the bar, and would run the touch. The
  // upper-case scheme must be accepted too, and passed on unchanged.
  const std::string url =
      "HTTPS://example.com/a b;$(touch " + (root_ / "pwned").string() + ")&x='1'|y";
  // The result is checked only after PATH is restored, since a failing ASSERT leaves the test at
  // once.
  const bool opened = open_url(url);
  ::setenv("PATH", saved_path.c_str(), 1);
  ASSERT_TRUE(opened);

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!file_exists((bin / "opened").string()) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(read_text_file((bin / "opened").string()), "1\n" + url + "\n");
  EXPECT_FALSE(std::filesystem::exists(root_ / "pwned"));
}

}  // namespace
}  // namespace sc
