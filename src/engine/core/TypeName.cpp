/*
 * Turns a compiler's type name into a readable one, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace trevant {

std::string typeName(const std::type_info& type) {
  constexpr std::string_view projectPrefix = "trevant::";
  // The demangled text is allocated with malloc, hence free as the deleter.
  const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                     std::free);
  std::string_view name = plain ? plain.get() : type.name();
  if (name.starts_with(projectPrefix)) name.remove_prefix(projectPrefix.size());
  return std::string(name);
}

}  // namespace trevant
