#pragma once

#include <span>

#include "content/streets/complexes/Pattern.h"

namespace trevant::streets {

/// The obstacles, coins and pick-ups of one street.
struct Complex {
  eStreetType type;
  std::string_view name;
  Pattern pattern;
};

std::span<const Complex> cityComplexes();
/// Fractured forest, bridge and park.
std::span<const Complex> countryComplexes();
/// Tunnel, monorail, sewer and underground.
std::span<const Complex> transitComplexes();
/// China town and downtown.
std::span<const Complex> quarterComplexes();

}  // namespace trevant::streets
