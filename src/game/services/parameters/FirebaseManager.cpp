/*
 * Starts the remote configuration in two steps that answer later: a check of the dependencies,
 * then the set-up of the parameter manager. The caller's callback receives the result of the step
 * that settled it. The getters pass their key straight to the parameter manager.
 */
#include "game/services/parameters/FirebaseManager.h"

#include "game/progress/base/Logger.h"
#include "game/services/LogText.h"
#include "game/services/parameters/FirebaseRemoteConfigManager.h"

namespace trevant {
namespace {

void note(std::string_view line) { Pellonix::log("FirebaseManager", line); }

Handle<FirebaseRemoteConfigManager> parameters() { return FirebaseRemoteConfigManager::Instance(); }

}  // namespace

void FirebaseManager::awake() { note("Awake()"); }

void FirebaseManager::Initialize(std::function<void(bool)> callback) {
  note("Initialize");
  // The callback is copied because the answer may come after this method has returned. If this
  // object is gone by then, whileAlive drops the answer and the callback is not called.
  remoteConfig().checkDependencies(whileAlive(*this, [this, callback](DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::available) {
      // Set by hand because the parameter manager is not initialised on this path and so cannot
      // record the failure itself.
      parameters()->FetchFailed = true;
      callback(false);
      return;
    }
    note("Initialize Result: Available");
    parameters()->Initialize([callback](bool result) {
      note(fmt::format("Remote Config Result: {}", truthText(result)));
      // Done before the callback, and after a failure too, so that the caller finds the status up
      // to date.
      parameters()->UpdateRemoteConfigStatusInfo();
      callback(result);
    });
  }));
}

std::string FirebaseManager::GetValueString(std::string_view key) const { return parameters()->GetValueString(key); }
std::int64_t FirebaseManager::GetValueLong(std::string_view key) const { return parameters()->GetValueLong(key); }
double FirebaseManager::GetValueDouble(std::string_view key) const { return parameters()->GetValueDouble(key); }
bool FirebaseManager::GetValueBool(std::string_view key) const { return parameters()->GetValueBool(key); }

}  // namespace trevant
