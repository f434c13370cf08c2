#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"
#include "game/localisation/SystemLanguage.h"

namespace trevant {

struct SavedGame;

/// Sound, language, rating, sharing, privacy and the cloud save. It opens from the main menu or the pause screen.
class GuiSettings final : public Component {
 public:
  struct LangFlag {
    Language::SystemLanguage lang;
    SpritePtr flag;
  };

  Handle<Image> language_image;
  std::vector<LangFlag> _flags;
  Handle<Object> spr_SoundON;
  Handle<Object> spr_SoundOFF;
  Handle<Object> revokePrivacyZone;
  Handle<Object> personalDataButton;
  Handle<Object> connectedMenu;
  Handle<Object> disconnectedMenu;
  Handle<Object> downloadConfirm;
  Handle<Object> uploadConfirm;
  Handle<Text> text_date;
  Handle<Text> text_dateDownload;
  Handle<Text> text_dateUpload;
  Handle<Text> text_device_download;
  Handle<Text> text_device_upload;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override { LeerTouch(); }

  void ChangeSound();
  void ChangeLanguage();
  void Rate();
  void Share();
  void PrivacyPolicy();
  void OnRevokeConsent();
  void Connect();
  void Disconnect();
  void ShowUploadConfirm() { uploadConfirm->setActive(true); }
  void HideUploadConfirm() { uploadConfirm->setActive(false); }
  void ShowDownloadConfirm() { downloadConfirm->setActive(true); }
  void HideDownloadConfirm() { downloadConfirm->setActive(false); }
  void SaveCloud();
  void LoadCloud();
  void ShowCloud();
  void GetLastSaveDate();
  void Back();
  /// "Leer": reads the back key.
  void LeerTouch();

 private:
  void showSound(bool on) const;
  void ShowCloudMenu();
  void showSlot(const std::optional<SavedGame>& game) const;
  Routine refreshDateLater();
};

/// Hides its object unless the sign-in state is the one it is for.
class ShowCloudMenu final : public Component {
 public:
  bool showOnConnected = true;

  void update() override;
};

}  // namespace trevant
