#pragma once

/// All that a screen's template is built from.
#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Motion.h"
#include "content/screens/kit/Roots.h"
#include "content/screens/kit/Stage.h"
#include "content/screens/kit/Widgets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/localisation/components/StringLanguageSettings.h"
