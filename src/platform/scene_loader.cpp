/*
 * Turns a folder of JSON files into a tree of nodes and gathers every fault instead of stopping at
 * the first. Scene::load hands the work to a Builder, which reads the styles first, since nodes
 * look them up while they are built, then reads the scene files and places them in passes as their
 * parents appear. Each node gets its style merged with its own settings, and templates are moved
 * out of the tree into templates_. Origins, a source index plus a JSON pointer, tie nodes back to
 * their text, so load and check_paths can name a file and line.
 */
#include "platform/scene_loader.h"

#include <algorithm>
#include <array>
#include <set>

#include "platform/component_registry.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace sc {

namespace {

// Named once because load_styles opens it and load_files has to skip it; otherwise the styles
// would also be read as a scene file.
constexpr std::string_view kStylesFile = "styles.json";

// With y pointing up, 1 is the top edge. Equal anchor_min and anchor_max make a point; a stretch
// preset spreads them along one axis. The pivot lies on the same edge or corner as the anchors.
struct AnchorPreset {
  std::string_view name;
  Vec2 anchor_min, anchor_max, pivot;
};

// Point anchors at the nine points of the parent, and edges stretched along one axis.
constexpr std::array<AnchorPreset, 13> kAnchorPresets{{
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
}};

// Rect settings: explicit fields, or a preset ("fill" with optional "margins", or "anchor")
// that the explicit fields then refine. Throws SettingsError.
void read_rect(const nlohmann::json& settings, RectTransform& rect) {
  // Values go straight into `rect`, so a throw part way leaves the fields set before it. The
  // callers record the fault and carry on.
  SettingsReader reader(settings, "rect");
  bool fill = false;
  reader.read("fill", fill);
  if (const nlohmann::json* anchor = reader.field("anchor")) {
    if (fill) reader.fail("anchor", "cannot be used together with fill");
    // An anchor that is not a string equals no preset name, so it ends in the same message as a
    // misspelt one.
    auto preset = std::find_if(kAnchorPresets.begin(), kAnchorPresets.end(),
                               [&](const AnchorPreset& p) { return *anchor == p.name; });
    if (preset == kAnchorPresets.end()) {
      std::string names;
      for (auto& p : kAnchorPresets) names += (names.empty() ? "" : ", ") + std::string(p.name);
      reader.fail("anchor", "expects one of " + names);
    }
    rect.anchor_min = preset->anchor_min;
    rect.anchor_max = preset->anchor_max;
    rect.pivot = preset->pivot;
  }
  const nlohmann::json* margins = reader.field("margins");
  if (fill) {
    // These four are worked out from the margins, so an explicit value would contradict them.
    // Pivot and scale stay allowed.
    for (const char* key : {"anchor_min", "anchor_max", "pos", "size"})
      if (settings.contains(key)) reader.fail(key, "is set by fill (use margins)");
    rect.anchor_min = {0, 0};
    rect.anchor_max = {1, 1};
  } else if (margins) {
    reader.fail("margins", "needs \"fill\": true");
  }
  // Read after the preset so that an explicit field wins: "anchor": "top" with a "pivot" keeps the
  // preset's anchors and takes the given pivot.
  reader.read("anchor_min", rect.anchor_min);
  reader.read("anchor_max", rect.anchor_max);
  reader.read("pivot", rect.pivot);
  reader.read("pos", rect.pos);
  reader.read("size", rect.size);
  reader.read("scale", rect.scale);
  // Has to follow the reading of the pivot, which the position depends on. Without margins all
  // four stay 0, and size and pos become zero, so the rect covers its parent exactly.
  if (fill) {
    // Margins [left, top, right, bottom] inset the parent's rect; y points up in pos.
    float m[4] = {0, 0, 0, 0};
    if (margins) {
      if (!margins->is_array() || margins->size() != 4)
        reader.fail("margins", "expects [left, top, right, bottom]");
      for (size_t i = 0; i < 4; ++i) {
        if (!(*margins)[i].is_number())
          reader.fail("margins", "expects [left, top, right, bottom]");
        m[i] = (*margins)[i].get<float>();
      }
    }
    float left = m[0], top = m[1], right = m[2], bottom = m[3];
    // Margins [10, 20, 30, 40] with pivot {0.5, 0.5} give size {-40, -60} and pos {10 - 20, 40 -
    // 30} = {-10, 10}. The pivot term makes up for the size shrinking around the pivot, so the
    // edges land on the margins whatever the pivot is.
    rect.size = {-(left + right), -(top + bottom)};
    rect.pos = {left - (left + right) * rect.pivot.x, bottom - (top + bottom) * rect.pivot.y};
  }
  reader.finish();
}

// The keys of a rect that decide where its anchors are; a node that sets any of them
// replaces all of them of its style.
constexpr std::array<const char*, 5> kPlacementKeys{"fill", "anchor", "margins", "anchor_min",
                                                    "anchor_max"};

// A node's settings over its style's: objects merge field by field, anything else (and
// null, which removes) replaces.
nlohmann::ordered_json merge_style(nlohmann::ordered_json style,
                                   const nlohmann::ordered_json& own) {
  // The clean-up is needed only when both sides have a rect object; otherwise the merge below
  // simply replaces, removes or keeps the style's rect.
  if (own.contains("rect") && own["rect"].is_object() && style.contains("rect") &&
      style["rect"].is_object()) {
    // `style` was taken by value, so erasing here leaves the stored style whole for the next node
    // that uses it.
    auto& base = style["rect"];
    const auto& mine = own["rect"];
    bool places = std::any_of(kPlacementKeys.begin(), kPlacementKeys.end(),
                              [&](const char* key) { return mine.contains(key); });
    // Without this, a style with "fill": true and a node with "anchor": "top" would merge into a
    // rect that read_rect refuses. Pivot and scale are not placement keys, so the style's values
    // survive.
    if (places)
      for (const char* key : kPlacementKeys) base.erase(key);
    // read_rect rejects pos and size next to fill, so those inherited from the style have to go.
    // The node's own pos or size still comes in with the merge and is reported.
    if (mine.contains("fill")) {
      base.erase("pos");
      base.erase("size");
    }
  }
  style.merge_patch(own);
  return style;
}

}  // namespace

