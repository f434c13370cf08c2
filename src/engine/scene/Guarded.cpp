/*
 * Logs an exception caught by `guarded` as one error line naming the culprit's type.
 */
#include "engine/scene/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace trevant {

void reportFailure(const std::type_info& culprit, const std::exception& failure) {
  logError("{}: {}", typeName(culprit), failure.what());
}

}  // namespace trevant
