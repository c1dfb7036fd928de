#pragma once
// The portrait page (page 2): the master-and-apprentice lineage as a tree of portrait tiles
// that opens and closes node by node and zooms with a slider, and galleries of tiles by realm,
// by spiritual roots and by star. Tiles get their portraits from a queue that draws twenty a
// frame, each rendered by a generator of its own.
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/node.h"
#include "platform/routine.h"
#include "screens/screen.h"

namespace gallery {
struct LineageLayout;
}
namespace sc {
struct SpriteAtlas;
}

class PortraitPage : public Screen {
 public:
  using Screen::Screen;

  // The views of the page.
  static constexpr int kTreePage = 0;
  static constexpr int kListPage = 1;
  // Tiles drawn a frame by one queue.
  static constexpr int kTilesPerFrame = 20;
  // Generator slots "fc0" to "fc100", reused in turn.
  static constexpr int kGeneratorSlots = 101;

  // Builds the page: tab labels and handlers, then the tree reset to the founder alone.
  void showcrect2();
  // The tree back to the founder's tile alone (drawn three frames on) and the zoom at 1.
  void showpage2page0();
  // Lays the tree out from the founder down every open node; new tiles are queued for their
  // portraits, tiles no longer placed are removed.
  void showallface();
  // Opens node p0n; closes it and every node below it.
  void addbt(int p0n);
  void subbt(int p0n);
  // kTreePage: the tree as it was. kListPage: a gallery of the ids of l0 in order (none: an
  // empty gallery). Unused resources are unloaded first, which frees removed tiles' portraits.
  void showcrect2page(int page, const std::vector<int>& l0 = {});
  // The realm chooser; the spiritual-root dialog.
  void showchoosecrect2page1();
  void showchoosecrect2page2();
  // The per-tick refresh of every tile's realm text and dimming.
  void showcrect20();

  // The slot the next tile generator takes.
  int facecameranum() const { return facecameranum_; }
  // Paths below the scene root the page looks up; boot checks them.
  static const std::vector<std::string>& scene_paths();

 private:
  // Tiles waiting for their portraits, for one content, and the routine working them off.
  struct Queue {
    std::deque<int> ids;
    sc::RoutineId routine = 0;
  };

  sc::Node& content(int page) const;
  // The button of the gallery open (0 the tree, 1 by realm, 2 by roots, 3 by star) marked.
  void markgallery(int bt);
  // The tree at that scale, kept within the range its view scrolls.
  void zoom(float scale);
  Queue& queue(int page) { return page == kTreePage ? treequeue_ : listqueue_; }
  // Puts the placed tiles where the layout says, making the missing ones.
  void placetiles(sc::Node& content, const gallery::LineageLayout& layout);
  // Draws one frame's share of the page's queue at a time until it is empty; a second call
  // while it runs leaves the running routine to take the new ids.
  void showwaitface(int page);
  sc::Routine waitface(int page, sc::NodeRef content);
  sc::Routine showface00(sc::NodeRef tile);
  // Names, realm text, marks and handlers of a tile, and its portrait asked for.
  void showface(sc::Node& t0, int p0n);
  // A tile's handlers: its person's panel, and opening and closing its node. Tiles answer
  // from the moment they appear, before their portraits come.
  void wiretile(sc::Node& t0, int p0n);
  void flashface(sc::Node& t0);
  // The spiritual-root dialog's row of element i drawn as chosen or not.
  void showelement(sc::Node& rows, int i);

  Queue treequeue_, listqueue_;   // tiles waiting for portraits, by content
  int facecameranum_ = 0;         // the next generator slot
  std::array<bool, 8> chosen_{};  // the elements chosen in the spiritual-root dialog
  // The portrait atlases, held while the page can draw: the unloading at every switch of
  // the view frees removed tiles' portraits without reading the atlases again each time.
  std::vector<std::shared_ptr<const sc::SpriteAtlas>> atlases_;
};
