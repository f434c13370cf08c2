#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/gui/stores/GuiStore.h"

namespace trevant {

class Carousel;
class StoreItemButton;
class StoreItemButtonsCreator;

/// A store with a 3D stage above a carousel of items. It loads one model a frame, and keeps them all while it is open.
class CarouselStore : public GuiStore {
 public:
  /// The stage, with a `PlayerPivot` on its root.
  Template GUI3D;
  Handle<Carousel> scrollSnap;
  Handle<StoreItemButtonsCreator> buttonsCreator;
  std::vector<Handle<Object>> hideTillLoaded;
  std::vector<Handle<Object>> hideWhenLoaded;

  void awake() override;
  void start() override;
  void onDestroy() override;
  void Back() override;

  /// In the order of their types, hidden items included.
  const std::vector<Handle<Object>>& models() const { return models_; }

 protected:
  bool ready() const override { return loaded; }
  /// Only the way to the upgrade store is noted.
  void leaveByTab() override {}

  virtual int modelCount() const = 0;
  virtual Handle<Object> loadModel(int position) = 0;
  /// The models and buttons are ready.
  virtual void initialise() = 0;
  virtual void pressButton(int page) = 0;

  /// Stands a runner on the stage at that scale, the tall ones a little smaller.
  void placeRunner(Object& runner, float yaw, float scale) const;
  StoreItemButton& buttonAt(int page) const { return *buttons.at(static_cast<std::size_t>(page)); }

  /// One for each page.
  std::vector<Handle<StoreItemButton>> buttons;
  Handle<Object> stagePivot;

 private:
  Routine load();
  void showLoaded(bool done) const;
  void wireButtons();

  std::vector<Handle<Object>> models_;
  Handle<Object> projectionCamera;
  bool loaded = false;
};

}  // namespace trevant
