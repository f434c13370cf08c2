#pragma once

#include "engine/scene/Template.h"

namespace trevant::screens {

/// "GuiCCPA", "GuiGDPR" and "GuiRevokeConsent".
Template ccpaConsent();
Template gdprConsent();
Template revokeConsent();

}  // namespace trevant::screens
