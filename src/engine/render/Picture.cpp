/*
 * Turns PNG, JPEG and SVG bytes into RGBA pictures, and pictures into PNG, through SDL_image.
 * `decodePicture` reads the size from the header before a pixel is decoded, so a file that is too
 * large, cut short or of another format is refused early. The SVG functions read the root tag as
 * text, to learn the art's own size and to write the wanted one into it. Both ways of loading end
 * in `takePicture`; failure is an empty optional, or an empty string from `encodePng`.
 */
#include "engine/render/Picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <charconv>
#include <cstring>
#include <memory>

namespace trevant {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads `bytes` in place, so they have to outlive it.
Stream streamOf(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `loaded`, which may be null after a failed load.
std::optional<Picture> takePicture(SDL_Surface* loaded) {
  const Surface source(loaded, SDL_FreeSurface);
  if (!source) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  Picture picture{{rgba->w, rgba->h}, std::vector<Pixel>(static_cast<std::size_t>(rgba->w) * rgba->h)};
  for (int y = 0; y < rgba->h; ++y) {
    // Row by row, because the surface may pad its rows beyond the width.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    std::memcpy(&picture.at(0, y).x, row, rgba->w * sizeof(Pixel));
  }
  return picture;
}

std::int64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::int64_t value = 0;
  // Without the cast a byte above 127 could count as negative. Bytes 1 and 44 give 1 * 256 + 44 =
  // 300.
  for (const char byte : bytes.substr(at, length)) value = value * 256 + static_cast<unsigned char>(byte);
  return value;
}

/// These two answer the longer side of a file that is whole, from its header.
std::optional<std::int64_t> pngSide(std::string_view bytes) {
  constexpr std::size_t headerEnd = 33;
  if (!bytes.starts_with("\x89PNG\r\n\x1A\n") || bytes.size() < headerEnd || bytes.substr(12, 4) != "IHDR") return {};
  if (bytes.rfind("IEND\xAE\x42\x60\x82") == std::string_view::npos) return {};
  return std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

std::optional<std::int64_t> jpegSide(std::string_view bytes) {
  constexpr std::size_t frameHeader = 9;
  if (!bytes.starts_with("\xFF\xD8")) return {};
  for (std::size_t at = 2; at + frameHeader <= bytes.size() && bytes[at] == '\xFF';) {
    const std::int64_t marker = bigEndian(bytes, at + 1, 1);
    // The three left out lie in the same range but do not begin a frame, so they hold no size.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (bytes.find("\xFF\xD9", at) == std::string_view::npos) return {};
      return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
    }
    if (marker == 0xFF) {
      ++at;
    } else if (marker >= 0xDB || marker == 0xC4 || marker == 0xCC) {
      // The length counts its own two bytes but not the two of the marker: a length of 16 moves on
      // by 18.
      at += 2 + bigEndian(bytes, at + 2, 2);
    } else {
      // Markers without a length would make the decoder walk the file differently from this check.
      return {};
    }
  }
  return {};
}

/// From "<svg" up to, and without, its closing bracket.
std::string_view rootTag(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return {};
  // Leaves out the slash of a self-closing tag, so that attributes added at the end of the view
  // land before it. The view points into `svg`, and `rasterizeSvg` works out the place from that.
  return svg.substr(start, end - start - (svg[end - 1] == '/' ? 1 : 0));
}

std::vector<float> numbersOf(std::string_view tag, std::string_view attribute) {
  std::size_t at = 0;
  do {
    // A match has to follow white space, or "width=" would be found within "stroke-width=".
    at = tag.find(attribute, at + 1);
    if (at == std::string_view::npos) return {};
  } while (tag[at - 1] > ' ');

  std::vector<float> numbers;
  const char* end = tag.data() + tag.size();
  // The extra 1 steps over the opening quote. Reading ends at the first thing that is no number,
  // so "24px" gives 24 and "0 0 24 24" gives four numbers.
  for (const char* next = tag.data() + at + attribute.size() + 1; next < end;) {
    float number = 0;
    const auto read = std::from_chars(next, end, number);
    if (read.ec != std::errc()) break;
    numbers.push_back(number);
    for (next = read.ptr; next < end && (*next == ' ' || *next == ',');) ++next;
  }
  return numbers;
}

std::size_t appendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

std::optional<Picture> decodePicture(std::string_view bytes, int maxSide) {
  const std::optional<std::int64_t> png = pngSide(bytes);
  const std::optional<std::int64_t> side = png ? png : jpegSide(bytes);
  if (!side || *side > maxSide) return std::nullopt;
  const Stream stream = streamOf(bytes);
  return takePicture(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

std::optional<Vec2> svgSize(std::string_view svg) {
  const std::string_view tag = rootTag(svg);
  const std::vector<float> width = numbersOf(tag, "width=");
  const std::vector<float> height = numbersOf(tag, "height=");
  const std::vector<float> viewBox = numbersOf(tag, "viewBox=");
  Vec2 size{};
  if (viewBox.size() == 4) size = {viewBox[2], viewBox[3]};
  // Width and height win over the view box, but only as a pair.
  if (!width.empty() && !height.empty()) size = {width[0], height[0]};
  return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Picture> rasterizeSvg(std::string_view svg, IVec2 size) {
  const std::optional<Vec2> ownSize = svgSize(svg);
  if (!ownSize || size.x <= 0 || size.y <= 0) return std::nullopt;

  // Later attributes replace earlier ones, which stretches the art over exactly `size` pixels.
  const std::string_view tag = rootTag(svg);
  std::string sizing = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
  // Without a view box the new size would change the canvas and not the art, so the art's own size
  // becomes the box: 24 by 24 then fills 48 by 48.
  if (numbersOf(tag, "viewBox=").empty()) sizing += fmt::format(R"( viewBox="0 0 {} {}")", ownSize->x, ownSize->y);
  std::string sized(svg);
  sized.insert(tag.data() + tag.size() - svg.data(), sizing);
  return takePicture(IMG_LoadSVG_RW(streamOf(sized).get()));
}

std::string encodePng(const Picture& picture) {
  // The surface borrows these pixels and does not copy them, so they are declared first and
  // outlive it.
  std::vector<Pixel> pixels = picture.pixels;
  const int pitch = picture.size.x * static_cast<int>(sizeof(Pixel));
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.size.x, picture.size.y, 32, pitch,
                                                           SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  std::string bytes;
  SDL_RWops sink{};
  sink.write = appendToString;
  sink.hidden.unknown.data1 = &bytes;
  // The 0 leaves the sink open: it lives on the stack and has no close function to call.
  if (pixels.empty() || !surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) return {};
  return bytes;
}

}  // namespace trevant
