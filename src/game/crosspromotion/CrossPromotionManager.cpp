/*
 * Loads the promoted games, downloads their pictures, hands out games to show and opens and closes
 * the view for them. `start` fills the list through `Initialize` when the device is online. Each
 * finished download comes back through `DownloadNextAd`, which looks for more to download, answers
 * a waiting `GetNextAd` and emits the signal. On the view side `GetAdTypeToShow` picks a card or
 * the default type, and `onCardClosed` opens what follows a card. `m_CurrentAcpView` must be
 * cleared before a successor can open.
 */
#include "game/crosspromotion/CrossPromotionManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "game/crosspromotion/Pieces.h"
#include "game/crosspromotion/bubbles/BubbleCPView.h"
#include "game/crosspromotion/proxy/ICrossPromotionProxy.h"
#include "game/crosspromotion/views/InterstitialCPView.h"
#include "game/progress/base/Logger.h"
#include "game/services/parameters/ServerParameters.h"
#include "platform/Browser.h"
#include "platform/Device.h"

namespace trevant::PnLib::CrossPromotion {
namespace {

/// The wait before each attempt at a picture; after the last one the picture is given up.
constexpr std::array<float, 4> attemptDelays{0, 1, 2, 4};

void note(std::string_view message) { Pellonix::log("CrossPromotionManager", message); }

bool awaitsShowing(const CrossPromotionAdPtr& ad) { return ad->isAvailable() && !ad->isShowed; }

}  // namespace

Handle<CrossPromotionManager> CrossPromotionManager::Instance() { return slot<Handle<CrossPromotionManager>>(); }

void CrossPromotionManager::awake() {
  // The first manager keeps the slot; a later one destroys its own object.
  if (Instance()) return destroy(object());
  note("Awake");
  slot<Handle<CrossPromotionManager>>() = this;
  if (m_DontDestroyOnLoad) keepAcrossScenes(object());
}

void CrossPromotionManager::start() {
  // Keeps a manager that `awake` turned away from loading the list.
  if (Instance().get() != this) return;
  note("Start");
  if (device().online) Initialize();
  // Set offline too, so `isInitialized` does not tell whether there are any games.
  m_IsInitialized = true;
}

void CrossPromotionManager::Initialize() {
  m_AdsList = ServerParameters::Instance()->CrosspromoBubbles;
  note(fmt::format("Initialize: {} games", m_AdsList.size()));
  TryDownloadAdNotAvailable();
  m_IsInitialized = true;
}

void CrossPromotionManager::TryDownloadAdNotAvailable() {
  for (std::size_t index = m_LastAdTryDownload; index < m_AdsList.size(); ++index) {
    const CrossPromotionAdPtr ad = m_AdsList[index];
    note(fmt::format("TryDownloadAdNotAvailable: game {} of {}, available: {}", index + 1, m_AdsList.size(),
                     ad->isAvailable()));
    if (ad->isAvailable()) continue;
    m_LastAdTryDownload = index;
    Download& state = downloads_[ad];
    // A game is passed over while its download runs and once its four attempts are used up.
    if (state.running || state.attempts == attemptDelays.size()) continue;
    // Marked before the routine starts, so that another call of this method cannot start the same
    // download twice.
    state.running = true;
    // The attempt is counted as it starts: the first takes delay 0 and leaves `attempts` at 1, the
    // third waits 2 seconds.
    startRoutine(download(ad, attemptDelays[state.attempts++]));
  }
}

// `ad` is taken by value because the routine outlives the call that started it.
Routine CrossPromotionManager::download(CrossPromotionAdPtr ad, float delay) {
  if (delay > 0) co_await waitRealSeconds(delay);
  note("DownloadImage: " + ad->imageUrl());
  // The callback also runs when the picture failed to arrive, which is what lets a failed download
  // be tried again.
  co_await ad->DownloadImage(std::bind_front(&CrossPromotionManager::DownloadNextAd, this));
}

void CrossPromotionManager::DownloadNextAd(const CrossPromotionAdPtr& ad) {
  note("DownloadNextAd");
  // Has to be cleared before the next line, which would otherwise pass over this game as still
  // running.
  downloads_[ad].running = false;
  TryDownloadAdNotAvailable();
  // The stored answer is emptied before it is called, so it may itself ask for the next game
  // without its new request being lost.
  if (m_OnGetNextAdCallback && m_AdTypeNextAd == ad->adType()) std::exchange(m_OnGetNextAdCallback, nullptr)(ad);
  onGetNextAd.emit(ad);
}

void CrossPromotionManager::GetNextAd(AdType type, OnGetNextAd answer) {
  note("GetNextAd");
  const bool isCard = type == AdType::Interstitial;
  const CrossPromotionAdPtr ad = GetAdAvailableToShow(type, isCard);
  // With no game of the type at all, `HasAdNotDownloaded` is false and the request is answered at
  // once with null.
  if (!ad && HasAdNotDownloaded(type)) {
    m_OnGetNextAdCallback = std::move(answer);
    m_AdTypeNextAd = type;
    return;
  }
  // Counted first: a card that closes at once must not be followed by another for ever.
  if (ad && isCard) ++m_interstitialShown;
  answer(ad);
}

void CrossPromotionManager::RestartAdShowed(AdType type) {
  // The list is a copy, but its pointers are shared, so the flags change in the games themselves.
  for (const CrossPromotionAdPtr& ad : GetAdsList(type)) ad->isShowed = false;
}

CrossPromotionAdPtr CrossPromotionManager::GetAdAvailableToShow(AdType type, bool random) const {
  const Ads ads = GetAdsList(type);
  if (random) return ads.empty() ? nullptr : rng().pick(ads);
  // In list order, the first game with a picture that has not been shown in this pass.
  const auto found = std::ranges::find_if(ads, awaitsShowing);
  return found != ads.end() ? *found : nullptr;
}

bool CrossPromotionManager::HasAdNotDownloaded(AdType type) const {
  return !std::ranges::all_of(GetAdsList(type), &CrossPromotionAd::isAvailable);
}

// Counts games already shown in this pass too, unlike `HasAdAvailable`, which wants one that still
// awaits showing.
bool CrossPromotionManager::HasAnyAdAvailable(AdType type) const { return !GetAdsListAvailable(type).empty(); }

bool CrossPromotionManager::HasAdAvailable(AdType type) const {
  return std::ranges::any_of(GetAdsList(type), awaitsShowing);
}

int CrossPromotionManager::adsDownloaded() const {
  return static_cast<int>(std::ranges::count_if(m_AdsList, &CrossPromotionAd::isAvailable));
}

CrossPromotionManager::Ads CrossPromotionManager::GetAdsList(AdType type) const {
  Ads ads = m_AdsList;
  std::erase_if(ads, [type](const auto& ad) { return ad->adType() != type; });
  return ads;
}

CrossPromotionManager::Ads CrossPromotionManager::GetAdsListAvailable(AdType type) const {
  Ads ads = GetAdsList(type);
  std::erase_if(ads, [](const auto& ad) { return !ad->isAvailable(); });
  return ads;
}

void CrossPromotionManager::AdOnClick(const CrossPromotionAdPtr& ad) {
  browser().open(ad->url());
  onAdClicked.emit(ad);
}

AdType CrossPromotionManager::GetAdTypeToShow() const {
  // With `m_NumberInterstitialToShow` at 1, a card is due while none has been counted; from the
  // first one on, the default type is chosen. The proxy can veto a card that is due.
  const bool cardIsDue = m_interstitialShown < m_NumberInterstitialToShow && HasAdAvailable(AdType::Interstitial);
  return cardIsDue && !(proxy && proxy->IsShowAdsLastInterstitial()) ? AdType::Interstitial : m_AdTypeDefault;
}

Handle<ACPView> CrossPromotionManager::InstantiateAd() {
  if (m_CurrentAcpView || shuttingDown()) return {};
  const Handle<ACPView> view = InstantiateAd(GetAdTypeToShow());
  if (view && view->adType() == AdType::Interstitial) {
    // The banner stays hidden while the card is open; `onCardClosed` brings it back.
    if (proxy) proxy->HideBanner();
    view->adClosed.connect(*this, [this] { onCardClosed(); });
  }
  return view;
}

Handle<ACPView> CrossPromotionManager::InstantiateAd(AdType type) {
  note("InstantiateAd");
  // Reads the type from the template without creating it, and the first match wins. An open view
  // is not checked for here: its handle would be overwritten, so callers clear it first.
  for (const Template& source : m_aCPViews) {
    if (source.inspect<ACPView>()->adType() == type) return m_CurrentAcpView = instantiate(source).get<ACPView>();
  }
  return {};
}

void CrossPromotionManager::onCardClosed() {
  if (proxy) proxy->ShowBanner();
  // A card that `DestroyAd` closed is forgotten already, and its caller wants no view in its place.
  if (!m_CurrentAcpView) return;
  // Forgotten before a successor is opened, because `InstantiateAd` refuses while a view is
  // current.
  const Handle<ACPView> card = std::exchange(m_CurrentAcpView, nullptr);
  card->adClosed.disconnect(*this);
  // A card that closed with nothing to show is followed by the default view, not by another card that would close at
  // once too.
  const auto closed = card->object().get<InterstitialCPView>();
  if (closed && !closed->ShowsGame() && !shuttingDown()) {
    InstantiateAd(m_AdTypeDefault);
  } else {
    InstantiateAd();
  }
}

void CrossPromotionManager::DestroyAd() {
  note("DestroyAd");
  // The order matters: the handle is cleared first, so that if `DestroySelf` emits `adClosed`,
  // `onCardClosed` shows the banner again but opens no new view. Disconnecting earlier would leave
  // the banner hidden.
  const Handle<ACPView> view = std::exchange(m_CurrentAcpView, nullptr);
  if (!view) return;
  view->DestroySelf();
  view->adClosed.disconnect(*this);
}

bool CrossPromotionManager::viewTakesBackKey() const {
  return m_CurrentAcpView && m_CurrentAcpView->adType() != AdType::Banner;
}

bool CrossPromotionManager::ExistAdsShown() const {
  if (!viewTakesBackKey()) return false;
  const auto bubbles = m_CurrentAcpView->object().get<BubbleCPView>();
  // A bubble view without active bubbles has nothing to close, unless the info panel is open.
  return m_InfoPanelInstance || !bubbles || !bubbles->activeBubbles.empty();
}

void CrossPromotionManager::CloseAdShown() {
  if (!viewTakesBackKey()) return;
  note("CloseAdShown");
  // One call closes one thing: the info panel before the view behind it. Bubbles are told of a
  // background touch instead of being destroyed here.
  if (m_InfoPanelInstance) return destroy(m_InfoPanelInstance);
  if (const auto bubbles = m_CurrentAcpView->object().get<BubbleCPView>()) return bubbles->OnBackgroundTouch();
  m_CurrentAcpView->DestroySelf();
}

void CrossPromotionManager::ShowInfoPanel() {
  if (!m_InfoPanelInstance) m_InfoPanelInstance = instantiate(m_InfoPanel);
}

CrossPromotionManager::Modes CrossPromotionManager::CrossPromotionSplashMode() const {
  const auto parameters = ServerParameters::Instance();
  note("CrossPromotionSplashMode");
  // Two independent flags make the four modes; with only the first one set the result is
  // `CrossPromotion`.
  if (parameters->SplashCrosspromotionEnabled) {
    return parameters->SplashInterstitialEnabled ? Modes::BothAds : Modes::CrossPromotion;
  }
  return parameters->SplashInterstitialEnabled ? Modes::Interstitial : Modes::None;
}

std::vector<std::string> CrossPromotionManager::GetStringList() const {
  // An empty parameter gives a list with one empty string, not an empty list.
  return splitAt(ServerParameters::Instance()->SplashCrosspromotionAdOrder, ";");
}

}  // namespace trevant::PnLib::CrossPromotion
