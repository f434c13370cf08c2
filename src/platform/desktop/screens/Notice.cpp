#include "platform/desktop/screens/Notice.h"

#include "engine/ui/Canvas.h"
#include "platform/desktop/screens/SystemUi.h"

namespace trevant::desktop {
namespace {

using namespace ui;

constexpr const char* noticeName = "SystemNotice";
constexpr float shownSeconds = 3.5F;
constexpr float slideSeconds = 0.25F;
constexpr Vec2 hidden{0, 140};
constexpr Vec2 shown{0, -160};

class NoticeSlide final : public Component {
 public:
  void update() override {
    age_ += gameTime().unscaledDelta();
    const float out = glm::smoothstep(0.0F, slideSeconds, std::min(age_, shownSeconds - age_));
    object().get<RectTransform>()->setAnchoredPosition(blend(hidden, shown, out));
    if (age_ >= shownSeconds) destroy(object().root());
  }

 private:
  float age_ = 0;
};

}  // namespace

void showNotice(const std::string& title, const std::string& detail) {
  for (const Handle<Object>& earlier : findAllByName(noticeName)) destroy(earlier);
  Object& root = createObject(noticeName).setActive(false);
  root.add<RectTransform>(whole());
  auto& canvas = root.add<Canvas>();
  canvas.sortingOrder = screenOrder + 1;
  canvas.receivesPointer = false;
  Object& card = box(root, "Card", fromTop(hidden, {980, 230}), paper, 48).object();
  card.add<NoticeSlide>();
  picture(card, "done.svg", centred({-390, 0}, Vec2(110)));
  text(card, title, centred({70, 56}, {750, 64}), {.size = 46, .bold = true, .anchor = TextAnchor::middleLeft});
  text(card, detail, centred({70, -36}, {750, 116}), {.size = 34, .color = muted, .anchor = TextAnchor::upperLeft});
  keepAcrossScenes(root.setActive(true));
}

}  // namespace trevant::desktop
