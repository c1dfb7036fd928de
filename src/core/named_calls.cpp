/*
 * Keeps a table from names to callables on Root and runs an entry on request. The typed add
 * overloads wrap their method into the common Method form, so call needs no knowledge of its
 * parameter.
 */
#include "core/named_calls.h"

#include "platform/log.h"

void NamedCalls::add(std::string name, Method method) {
  // A name added twice keeps the later method.
  methods_[std::move(name)] = std::move(method);
}

void NamedCalls::add(std::string name, void (Root::*method)()) {
  add(std::move(name), [method](Root& r, const CallArg&) { (r.*method)(); });
}

bool NamedCalls::has(std::string_view name) const {
  return methods_.find(name) != methods_.end();
}

std::vector<std::string> NamedCalls::names() const {
  std::vector<std::string> out;
  for (auto& [name, method] : methods_) out.push_back(name);
  return out;
}

bool NamedCalls::call(Root& root, std::string_view name, const CallArg& arg) const {
  auto it = methods_.find(name);
  if (it == methods_.end()) {
    sc::debug_log("unknown method called by name: " + std::string(name));
    return false;
  }
  try {
    // The typed wrapper casts before it calls, so a mismatched argument throws before the method
    // starts.
    it->second(root, arg);
  } catch (const std::bad_any_cast&) {
    sc::debug_log("method " + std::string(name) + " called with an argument of the wrong kind");
    return false;
  }
  return true;
}
