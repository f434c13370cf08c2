/*
 * Builds two canvas pop-ups, an achievements list and a form for age and gender, and two rows laid
 * out in world units. Each template adds its script, makes the widgets and stores them in the
 * script's fields, while the pop-ups' buttons call back into scripts through `calls`. The age
 * takes a longer way: the buttons call `AgeStepper`, which keeps the number and passes it on as
 * text to the form script on the same object.
 */
#include "content/screens/debug/DebugScreens.h"
#include "content/screens/debug/WorldWidgets.h"
#include "content/screens/kit/Kit.h"
#include "game/Layers.h"
#include "game/gui/debug/GuiAchievements.h"
#include "game/gui/debug/GuiAgeAndGender.h"
#include "game/gui/debug/SocialRows.h"

namespace trevant::screens {
namespace {

using namespace kit;

// Centred on the row's origin, so the plate reaches from -2.5 to 2.5 and the x values in the rows
// below must stay within that.
constexpr Vec2 socialRowSize{5, 0.9F};
// Names grow to the right from their point and amounts to the left, so a longer text runs towards
// the middle of the row and not over its edge.
constexpr Lettering nameLettering{.anchor = TextAnchor::middleLeft};
constexpr Lettering amountLettering{.color = palette::gold, .anchor = TextAnchor::middleRight};

Template achievementRow() {
  return {"Achievement", [](Object& row) {
            row.add<RectTransform>(middle({}, {820, 200}));
            card(row, "Card", fill());
            iconImage(row, "trophy", left({100, 0}, Vec2(140)));
            // On the same spot as the trophy, and hidden at the start.
            spinner(row, "Loading", left({100, 0}, Vec2(90))).setActive(false).get<Image>()->color = palette::brown;
            label(row, "Title", "", middle({30, 40}, {500, 64}), sentence(48, palette::ink, TextAnchor::middleLeft));
            label(row, "Description", "", middle({30, -36}, {500, 84}),
                  sentence(36, palette::brown, TextAnchor::middleLeft));
            text(row, "Points", "", right({-70, 0}, {100, 70}), {.color = palette::gold});
          }};
}

/// Stands in for a text field: two buttons change the number, which is then handed to the form.
class AgeStepper final : public Component {
 public:
  Handle<Text> shown;

  // Stops at zero: a step of -1 from 0 gives max(0, -1) = 0. There is no upper limit. The form is
  // told after every step, even one that leaves the number as it was.
  void Step(int by) {
    age_ = std::max(0, age_ + by);
    shown->text = std::to_string(age_);
    // Relies on `GuiAgeAndGender` being on the same object; `ageAndGenderForm` adds both to its
    // root.
    object().get<GuiAgeAndGender>()->OnAgeSet(shown->text);
  }

