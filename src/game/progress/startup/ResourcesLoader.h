#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "game/services/ads/IPNListener.h"

namespace trevant {

class FadeEffect;
class GUI_SplashCrossPromotion;
class LoadingScript;

/// Runs one load step a frame, shows the promotion panel or the loading interstitial, and leads on to the scene "Game".
class ResourcesLoader final : public Component, public IPNListener {
 public:
  Handle<LoadingScript> _progressInterface;
  Handle<GUI_SplashCrossPromotion> _guiCrosspromotion;
  Handle<Object> _buttonContinue;
  Handle<Object> _progressBar;
  Handle<FadeEffect> _fade;
  Handle<Object> _textPostInterstitial;
  Handle<Object> _textAds;
  Handle<Object> background;

  bool MustLoad = false;
  /// The player has left for a promoted game's store page.
  bool AdOpened = false;

  void start() override;
  void update() override;
  void onDestroy() override;
  void onApplicationFocus(bool focused) override;

  void Load();
  /// Takes the splash mode's road to the game; only the first call counts.
  void Continue();
  void CloseSplashCrossPromotion();
  void OnAdClose(Placements placement, bool result) override;
  void changeScene();

  static void loadPrefab(const std::string& pName, bool pPersist);
  static void loadMusic(std::string_view pName);
  Routine WaitSendAnalyticsLoading();

 private:
  void runStep();
  void onBackKey();
  Routine loadGameScene();
  void InitializeSplashCrosspromotion();
  Routine continueWhenLoaded();
  void requestInterstitial(std::string_view line);
  void fadePanelAway();
  bool panelShown() const;
  bool infoPanelShown() const;

  std::function<void()> _callbackInit;
  int state = 0;
  bool _loaded = false;
  bool _buttonEnabled = false;
  bool onAdLoadedCompleted = false;
  bool adShown = false;
};

}  // namespace trevant
