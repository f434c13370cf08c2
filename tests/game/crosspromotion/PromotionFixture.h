/*
 * Gives the promotion tests a loopback server, pictures to serve and short ways to list games and
 * start the manager. Games are listed before startManager(), which can then wait for their
 * pictures. The server is a member, so each test gets its own, with no requests left from another.
 */
#pragma once

#include "content/screens/promotion/Promotion.h"
#include "engine/io/Http.h"
#include "engine/render/Picture.h"
#include "game/crosspromotion/CrossPromotionManager.h"
#include "game/services/parameters/ServerParameters.h"
#include "platform/Browser.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace trevant::PnLib::CrossPromotion {

inline std::string pngOf(IVec2 size) {
  return encodePng({size, std::vector(static_cast<std::size_t>(size.x * size.y), Pixel(200, 40, 40, 255))});
}

/// The manager, with games whose pictures come from a real server.
class PromotionFixture : public ContentTest {
 protected:
  static std::string pageOf(std::string_view name) { return fmt::format("https://example.com/app?id={}", name); }

  /// Its picture is at "/<name>", where nothing is served yet.
  CrossPromotionAdPtr list(const std::string& name, AdType type = AdType::Bubble) {
    // The ad is shared with the server parameters, so a test can watch or change the very one the
    // manager uses.
    return ServerParameters::Instance()->CrosspromoBubbles.emplace_back(
        std::make_shared<CrossPromotionAd>(pageOf(name), server.url("/" + name), type, 1));
  }

  CrossPromotionAdPtr promote(const std::string& name, AdType type = AdType::Bubble, IVec2 size = {8, 8}) {
    server.serve("/" + name, pngOf(size));
    return list(name, type);
  }

  void startManager(int picturesToWaitFor = 0) {
    instantiate(screens::promotionManager());
    frames(1);
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(runUntil([=] { return manager().adsDownloaded() >= picturesToWaitFor; }));
  }

  static CrossPromotionManager& manager() { return *CrossPromotionManager::Instance(); }
  static const std::vector<std::string>& openedPages() { return browser().history(); }

  LoopbackServer server;
};

}  // namespace trevant::PnLib::CrossPromotion
