#pragma once

#include "content/screens/kit/Kit.h"

namespace trevant {
class GuiStore;
}

/// What the templates of the stores and their pop-ups share.
namespace trevant::screens {

enum class StoreTab { characters, boards, upgrades, coins };

/// What the header and the tabs take of the display's height.
inline constexpr float storeHeaderHeight = 190;
inline constexpr float storeTabsHeight = 240;

/// The names of the two operations that the upgrade store calls differently.
struct StoreWording {
  std::string back = "Back";
  std::string coinsTab = "GoStore";
};

/// The header with the way back and the coins, and the tabs. Returns the header.
Object& addStoreFrame(Object& root, GuiStore& store, StoreTab current, const StoreWording& wording = {});
/// Where the header has room for the video button.
Anchoring headerVideoPlace();
/// An orange video button with a `ButtonVideo`, grey while there is no video.
Object& videoButton(Object& parent, const kit::Action& action, const Anchoring& place, std::string textId);
/// The red badge of something new.
Object& newBadge(Object& parent, const Anchoring& place);

}  // namespace trevant::screens
