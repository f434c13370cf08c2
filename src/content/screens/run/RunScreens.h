#pragma once

#include "engine/scene/Template.h"

/// The screens around a run.
namespace trevant::screens {

Template mainMenu();
Template exitPopUp();
Template rubiesPopUp();

Template hud();
/// A part of the HUD.
void addMissionBanner(Object& hud);
Template tutorial();
Template bonusTutorial();
Template countDown();
Template bonusTitleCard();
Template bonusWonCard();
Template bonusFailedCard();
Template missions();

Template continueOffer();
Template prizeBox();
Template rewards();
Template newRecord();
/// Belongs to the scene "GUI".
Template unlockCharacter();
Template gameOver();
Template ratePopUp();

/// Nothing in the game opens these.
Template doubledCoinsDisplay();
Template waitingForAd();
Template savingNotice();

}  // namespace trevant::screens
