#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace trevant {

/// The immutable asset (mesh, clip, picture) that this call site builds for `key`, built at first use and shared
/// from then on. Nothing that changes or refers to a running application belongs here.
template <class Build>
const auto& builtOnce(std::string_view key, Build build) {
  static std::map<std::string, decltype(build()), std::less<>> built;
  auto found = built.find(key);
  if (found == built.end()) found = built.emplace(key, build()).first;
  return found->second;
}

}  // namespace trevant
