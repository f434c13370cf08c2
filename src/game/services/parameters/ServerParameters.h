#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/base/Singleton.h"
#include "game/run/Enums.h"
#include "game/services/parameters/PriceTables.h"

namespace trevant {

namespace PnLib::CrossPromotion {
class CrossPromotionAd;
}

/// The game's tunable values: built-in ones, replaced once per start from the remote parameters.
class ServerParameters final : public Singleton<ServerParameters> {
 public:
  int BoardsConsumablePrice = 300;
  int FreeCoinsAdReward = 500;
  bool FreeCoinsAdAvailable = true;
  bool DoubleRewardAdAvailable = true;
  bool DoubleRewardOnlyWithHighscore = true;
  /// In percent; always above 0.
  int SpeedMultiplier = 100;
  /// In seconds.
  int ContinueTime = 8;
  bool ShowExitPopup = true;
  std::string PrivacyPolicyURL;
  std::string ExperimentId = "default";

  bool ReviveAdAvailable = true;
  int ReviveAdHighscoreDifference = 50;
  bool HideReviveAdWhenHighscore = true;
  int ReviveAdPerGame = 1;
  int HideReviveAdAlternativeTimes = 1;
  int ReviveAdAlternativeScorePercent = 50;
  int StarterOptionModeAlternative = 0;

  std::vector<std::shared_ptr<PnLib::CrossPromotion::CrossPromotionAd>> CrosspromoBubbles;
  bool SplashCrosspromotionEnabled = true;
  bool SplashCrosspromotionBtnContinue = true;
  bool SplashInterstitialEnabled = true;
  bool CrosspromotionSpenders = true;
  std::string SplashCrosspromotionAdOrder;

  void awake() override;

  /// A document that is not sound in every part is ignored whole, with one log line.
  void GetCrossPromotion();
  void Initialize();

  /// A character, skin or board outside the tables costs -1, and setting its price does nothing.
  int GetCharacterPrice(eCharacterType character) const;
  int GetCharacterSkinPrice(eCharacterType character, eSkinType skin) const;
  int GetBoardPrice(eBoardType board) const;
  void SetCharacterPrice(eCharacterType character, int price);
  void SetCharacterSkinPrice(eCharacterType character, eSkinType skin, int price);
  void SetBoardPrice(eBoardType board, int price);

  /// The price of the level after `upgrade` bought ones; -1 outside 0 to 4.
  int GetBoardUpgradePrice(int upgrade) const;
  int GetShoesUpgradePrice(int upgrade) const;
  int GetJetpackUpgradePrice(int upgrade) const;
  int GetMagnetUpgradePrice(int upgrade) const;
  int GetScoreMultiplierUpgradePrice(int upgrade) const;
  /// -1 for a name other than "shoes", "jetpack", "magnet", "scoremultiplier" and "board".
  int GetPowerUpUpgradePrice(std::string_view powerUp, int upgradesBought) const;
  int GetFreeCoinsPositionBySpender(std::string_view idSpender) const;

 private:
  void readSplashSettings(const std::string& text);
  void readBubbles(const std::string& text);
  void readPrices();
  void readPlainKeys();

  PriceTables prices_ = builtInPrices();
  int freeCoinsPositionUncategorized = 3;
  int freeCoinsPositionChurner = 0;
  int freeCoinsPositionNoSpender = 0;
  int freeCoinsPositionLowNPSpender = -1;
  int freeCoinsPositionHighNPSpender = -1;
};

}  // namespace trevant