// Builds the nodes of one load, collecting every fault on the way.
class Scene::Builder {
 public:
  Builder(Scene& scene, std::vector<SceneError>& errors) : scene_(scene), errors_(errors) {}

  void load_styles(const std::filesystem::path& path) {
    std::error_code ec;
    // The styles file is optional: a folder without one has no styles, and that is no fault.
    if (!std::filesystem::exists(path, ec)) return;
    auto source = read(path);
    if (!source) return;
    const auto& styles = scene_.sources_[*source].value();
    if (!styles.is_object()) {
      fail({*source, ""}, "", "the styles file is an object of named styles");
      return;
    }
    for (auto& [name, settings] : styles.items()) {
      Origin origin{*source, pointer_child("", name)};
      if (!settings.is_object()) {
        fail(origin, "", "a style is an object");
        continue;
      }
      bool ok = check_fields(origin, settings, {"rect", "components", "active"});
      // A style must stand on its own: try it on a node that is thrown away.
      Node probe(name);
      // apply comes first in the expression so that it runs even after an unknown field, and one
      // load reports both kinds of fault.
      ok = apply(probe, settings, origin) && ok;
      // Only a style without faults is stored. A node naming a rejected one gets an "unknown
      // style" fault as well, and is built from its own settings.
      if (ok) scene_.styles_.emplace(name, Style{settings, origin});
    }
  }

