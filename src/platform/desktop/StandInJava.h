#pragma once

#include "platform/JavaBridge.h"

namespace trevant::desktop {

/// The Java classes that the game asks for, played without any Java.
class StandInJava final : public JavaBridge {
 public:
  std::unique_ptr<JavaClass> openClass(std::string_view name) override;
};

}  // namespace trevant::desktop
