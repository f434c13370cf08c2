#pragma once

#include <functional>
#include <string>

#include "content/screens/kit/Labels.h"
#include "engine/ui/Button.h"

namespace trevant::kit {

/// What a button does. The button's object takes the operation's name.
struct Action {
  std::string name;
  /// None: the button calls nothing until someone connects to its `onClick`.
  Handle<const Referable> receiver;
  std::function<void()> call;
};

/// `calls("Play", menu, &GuiMainMenu::Play)`; further arguments are passed on to the operation.
template <class Receiver, class Operation, class... Arguments>
Action calls(std::string name, Receiver& receiver, Operation operation, Arguments... arguments) {
  return {std::move(name), receiver, [&receiver, operation, arguments...] { (receiver.*operation)(arguments...); }};
}

/// An icon, a localised caption, or the icon before the caption.
struct ButtonLook {
  Tone tone = Tone::green;
  std::string icon;
  std::string textId;
  /// 0 suits the button's height.
  int textSize = 0;
};

/// The button's object. Its child "Face" is what squashes and holds "Icon" and "Label"; put more there by `face`.
Object& button(Object& parent, const Action& action, const Anchoring& place, const ButtonLook& look = {});
Object& iconButton(Object& parent, const Action& action, const Anchoring& place, std::string icon,
                   Tone tone = Tone::blue);
/// An icon with a small caption across the button's lower edge.
Object& tileButton(Object& parent, const Action& action, const Anchoring& place, const ButtonLook& look);
/// A button with any art as its "Face", or with none: then it is only an area that can be touched.
Object& bareButton(Object& parent, const Action& action, const Anchoring& place, SpritePtr art = nullptr);
/// The red cross on the top right corner of a window.
Object& closeButton(Object& window, const Action& action);
Object& face(Object& button);

}  // namespace trevant::kit
