/*
 * Shows the debug log and turns touches into debug commands. Each frame update() copies the log
 * into the text and casts a ray for every finger that lifts; the name of the object hit picks an
 * operation from a table. Visibility and text size go to the preferences, from which start()
 * restores them. One instance is kept in a slot, and a later copy removes itself.
 */
#include "game/gui/debug/DebugGui.h"

#include <array>

#include "engine/input/Input.h"
#include "engine/io/Prefs.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/progress/base/Debug2.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant {
namespace {

using DebugWrapper::Debug2;

constexpr std::string_view keySize = "DebugText_Size";
constexpr std::string_view keyActive = "DebugText_Active";
constexpr float sizeStep = 1.1F;
constexpr float giftedCoins = 500'000;
constexpr float rayLength = 1;
/// Fractions of half the view's width.
constexpr float textEdge = 0.975F;
constexpr float buttonEdge = 0.95F;

// The names must match those of the scene objects that the ray hits; a hit on an object with
// another name does nothing.
constexpr std::array<std::pair<std::string_view, void (DebugGui::*)()>, 6> buttons{
    {{"btnMenu", &DebugGui::ActivateMenu},
     {"btnShow", &DebugGui::ShowText},
     {"btnSize+", &DebugGui::SizeUp},
     {"btnSize-", &DebugGui::SizeDown},
     {"btnClear", &DebugGui::Clear},
     {"btnCoins", &DebugGui::setCoins}}};

struct Registered {
  Handle<DebugGui> s_instance;
};

void setLocalX(Object& object, float x) {
  object.setLocalPosition({x, object.localPosition().y, object.localPosition().z});
}

}  // namespace

Handle<DebugGui> DebugGui::Instance() { return slot<Registered>().s_instance; }

void DebugGui::awake() {
  if (Instance()) {
    destroy(object());
    return;
  }
  slot<Registered>().s_instance = this;
  keepAcrossScenes(object());
}

void DebugGui::start() {
  Debug2::ActivateLog();
  _menu->setActive(false);
  Object& log = _text->object();
  log.setLocalScale(log.localScale() * prefs().getFloat(keySize, 1));
  showLog(prefs().getInt(keyActive) == 1);
  // Half the view's width: a size of 5 and an aspect of 0.5 give 2.5, which puts the log at x =
  // -0.975 * 2.5 = -2.4375.
  const float cameraWidth = _camera->orthographicSize * _camera->aspect();
  setLocalX(log, -textEdge * cameraWidth);
  setLocalX(*_textFPS, textEdge * cameraWidth);
  setLocalX(*_menu, -textEdge * cameraWidth);
  setLocalX(*_btnMemu, -buttonEdge * cameraWidth);
}

void DebugGui::update() {
  _text->text = Debug2::getLog();
  for (const Touch& touch : input().touches()) {
    if (touch.phase != TouchPhase::ended) continue;
    // The ray reaches only colliders within one unit of its start.
    if (const auto hit = physics().raycast(_camera->screenRay(touch.position), rayLength)) press(hit->object().name());
  }
}

void DebugGui::press(std::string_view button) {
  for (const auto& [name, operation] : buttons) {
    if (name == button) (this->*operation)();
  }
}

void DebugGui::ActivateMenu() {
  const bool opening = !_menu->activeSelf();
  // The scale is remembered only on opening, so that closing brings back the earlier speed, even a
  // 0 from a game that already stood still.
  if (opening) _lastTimeScale = gameTime().scale;
  gameTime().scale = opening ? 0 : _lastTimeScale;
  _menu->setActive(opening);
  if (bgCollider) bgCollider->setActive(opening);
}

void DebugGui::ShowText() {
  const bool shown = !_text->object().activeSelf();
  showLog(shown);
  prefs().setInt(keyActive, shown ? 1 : 0);
}

void DebugGui::showLog(bool shown) const {
  _text->object().setActive(shown);
  _textFPS->setActive(shown);
}

void DebugGui::SizeUp() { scaleLog(sizeStep); }

void DebugGui::SizeDown() { scaleLog(1 / sizeStep); }

void DebugGui::scaleLog(float factor) const {
  Object& log = _text->object();
  log.setLocalScale(log.localScale() * factor);
  // Starting from length 1, two steps up save 1.1 * 1.1 = 1.21, the factor that start() applies
  // next time.
  prefs().setFloat(keySize, glm::length(log.localScale()));
}

void DebugGui::Clear() { Debug2::Clear(); }

void DebugGui::setCoins() { MyStore::Instance()->FindCoin()->stock += giftedCoins; }

}  // namespace trevant
