/*
 * Fetches the Java plug-in object once, in the constructor, and sends the wrapper's later calls to
 * it by method name. A failed lookup leaves the pointer null, and call then drops what it is
 * given.
 */
#include "game/services/analytics/KvPnAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Slots.h"

namespace trevant {

KvPnAnalytics& KvPnAnalytics::instance() { return slot<KvPnAnalytics>(); }

KvPnAnalytics::KvPnAnalytics() {
  const JavaObjectPtr activity = javaBridge().currentActivity();
  if (const auto pluginClass = javaBridge().openClass(androidClassName)) {
    plugin_ = valueOr<JavaObjectPtr>(pluginClass->callStatic("getInstance", {}), nullptr);
  }
  // Needs no test of its own, as call ignores it when the lookup above gave no object.
  call("Init", {activity});
}

void KvPnAnalytics::OnDestroy() {
  logInfo("KvPnAnalytics Script was destroyed");
  call("OnDestroy");
}

void KvPnAnalytics::call(std::string_view method, const JavaArguments& arguments) {
  if (plugin_) plugin_->call(method, arguments);
}

}  // namespace trevant
