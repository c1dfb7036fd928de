#pragma once
// Methods of the scene controller that dialog answers and server replies name as text.
// Each takes at most one argument; an empty std::any means "no argument".
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class Root;

using CallArg = std::any;

class NamedCalls {
 public:
  using Method = std::function<void(Root&, const CallArg&)>;

  void add(std::string name, Method method);
  // A method that takes no argument; called with one, the argument is ignored.
  void add(std::string name, void (Root::*method)());
  template <class T>
  void add(std::string name, void (Root::*method)(T)) {
    add(std::move(name),
        [method](Root& r, const CallArg& a) { (r.*method)(std::any_cast<std::decay_t<T>>(a)); });
  }

  bool has(std::string_view name) const;
  std::vector<std::string> names() const;
  // Runs the method of that name; false, with one debug line, for an unknown name or an
  // argument of the wrong kind.
  bool call(Root& root, std::string_view name, const CallArg& arg) const;

 private:
  std::map<std::string, Method, std::less<>> methods_;
};
