#pragma once
// The storehouse tab (page 3): one scroll view showing one of eight sub-pages at a time, the
// elixir stock, the artifacts of each of the five types, the damaged artifacts of all types
// and the premium shop, chosen from the title's list. The artifact pages are paged lists
// (screens/artifact_list.h) rebuilt from their first batch each time they are shown; the
// shop's items and balance are the game server's (screens/game_server.h).
#include <string>
#include <vector>

#include "screens/artifact_list.h"
#include "screens/screen.h"

class SectState;

class Storehouse : public Screen {
 public:
  using Screen::Screen;

  static constexpr int kElixirPage = 0;
  static constexpr int kFirstTypePage = 1;  // pages 1..5: artifact type page - 1
  static constexpr int kDamagedPage = 6;
  static constexpr int kShopPage = 7;
  static constexpr int kPages = 8;

  // Builds the page: the title's chooser button and one row per elixir, then shows the open
  // sub-page.
  void showcrect3();
  // Shows sub-page crect3page, scrolled to the top. The shop needs the network: without it
  // a tip while the tab shows, and the page shown before stays in view.
  void showcrect3title();
  // Opens the list of the eight sub-pages.
  void showcrect3titlechoose();
  // The open sub-page's note that it holds no artifact, when it holds none (after a row of
  // the damaged page goes, too).
  void showemptynote();

  // The artifacts of type t, highest level first, equal levels in their stored order; the
  // list skips the gone ones.
  static std::vector<ArtifactList::Entry> typeentries(const SectState& sect, int t);
  // The damaged artifacts of every type still in the sect, worn or stored: type by type in
  // stored order, then highest level first, equal levels in that order.
  static std::vector<ArtifactList::Entry> damagedentries(const SectState& sect);
  // The sub-page's title and chooser text.
  static std::string pagetitle(int page);

  // The sub-page open; 0 at every start of the program, kept over panel rebuilds.
  int crect3page = kElixirPage;

 private:
  // The paged list of `entries` started anew on block `page`.
  void showlist(int page, std::vector<ArtifactList::Entry> entries);
};
