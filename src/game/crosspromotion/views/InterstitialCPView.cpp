/*
 * Shows one promoted game on a card chosen by size type and screen orientation. At start the
 * manager is asked for a game; OnCreateAd receives it and picks the layout, then Setting puts the
 * picture on the child that suits its shape and wires the buttons there. The close and install
 * buttons both end in DestroySelf.
 */
#include "game/crosspromotion/views/InterstitialCPView.h"

#include "engine/core/Display.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/crosspromotion/CrossPromotionManager.h"

namespace trevant::PnLib::CrossPromotion {

void InterstitialCPView::start() {
  const auto manager = CrossPromotionManager::Instance();
  if (!manager->HasAdAvailable()) {
    if (m_AutoReset) {
      manager->RestartAdShowed(m_AdType);
    } else {
      DestroySelf();
    }
  }
  // Asked even by a card that closes: the manager counts the card only when it hands one out.
  manager->GetNextAd(m_AdType, whileAlive(*this, std::bind_front(&InterstitialCPView::OnCreateAd, this)));
}

void InterstitialCPView::OnCreateAd(const CrossPromotionAdPtr& crossPromotionAd) {
  if (!crossPromotionAd) return;
  crossPromotionAd->crossPromotionMode = static_cast<int>(m_SizeTypeDefault);
  Handle<Object> chosen;
  for (const ModeSetting& layout : m_InterstitialSetting) {
    const bool fits = layout.sizeType == m_SizeTypeDefault && layout.orientation == GetScreenOrientation();
    // Each layout is switched on or off here, so one left active from set-up is hidden unless both
    // its size type and its orientation match.
    layout.uiGo->setActive(fits);
    if (fits) chosen = layout.uiGo;
  }
  // Closing here comes before Setting marks the game, so this view does not count a game as shown
  // when it lacks a picture or a layout.
  if (!chosen || !crossPromotionAd->isAvailable()) return DestroySelf();
  Setting(crossPromotionAd, *chosen);
}

void InterstitialCPView::Setting(const CrossPromotionAdPtr& crossPromotionAd, Object& uiGo) {
  m_CrossPromotionAd = crossPromotionAd;
  crossPromotionAd->isShowed = true;
  // The picture's shape decides here, not the screen's: an 800 by 600 picture uses "Horizontal"
  // even in a portrait layout. A square one counts as horizontal too.
  const bool upright = GetImageOrientation(*crossPromotionAd->image()) == Orientation::Vertical;
  Object& vertical = uiGo.find("Vertical")->setActive(upright);
  Object& horizontal = uiGo.find("Horizontal")->setActive(!upright);
  Object& card = upright ? vertical : horizontal;
  card.find("Icon")->get<Image>()->sprite = crossPromotionAd->image();
  wire(card, "CloseButton", [this] { OnCloseClicked(); });
  wire(card, "InfoButton", OnInfoClicked);
  wire(card, "InstallButton", [this] { OnAdClicked(); });
}

void InterstitialCPView::wire(Object& card, std::string_view button, std::function<void()> action) {
  auto& onClick = card.find(button)->get<Button>()->onClick;
  // Dropping this view's earlier connection keeps one action per button if Setting runs again on
  // the same card.
  onClick.disconnect(*this);
  onClick.connect(*this, std::move(action));
}

InterstitialCPView::Orientation InterstitialCPView::GetScreenOrientation() {
  return display().portrait() ? Orientation::Vertical : Orientation::Horizontal;
}

InterstitialCPView::Orientation InterstitialCPView::GetImageOrientation(const Sprite& sprite) {
  return sprite.size().x >= sprite.size().y ? Orientation::Horizontal : Orientation::Vertical;
}

void InterstitialCPView::OnAdClicked() {
  // The manager is told of the click first, so listeners to adClosed run after AdOnClick has been
  // called.
  CrossPromotionManager::Instance()->AdOnClick(m_CrossPromotionAd);
  DestroySelf();
}

void InterstitialCPView::OnInfoClicked() { CrossPromotionManager::Instance()->ShowInfoPanel(); }

}  // namespace trevant::PnLib::CrossPromotion
