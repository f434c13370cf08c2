/*
 * Holds the parts of the singleton code that need no template: naming a type, keeping an instance
 * across scenes and logging what happened to it.
 */
#include "game/progress/base/Singleton.h"

#include "engine/core/TypeName.h"

namespace trevant::singleton {

std::string fullName(const std::type_info& type) {
  std::string name = typeName(type);
  // Each pass replaces one "::", so "a::b::C" becomes "a.b.C"; the search ends because a dot never
  // forms a new match.
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::")) name.replace(at, 2, ".");
  return name;
}

void reportDestroyed(const std::type_info& type) {
  logWarning("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
             fullName(type));
}

void adoptFound(Object& object, std::size_t count) {
  // Duplicates are only reported: the object passed in is still adopted and the others are left
  // alone.
  if (count > 1) {
    logError(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopenning the scene might fix it.");
  }
  logInfo("[Singleton] Using instance already created: {}", object.name());
  logInfo("[Singleton] '{}' now survives scene loads.", object.name());
  keepAcrossScenes(object);
}

void adoptCreated(Object& object, const std::type_info& type) {
  keepAcrossScenes(object);
  logInfo("[Singleton] An instance of {} is needed in the scene, so '{}' was created so as to survive scene loads.",
          fullName(type), object.name());
}

}  // namespace trevant::singleton
