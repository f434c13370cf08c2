#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Routine.h"

namespace trevant::PnLib::CrossPromotion {

enum class AdType { Banner = 0, Bubble = 1, Interstitial = 2 };

class CrossPromotionAd;
using CrossPromotionAdPtr = std::shared_ptr<CrossPromotionAd>;

/// One promoted game. Always owned through a `CrossPromotionAdPtr`.
class CrossPromotionAd : public std::enable_shared_from_this<CrossPromotionAd> {
 public:
  using OnImageDownloaded = std::function<void(const CrossPromotionAdPtr&)>;

  CrossPromotionAd(std::string url, std::string imageUrl, AdType adType, int mode);

  int crossPromotionMode;
  /// Shown in the current pass through the list.
  bool isShowed = false;

  /// None until the download has succeeded.
  const SpritePtr& image() const { return m_Image; }
  const std::string& url() const { return m_Url; }
  const std::string& imageUrl() const { return m_ImageUrl; }
  bool isAvailable() const { return m_Image != nullptr; }
  AdType adType() const { return m_AdType; }
  const std::string& imageFileName() const { return m_ImageFileName; }
  const std::string& destinationPackage() const { return m_DestinationPackage; }

  /// Calls back whether or not the picture arrived.
  Routine DownloadImage(OnImageDownloaded callback);

 private:
  SpritePtr m_Image;
  std::string m_Url;
  std::string m_ImageUrl;
  AdType m_AdType;
  std::string m_ImageFileName;
  std::string m_DestinationPackage;
};

/// One item of the remote list.
struct CrossPromotionAdObject {
  std::string url;
  std::string image_url;
  int mode = 0;
};

}  // namespace trevant::PnLib::CrossPromotion
