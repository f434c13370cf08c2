#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "game/services/ads/PnAds.h"

namespace trevant {

using AdAnswer = std::pair<Placements, bool>;

/// Notes what the ads bridge tells it, from its wake-up on.
class AdListener final : public Component, public IPNListener {
 public:
  std::vector<AdAnswer> heard;
  std::function<void()> whenTold;

  void awake() override { PnAds::instance()->AddListener(this); }
  void OnAdClose(Placements placement, bool result) override {
    heard.emplace_back(placement, result);
    if (whenTold) whenTold();
  }
};

}  // namespace trevant
