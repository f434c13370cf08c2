#include "engine/Application.h"
#include "platform/jni/JniBridge.h"

/// Takes the place of the real bridge in a build that found no JDK.
namespace trevant {

struct JniBridge::Session {};

JniBridge::JniBridge(const std::string& /*library*/, const std::string& /*classPath*/) {
  throw StartError("The setting \"javaClassPath\" needs a game that was built with a JDK");
}

JniBridge::~JniBridge() = default;

std::unique_ptr<JavaClass> JniBridge::openClass(std::string_view /*name*/) { return nullptr; }

void JniBridge::beginFrame() {}

}  // namespace trevant
