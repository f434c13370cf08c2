/*
 * Hands web addresses to the desktop's browser and shared texts to its clipboard through SDL, and
 * tells the player about the outcome with a notice.
 */
#include "platform/desktop/DesktopShell.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "platform/desktop/screens/Notice.h"

namespace trevant::desktop {

void DesktopBrowser::show(const std::string& address) {
  // SDL returns 0 on success. Without a window the first test already ends the call, so SDL is not
  // asked.
  if (!windowed_ || SDL_OpenURL(address.c_str()) == 0) return;
  logWarning("The browser could not be opened: {}", SDL_GetError());
  showNotice(NoticeKind::problem, "No browser could be opened", address);
}

void ClipboardShare::share(const ShareRequest& request) {
  if (!windowed_ || SDL_SetClipboardText(request.text.c_str()) == 0) {
    showNotice(NoticeKind::done, "Copied to the clipboard", request.text);
  } else {
    showNotice(NoticeKind::problem, "The clipboard is not available", request.text);
  }
}

}  // namespace trevant::desktop
