#pragma once

#include <string>

namespace trevant {

struct ShareRequest {
  std::string text;
  std::string subject;
  std::string mimeType = "text/html";
  std::string chooserTitle = "Select sharing app";
};

/// Hands a text to another app of the player's choice.
class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual void share(const ShareRequest& request) = 0;
};

ShareSheet& shareSheet();

}  // namespace trevant
