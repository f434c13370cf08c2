/*
 * Rotates promoted games through one image and button. At start the image is hidden and a routine
 * waits for a first available game; after that ReplaceAd asks the manager for the next one, and
 * the answer arrives in show. The refresh timer and a click both lead back to ReplaceAd, which
 * does nothing while m_IsActive is false.
 */
#include "game/crosspromotion/views/BannerCPView.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/crosspromotion/CrossPromotionManager.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

constexpr float clickDelay = 1;
constexpr float pollSeconds = 0.5F;

bool isShown(const Handle<Component>& part) { return part && part->object().activeSelf(); }

}  // namespace

void BannerCPView::start() {
  restartTimer();
  m_Image->object().setActive(false);
  if (restartWhenExhausted()) startRoutine(awaitFirstGame());
}

// Callers must stop when this returns false, because DestroySelf has then already run. After a
// restart it returns true without checking again that a game is available, which is why
// awaitFirstGame polls for one.
bool BannerCPView::restartWhenExhausted() {
  const auto manager = CrossPromotionManager::Instance();
  if (manager->HasAdAvailable()) return true;
  if (m_AutoReset) {
    manager->RestartAdShowed(m_AdType);
  } else {
    DestroySelf();
  }
  return m_AutoReset;
}

Routine BannerCPView::awaitFirstGame() {
  while (!CrossPromotionManager::Instance()->HasAdAvailable()) co_await waitSeconds(pollSeconds);
  m_IsActive = true;
  ReplaceAd();
}

void BannerCPView::restartTimer() {
  if (m_RefreshRate == neverRefresh) return;
  // Stopping the old routine first keeps a single timer running, and gives the game that follows a
  // click a full interval.
  stopRoutine(timer_);
  timer_ = startRoutine(replaceInTurn());
}

// Counting starts only once the banner is active: at a rate of 30, the first change is due about
// 30 seconds after that, not after start.
Routine BannerCPView::replaceInTurn() {
  while (!m_IsActive) co_await nextFrame();
  while (true) {
    co_await waitSeconds(m_RefreshRate);
    ReplaceAd();
  }
}

void BannerCPView::ReplaceAd() {
  if (!m_IsActive || !restartWhenExhausted()) return;
  CrossPromotionManager::Instance()->GetNextAd(m_AdType, whileAlive(*this, std::bind_front(&BannerCPView::show, this)));
}

void BannerCPView::show(const CrossPromotionAdPtr& ad) {
  // An absent or unavailable game leaves the previous one on show.
  if (!ad || !ad->isAvailable()) return;
  m_CrossPromotionAd = ad;
  m_Image->object().setActive(true);
  m_button->object().setActive(true);
  wireButton();
  m_Image->sprite = ad->image();
  ad->isShowed = true;
  m_IsActive = true;
}

void BannerCPView::wireButton() {
  // This runs for each game shown, so the earlier connection has to go first; otherwise one tap
  // after three games would run OnAdClicked three times.
  m_button->onClick.disconnect(*this);
  m_button->onClick.connect(*this, [this] { OnAdClicked(); });
}

void BannerCPView::OnAdClicked() {
  // The game that was clicked, even when the timer replaces it during the wait.
  startRoutine(WaitRealSeconds(clickDelay, [this, clicked = m_CrossPromotionAd] {
    if (clicked) CrossPromotionManager::Instance()->AdOnClick(clicked);
    restartTimer();
    ReplaceAd();
  }));
}

void BannerCPView::SetCustom(Handle<Image> image, Handle<Button> button) {
  if (image) {
    // Visibility is read before the old image is hidden, then carried over to the new one, which
    // takes the current game's picture at once instead of at the next change.
    const bool shown = isShown(m_Image);
    if (shown) hideImage();
    m_Image = image;
    if (m_CrossPromotionAd) image->sprite = m_CrossPromotionAd->image();
    image->object().setActive(shown);
  }
  if (button) {
    const bool shown = isShown(m_button);
    if (shown) hideButton();
    m_button = button;
    wireButton();
    button->object().setActive(shown);
  }
}

void BannerCPView::hide() {
  hideImage();
  hideButton();
}

void BannerCPView::hideImage() {
  if (m_Image) m_Image->object().setActive(false);
}

void BannerCPView::hideButton() {
  if (!m_button) return;
  m_button->object().setActive(false);
  m_button->onClick.disconnect(*this);
}

void BannerCPView::DestroySelf() {
  hide();
  m_IsActive = false;
  ACPView::DestroySelf();
}

}  // namespace trevant::PnLib::CrossPromotion
