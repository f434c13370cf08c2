/*
 * Keeps one poll's icons in a chosen order and tells whether the local present lies in the poll's
 * period. Sorting and shuffling rearrange the icon list in place, so an index from GetIconIndex
 * holds only until the list is next reordered.
 */
#include "game/crosspromotion/experiments/Experiment.h"

#include "engine/core/Random.h"

namespace trevant::LumoraExperiments {

void IconRandomSorter::Shuffle(IconUrls& icons) { rng().shuffle(icons); }

Experiment::Experiment(std::string id, IconUrls icons, LocalTime start, LocalTime end, IconSorting sorting)
    : experimentId(std::move(id)),
      iconUrls(std::move(icons)),
      startDate(start),
      endDate(end),
      m_iconSortType(sorting) {}

void Experiment::setIconSortType(IconSorting sorting) {
  // The new value is stored before the sort, because SortIconList reads the member. Setting Random
  // twice does not shuffle again.
  if (std::exchange(m_iconSortType, sorting) != sorting) SortIconList();
}

void Experiment::SortIconList() {
  if (m_iconSortType == IconSorting::Random) {
    IconRandomSorter::Shuffle(iconUrls);
  } else {
    std::ranges::sort(iconUrls);
  }
}

int Experiment::GetIconIndex(std::string_view key) const {
  const auto icon = std::ranges::find(iconUrls, key, &IconUrls::value_type::first);
  return icon != iconUrls.end() ? static_cast<int>(icon - iconUrls.begin()) : -1;
}

bool Experiment::InDateRange() const {
  const LocalTime now = localNow();
  // Start 20 and end 5 cover 20 onwards and everything up to 5; equal ends cover all times.
  return startDate < endDate ? startDate <= now && now <= endDate : startDate <= now || now <= endDate;
}

bool Experiment::IsOld() const { return endDate < localNow(); }

Experiment& Experiment::addTextures(const IconTextures& pictures) {
  for (const auto& [key, picture] : pictures) put(iconTextures, key, picture);
  return *this;
}

}  // namespace trevant::LumoraExperiments
