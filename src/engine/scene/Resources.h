#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace trevant {

/// The packaged templates by path, such as "Player/Player1".
class Resources {
 public:
  void add(std::string path, Template source);
  /// Empty when there is none.
  Template load(std::string_view path) const;
  const std::map<std::string, Template, std::less<>>& all() const { return templates_; }

 private:
  std::map<std::string, Template, std::less<>> templates_;
};

Resources& resources();

}  // namespace trevant
