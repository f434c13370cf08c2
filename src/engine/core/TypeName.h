#pragma once

#include <string>
#include <typeinfo>

namespace trevant {

/// The type's name as it is written inside the project's namespace, such as "Pellonix::Logger".
std::string typeName(const std::type_info& type);

}  // namespace trevant
