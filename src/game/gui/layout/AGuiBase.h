#pragma once

#include "engine/ui/Canvas.h"

namespace trevant {

/// A base for screens that the back key cancels.
class AGuiBase : public Component {
 public:
  void update() override { leerTouch(); }

  /// "Leer": to read.
  virtual void leerTouch() {
    if (backKeyReleased(*this)) Cancel();
  }
  virtual void CheckInput(Object& touched) = 0;
  virtual void Cancel() = 0;
};

}  // namespace trevant
