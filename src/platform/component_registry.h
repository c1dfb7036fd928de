#pragma once
// Components by type name, so scene files can name them ("Text", "Button", ...).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/node.h"

namespace sc {

using ComponentFactory = std::function<std::unique_ptr<Component>()>;

// Registers a factory under `type`; a later registration of the same name replaces it.
void register_component(std::string type, ComponentFactory factory);
// A new component of that type, or nullptr for an unknown name.
std::unique_ptr<Component> make_component(std::string_view type);

// Registers every component the platform ships (called once by the engine).
void register_builtin_components();

}  // namespace sc
