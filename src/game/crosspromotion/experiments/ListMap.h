#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevant::LumoraExperiments {

/// A small map whose keys stand in an order of their own, at first that of their arrival.
template <class Value>
using ListMap = std::vector<std::pair<std::string, Value>>;

/// Null when the key is absent.
template <class Map>
auto* valueAt(Map& map, std::string_view key) {
  const auto entry = std::ranges::find(map, key, &Map::value_type::first);
  return entry != map.end() ? &entry->second : nullptr;
}

/// A key that is there already keeps its place.
template <class Value>
void put(ListMap<Value>& map, std::string key, Value value) {
  if (Value* former = valueAt(map, key)) {
    *former = std::move(value);
  } else {
    map.emplace_back(std::move(key), std::move(value));
  }
}

}  // namespace trevant::LumoraExperiments
