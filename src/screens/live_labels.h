#pragma once
// Labels that follow the game state: each compares its bound value with the one it last
// drew, every frame, and writes its text only when the value changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/node.h"

class SectState;
namespace sc {
class Text;
}

// A label bound to one store entry of a sect; Derived reads the entry and formats it.
template <class Derived, class V>
class store_label : public sc::Component {
 public:
  std::string id;
  const SectState* sect = nullptr;
  sc::Text* t1 = nullptr;
  V num;

  // Binds the label of this object to the entry `text` of the sect's store; num keeps its
  // value. The sect outlives the label (the controller's state).
  void setid(const SectState& sect0, const std::string& text);
  void update(double dt) override;
  // A copy starts unbound: the binder of the copied row binds it to its own entry.
  std::unique_ptr<sc::Component> clone() const override {
    auto copy = std::make_unique<Derived>();
    copy->enabled = enabled;
    return copy;
  }

 protected:
  explicit store_label(V first) : num(first) {}
};

// floats[id] with two decimals, in tens of thousands from 10000 on.
class showfloats : public store_label<showfloats, double> {
 public:
  showfloats() : store_label(-999.0) {}
  static double read(const SectState& sect, const std::string& key);
  static std::string format(double v);
};

// floats[id] as a whole number, in tens of thousands with two decimals from 10000 on.
class showfloatstoint : public store_label<showfloatstoint, double> {
 public:
  showfloatstoint() : store_label(-999.0) {}
  static double read(const SectState& sect, const std::string& key) {
    return showfloats::read(sect, key);
  }
  static std::string format(double v);
};

// ints[id] as shownum writes it.
class showints : public store_label<showints, std::int32_t> {
 public:
  showints() : store_label(-989) {}
  static std::int32_t read(const SectState& sect, const std::string& key);
  static std::string format(std::int32_t v);
};

// An artifact row: redraws its name, and its soul bar or spirit, when they changed. It reads
// the artifact from sect.equips each frame, so a sold or lost one leaves the row as it was.
class updateequip : public sc::Component {
 public:
  const SectState* sect = nullptr;
  int type = 0;
  int id = 0;
  bool set = false;
  std::optional<std::string> name0;
  int soul = 0;

  void setequip(const SectState& sect0, int type0, int id0);
  void update(double dt) override;
  // A copy starts unbound, like the labels.
  std::unique_ptr<sc::Component> clone() const override;
};
