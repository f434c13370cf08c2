#pragma once

#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "game/crosspromotion/experiments/ListMap.h"
#include "game/progress/LocalTime.h"

namespace trevant::LumoraExperiments {

/// `None` is the ascending order of the keys.
enum class IconSorting { None = 0, Random = 1 };

/// By icon key.
using IconUrls = ListMap<std::string>;
using IconTextures = ListMap<TexturePtr>;

/// Puts icons in random order by a shuffle: a comparison that answers at random would break any sort.
class IconRandomSorter {
 public:
  static void Shuffle(IconUrls& icons);
};

/// A poll that offers the player some icons for a period of time.
class Experiment {
 public:
  Experiment() = default;
  /// Keeps the icons in the order given.
  Experiment(std::string id, IconUrls icons, LocalTime start, LocalTime end, IconSorting sorting);

  std::string experimentId;
  IconUrls iconUrls;
  IconTextures iconTextures;
  LocalTime startDate = earliestTime;
  LocalTime endDate = endOfTime - Ticks(1);

  IconSorting iconSortType() const { return m_iconSortType; }
  /// Another value than the present one orders the icons anew.
  void setIconSortType(IconSorting sorting);
  void SortIconList();
  /// -1 when absent.
  int GetIconIndex(std::string_view key) const;
  /// A period that does not start before its end wraps around.
  bool InDateRange() const;
  bool IsOld() const;
  /// Adds pictures, replacing those of the same keys.
  Experiment& addTextures(const IconTextures& pictures);
  void DestroyTextures() { iconTextures.clear(); }

 private:
  IconSorting m_iconSortType = IconSorting::None;
};

}  // namespace trevant::LumoraExperiments
