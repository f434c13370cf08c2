/*
 * Builds the settings pop-up: a window with four option buttons, a cloud card and a privacy row,
 * plus two confirmation layers for upload and download. The builder adds one GuiSettings component
 * first, because the helpers below need it twice over: as the target of the buttons' calls and as
 * the holder of handles to the objects they create. Nothing here reads or shows real data; the
 * texts for dates and devices start as a dash and are reached later through those handles. The
 * confirmations hang from the root and not from the window, so they form layers of their own.
 */
#include "content/screens/settings/SettingsScreen.h"

#include "content/screens/kit/Kit.h"
#include "engine/ui/Scrolling.h"
#include "game/gui/settings/GuiSettings.h"

namespace trevant::screens {
namespace {

using namespace kit;
using Language::SystemLanguage;

constexpr Vec2 optionSize{410, 170};
constexpr Vec2 cloudButtonSize{380, 150};
constexpr int optionText = 50;
constexpr int smallText = 42;
constexpr Lettering noteOnCard{
    .size = 42, .color = palette::brown, .face = Face::body, .anchor = TextAnchor::middleLeft};
constexpr Lettering valueOnCard{
    .size = 46, .color = palette::ink, .face = Face::body, .anchor = TextAnchor::middleRight};

// A function and not a constant, so the sprites are loaded when the screen is built and not at
// program start.
std::vector<GuiSettings::LangFlag> flags() {
  return {{SystemLanguage::English, loadSprite("flags/english.svg")},
          {SystemLanguage::Spanish, loadSprite("flags/spanish.svg")},
          {SystemLanguage::Portuguese, loadSprite("flags/portuguese.svg")},
          {SystemLanguage::Russian, loadSprite("flags/russian.svg")}};
}

// Fills a grid of two columns and two rows. Sound and language need more than a button, since
// their looks change with the setting, so their icons are looked up and kept in the component.
void addOptions(Object& frame, GuiSettings& gui) {
  const auto option = [&](const Action& action, Vec2 cell, std::string icon, std::string textId) -> Object& {
    // The cell's x is -1 or 1 and its y is 0 or 1. Columns 215 either side of the middle leave 20
    // between buttons 410 wide, and rows 185 apart leave 15 between buttons 170 high. Cell {1, 1}
    // lands at {215, -415}.
    const Anchoring place = top({cell.x * 215, -230 - cell.y * 185}, optionSize);
    return face(button(frame, action, place, {Tone::blue, std::move(icon), std::move(textId), optionText}));
  };
  Object& sound = option(calls("ChangeSound", gui, &GuiSettings::ChangeSound), {-1, 0}, "sound", "settings_sound");
  gui.spr_SoundON = sound.find("Icon");
  // Takes over the anchoring of the icon that the button already has, so the two pictures lie on
  // the same spot and switching between them moves nothing.
  gui.spr_SoundOFF = iconImage(sound, "mute", gui.spr_SoundON->get<RectTransform>()->anchoring()).object();
  gui.language_image =
      option(calls("ChangeLanguage", gui, &GuiSettings::ChangeLanguage), {1, 0}, "globe", "settings_language_name")
          .find("Icon")
          ->get<Image>();
  gui._flags = flags();
  option(calls("Rate", gui, &GuiSettings::Rate), {-1, 1}, "star", "settings_rate");
  option(calls("Share", gui, &GuiSettings::Share), {1, 1}, "share", "settings_share");
}

/// A caption on the left of a card, and on its right a value that the screen writes.
Text& addFact(Object& parent, std::string textId, float y) {
  // The caption spans -375 to 35 and the value 45 to 375 from the middle, so a longer text in
  // either meets the other after 10 units. Widen one only by narrowing the other.
  label(parent, "Caption", std::move(textId), top({-170, y}, {410, 60}), noteOnCard);
  return text(parent, "Value", "-", top({210, y}, {330, 60}), valueOnCard);
}

// Builds what the card shows to a signed-in player. This group and "Disconnected" fill the same
// card and neither is switched off here, so the choice between them has to come through the two
// handles in the component.
void addConnectedMenu(Object& cloud, GuiSettings& gui) {
  Object& menu = group(cloud, "Connected");
  gui.connectedMenu = menu;
  gui.text_date = addFact(menu, "settings_last_save", -185);
  // Two by two: buttons 380 wide at -198 and 198 leave 16 between them, and heights of 108 and 270
  // above the bottom leave 12 between rows 150 high.
  const auto command = [&](const Action& action, Vec2 at, Tone tone, std::string icon, std::string textId) {
    button(menu, action, bottom(at, cloudButtonSize), {tone, std::move(icon), std::move(textId), smallText});
  };
  command(calls("ShowUploadConfirm", gui, &GuiSettings::ShowUploadConfirm), {-198, 270}, Tone::green, "upload",
          "settings_upload");
  command(calls("ShowDownloadConfirm", gui, &GuiSettings::ShowDownloadConfirm), {198, 270}, Tone::green, "download",
          "settings_download");
  command(calls("ShowCloud", gui, &GuiSettings::ShowCloud), {-198, 108}, Tone::blue, "missions", "settings_saves");
  command(calls("Disconnect", gui, &GuiSettings::Disconnect), {198, 108}, Tone::red, "back", "settings_sign_out");
}

void addCloud(Object& frame, GuiSettings& gui) {
  // Reaches from 530 to 1120 below the top of the window. The second row of options ends at 500,
  // so a change to the option grid has to be carried over to this place.
  Object& cloud = card(frame, "Cloud", top({0, -825}, {840, 590}));
  iconImage(cloud, "cloud", top({-320, -85}, Vec2(116)));
  label(cloud, "Title", "settings_cloud", top({70, -85}, {620, 80}),
        {.size = 56, .color = palette::ink, .face = Face::body, .anchor = TextAnchor::middleLeft});
  addConnectedMenu(cloud, gui);
  // The handle is assigned first and then used as the parent for the offer text and the sign-in
  // button, so both disappear together with the group.
  gui.disconnectedMenu = group(cloud, "Disconnected");
  label(*gui.disconnectedMenu, "Text", "settings_cloud_offer", middle({0, 30}, {740, 200}),
        sentence(44, palette::brown));
  button(*gui.disconnectedMenu, calls("Connect", gui, &GuiSettings::Connect), bottom({0, 130}, {560, 170}),
         {.textId = "settings_sign_in"});
}

void addPrivacy(Object& frame, GuiSettings& gui) {
  constexpr Vec2 size{410, 140};
  Object& row = group(frame, "Privacy", bottom({0, 125}, size));
  // Both children are placed at the middle with the same size; it is this layout that sets them
  // side by side, 20 apart.
  auto& layout = row.add<StackLayout>();
  layout.horizontal = true;
  layout.spacing = 20;
  button(row, calls("PrivacyPolicy", gui, &GuiSettings::PrivacyPolicy), middle({}, size),
         {Tone::purple, "info", "settings_privacy", 36});
  // The button has a zone of its own around it, and the component gets a handle to each, so the
  // zone can be switched without touching the policy button beside it.
  gui.revokePrivacyZone = group(row, "RevokeZone", middle({}, size));
  gui.personalDataButton = button(*gui.revokePrivacyZone, calls("OnRevokeConsent", gui, &GuiSettings::OnRevokeConsent),
                                  middle({}, size), {Tone::purple, "shield", "settings_personal_data", 36});
}

// What differs between the upload and the download question; everything else about the two panels
// is shared by addConfirmation.
struct Confirmation {
  std::string name;
  std::string icon;
  std::string titleId;
  std::string textId;
  Action cancel;
  Action confirm;
};

// The last two parameters are results: they are bound to fields of the component and receive the
// value texts of this panel's card. The panel is returned switched off, and the caller must keep
// the handle to be able to show it.
Object& addConfirmation(Object& root, const Confirmation& what, Handle<Text>& date, Handle<Text>& device) {
  constexpr Vec2 answerSize{390, 160};
  Object& panel = layer(root, what.name, order::popUp).setActive(false);
  // Covers the whole layer and takes the touches, so that the settings window beneath can't be
  // used while the question is open.
  image(panel, "Dimmer", nullptr, fill(), withAlpha(palette::ink, 0.8F)).raycastTarget = true;
  Object& frame = window(panel, {940, 1080}, what.titleId, Tone::green);
  iconImage(frame, what.icon, top({0, -225}, Vec2(180)));
  label(frame, "Text", what.textId, top({0, -430}, {800, 210}), sentence());
  Object& slot = card(frame, "Slot", top({0, -675}, {840, 220}));
  // The two lines lie 76 apart and are 60 high, which leaves 16 between them inside a card of 220.
  date = addFact(slot, "settings_cloud_date", -70);
  device = addFact(slot, "settings_cloud_device", -146);
  button(frame, what.cancel, bottom({-212, 140}, answerSize), {Tone::red, {}, "settings_cancel", 58});
  button(frame, what.confirm, bottom({212, 140}, answerSize), {Tone::green, {}, "settings_confirm", 58});
  return panel;
}

}  // namespace

Template settingsScreen() {
  return {"GuiSettings", [](Object& root) {
            popUp(root, order::screen);
            auto& gui = root.add<GuiSettings>();
            Object& frame = window(root, {960, 1360}, "settings_title");
            closeButton(frame, calls("Back", gui, &GuiSettings::Back));
            addOptions(frame, gui);
            addCloud(frame, gui);
            addPrivacy(frame, gui);
            // Each panel gets its own pair of text fields. Swapping the pairs between the two
            // calls would compile, yet write the date and device of one question into the other.
            gui.uploadConfirm =
                addConfirmation(root,
                                {"UploadConfirm", "upload", "settings_upload_title", "settings_upload_question",
                                 calls("HideUploadConfirm", gui, &GuiSettings::HideUploadConfirm),
                                 calls("SaveCloud", gui, &GuiSettings::SaveCloud)},
                                gui.text_dateUpload, gui.text_device_upload);
            gui.downloadConfirm =
                addConfirmation(root,
                                {"DownloadConfirm", "download", "settings_download_title", "settings_download_question",
                                 calls("HideDownloadConfirm", gui, &GuiSettings::HideDownloadConfirm),
                                 calls("LoadCloud", gui, &GuiSettings::LoadCloud)},
                                gui.text_dateDownload, gui.text_device_download);
          }};
}

}  // namespace trevant::screens
