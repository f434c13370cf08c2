/*
 * Dresses the chest rig for the district of the run's last bonus stage and relays its animation
 * events to the bonus screen. One test steers both the card and the chest: downtown selects the
 * downtown parts, and any other stage falls back to China.
 */
#include "game/gui/afterrun/PrizeBoxRig.h"

#include "engine/scene/Scene.h"
#include "game/gui/afterrun/GuiBonusSurpriseBox.h"
#include "game/run/Game.h"

namespace trevant {
namespace {

bool lastStageWasDowntown() { return Game::Instance()->lastBonus == eTypeBonusStage::bonusDowntown; }

}  // namespace

BonusSurpriseBoxPivots::BonusSurpriseBoxPivots() {
  for (const char* event : {"showOpenButton", "createItems", "playSoundExplosion", "showAcceptButton"}) {
    onMessage(event, [this, event] {
      // Events that arrive before start() has found the screen are dropped.
      if (gui) gui->object().sendMessage(event);
    });
  }
}

void BonusSurpriseBoxPivots::start() { gui = findOn<GuiBonusSurpriseBox>("GuiBonusSurpriseBox(Clone)"); }

void CardPrize::start() { cardsMaterial->setTexture("_MainTex", lastStageWasDowntown() ? downtownCards : chinaCards); }

void GuiSurpriseBox::awake() {
  const bool downtown = lastStageWasDowntown();
  (downtown ? downtownDown : chinaDown)->setActive(true).setParent(cofreDown, Keep::local);
  (downtown ? downtownUp : chinaUp)->setActive(true).setParent(cofreUp, Keep::local);
  (downtown ? chinaDown : downtownDown)->setActive(false);
  (downtown ? chinaUp : downtownUp)->setActive(false);
}

}  // namespace trevant
