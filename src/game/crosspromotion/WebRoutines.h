#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Http.h"
#include "engine/render/Picture.h"
#include "engine/scene/Routine.h"

/// Steps for another routine to await, with the result in a variable of its own. When that routine is stopped, the
/// answer is dropped.
namespace trevant {

/// Begins the address of a packaged picture; the path within the assets follows.
inline constexpr std::string_view assetScheme = "asset:";

Routine fetch(std::string url, HttpResponse& response);

struct PictureDownload {
  std::optional<Picture> picture;
  /// Why there is no picture.
  std::string error;
};

/// From the web or from the assets. Takes a frame at least.
Routine downloadPicture(std::string url, PictureDownload& download);

}  // namespace trevant
