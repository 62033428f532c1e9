// The settings screen, from the menu and from the pause menu: volumes, touch
// sensitivity, invert Y, left-handed controls, graphics quality, the frame-rate
// cap and the render scale. A change takes effect at once (the engine reads the settings every frame)
// and is stored under the settings' own keys, so it survives a restart.
#pragma once

#include "platform/component.h"
#include "platform/player_settings.h"
#include "platform/ui.h"

namespace ovr {

class SettingsScreen : public Component {
 public:
  Ref<Slider> Master, Music, Effects, Sensitivity;
  Ref<Toggle> InvertY, LeftHanded;
  Ref<Text> Quality, FrameRate, RenderScale;  // the labels of the buttons that step through their choices

  void onFirstFrame() override;
  void onFrame() override;
  void Open();
  void Close();
  void CycleQuality();
  void CycleFrameRate();
  void CycleRenderScale();

 private:
  PlayerSettings* settings() const;
  void show(const PlayerSettings& s);
  void commit(const PlayerSettings& before);
};

}  // namespace ovr
