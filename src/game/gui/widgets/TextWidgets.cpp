/*
 * Outlines, resizes and colours the `TextMesh` on an object. The outline makes its copies in
 * `start`; from then on `update` sets the text's alpha and `lateUpdate` brings the copies into
 * line with it. `WordScaler` notes the first text and size in `awake`, and `ResizeText` measures
 * against them.
 */
#include "game/gui/widgets/TextWidgets.h"

#include <array>

#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"

namespace trevant {
namespace {

constexpr std::array<Vec2, 8> outlineOffsets{{{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}}};
/// The copies stand just behind the text, or they could be drawn over it.
constexpr float outlineDepth = 0.01F;

// Counts decoded characters, not bytes, so a two-byte Cyrillic letter counts once.
float letterCount(std::string_view text) { return static_cast<float>(decodeUtf8(text).size()); }

}  // namespace

Vec2 TextOutlineScript::GetOffset(int i) {
  // Indices wrap, so 8 gives the same step as 0; a negative one gives no step.
  return i < 0 ? Vec2(0) : outlineOffsets.at(static_cast<std::size_t>(i) % outlineOffsets.size());
}

void TextOutlineScript::start() {
  textMesh = object().get<TextMesh>();
  if (SortingOrder != 0) textMesh->sortingOrder = SortingOrder;
  while (copies_.size() < outlineOffsets.size()) {
    auto& copy = object().child("outline").add<TextMesh>();
    copy.setEnabled(textMesh->enabled());
    copy.materials = {std::make_shared<Material>(*textMesh->materials.front())};
    copy.sortingOrder = textMesh->sortingOrder;
    copies_.emplace_back(copy);
  }
}

void TextOutlineScript::update() { textMesh->tint.a = FontAlpha; }

void TextOutlineScript::lateUpdate() {
  const Handle<Camera> camera = mainCamera();
  if (!camera) return;
  // The steps are taken on the screen and turned back into world positions, which keeps the
  // outline's width in pixels at any distance.
  const Vec3 onScreen = camera->worldToScreen(object().position());
  outlineColor.a = textMesh->tint.a;
  for (int i = 0; const auto& copy : copies_) {
    copy->tint = outlineColor;
    copy->text = textMesh->text;
    copy->style = textMesh->style;
    copy->characterSize = textMesh->characterSize;
    copy->offsetZ = textMesh->offsetZ;
    copy->object().setPosition(camera->screenToWorld(onScreen + Vec3(GetOffset(i++) * pixelSize, outlineDepth)));
  }
}

void WordScaler::awake() {
  myTextMesh = object().get<TextMesh>();
  if (!myTextMesh) {
    logError("{} has no 3D text", object().name());
    return;
  }
  defaultCharacterSize = myTextMesh->characterSize;
  defaultText = myTextMesh->text;
}

void WordScaler::ResizeText(const std::string& text) {
  if (!myTextMesh) return;
  const float room = letterCount(defaultText);
  const float needed = letterCount(text);
  // With room for 10 letters and a factor of 1, a text of 20 gets half the default size. Starting
  // from the default, not the current size, lets a later short text grow back.
  myTextMesh->characterSize = defaultCharacterSize * (needed > room ? room / needed * m_factor : 1);
  myTextMesh->text = text;
}

void ColorText::start() { object().get<Renderer>()->ownMaterial().color = color; }

}  // namespace trevant
