/*
 * Reads raw bytes as a proxy line and aborts if it holds both an error and games, or if a name cut
 * from an address is not part of that address.
 */
#include "Fuzz.h"
#include "game/crosspromotion/Addresses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace trevant;
  using namespace PnLib::CrossPromotion;
  const ProxyLine line = readProxyLine(fuzz::bytes(data, size));
  fuzz::require(line.error.empty() || line.games.empty());
  for (const ProxyLine::Game& game : line.games) {
    fuzz::require(game.url.find(cutPackage(game.url)) != std::string::npos);
    fuzz::require(game.imageUrl.find(cutFileName(game.imageUrl)) != std::string::npos);
  }
  return 0;
}
