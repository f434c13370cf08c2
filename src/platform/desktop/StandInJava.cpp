/*
 * Answers the game's Java requests with small C++ objects. Opening a class matches its exact name
 * and gives a StandInClass, which pairs one static member with a function for its value and, for
 * the advertisements, a second function that constructs an object. An unknown class is logged and
 * comes back as null.
 */
#include "platform/desktop/StandInJava.h"

#include "engine/core/Log.h"
#include "platform/Settings.h"
#include "platform/desktop/HouseAds.h"

namespace trevant::desktop {
namespace {

/// The activity, and the second analytics plug-in: it accepts every call and keeps nothing.
class IdleObject final : public JavaObject {
 public:
  JavaValue call(std::string_view method, const JavaArguments& /*arguments*/) override {
    logInfo("Java call {}", method);
    return {};
  }
};

JavaValue idleObject() { return std::make_shared<IdleObject>(); }

// The count comes first, then a page and a picture for each game, all split by "#": two games give
// "2#page#picture#page#picture".
JavaValue promotedGamesLine() {
  std::string line = std::to_string(settings().promotedGames.size());
  for (const PromotedGame& game : settings().promotedGames) line += "#" + game.storePage + "#" + game.picture;
  return line;
}

/// Each of these classes has one static member.
class StandInClass final : public JavaClass {
 public:
  // The member name is kept as a view, so its characters must outlive this object, as those of a
  // string literal do.
  StandInClass(std::string_view member, JavaValue (*value)(), JavaObjectPtr (*create)() = nullptr)
      : member_(member), value_(value), create_(create) {}

  JavaObjectPtr construct() override { return create_ != nullptr ? create_() : nullptr; }
  // A static call is answered like a read of the field with that name; the arguments play no part.
  JavaValue callStatic(std::string_view method, const JavaArguments& /*arguments*/) override {
    return staticField(method);
  }
  JavaValue staticField(std::string_view name) override {
    if (name == member_) return value_();
    logWarning("Java has no static member {}", name);
    return {};
  }

 private:
  std::string_view member_;
  JavaValue (*value_)();
  JavaObjectPtr (*create_)();
};

JavaObjectPtr createAds() { return std::make_shared<HouseAds>(); }

}  // namespace

std::unique_ptr<JavaClass> StandInJava::openClass(std::string_view name) {
  if (name == playerClass) return std::make_unique<StandInClass>(activityField, idleObject);
  if (name == "com.pellon.PnAds") {
    return std::make_unique<StandInClass>("GetCrossPromotionAds", promotedGamesLine, createAds);
  }
  if (name == "com.pellon.KVPNAnalytics") return std::make_unique<StandInClass>("getInstance", idleObject);
  logWarning("Java has no class {}", name);
  return nullptr;
}

}  // namespace trevant::desktop
