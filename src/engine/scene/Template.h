#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace trevant {

/// A named function that builds an object tree. Cheap to copy; the default one is empty.
class Template {
 public:
  Template() = default;
  Template(std::string name, std::function<void(Object&)> build);

  explicit operator bool() const { return recipe_ != nullptr; }
  const std::string& name() const;
  /// The tree as built, never woken and not in the world. Built at first use and shared by all copies.
  const Object& prototype() const;
  /// The `T` on the prototype's root.
  template <class T>
  Handle<const T> inspect() const {
    return prototype().get<T>();
  }
  friend bool operator==(const Template&, const Template&) = default;

 private:
  friend class Object;
  friend class World;
  std::unique_ptr<Object> build(std::string name) const;
  std::shared_ptr<Object::Recipe> recipe_;
};

}  // namespace trevant
