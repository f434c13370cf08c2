#pragma once

#include <memory>
#include <string>

#include "engine/core/System.h"
#include "platform/JavaBridge.h"

namespace trevant {

/// The bridge to a real Java machine, which is loaded at run time: the game needs no Java unless this is used.
class JniBridge final : public JavaBridge, public System {
 public:
  /// `classPath` is folders and archives joined by ':'. Throws `StartError` when no machine can be started.
  JniBridge(const std::string& library, const std::string& classPath);
  ~JniBridge() override;

  std::unique_ptr<JavaClass> openClass(std::string_view name) override;

  /// Delivers the messages that Java's threads have left with the player class.
  void beginFrame() override;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace trevant
