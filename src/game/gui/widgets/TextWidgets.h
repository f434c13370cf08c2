#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// Helpers of the `TextMesh` on their object.
namespace trevant {

class TextMesh;

/// Outlines the text with eight copies, each a pixel step away.
class TextOutlineScript final : public Component {
 public:
  int SortingOrder = 0;
  float FontAlpha = 1;
  float pixelSize = 1;
  Color outlineColor{0, 0, 0, 1};

  static Vec2 GetOffset(int i);

  void start() override;
  void update() override;
  void lateUpdate() override;

 private:
  Handle<TextMesh> textMesh;
  std::vector<Handle<TextMesh>> copies_;
};

/// Shrinks a text that is longer than the one the object was made with.
class WordScaler final : public Component {
 public:
  float m_factor = 0;

  void ResizeText(const std::string& text);

  void awake() override;

 private:
  Handle<TextMesh> myTextMesh;
  float defaultCharacterSize = 0;
  std::string defaultText;
};

class ColorText final : public Component {
 public:
  Color color{1};

  void start() override;
};

}  // namespace trevant
