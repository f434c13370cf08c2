/*
 * Routines that fetch an address over HTTP and turn the bytes into a picture. Addresses with the
 * asset scheme are read from the packaged files instead.
 */
#include "game/crosspromotion/WebRoutines.h"

#include <memory>

#include "engine/io/Files.h"

namespace trevant {
namespace {

constexpr IVec2 drawingSize{512, 512};
constexpr int longestSide = 4096;

std::optional<Picture> readPackagedPicture(std::string_view path) {
  const auto bytes = assets().read(path);
  if (!bytes) return std::nullopt;
  // Only the exact ending ".svg" is drawn, at 512 by 512; other files are decoded.
  return path.ends_with(".svg") ? rasterizeSvg(*bytes, drawingSize) : decodePicture(*bytes, longestSide);
}

}  // namespace

Routine fetch(std::string url, HttpResponse& response) {
  // Shared with the callback, so an answer that arrives after the routine is gone still has a
  // valid place to go.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  http().get({.url = std::move(url)}, [answer](const HttpResponse& arrived) { *answer = arrived; });
  while (!*answer) co_await nextFrame();
  response = std::move(**answer);
}

Routine downloadPicture(std::string url, PictureDownload& download) {
  HttpResponse response;
  if (url.starts_with(assetScheme)) {
    // A packaged picture is thus never ready within the frame that asked for it.
    co_await nextFrame();
    download.picture = readPackagedPicture(std::string_view(url).substr(assetScheme.size()));
  } else {
    co_await fetch(url, response);
    if (response.ok()) download.picture = decodePicture(response.body, longestSide);
  }
  if (!download.picture) download.error = response.ok() ? "Not a usable picture" : response.error;
}

}  // namespace trevant
