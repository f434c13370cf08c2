#pragma once

namespace trevant {

class SplashCreator {
 public:
  /// Throws the packaged "WaterSplash" at street level, where the character is.
  static void InstantiateSplash();
};

}  // namespace trevant
