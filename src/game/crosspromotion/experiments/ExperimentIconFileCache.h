#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/crosspromotion/experiments/Experiment.h"

namespace trevant::LumoraExperiments {

/// The icons' pictures as PNG files in the data folder, each named by the Base64 text of its address. A path outside
/// the cache's folder reads as missing, and cannot be saved to.
class ExperimentIconFileCache {
 public:
  using Experiments = std::vector<Experiment>;

  static std::string GetIconDirectoryRoot();
  static std::string GetIconPath(std::string_view iconKey);
  static std::string Crypt(std::string_view text);
  /// None for what is not Base64.
  static std::optional<std::string> Derypt(std::string_view text);

  static bool IconTextureExists(std::string_view address);
  static bool IconTextureExists(const Experiment& experiment, std::string_view iconKey);
  /// None when the file is missing or no picture.
  static TexturePtr ReadIconTexture(std::string_view path);
  static IconTextures ReadExperimentIconTextures(const Experiment& experiment);
  static Experiment& SetTexturesToExperiment(const IconTextures& pictures, Experiment& experiment) {
    return experiment.addTextures(pictures);
  }

  /// Each answers false, with an error line, when a file could not be written.
  static bool SaveExperimentIconTexturesPNG(const Experiment& experiment);
  static bool SaveIconTexturePNG(std::string_view path, const Texture& picture);
  static bool SaveIconTexture(std::string_view path, std::string_view bytes);

  /// Each deletes only files that lie directly in the cache's folder.
  static void DeleteAllIconTextures(const std::vector<std::string>& filePathExceptions = {});
  static void DeleteAllIconTextures(const Experiments& experimentExceptions);
  static void DeleteAllOldIconTextures(Experiments experiments);
  static void DeleteAllOutdatedIconTextures(Experiments experiments);
};

}  // namespace trevant::LumoraExperiments
