#pragma once
// What the game asks of the device: identity, version, network, quitting, the web browser.
#include <string>
#include <string_view>

struct ifaddrs;

namespace sc {

// A new random UUID, version 4: 36 characters, lower-case hex in 8-4-4-4-12 groups. The game
// makes it once and keeps it in its preferences.
std::string make_device_id();

// The application's version, the build's project version.
std::string_view app_version();

// "pc" on the desktop; the phone builds answer for themselves.
std::string_view platform_identity();

enum class Reachability { NotReachable, ViaCarrier, ViaLocalNetwork };

// On the desktop: through the local network when some interface other than loopback is up
// and running with an address, else not reachable.
Reachability internet_reachability();
// The same judgement over a given interface list (the system's, or a test's).
Reachability reachability_of(const ifaddrs* interfaces);

// The frame loop stops after the frame in which this was asked.
void request_quit();
bool quit_requested();

// Opens an http or https address in the desktop's browser, without waiting for it. The address
// reaches the opener as one argument and never passes through a shell. False for any other
// kind of address or when no opener could be started.
bool open_url(std::string_view url);

}  // namespace sc
