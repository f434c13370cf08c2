#include "content/Content.h"

#include "content/props/Props.h"

namespace trevant {

void registerContent() { props::registerProps(); }

}  // namespace trevant
