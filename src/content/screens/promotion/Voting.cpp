/*
 * Builds the three icon polls from one recipe, with a `Ballot` that says how the icons are
 * arranged. `buildPoll` makes the window, the icons, the cancel button and the thanks panel;
 * `pollScreen` then adds pivots that mark the places for two, three and sometimes four icons.
 * Icons and pivots take their places from the same `Ballot::place` and share one parent, so their
 * positions can be compared directly.
 */
#include "content/screens/promotion/Parts.h"
#include "content/screens/promotion/Promotion.h"
#include "game/crosspromotion/voting/ButtonIconVotation.h"
#include "game/crosspromotion/voting/GUIVotation.h"

namespace trevant::screens {
namespace {

using namespace kit;

/// How a screen arranges its icons.
struct Ballot {
  // At least 1, since rows are found by dividing by it.
  int columns;
  int mostIcons;
  float side;

  float step() const { return side + 34; }
  // Rounds up: three icons in two columns give (3 + 1) / 2 = 2 rows.
  int rowsFor(int icons) const { return (icons + columns - 1) / columns; }
  // Measured for the largest number of icons, so the window keeps its size when fewer take part.
  float height() const { return static_cast<float>(rowsFor(mostIcons)) * step(); }

  /// Every row, and the rows together, are centred.
  Vec2 place(int index, int icons) const {
    const int row = index / columns;
    // The last row may be short. With two columns, three icons and a side of 380, the step is 414:
    // index 2 is alone in row 1 and lands at (0, -207), centred below the first two at (-207, 207)
    // and (207, 207).
    const int inRow = std::min(columns, icons - row * columns);
    return Vec2(2 * (index % columns) - (inRow - 1), rowsFor(icons) - 1 - 2 * row) * step() / 2.0F;
  }
};

GUIVotation::Pivots addPivots(Object& field, const Ballot& ballot, int icons) {
  GUIVotation::Pivots pivots;
  for (int index = 0; index < icons; ++index) {
    pivots.emplace_back(group(field, fmt::format("Pivot{}of{}", index, icons), middle(ballot.place(index, icons), {})));
  }
  return pivots;
}

ButtonIconVotation& addCandidate(Object& field, const Ballot& ballot, int index) {
  // Placed as if all the icons were taking part; the pivots hold the places for smaller polls.
  const Anchoring place = middle(ballot.place(index, ballot.mostIcons), Vec2(ballot.side));
  Object& object = bareButton(field, {"OnSelectIcon"}, place, plateArt(Tone::cream));
  auto& candidate = object.add<ButtonIconVotation>();
  candidate.button = object.get<Button>();
  candidate.button->colors.disabled = withAlpha(palette::ink, 0.5F);
  candidate.m_spriteLoading = promotion::waitingArt();
  candidate.m_speedRotation = 180;
  // The negative margin lets the glow reach a quarter of the side beyond each edge: 95 around an
  // icon of 380.
  candidate.m_glowIcon = image(object, "Glow", glowArt(), fill(-ballot.side / 4), palette::gold).object();
  // The glow is added after the face, so it is moved to the front of the children to be drawn
  // beneath them.
  candidate.m_glowIcon->setSiblingIndex(0);
  candidate.image = image(face(object), "Picture", nullptr, fill(ballot.side / 12));
  candidate.image->preserveAspect = true;
  return candidate;
}

Object& addThanks(Object& root, GUIVotation& poll) {
  Object& thanks = group(root, "PanelThanks").setActive(false);
  promotion::veil(thanks);
  Object& frame = window(thanks, {900, 980}, "vote_thanks", Tone::green);
  rays(frame, top({0, -350}, Vec2(620)));
  bob(iconImage(frame, "coin-bag", top({0, -350}, Vec2(320))).object());
  // The second text in this list: `buildPoll` puts the question in before it calls `addThanks`.
  poll.m_textAsignQuantity.emplace_back(
      label(frame, "Reward", "vote_reward", bottom({0, 340}, {760, 140}), sentence(56)));
  poll.m_buttonClose = button(frame, calls("ExitForce", poll, &GUIVotation::ExitForce), bottom({0, 150}, {480, 170}),
                              {.textId = "vote_done"});
  return thanks;
}

/// Returns the field in which the icons stand.
Object& buildPoll(Object& root, GUIVotation& poll, const Ballot& ballot) {
  popUp(root);
  Object& frame = window(root, {980, ballot.height() + 560}, "vote_title", Tone::purple);
  poll.m_pivotPanelVotation = frame;
  poll.m_textAsignQuantity.emplace_back(
      label(frame, "Question", "vote_question", top({0, -215}, {840, 170}), sentence(50)));
  Object& field = group(frame, "Icons", middle({0, -40}, {}));
  // The buttons are added in index order, as the pivots are, so the two lists match one to one.
  for (int index = 0; index < ballot.mostIcons; ++index)
    poll.m_buttons.emplace_back(addCandidate(field, ballot, index));
  poll.m_buttonCancel = button(frame, calls("ExitForce", poll, &GUIVotation::ExitForce), bottom({0, 130}, {420, 140}),
                               {.tone = Tone::red, .textId = "vote_cancel"});
  // Attached to the root and not to the frame, so either panel can be hidden without the other.
  poll.m_pivotPanelThanks = addThanks(root, poll);
  return field;
}

template <class Poll>
Template pollScreen(std::string name, const Ballot& ballot) {
  // The ballot is captured by value, because the template is built after this call has returned.
  return {std::move(name), [ballot](Object& root) {
            auto& poll = root.add<Poll>();
            Object& field = buildPoll(root, poll, ballot);
            poll.m_pivots2Icons = addPivots(field, ballot, 2);
            poll.m_pivots3Icons = addPivots(field, ballot, 3);
            // Poll types without this member still compile and get no pivots for four.
            if constexpr (requires { poll.m_pivots4Icons; }) poll.m_pivots4Icons = addPivots(field, ballot, 4);
          }};
}

}  // namespace

Template iconVotation() {
  // Two by two: 414 + 380 = 794 wide, within the window's 980.
  return pollScreen<GUIIconVotation>("GuiIconVotation", {.columns = 2, .mostIcons = 4, .side = 380});
}

Template screenVotationHorizontal() {
  // Three in a row: 2 * 298 + 264 = 860 wide, within the window's 980.
  return pollScreen<GUIScreenVotationHorizontal>("GuiScreenVotationHorizontal",
                                                 {.columns = 3, .mostIcons = 3, .side = 264});
}

Template screenVotationVertical() {
  // Four in a column: 4 * 294 = 1176, which makes the window 1736 high.
  return pollScreen<GUIScreenVotationVertical>("GuiScreenVotationVertical",
                                               {.columns = 1, .mostIcons = 4, .side = 260});
}

}  // namespace trevant::screens
