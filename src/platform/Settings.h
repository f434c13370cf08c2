#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ConsentService.h"
#include "platform/Device.h"

namespace trevant {

/// Which placements show the desktop's house advertisement.
enum class AdsSetting { rewarded, all, none };

/// The identifiers that the game-services platform issued for the game's account.
struct GameServiceIds {
  std::string leaderboardScore = "trevant.board.0001";
  std::string achievementDistance1 = "trevant.award.0001";
  std::string achievementDistance2 = "trevant.award.0002";
  std::string achievementDistance3 = "trevant.award.0003";
  std::string achievementCoins1 = "trevant.award.0004";
  std::string achievementCoins2 = "trevant.award.0005";
  std::string eventCoin = "trevant.event.0001";
  std::string eventRunCoins = "trevant.event.0002";
  std::string eventJetpackCoin = "trevant.event.0003";
  std::string eventMagnetCoin = "trevant.event.0004";
  std::string eventCrouch = "trevant.event.0005";
  std::string eventShoesJump = "trevant.event.0006";
  std::string eventBox = "trevant.event.0007";
  std::string eventBonusBox = "trevant.event.0008";
  std::string eventRunPowerUps = "trevant.event.0009";
  std::string eventRunDistance = "trevant.event.0010";
};

/// One of the maker's other games.
struct PromotedGame {
  std::string code;
  std::string storePage;
  std::string appleStorePage;
  /// A web address, or "asset:<path>" for a packaged picture.
  std::string picture;
};

/// Everything that `settings.json` can set, under these names, with the built-in defaults.
struct Settings {
  PlatformId platform = PlatformId::android;
  bool online = true;
  /// The English name of a language. Empty: the locale's.
  std::string deviceLanguage;
  AdsSetting ads = AdsSetting::rewarded;
  ConsentZone consentZone = ConsentZone::none;
  /// A file or a web address. Empty: the packaged file.
  std::string remoteConfig;
  /// Empty: `cloud` in the data folder.
  std::string cloudDir;
  /// Folders and archives, joined by ':', that hold a Java ads plug-in. Empty: the stand-in, and no Java at all.
  std::string javaClassPath;
  /// The Java machine's `libjvm.so`. Empty: that of `JAVA_HOME`, or else of the JDK that the build found.
  std::string javaLibrary;

  std::string storePage = "https://store.example.com/apps/details?id=com.example.trevant";
  std::string privacyPage = "https://www.example.com/trevant/privacy";
  /// The maker's web service, without a path.
  std::string webService = "https://services.example.com";
  std::string consentKeyAndroid = std::string(48, '0');
  std::string consentKeyApple = std::string(48, '0');
  GameServiceIds serviceIds;
  /// The first two are on the loading screen, and the first is the one bubble, until remote parameters say otherwise.
  std::vector<PromotedGame> promotedGames{{"pp", "https://store.example.com/apps/details?id=com.example.pp",
                                           "https://apps.example.com/app/pp", "asset:pictures/promotion/pp.svg"},
                                          {"rr", "https://store.example.com/apps/details?id=com.example.rr",
                                           "https://apps.example.com/app/rr", "asset:pictures/promotion/rr.svg"}};
};

/// Throws `StartError`, naming the setting that is unknown or bad.
Settings parseSettings(std::string_view json);
/// The same for a file; the defaults for an empty path.
Settings readSettings(const std::filesystem::path& file);

/// The settings of the running application.
const Settings& settings();

}  // namespace trevant
