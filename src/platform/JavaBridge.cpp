/*
 * Reaches the Android activity through the engine's Java class, and passes Java's messages on to
 * scene objects.
 */
#include "platform/JavaBridge.h"

#include "engine/scene/Scene.h"

namespace trevant {

JavaObjectPtr JavaBridge::currentActivity() {
  const auto player = openClass(playerClass);
  // A missing class and a field without an object both end as null.
  return player ? valueOr<JavaObjectPtr>(player->staticField(activityField), nullptr) : nullptr;
}

void deliverJavaMessage(std::string_view object, std::string_view method, const std::string& text) {
  if (const Handle<Object> receiver = findByName(object)) receiver->sendMessage(method, text);
}

JavaBridge& javaBridge() { return service<JavaBridge>(); }

}  // namespace trevant
