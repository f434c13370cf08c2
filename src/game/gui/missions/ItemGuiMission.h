#pragma once

#include <vector>

#include "game/localisation/components/StringLanguageSettings.h"

namespace trevant {

class Slider;
struct Mission;
struct MissionReward;

/// A row of the missions screen.
class ItemGuiMission final : public Component {
 public:
  Handle<StringLanguageSettings> _textDescription;
  Handle<StringLanguageSettings> _textReward;
  /// A row of the history has neither of these two.
  Handle<StringLanguageSettings> _textLeft;
  Handle<Slider> _progressBar;
  /// Shown only for a reward step.
  std::vector<Handle<Object>> _blursReward;
  Handle<Image> rewardIcon;
  SpritePtr _coin;
  SpritePtr _board;
  SpritePtr _surprise;

  void SetTexts(const Mission& mission);
  /// `multiplierlevel` is what a multiplier step that has been paid led to.
  void SetTexts(const MissionReward& step, int multiplierlevel);
};

}  // namespace trevant
