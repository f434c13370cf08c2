/*
 * Runs the settings screen: sound, language, sharing, privacy and the cloud save. Whether the
 * player is signed in picks one of two cloud menus. Signing in, saving, loading and a finished
 * restore all lead to GetLastSaveDate, which shows the stored date and then asks for the slot's
 * details. Answers from the cloud arrive later, when this screen may be gone, so the callbacks are
 * guarded, and rebuilding the cast is left to the run controller.
 */
#include "game/gui/settings/GuiSettings.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "game/localisation/LanguageSettings.h"
#include "game/progress/Configuration.h"
#include "game/progress/base/Debug2.h"
#include "game/run/Common.h"
#include "game/run/Game.h"
#include "game/run/PrefabsList.h"
#include "game/run/audio/MusicManager.h"
#include "game/run/audio/SoundManager.h"
#include "game/services/DateText.h"
#include "game/services/ads/PnAds.h"
#include "game/services/gameservices/GoogleServiceManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "game/services/privacy/PrivacyManager.h"
#include "platform/Analytics.h"
#include "platform/Browser.h"
#include "platform/ShareSheet.h"

namespace trevant {
namespace {

using Language::LanguageSettings;

// Saving and loading are started here without waiting for a result, so the date is simply read
// again after this pause.
constexpr double dateRefreshSeconds = 3;
constexpr const char* unknown = "-";

Handle<GoogleServiceManager> cloud() { return GoogleServiceManager::Instance(); }

/// A restore resets the selections. A run that is under way keeps its character, and in the store scene the way back
/// builds the run world anew.
void rebuildCast() {
  const Handle<Game> game = Game::Instance();
  if (game->GameState == eGameState::pause || game->isRunning() || scenes().active() != "Game") return;
  game->createPlayer();
  game->createGuard();
}

/// The second of the description's pieces between "|".
std::string deviceIn(const std::string& description) {
  const std::size_t bar = description.find('|');
  if (bar == std::string::npos) return unknown;
  // From "a|b|c" this leaves "b|c", and the cut below gives "b". Without a second bar the whole
  // rest is taken, so "a|b" gives "b" as well.
  const std::string rest = description.substr(bar + 1);
  return rest.substr(0, rest.find('|'));
}

}  // namespace

void GuiSettings::awake() {
  // The run controller listens, as a restore may end after this screen has gone.
  cloud()->onRestored.disconnect(*Game::Instance());
  // Disconnected just before, so that opening this screen many times still leaves the controller
  // with one connection and one rebuild for each restore.
  cloud()->onRestored.connect(*Game::Instance(), rebuildCast);
  cloud()->onRestored.connect(*this, [this] { GetLastSaveDate(); });
}

// Asked again whenever the screen is enabled, while start looks at the consent just once for the
// personal data button.
void GuiSettings::onEnable() { revokePrivacyZone->setActive(PrivacyManager::Instance()->IsConsentAccepted()); }

void GuiSettings::start() {
  const auto flag = std::ranges::find(_flags, LanguageSettings::currentLanguage(), &LangFlag::lang);
  // A language without an entry among the flags keeps the picture that the layout has.
  if (flag != _flags.end()) language_image->sprite = flag->flag;
  showSound(Configuration::Instance()->getSound());
  ShowCloudMenu();
  if (!PrivacyManager::Instance()->IsConsentAccepted()) personalDataButton->setActive(false);
}

void GuiSettings::showSound(bool on) const {
  spr_SoundON->setActive(on);
  spr_SoundOFF->setActive(!on);
}

void GuiSettings::ChangeSound() {
  const bool on = Configuration::Instance()->changeSound();
  showSound(on);
  // One setting rules both the effects and the music, so both must be told.
  Game::Instance()->Sounds->setEnabled(on);
  Game::Instance()->Music->setEnabled(on);
}

void GuiSettings::ChangeLanguage() {
  const auto supported = LanguageSettings::GetLanguagesSupported();
  if (const auto current = std::ranges::find(supported, LanguageSettings::currentLanguage());
      current != supported.end()) {
    // Moves on by one and wraps round: with three languages the third is followed by the first. A
    // current language that is not in the list is left unchanged.
    LanguageSettings::SetLanguage(current + 1 == supported.end() ? supported.front() : current[1]);
  }
  // Opens the screen anew, and its start then picks the flag of the new language.
  Game::Instance()->changeGui("GuiSettings");
}

void GuiSettings::Rate() { PnAds::instance()->ShowRate(); }

void GuiSettings::Share() {
  shareSheet().share({.text = LanguageSettings::GetString("shared_message") + "\n" + Common::urlRate()});
  analytics().logEvent("share_pressed");
}

void GuiSettings::PrivacyPolicy() { browser().open(ServerParameters::Instance()->PrivacyPolicyURL); }

void GuiSettings::OnRevokeConsent() { Game::Instance()->addGui("GuiRevokeConsent"); }

void GuiSettings::Connect() {
  DebugWrapper::Debug2::Log("Signing in from the settings");
  // The answer may come after the screen has closed, hence the guard. A failed sign-in leaves the
  // menus as they are.
  cloud()->Authenticate(whileAlive(*this, [this](bool success) {
    if (success) ShowCloudMenu();
  }));
}

void GuiSettings::Disconnect() {
  if (!cloud()->Authenticated()) return;
  cloud()->Disconnect();
  ShowCloudMenu();
}

void GuiSettings::ShowCloudMenu() {
  const bool connected = cloud()->Authenticated();
  connectedMenu->setActive(connected);
  disconnectedMenu->setActive(!connected);
  // The slot is opened only for a player who is signed in.
  if (connected) GetLastSaveDate();
}

void GuiSettings::SaveCloud() {
  cloud()->Save();
  HideUploadConfirm();
  startRoutine(refreshDateLater());
}

void GuiSettings::LoadCloud() {
  cloud()->Load();
  HideDownloadConfirm();
  startRoutine(refreshDateLater());
}

void GuiSettings::ShowCloud() { cloud()->ShowCloud(); }

/// In real time, as game time stands still when the screen was opened from the pause screen.
Routine GuiSettings::refreshDateLater() {
  co_await waitRealSeconds(dateRefreshSeconds);
  GetLastSaveDate();
}

void GuiSettings::GetLastSaveDate() {
  // The date stored on the device, or a dash, appears at once; the slot's own date and device
  // follow when the answer arrives.
  text_date->text = prefs().getString(GoogleServiceManager::keyLastSaveDate, unknown);
  cloud()->OpenSaveState(whileAlive(*this, [this](const std::optional<SavedGame>& game) { showSlot(game); }));
}

void GuiSettings::showSlot(const std::optional<SavedGame>& game) const {
  // This one text stands for all four: a layout without it shows no slot details, and one that has
  // it must have the other three too.
  if (!text_device_download) return;
  // A dash stands for an empty slot and also for a saved game without a time.
  text_dateUpload->text = game && game->lastModified ? dateText(*game->lastModified) : unknown;
  text_device_upload->text = game ? deviceIn(game->description) : unknown;
  // Both confirmations speak of the same slot, so the download texts are copies of the upload
  // ones.
  text_dateDownload->text = text_dateUpload->text;
  text_device_download->text = text_device_upload->text;
}

void GuiSettings::LeerTouch() {
  if (backKeyReleased(*this)) Back();
}

void GuiSettings::Back() {
  // Game time tells where the screen was opened from. If it stands still there is a paused run to
  // return to, so the pause screen is built again; otherwise the way back is the main menu.
  if (gameTime().scale > 0) {
    Game::Instance()->setMainMenu();
  } else {
    instantiate(findOn<PrefabsList>("PrefabsList")->getGui(Common::guiPauseName));
  }
  destroy(object());
}

void ShowCloudMenu::update() { object().setActive(showOnConnected == cloud()->Authenticated()); }

}  // namespace trevant
