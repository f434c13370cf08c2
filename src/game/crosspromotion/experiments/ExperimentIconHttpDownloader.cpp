/*
 * Fetches icon pictures one at a time in list order. Two of the overloads reduce an experiment to
 * a list of keys and addresses and pass it to the third, which downloads, reports each icon and
 * finally hands over what arrived. A failure is logged and the next icon follows.
 */
#include "game/crosspromotion/experiments/ExperimentIconHttpDownloader.h"

#include "engine/core/Log.h"
#include "game/crosspromotion/WebRoutines.h"

namespace trevant::LumoraExperiments {

Routine ExperimentIconHttpDownloader::DownloadIconRoutine(const Experiment& experiment,
                                                          IconDownloaded iconDownloadedCallback,
                                                          Finished finishDownloadCallback) {
  // This is a plain function, not a coroutine: the icons are copied into the routine's parameter
  // during the call, so the experiment need not outlive it.
  return DownloadIconRoutine(experiment.iconUrls, std::move(iconDownloadedCallback), std::move(finishDownloadCallback));
}

Routine ExperimentIconHttpDownloader::DownloadIconRoutine(const Experiment& experiment,
                                                          const std::vector<std::string>& iconKeys,
                                                          IconDownloaded iconDownloadedCallback,
                                                          Finished finishDownloadCallback) {
  // The order is that of iconKeys, and `put` makes a key named twice count once.
  IconUrls wanted;
  for (const std::string& key : iconKeys) {
    if (const std::string* address = valueAt(experiment.iconUrls, key)) put(wanted, key, *address);
  }
  return DownloadIconRoutine(std::move(wanted), std::move(iconDownloadedCallback), std::move(finishDownloadCallback));
}

// The parameters are values because the routine suspends at each download, when references might
// no longer hold.
Routine ExperimentIconHttpDownloader::DownloadIconRoutine(IconUrls iconKeyUrl, IconDownloaded iconDownloadedCallback,
                                                          Finished finishDownloadCallback) {
  IconTextures arrived;
  for (const auto& [key, address] : iconKeyUrl) {
    PictureDownload download;
    co_await downloadPicture(address, download);
    TexturePtr picture;
    if (download.picture) {
      picture = std::make_shared<Texture>(std::move(*download.picture));
      put(arrived, key, picture);
    } else {
      logError("LumoraExperiments.ExperimentIconHttpDownloader.DownloadIconRoutine.Error: {}", download.error);
    }
    if (iconDownloadedCallback) iconDownloadedCallback(key, picture);
  }
  // Runs even when the list was empty or every download failed.
  if (finishDownloadCallback) finishDownloadCallback(arrived);
}

}  // namespace trevant::LumoraExperiments
