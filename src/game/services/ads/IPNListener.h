#pragma once

namespace trevant {

enum class Placements { Load, Win, Lose, Exit, AdRewarded, AdInterstitial };
enum class BannerPosition { unknown, up, down };

class IPNListener {
 public:
  virtual ~IPNListener() = default;
  /// For a rewarded video, `result` tells whether it was watched to its end.
  virtual void OnAdClose(Placements placement, bool result) = 0;
};

class IPNCompleteListener {
 public:
  virtual ~IPNCompleteListener() = default;
  virtual void OnInitializationComplete() = 0;
};

class IAppTackingTransparencyListener {
 public:
  virtual ~IAppTackingTransparencyListener() = default;
  virtual void onAppTrackingTransparencyRequestComplete(bool status) = 0;
};

}  // namespace trevant
