/*
 * Lets game code keep its analytics calls without any condition around them. The functions are
 * static with empty inline bodies, so they need no object, no set-up and no order of calls.
 * IsBetweenValues is the one that computes something, and it depends on its arguments alone.
 */
#pragma once

#include <string_view>

namespace trevant {

/// The entry points of a retired analytics service. They record nothing.
class AnalyticsUtils {
 public:
  struct Category {
    static constexpr std::string_view rewarded = "rewarded";
    static constexpr std::string_view endless = "endless";
    static constexpr std::string_view itemStore = "itemStore";
    static constexpr std::string_view bonus = "bonus";
    static constexpr std::string_view demographics = "demographics";
  };
  // Counts from 1, so a value-initialised Dimension{} equals none of them.
  enum class Dimension { Segment = 1, fps = 2, boards = 3, characters = 4 };

  static void InitAnalytics() {}
  static void SaveScreen(std::string_view /*nameScreen*/) {}
  static void SaveEvent(std::string_view /*category*/, std::string_view /*action*/, std::string_view /*label*/,
                        int /*value*/) {}
  static void SaveEventScore(int /*score*/) {}
  static void SaveEventRewardedRevive() {}
  static void SaveEventRewardedCoins() {}
  static void SaveEventDoubleReward() {}
  static void SaveEventStartModuleBonus(std::string_view /*moduleId*/) {}
  static void SaveEventWinModuleBonus(std::string_view /*moduleId*/) {}
  static void SaveEventLoseModuleBonus(std::string_view /*moduleId*/) {}
  static void SaveEventPlayerAge(int /*age*/) {}
  static void SaveEventPlayerGender(std::string_view /*gender*/) {}
  static void SaveCustomDimension(Dimension /*dimension*/, std::string_view /*dimensionvalue*/) {}
  static void SaveCustomDimensionCharacter(std::string_view /*characterValue*/) {}
  static void SaveCustomDimensionBoard(std::string_view /*boardValue*/) {}
  static void SaveCustomDimensionFPS(std::string_view /*fpsValue*/) {}
  static void SaveCustomDimensionSegment(std::string_view /*segmentValue*/) {}

  // The upper bound is excluded, so adjoining ranges share no value: with 10 and 20 as bounds, 10
  // is inside and 20 is not. If min is not below max, the answer is false.
  static constexpr bool IsBetweenValues(int value, int min, int max) { return min <= value && value < max; }
};

}  // namespace trevant
