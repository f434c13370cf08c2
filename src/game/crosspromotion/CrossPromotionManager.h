#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "game/crosspromotion/CrossPromotionAd.h"

namespace trevant::PnLib::CrossPromotion {

class ACPView;
class ICrossPromotionProxy;

/// Keeps the promoted games, downloads their pictures and owns the one view that shows them.
class CrossPromotionManager final : public Component {
 public:
  /// What the loading screen shows.
  enum class Modes { BothAds = 0, CrossPromotion = 1, Interstitial = 2, None = 3 };
  using OnGetNextAd = std::function<void(const CrossPromotionAdPtr&)>;
  using OnAdClicked = Signal<const CrossPromotionAdPtr&>;
  using Ads = std::vector<CrossPromotionAdPtr>;

  static Handle<CrossPromotionManager> Instance();

  /// After a store page was opened.
  OnAdClicked onAdClicked;
  /// After every finished download.
  Signal<const CrossPromotionAdPtr&> onGetNextAd;
  bool m_DontDestroyOnLoad = false;
  /// One for each type, with an `ACPView` on its root.
  std::vector<Template> m_aCPViews;
  Template m_InfoPanel;
  /// In display order.
  Ads m_AdsList;
  Handle<ICrossPromotionProxy> proxy;
  AdType m_AdTypeDefault = AdType::Bubble;
  int m_NumberInterstitialToShow = 1;

  bool isInitialized() const { return m_IsInitialized; }
  AdType adType() const { return m_AdTypeDefault; }
  int adsDownloaded() const;

  // The games.
  void Initialize();
  void TryDownloadAdNotAvailable();
  void DownloadNextAd(const CrossPromotionAdPtr& ad);
  /// Answers now, with none when no game is left, or after the next download. A later request replaces a waiting one.
  void GetNextAd(AdType type, OnGetNextAd answer);
  void RestartAdShowed(AdType type);
  CrossPromotionAdPtr GetAdAvailableToShow(AdType type, bool random) const;
  bool HasAdNotDownloaded(AdType type) const;
  bool HasAnyAdAvailable(AdType type) const;
  bool HasAdAvailable(AdType type) const;
  bool HasAdAvailable() const { return HasAdAvailable(m_AdTypeDefault); }
  Ads GetAdsList(AdType type) const;
  Ads GetAdsListAvailable(AdType type) const;
  void AdOnClick(const CrossPromotionAdPtr& ad);

  // The view.
  AdType GetAdTypeToShow() const;
  /// None when a view is open already, or no template has the type.
  Handle<ACPView> InstantiateAd();
  Handle<ACPView> InstantiateAd(AdType type);
  void DestroyAd();
  /// Whether the back key has something to close here.
  bool ExistAdsShown() const;
  void CloseAdShown();
  void ShowInfoPanel();

  // The loading screen.
  Modes CrossPromotionSplashMode() const;
  std::vector<std::string> GetStringList() const;

  void awake() override;
  void start() override;

 private:
  struct Download {
    std::size_t attempts = 0;
    bool running = false;
  };

  Routine download(CrossPromotionAdPtr ad, float delay);
  void onCardClosed();
  bool viewTakesBackKey() const;

  bool m_IsInitialized = false;
  OnGetNextAd m_OnGetNextAdCallback;
  AdType m_AdTypeNextAd = AdType::Banner;
  Handle<ACPView> m_CurrentAcpView;
  Handle<Object> m_InfoPanelInstance;
  int m_interstitialShown = 0;
  std::size_t m_LastAdTryDownload = 0;
  std::map<CrossPromotionAdPtr, Download> downloads_;
};

}  // namespace trevant::PnLib::CrossPromotion
