/*
 * Builds a promoted game from its two addresses and downloads its picture as a sprite.
 */
#include "game/crosspromotion/CrossPromotionAd.h"

#include "game/crosspromotion/Addresses.h"
#include "game/crosspromotion/WebRoutines.h"

namespace trevant::PnLib::CrossPromotion {
// The names are cut from the members, as the parameters are moved from by then; `m_Url` and
// `m_ImageUrl` must stay declared before them.
CrossPromotionAd::CrossPromotionAd(std::string url, std::string imageUrl, AdType adType, int mode)
    : crossPromotionMode(mode),
      m_Url(std::move(url)),
      m_ImageUrl(std::move(imageUrl)),
      m_AdType(adType),
      m_ImageFileName(cutFileName(m_ImageUrl)),
      m_DestinationPackage(cutPackage(m_Url)) {}

Routine CrossPromotionAd::DownloadImage(OnImageDownloaded callback) {
  // Keeps the game alive while the routine waits.
  const CrossPromotionAdPtr self = shared_from_this();
  PictureDownload download;
  co_await downloadPicture(m_ImageUrl, download);
  if (download.picture) m_Image = pictureSprite(m_ImageUrl, std::move(*download.picture));
  if (callback) callback(self);
}

}  // namespace trevant::PnLib::CrossPromotion
