#pragma once
// Scene files: one JSON file per page or popup, each a tree of nodes placed under a node of
// the scene (a canvas layer), with shared styles and named templates. Loading reports every
// fault with its file and line; the program prints them and stops.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/json_source.h"
#include "platform/node.h"

namespace sc {

using SceneError = FileError;

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Loads "styles.json" of `dir`, then every other "*.json" there, each under the node its
  // "parent" names (a path from `root`; `root` itself when absent). A file whose parent
  // another file makes is placed once that file is in. Files under the same parent follow
  // one another by their "order" (default 0), equal orders by file name. Returns every fault.
  std::vector<SceneError> load(const std::filesystem::path& dir, Node& root);

  // A template by name (kept out of the drawn tree); nullptr when no file defines it.
  Node* template_node(std::string_view name) const;
  // A copy of a template under `parent`, named `new_name`, active; nullptr (reported once
  // on the debug output) for an unknown template.
  Node* clone_template(std::string_view name, Node* parent, std::string new_name) const;

  // Every path (from `from`) that does not lead to a node, as an error at the file and line
  // of the deepest node on its way. For the nodes as loaded: run it at start-up.
  std::vector<SceneError> check_paths(const Node& from,
                                      const std::vector<std::string>& paths) const;

 private:
  struct Origin {
    size_t source;        // index into sources_
    std::string pointer;  // JSON pointer of the node in its file
  };
  struct Style {
    nlohmann::ordered_json settings;
    Origin origin;
  };
  class Builder;

  SceneError error_at(const Origin& origin, std::string_view field, std::string message) const;

  std::filesystem::path dir_;
  std::vector<JsonSource> sources_;
  std::map<std::string, Style, std::less<>> styles_;
  std::unique_ptr<Node> templates_;  // holds every template as a child
  std::map<std::string, Node*, std::less<>> template_index_;
  std::unordered_map<const Node*, Origin> origins_;
  mutable std::set<std::string, std::less<>> reported_;  // unknown templates asked for
};

}  // namespace sc
