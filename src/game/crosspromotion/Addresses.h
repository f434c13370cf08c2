#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Reading the addresses of promoted games.
namespace trevant::PnLib::CrossPromotion {

/// The word that follows "?id=" in a store page's address; empty when there is none.
std::string cutPackage(std::string_view url);
/// The first path segment that ends in a picture's extension; empty when there is none.
std::string cutFileName(std::string_view url);

/// What the ads plug-in's line holds: every game, or none and the reason.
struct ProxyLine {
  struct Game {
    std::string url;
    std::string imageUrl;
  };
  std::vector<Game> games;
  std::string error;
};

/// Reads "count#page#picture#page#picture...".
ProxyLine readProxyLine(std::string_view line);

}  // namespace trevant::PnLib::CrossPromotion
