/*
 * Builds chronicle entries by cloning a template chosen by type and filling it with plain text or
 * linked segments. The caller gets the node still beside its template and has to place it, or
 * handle nullptr.
 */
#include "screens/chronicle_entries.h"

#include "core/root.h"
#include "platform/log.h"
#include "platform/node.h"
#include "platform/scene_loader.h"
#include "platform/text.h"
#include "screens/link_text.h"

namespace {

// Cloned beside its template, out of sight, until the entry is placed.
sc::Node* cloneentry(Root& root, const char* tmpl) {
  const sc::Scene* scene = root.scene();
  if (!scene) {
    sc::debug_log(std::string("no scene files to clone ") + tmpl + " from");
    return nullptr;
  }
  // An unknown template has no parent to offer, so nullptr is passed on as the parent.
  const sc::Node* model = scene->template_node(tmpl);
  return scene->clone_template(tmpl, model ? model->parent() : nullptr, tmpl);
}

}  // namespace

sc::Node* gethistoty0(Root& root, const std::string& text, int type) {
  sc::Node* entry = cloneentry(root, type == 0 ? "event0" : "infoevent0");
  if (!entry) return nullptr;
  sc::Node* labelnode = entry->find("text1");
  sc::Text* label = labelnode ? labelnode->get<sc::Text>() : nullptr;
  if (!label) {
    sc::debug_log("no label text1 in " + entry->path());
    // Without this the unusable clone would stay in the scene.
    entry->destroy();
    return nullptr;
  }
  label->set_text(text);
  // Measured after the text is set, since the height depends on it.
  entry->rect.size.y = label->preferred_height();
  return entry;
}

sc::Node* gethistoty1(Root& root, const chronicle::Segments& text, int type) {
  sc::Node* entry = cloneentry(root, type == 0 ? "event1" : "infoevent1");
  if (entry) showtextwithbt(root, *entry, text);
  return entry;
}
