/*
 * Fills the slots of the splash panel with promoted games, in the order of the codes that the
 * manager gives. At start each code is looked up among the configured games, and a match goes to
 * the next free slot, which passes the game's picture, page address and code on to its button.
 * Initialize is separate and gives the slots' buttons the callback to run on opening a page.
 */
#include "game/crosspromotion/splash/GUI_SplashCrossPromotion.h"

#include <algorithm>

#include "engine/ui/Graphic.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/splash/SpriteButtonClicked.h"
#include "platform/Analytics.h"
#include "platform/Device.h"

namespace trevant {
namespace {

constexpr std::size_t mostGames = 2;

}  // namespace

std::string GUI_SplashCrossPromotion::crossPromotionAdsButton::url() const {
  switch (device().platform) {
    case PlatformId::android: return _urlAndroid;
    case PlatformId::iphone: return _urliOS;
    default: return {};
  }
}

void GUI_SplashCrossPromotion::SpriteObjects::show(const crossPromotionAdsButton& game) const {
  _adImage->sprite = game._spriteImage;
  _buttonClick->InitializeButton(true, game.url(), game._id, game._spriteButton);
}

void GUI_SplashCrossPromotion::start() {
  const auto order = PnLib::CrossPromotion::CrossPromotionManager::Instance()->GetStringList();
  if (order.size() == 1) {
    _panelCrossPromotion->setActive(false);
  } else {
    fillSlots(order);
  }
}

void GUI_SplashCrossPromotion::fillSlots(const std::vector<std::string>& order) {
  std::size_t filled = 0;
  for (const std::string& code : order) {
    const auto game = std::ranges::find(_adsInfo, code, &crossPromotionAdsButton::_id);
    // A code without a configured game is skipped and uses up no slot: for the order x, a, b with
    // only a and b configured, a takes slot 0 and b slot 1. The bound also keeps the index inside
    // _adsButton when fewer than two slots are set up.
    if (game != _adsInfo.end() && filled < std::min(mostGames, _adsButton.size())) _adsButton[filled++].show(*game);
  }
}

void GUI_SplashCrossPromotion::Initialize(const std::function<void()>& callbackOpen) {
  analytics().logEvent("pn_splash_shown");
  for (const SpriteObjects& slot : _adsButton) slot._buttonClick->OpenAd = callbackOpen;
  Initialized = true;
}

void GUI_SplashCrossPromotion::ShowInfoPanel() { _panelInfo->setActive(true); }
void GUI_SplashCrossPromotion::CloseInfoPanel() { _panelInfo->setActive(false); }

}  // namespace trevant
