/*
 * Shows a card that slides in, waits and slides out again. Each new notice first removes any
 * earlier one, then builds its own canvas, which lets pointer input through. From there a
 * NoticeSlide on the card moves it by its age and finally destroys the whole tree, canvas
 * included.
 */
#include "platform/desktop/screens/Notice.h"

#include <array>

#include "engine/ui/Canvas.h"
#include "platform/desktop/screens/SystemTexts.h"
#include "platform/desktop/screens/SystemUi.h"

namespace trevant::desktop {
namespace {

using namespace ui;

constexpr const char* noticeName = "SystemNotice";
/// By `NoticeKind`.
constexpr std::array icons{"done.svg", "award.svg", "problem.svg"};
constexpr float shownSeconds = 3.5F;
constexpr float slideSeconds = 0.25F;
constexpr Vec2 hidden{0, 150};
constexpr Vec2 shown{0, -165};

class NoticeSlide final : public Component {
 public:
  void update() override {
    age_ += gameTime().unscaledDelta();
    // Takes the shorter of the time since the start and the time left, so one curve serves both
    // ways: the card is halfway at 0.125 seconds and again at 3.375.
    const float out = glm::smoothstep(0.0F, slideSeconds, std::min(age_, shownSeconds - age_));
    object().get<RectTransform>()->setAnchoredPosition(blend(hidden, shown, out));
    if (age_ >= shownSeconds) destroy(object().root());
  }

 private:
  float age_ = 0;
};

}  // namespace

void showNotice(NoticeKind kind, const std::string& title, const std::string& detail) {
  for (const Handle<Object>& earlier : findAllByName(noticeName)) destroy(earlier);
  Object& root = createObject(noticeName).setActive(false);
  root.add<RectTransform>(whole());
  auto& canvas = root.add<Canvas>();
  // One above the system screens, so a notice stays visible while one of them is open.
  canvas.sortingOrder = screenOrder + 1;
  canvas.receivesPointer = false;
  Object& card = box(root, "Card", fromTop(hidden, {1020, 270}), paper, 48).object();
  card.add<NoticeSlide>();
  picture(card, icons.at(static_cast<std::size_t>(kind)), centred({-430, 72}, Vec2(76)));
  text(card, translated(title), centred({50, 72}, {830, 64}),
       {.size = 46, .bold = true, .anchor = TextAnchor::middleLeft});
  text(card, detail, centred({0, -48}, {936, 140}), {.size = 40, .color = muted, .anchor = TextAnchor::upperLeft});
  keepAcrossScenes(root.setActive(true));
}

}  // namespace trevant::desktop
