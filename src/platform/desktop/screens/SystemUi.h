#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

/// The plain, light look of the platform's own screens, on a canvas of at least 1080 by 1920 units.
namespace trevant::desktop::ui {

inline constexpr Color paper = rgb(0xFBFCFE);
inline constexpr Color tile = rgb(0xEAF0F6);
inline constexpr Color ink = rgb(0x1B2733);
inline constexpr Color muted = rgb(0x5D6E80);
inline constexpr Color accent = rgb(0x0B8A7A);
inline constexpr Color danger = rgb(0xD03B3B);
inline constexpr Color white{1};
/// Above everything of the game.
inline constexpr int screenOrder = 1000;

/// The middle of a rectangle of `size` is at `offset` from the point `anchor` of its parent.
inline Anchoring place(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, Vec2(0.5F), offset, size}; }
inline Anchoring fromTop(Vec2 offset, Vec2 size) { return place({0.5F, 1}, offset, size); }
inline Anchoring fromBottom(Vec2 offset, Vec2 size) { return place({0.5F, 0}, offset, size); }
inline Anchoring centred(Vec2 offset, Vec2 size) { return place(Vec2(0.5F), offset, size); }
inline Anchoring whole() { return {Vec2(0), Vec2(1), Vec2(0.5F), {}, {}}; }

struct Type {
  int size = 42;
  Color color = ink;
  bool bold = false;
  TextAnchor anchor = TextAnchor::middleCenter;
};

Object& group(Object& parent, std::string name, const Anchoring& where);
/// A packaged picture under "pictures/system".
Image& picture(Object& parent, std::string_view file, const Anchoring& where);
Image& box(Object& parent, std::string name, const Anchoring& where, Color color, float radius);
/// It shrinks to fit.
Text& text(Object& parent, std::string content, const Anchoring& where, const Type& type = {});
/// A rounded bar; returns the part that is filled up to `setFilled`.
RectTransform& bar(Object& parent, const Anchoring& where, Color track, Color fill);
void setFilled(RectTransform& fill, float fraction);
/// Its object is named after the English caption, whatever language it shows.
Object& button(Object& parent, const std::string& caption, const Anchoring& where, Color face, Color lettering,
               std::function<void()> action);

/// A screen of the platform: it stands above the game, takes all input and holds game time.
class SystemScreen final : public Component {
 public:
  /// Told once how the screen ended; the back key ends it with false.
  std::function<void(bool)> onClosed;

  /// What a button calls to end the screen.
  std::function<void()> closing(bool result);
  void close(bool result);
  void update() override;

 private:
  bool closed_ = false;
};

/// Opens a screen over the dimmed game, unless one of that name is open: then `onClosed` hears false at once.
void openScreen(const std::string& name, const std::function<void(SystemScreen&)>& build,
                const std::function<void(bool)>& onClosed = {});

}  // namespace trevant::desktop::ui