  void load_files(const std::filesystem::path& dir, Node& root) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec))
      if (entry.is_regular_file() && entry.path().extension() == ".json" &&
          entry.path().filename() != kStylesFile)
        files.push_back(entry.path());
    if (ec) errors_.push_back(SceneError{dir.string(), 0, 0, "cannot be read: " + ec.message()});
    // directory_iterator gives no fixed order. Sorting here, together with the stable sort below,
    // is what makes equal orders fall back to the file name.
    std::sort(files.begin(), files.end());

    std::vector<Placing> waiting;
    // Every file is read before any node is built. read() may grow sources_ and move its elements,
    // while build() holds references into them.
    for (auto& file : files) {
      auto source = read(file);
      if (!source) continue;
      Origin origin{*source, ""};
      const auto& top = scene_.sources_[*source].value();
      if (!top.is_object()) {
        fail(origin, "", "a scene file holds one node (an object)");
        continue;
      }
      // Checked up front because the passes below read "parent" as a string, and nlohmann's
      // value() throws on another type.
      if (top.contains("parent") && !top["parent"].is_string()) {
        fail(origin, "parent", "expects the path of a node");
        continue;
      }
      int order = 0;
      if (auto it = top.find("order"); it != top.end()) {
        // The test is on the JSON type, so 1.0 is refused as well as 1.5.
        if (!it->is_number_integer()) {
          fail(origin, "order", "expects a whole number");
          continue;
        }
        order = it->get<int>();
      }
      waiting.push_back({*source, order});
    }
    // Siblings go in order of their "order", equal ones in file-name order. A pass places
    // only the files whose parent was there when it began, so every sibling of a parent is
    // placed in the same pass, whatever file makes the parent and whatever its name.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](const Placing& a, const Placing& b) { return a.order < b.order; });
    while (!waiting.empty()) {
      // Parents are looked up for the whole pass before anything is built, so a node made in this
      // pass can serve as a parent only from the next one.
      std::vector<std::pair<size_t, Node*>> ready;
      std::vector<Placing> later;
      for (const Placing& file : waiting) {
        std::string parent_path = scene_.sources_[file.source].value().value("parent", "");
        if (Node* parent = parent_path.empty() ? &root : root.find(parent_path))
          ready.emplace_back(file.source, parent);
        else
          later.push_back(file);
      }
      // Nothing can change any more: the files left name parents that do not exist or that wait
      // for each other. Otherwise each pass places at least one file, so the loop ends.
      if (ready.empty()) break;
      for (auto [source, parent] : ready)
        build(scene_.sources_[source].value(), Origin{source, ""}, *parent, true);
      waiting = std::move(later);
    }
    for (const Placing& file : waiting) {
      // A file left over has a non-empty "parent", since an empty or absent one means the root and
      // is always ready. That makes the const lookup by key valid here.
      auto parent_path = scene_.sources_[file.source].value()["parent"].get<std::string>();
      fail({file.source, ""}, "parent", "no node \"" + parent_path + "\" to place this file under");
    }
  }

 private:
  // A scene file waiting for its parent, with the place it asks for among its siblings.
  struct Placing {
    size_t source;
    int order;
  };

  // Returns an index rather than a reference, because a later read may move the elements of
  // sources_. Sources are only ever appended, so the index stays good in every Origin.
  std::optional<size_t> read(const std::filesystem::path& path) {
    auto read = JsonSource::read(path);
    if (auto* error = std::get_if<FileError>(&read)) {
      errors_.push_back(std::move(*error));
      return std::nullopt;
    }
    scene_.sources_.push_back(std::get<JsonSource>(std::move(read)));
    return scene_.sources_.size() - 1;
  }

  // An empty `field` puts the fault on the value at the origin itself, which is the way to report
  // a field that is absent.
  void fail(const Origin& origin, std::string_view field, std::string message) {
    errors_.push_back(scene_.error_at(origin, field, std::move(message)));
  }

  bool check_fields(const Origin& origin, const nlohmann::ordered_json& value,
                    std::initializer_list<std::string_view> allowed) {
    bool ok = true;
    // Goes on after the first unknown key so that each one is reported.
    for (auto& [key, v] : value.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        fail(origin, key, "unknown field \"" + key + "\"");
        ok = false;
      }
    }
    return ok;
  }

  // The active flag, rect and components of merged node (or style) settings.
  bool apply(Node& node, const nlohmann::ordered_json& settings, const Origin& origin) {
    // Keeps going past most faults to report as many as it can. The result matters to load_styles,
    // which drops a faulty style; build() ignores it and keeps the node.
    bool ok = true;
    if (auto it = settings.find("active"); it != settings.end()) {
      if (it->is_boolean()) {
        node.set_active(it->get<bool>());
      } else {
        fail(origin, "active", "expects true or false");
        ok = false;
      }
    }
    if (auto it = settings.find("rect"); it != settings.end()) {
      try {
        read_rect(nlohmann::json(*it), node.rect);
      } catch (const SettingsError& e) {
        fail(origin, "rect", e.what());
        ok = false;
      }
    }
    if (auto it = settings.find("components"); it != settings.end()) {
      if (!it->is_object()) {
        fail(origin, "components", "expects an object of component type to settings");
        return false;
      }
      std::string components = pointer_child(origin.pointer, "components");
      for (auto& [type, component_settings] : it->items()) {
        // Merging drops a node's own nulls, so a null seen here comes from a style itself or from
        // a node that was merged with none. The type name is not checked in that case.
        if (component_settings.is_null()) continue;  // a style's component switched off
        Origin at{origin.source, components};
        auto component = make_component(type);
        if (!component) {
          fail(at, type, "unknown component type \"" + type + "\"");
          ok = false;
          continue;
        }
        node.add_component(std::move(component));
        try {
          // The component is on the node before it loads. If loading throws, it is still the last
          // one, so removing the last entry takes away exactly this half-loaded component.
          node.components().back()->load(nlohmann::json(component_settings));
        } catch (const std::exception& e) {
          node.remove_component(node.components().size() - 1);
          fail(at, type, e.what());
          ok = false;
        }
      }
    }
    return ok;
  }

  // Builds one node and, by recursion, its children. Only a node without a usable name, or a value
  // that is no object, is left out with its whole subtree; other faults are recorded and the work
  // goes on, so deeper faults show in the same load.
  void build(const nlohmann::ordered_json& value, const Origin& origin, Node& parent, bool top) {
    if (!value.is_object()) {
      fail(origin, "", "a node is an object");
      return;
    }
    // "parent" and "order" place a whole file, so only its top node may have them; on an inner
    // node they are unknown fields.
    if (top)
      check_fields(origin, value,
                   {"name", "active", "template", "style", "rect", "components", "children",
                    "parent", "order"});
    else
      check_fields(origin, value,
                   {"name", "active", "template", "style", "rect", "components", "children"});
    auto name = value.find("name");
    // check_paths splits paths at '/', so a name containing one could not be reached by a path.
    if (name == value.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().find('/') != std::string::npos) {
      fail(origin, name == value.end() ? "" : "name", "a node needs a name without '/'");
      return;
    }

    // Holds just the fields a style may also set, so name, children and the rest never take part
    // in the merge.
    nlohmann::ordered_json own = nlohmann::ordered_json::object();
    for (const char* key : {"active", "rect", "components"})
      if (value.contains(key)) own[key] = value[key];
    nlohmann::ordered_json settings = own;
    if (auto style = value.find("style"); style != value.end()) {
      // A style that is not a string takes the same route as an unknown name, which is why the
      // message dumps the JSON value.
      auto found = style->is_string() ? scene_.styles_.find(style->get<std::string>())
                                      : scene_.styles_.end();
      if (found == scene_.styles_.end())
        fail(origin, "style", "unknown style " + style->dump());
      else
        settings = merge_style(found->second.settings, own);
    }

    Node* node = parent.create_child(name->get<std::string>());
    // Recorded for every node as soon as it exists: keep_template looks up the first definition
    // here, and check_paths uses it to find a line.
    scene_.origins_[node] = origin;
    apply(*node, settings, origin);

    bool is_template = false;
    if (auto flag = value.find("template"); flag != value.end()) {
      if (flag->is_boolean())
        is_template = flag->get<bool>();
      else
        fail(origin, "template", "expects true or false");
    }
    if (auto children = value.find("children"); children != value.end()) {
      if (!children->is_array()) {
        fail(origin, "children", "expects a list of nodes");
      } else {
        std::string at = pointer_child(origin.pointer, "children");
        // The index goes into the pointer, so the third child of a file's top node has the origin
        // "/children/2".
        for (size_t i = 0; i < children->size(); ++i)
          build((*children)[i], Origin{origin.source, pointer_child(at, i)}, *node, false);
      }
    }
    // Comes last because it detaches the node: the children are complete by then and move along
    // with it. A template nested inside another has already been taken out into templates_ by its
    // own call.
    if (is_template) keep_template(*node, origin);
  }

  void keep_template(Node& node, const Origin& origin) {
    // The first definition of a name keeps the index entry; emplace leaves it alone and `fresh`
    // tells a duplicate.
    auto [it, fresh] = scene_.template_index_.emplace(node.name(), &node);
    if (!fresh) {
      // Made only for its file and line, hence the empty message.
      SceneError first = scene_.error_at(scene_.origins_.at(it->second), "name", "");
      fail(origin, "name",
           "template \"" + node.name() + "\" is already defined at " + first.file + ':' +
               std::to_string(first.line));
    }
    node.is_template = true;
    // A duplicate is kept too (unindexed), so every loaded node stays alive for messages.
    scene_.templates_->add_child(node.detach());
  }

  Scene& scene_;
  std::vector<SceneError>& errors_;
};

