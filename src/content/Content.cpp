#include "content/Content.h"

namespace trevant {

void registerContent() {}

}  // namespace trevant
