#pragma once

#include "platform/Browser.h"
#include "platform/ShareSheet.h"

namespace trevant::desktop {

/// The desktop's default browser.
class DesktopBrowser final : public Browser {
 public:
  explicit DesktopBrowser(bool windowed) : windowed_(windowed) {}

 private:
  void show(const std::string& address) override;

  bool windowed_;
};

/// Shares by way of the clipboard, and says so.
class ClipboardShare final : public ShareSheet {
 public:
  explicit ClipboardShare(bool windowed) : windowed_(windowed) {}

  void share(const ShareRequest& request) override;

 private:
  bool windowed_;
};

}  // namespace trevant::desktop
