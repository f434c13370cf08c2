#pragma once

#include <string>

namespace trevant::desktop {

enum class NoticeKind { done, award, problem };

/// "SystemNotice": drops in at the top for a few seconds, in place of the one before. The game goes on beneath it.
/// The title is translated, the detail is not.
void showNotice(NoticeKind kind, const std::string& title, const std::string& detail);

}  // namespace trevant::desktop