// The holder exists from the start because the Builder adds templates to it during load.
Scene::Scene() : templates_(std::make_unique<Node>("templates")) {}
Scene::~Scene() = default;

SceneError Scene::error_at(const Origin& origin, std::string_view field,
                           std::string message) const {
  // The origin's index must come from this scene's sources_. The source then turns the pointer
  // into a line.
  const JsonSource& source = sources_[origin.source];
  return source.error_at(field.empty() ? origin.pointer : pointer_child(origin.pointer, field),
                         std::move(message));
}

std::vector<SceneError> Scene::load(const std::filesystem::path& dir, Node& root) {
  // Kept for check_paths, which names the folder when no loaded node is near.
  dir_ = dir;
  std::vector<SceneError> errors;
  Builder builder(*this, errors);
  // Must run before load_files: build() looks styles up at once and does not come back to a node.
  builder.load_styles(dir / kStylesFile);
  builder.load_files(dir, root);
  return errors;
}

Node* Scene::template_node(std::string_view name) const {
  auto it = template_index_.find(name);
  return it == template_index_.end() ? nullptr : it->second;
}

Node* Scene::clone_template(std::string_view name, Node* parent, std::string new_name) const {
  Node* tmpl = template_node(name);
  // A null parent gives nullptr without a message. A missing name is logged only when its
  // insertion into reported_ is new, so asking again, say every frame, does not flood the output.
  if (!tmpl || !parent) {
    if (!tmpl && reported_.insert(std::string(name)).second)
      debug_log("missing template " + std::string(name));
    return nullptr;
  }
  return clone(*tmpl, parent, std::move(new_name));
}

std::vector<SceneError> Scene::check_paths(const Node& from,
                                           const std::vector<std::string>& paths) const {
  std::vector<SceneError> errors;
  for (const std::string& path : paths) {
    // Walks one path a part at a time, with `at` as the deepest node reached. For "list/row/icon"
    // with no "icon", `at` stops at the row and the message names its path. An empty path stays at
    // `from` and is no fault.
    const Node* at = &from;
    std::string_view rest = path;
    std::optional<std::string_view> missing;
    while (!rest.empty() && !missing) {
      size_t slash = rest.find('/');
      std::string_view part = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      if (const Node* next = at->find(part))
        at = next;
      else
        missing = part;
    }
    if (!missing) continue;
    std::string message = "path \"" + path + "\": \"" + at->path() + "\" has no child \"" +
                          std::string(*missing) + "\"";
    const Node* known = at;
    while (known && !origins_.contains(known)) known = known->parent();
    errors.push_back(known ? error_at(origins_.at(known), "name", std::move(message))
                           : SceneError{dir_.string(), 0, 0, std::move(message)});
  }
  return errors;
}

}  // namespace sc