 private:
  // Not shown at first: the field reads "?" until a tap, and the first tap on "Older" turns that
  // into 18.
  int age_ = 17;
};

void addAgeStepper(Object& root, Object& frame) {
  auto& stepper = root.add<AgeStepper>();
  label(frame, "Age", "form_age", top({0, -190}, {700, 70}));
  // `Step` writes to `shown` without a check, so the handle has to be set before a button can be
  // tapped.
  stepper.shown = text(well(frame, "Field", top({0, -320}, {300, 130})), "Value", "?", fill(), {.size = 84});
  // Both buttons use the same method; the amount to add is bound into the action, -1 here and 1
  // below.
  iconButton(frame, calls("Younger", stepper, &AgeStepper::Step, -1), top({-260, -325}, Vec2(150)), "left");
  iconButton(frame, calls("Older", stepper, &AgeStepper::Step, 1), top({260, -325}, Vec2(150)), "right");
}

/// Returns the mark that shows the choice.
Object& addGenderChoice(Object& frame, const Action& action, float x, std::string textId) {
  // The two choices stand at x -212 and 212. At 390 wide they reach from -407 to -17 and from 17
  // to 407, a gap of 34.
  Object& choice = button(frame, action, top({x, -540}, {390, 160}), {Tone::blue, {}, std::move(textId), 54});
  return iconImage(choice, "check", topRight({-20, -16}, Vec2(90))).object().setActive(false);
}

void addSocialPlate(Object& row) {
  worldPlate(row.setLayer(layers::Gui), "Plate", {}, socialRowSize, withAlpha(palette::ink, 0.9F));
}

}  // namespace

Template achievementsList() {
  return {"GuiAchievements", [](Object& root) {
            popUp(root, order::screen);
            auto& gui = root.add<GuiAchievements>();
            // The whole window hangs from this pivot, so moving the pivot moves everything the
            // player sees of the list.
            gui.bannerPositionPivot = group(root, "BannerPivot");
            Object& frame = window(*gui.bannerPositionPivot, {940, 1320}, "achievements_title");
            closeButton(frame, calls("BackOnClick", gui, &GuiAchievements::BackOnClick));
            gui.m_containerAchievement = scrollList(frame, "List", inset(50, 60, 50, 140));
            // One row is placed in the list for the script to hold. It is hidden, so the list
            // starts out empty to the eye.
            gui.m_objAchievement = gui.m_containerAchievement->child(achievementRow()).setActive(false);
          }};
}

Template ageAndGenderForm() {
  return {"GuiAgeAndGender", [](Object& root) {
            popUp(root);
            auto& gui = root.add<GuiAgeAndGender>();
            Object& frame = window(root, {940, 900}, "form_title");
            addAgeStepper(root, frame);
            gui.maleSelected =
                addGenderChoice(frame, calls("OnMale", gui, &GuiAgeAndGender::OnMale), -212, "form_male");
            gui.femaleSelected =
                addGenderChoice(frame, calls("OnFemale", gui, &GuiAgeAndGender::OnFemale), 212, "form_female");
            Object& accept = button(frame, calls("OnAccept", gui, &GuiAgeAndGender::OnAccept),
                                    bottom({0, 140}, {560, 170}), {.tone = Tone::grey, .textId = "privacy_accept"});
            gui.AcceptButton = accept.get<Button>();
            // The button starts disabled and in grey, the same art as `disabledSprite`. The two
            // are separate settings: the script gets the `Button` for the first, and the face's
            // image with both sprites for the second, so they have to be changed together.
            gui.AcceptButton->setInteractable(false);
            gui.AcceptButtonBg = face(accept).get<Image>();
            gui.enabledSprite = buttonArt(Tone::green);
            gui.disabledSprite = buttonArt(Tone::grey);
          }};
}

Template socialGiftRow() {
  return {"FBGiftItem", [](Object& row) {
            addSocialPlate(row);
            auto& item = row.add<FBGiftItem>();
            item._textNombre = worldText(row, "Name", {-2.3F, 0}, nameLettering);
            // The amount ends at 1.55 and the picture, 0.7 wide around 2, begins at 1.65, so they
            // stay 0.1 apart however long the number is.
            item._textCant = worldText(row, "Amount", {1.55F, 0}, amountLettering);
            // Makes a hidden picture, with `name` as both the object's name and the icon's. The
            // three made with it lie on one spot, so two shown at once would cover each other.
            const auto picture = [&](const char* name) -> SpriteRenderer& {
              SpriteRenderer& made = worldPicture(row, name, icon(name), {2, 0}, Vec2(0.7F));
              made.object().setActive(false);
              return made;
            };
            item._pictureRubi = picture("ruby");
            item._pictureCoins = picture("coins");
            item._pictureBoards = picture("boards");
          }};
}

Template socialRankingRow() {
  return {"FBRankingItem", [](Object& row) {
            addSocialPlate(row);
            auto& item = row.add<FBRankingItem>();
            item._textPuesto = worldText(row, "Rank", {-2.15F, 0}, {});
            // Ends at -1.15, just short of the name, which begins at -1.
            item.Picture = worldPicture(row, "Picture", icon("runner"), {-1.5F, 0}, Vec2(0.7F));
            item._textNombre = worldText(row, "Name", {-1, 0}, nameLettering);
            item._textScore = worldText(row, "Score", {2.3F, 0}, amountLettering);
          }};
}

}  // namespace trevant::screens
