/*
 * Builds the promotion manager and the panel that explains the promotion. The manager receives the
 * three views and the panel as templates, with the bubble as its default kind, and is marked to
 * outlive a change of scene.
 */
#include "content/screens/promotion/Parts.h"
#include "content/screens/promotion/Promotion.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/crosspromotion/splash/InfoPanelController.h"

namespace trevant::screens {
namespace {

using namespace kit;
using Language::SystemLanguage;

/// This panel speaks the device's language, not the one chosen in the game, so its texts are not in the tables.
std::vector<InfoPanelController::TextLanguage> explanations() {
  // Another language needs only one more entry here, with its text written out in full.
  return {{SystemLanguage::English,
           "These are other games from the makers of Trevant. Tap one to see it in the store, or close it with the "
           "cross."},
          {SystemLanguage::Spanish,
           "Estos son otros juegos de los creadores de Trevant. Toca uno para verlo en la tienda o ciérralo con la "
           "cruz."},
          {SystemLanguage::Portuguese,
           "Estes são outros jogos dos criadores de Trevant. Toque em um para vê-lo na loja ou feche-o no X."},
          {SystemLanguage::Russian,
           "Это другие игры от создателей Trevant. Нажми на игру, чтобы открыть её в магазине, или закрой крестиком."}};
}

void buildInfoPanel(Object& root) {
  canvas(root, order::notice);
  auto& controller = root.add<InfoPanelController>();
  // Added before the window, so that it lies beneath the window and not over it.
  promotion::veil(root);
  Object& page = promotion::infoWindow(root, calls("Close", controller, &InfoPanelController::Close));
  // The text is left empty here; the controller gets both the field and the list to choose from.
  controller.m_PellonText = text(page, "Text", {}, fill(44), sentence(48, palette::ink));
  controller.m_TextLanguages = explanations();
}

void buildManager(Object& root) {
  auto& manager = root.add<PnLib::CrossPromotion::CrossPromotionManager>();
  manager.m_DontDestroyOnLoad = true;
  manager.m_AdTypeDefault = PnLib::CrossPromotion::AdType::Bubble;
  // The views are templates, so none of their objects exist until the manager makes them.
  manager.m_aCPViews = {bubbleView(), bannerView(), cardView()};
  manager.m_InfoPanel = promotionInfoPanel();
}

}  // namespace

Template promotionInfoPanel() { return {"InfoPanel", buildInfoPanel}; }
Template promotionManager() { return {"CrossPromotionManager", buildManager}; }

}  // namespace trevant::screens
