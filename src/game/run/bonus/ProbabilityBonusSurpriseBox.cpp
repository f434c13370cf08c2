/*
 * Draws the prize of a bonus stage's chest from a table of shares. recalculeProbability() works
 * the saved miss counts into the shares; a draw then picks an item and updates the counts, which
 * affect the shares at the next recalculation.
 */
#include "game/run/bonus/ProbabilityBonusSurpriseBox.h"

#include <algorithm>
#include <optional>

#include "engine/core/Random.h"
#include "engine/io/Prefs.h"
#include "game/progress/catalogue/MyStore.h"

namespace trevant {
namespace {

using Item = ProbabilityBonusSurpriseBox::ProbabilityItemBonus;

constexpr float sharePerMiss = 0.005F;

std::string counterKey(const Item& item) { return "modPro" + item.id; }

/// Coins take the place of a prize that the player cannot use.
eBonusSurpriseType usable(eBonusSurpriseType prize) {
  const auto store = MyStore::Instance();
  if (!store) return prize;
  if (prize == eBonusSurpriseType::character && store->isBuyAllCharacter()) return eBonusSurpriseType::coinPack3;
  if (prize == eBonusSurpriseType::board && store->isBuyAllBoard()) return eBonusSurpriseType::coinPack2;
  return prize;
}

}  // namespace

// Four misses raise an item by 4 * 0.005 = 0.02; if two items have no counter, each loses 0.01 and
// the sum stays the same. The shares change in place, so a second call would add the raise again.
void ProbabilityBonusSurpriseBox::recalculeProbability() {
  float total = 0;
  for (Item& item : Items) {
    if (!item.autoIncrementProbability) continue;
    const float raise = sharePerMiss * static_cast<float>(prefs().getInt(counterKey(item)));
    item.probablityReal += raise;
    total += raise;
  }
  if (total <= 0) return;
  const auto others = static_cast<float>(std::ranges::count(Items, false, &Item::autoIncrementProbability));
  for (Item& item : Items) {
    if (!item.autoIncrementProbability) item.probablityReal -= total / others;
  }
}

eBonusSurpriseType ProbabilityBonusSurpriseBox::getItemRandom() { return itemAt(rng().range(0.0F, 1.0F)); }

eBonusSurpriseType ProbabilityBonusSurpriseBox::itemAt(float draw) {
  std::optional<eBonusSurpriseType> prize;
  float high = 0;
  for (const Item& item : Items) {
    const float low = std::exchange(high, high + item.probablityReal);
    const int misses = prefs().getInt(counterKey(item));
    if (!prize && low <= draw && draw < high) {
      prize = item.typeSurpriseBonus;
      if (misses > 0) prefs().setInt(counterKey(item), 0);
    } else if (item.autoIncrementProbability) {
      prefs().setInt(counterKey(item), misses + 1);
    }
  }
  return usable(prize.value_or(eBonusSurpriseType::coinPack1));
}

}  // namespace trevant
