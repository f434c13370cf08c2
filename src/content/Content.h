#pragma once

namespace trevant {

/// Defines every scene and packaged template in the running application. Builds nothing yet.
void registerContent();

}  // namespace trevant
