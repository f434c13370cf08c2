/*
 * Sets the look of store buttons from the state of ads, language and promotions. `FreeCoinsButton`
 * and `PromotionChangeIcon` choose once, at start, while `CheckVideo` can be called again whenever
 * availability may have changed.
 */
#include "game/gui/stores/StoreWidgets.h"

#include "engine/ui/Button.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/catalogue/PromotionHandler.h"
#include "game/services/ads/PnAds.h"
#include "game/services/parameters/ServerParameters.h"

namespace trevant {

void ButtonVideo::CheckVideo() {
  // An available video isn't enough: the server parameter must allow it as well.
  const bool ready = PnAds::instance()->IsRewardedAvailable() && ServerParameters::Instance()->FreeCoinsAdAvailable;
  bgVideo->setActive(ready);
  textVideo->setActive(ready);
  bgNotVideo->setActive(!ready);
  textNotVideo->setActive(!ready);
  object().get<Button>()->setInteractable(ready);
}

void FreeCoinsButton::start() {
  using enum Language::SystemLanguage;
  const Language::SystemLanguage language = Language::LanguageSettings::currentLanguage();
  _btnEN->setActive(language == English);
  _btnRU->setActive(language == Russian);
  _btnES_PR->setActive(language != English && language != Russian);
}

void PromotionChangeIcon::start() {
  const PromotionHandler& promotions = *PromotionHandler::find();
  const bool running = (isCharacter && promotions.existsOfferCharacter()) || (isBoard && promotions.existsOfferBoard());
  // The original is only hidden here, never shown, so without a promotion it keeps the state it
  // had.
  if (running && !disableIconOriginal && _iconOriginal) _iconOriginal->setActive(false);
  if (_iconPromotion) _iconPromotion->setActive(running);
}

}  // namespace trevant
