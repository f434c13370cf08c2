/*
 * Builds three privacy dialogues: two that ask for consent and one that takes it back. A shared
 * helper makes the window with its shield and message, and the caller says how much room its
 * buttons need at the foot. The buttons only call methods of the screen's component, which must be
 * added first so that they can bind to it.
 */
#include "content/screens/settings/ConsentScreens.h"

#include "content/screens/kit/Kit.h"
#include "game/services/privacy/ConsentPopUps.h"

namespace trevant::screens {
namespace {

using namespace kit;

// Two answers stand side by side at x -212 and 212, so their centres are 424 apart and a width of
// 390 leaves a gap of 34.
constexpr Vec2 answerSize{390, 160};
constexpr float answersAbove = 140;

/// A window with a shield and a message; `footHeight` stays free for the buttons.
Object& consentWindow(Object& root, const std::string& titleId, const std::string& textId, float footHeight) {
  popUp(root);
  // The picture and the message are placed from the top and the buttons from the bottom, so the
  // foot only adds space between them: 390 makes the window 1190 high, 240 makes it 1040.
  Object& frame = window(root, {940, 800 + footHeight}, titleId, Tone::blue);
  iconImage(frame, "shield", top({0, -240}, Vec2(200)));
  label(card(frame, "Message", top({0, -570}, {820, 410})), "Text", textId, fill(36), sentence(44, palette::ink));
  return frame;
}

void addPolicyButton(Object& frame, const Action& action) {
  // Stands above the row of answers, so a window that uses it needs the taller foot of 390.
  button(frame, action, bottom({0, 310}, {620, 120}), {.tone = Tone::blue, .icon = "info", .textId = "privacy_policy"});
}

}  // namespace

Template ccpaConsent() {
  return {"GuiCCPA", [](Object& root) {
            auto& gui = root.add<GuiCCPA>();
            Object& frame = consentWindow(root, "privacy_title", "privacy_ccpa", 390);
            addPolicyButton(frame, calls("ShowPrivacy", gui, &GuiCCPA::ShowPrivacy));
            button(frame, calls("NotAccepted", gui, &GuiCCPA::NotAccepted), bottom({-212, answersAbove}, answerSize),
                   {.tone = Tone::red, .textId = "privacy_decline", .textSize = 58});
            button(frame, calls("Accepted", gui, &GuiCCPA::Accepted), bottom({212, answersAbove}, answerSize),
                   {.textId = "privacy_accept", .textSize = 58});
          }};
}

Template gdprConsent() {
  return {"GuiGDPR", [](Object& root) {
            auto& gui = root.add<GuiGDPR>();
            Object& frame = consentWindow(root, "privacy_title", "privacy_gdpr", 390);
            addPolicyButton(frame, calls("OnPrivacyButtonClick", gui, &GuiGDPR::OnPrivacyButtonClick));
            // A single answer, centred and as wide as the policy button above it, but with the
            // height of the paired answers.
            button(frame, calls("OnContinueButtonClick", gui, &GuiGDPR::OnContinueButtonClick),
                   bottom({0, answersAbove}, {620, answerSize.y}), {.textId = "loading_continue"});
          }};
}

Template revokeConsent() {
  return {"GuiRevokeConsent", [](Object& root) {
            auto& gui = root.add<GuiRevokeConsent>();
            // There is no policy button here, so the foot is 150 lower than in the other two.
            Object& frame = consentWindow(root, "privacy_revoke_title", "privacy_revoke_text", 240);
            button(frame, calls("CancelButton", gui, &GuiRevokeConsent::CancelButton),
                   bottom({-212, answersAbove}, answerSize),
                   {.tone = Tone::blue, .textId = "settings_cancel", .textSize = 58});
            button(frame, calls("RevokeButton", gui, &GuiRevokeConsent::RevokeButton),
                   bottom({212, answersAbove}, answerSize),
                   {.tone = Tone::red, .textId = "privacy_revoke", .textSize = 58});
          }};
}

}  // namespace trevant::screens
