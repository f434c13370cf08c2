#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "game/crosspromotion/experiments/Experiment.h"

namespace trevant::LumoraExperiments {

/// Downloads icons one after the other, each once. Either callback may be none.
class ExperimentIconHttpDownloader {
 public:
  /// With an icon's key and its picture, which is none after a failure.
  using IconDownloaded = std::function<void(const std::string&, const TexturePtr&)>;
  /// With the pictures that arrived.
  using Finished = std::function<void(const IconTextures&)>;

  static Routine DownloadIconRoutine(const Experiment& experiment, IconDownloaded iconDownloadedCallback,
                                     Finished finishDownloadCallback);
  /// Skips the keys that are no icons of the experiment.
  static Routine DownloadIconRoutine(const Experiment& experiment, const std::vector<std::string>& iconKeys,
                                     IconDownloaded iconDownloadedCallback, Finished finishDownloadCallback);
  static Routine DownloadIconRoutine(IconUrls iconKeyUrl, IconDownloaded iconDownloadedCallback,
                                     Finished finishDownloadCallback);
  static Experiment& SetTexturesToExperiment(const IconTextures& pictures, Experiment& experiment) {
    return experiment.addTextures(pictures);
  }
};

}  // namespace trevant::LumoraExperiments
