// Scene: the shared person list of assets/scene/successor_list.json ("listsolo")
#include "screens/writer_row.h"

#include "adventure/manuals.h"
#include "core/dns.h"
#include "core/root.h"
#include "screens/paged_lists.h"
#include "screens/screens.h"

// Opens the shared person list with the sect's writing candidates and passes the chosen id to
// dischoosewriter, which stores it, closes the chooser and only then has the sect page show the
// writer again.
void WriterRow::showchoosewriter() {
  root.screens().person_list.showchooser(dns::af["choosewriter"], dns::af["choosewriterbt0"],
                                         adventure::writercandidates(sect), PersonList::kWriter,
                                         [this](int id) { dischoosewriter(id); });
}

void WriterRow::dischoosewriter(int num) {
  sect.ints["writer"] = num;
  root.screens().person_list.hidechooser();
  root.screens().sect_page.showwriter();
}
