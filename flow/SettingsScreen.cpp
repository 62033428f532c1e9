#include "flow/SettingsScreen.h"

#include "flow/settings_keys.h"
#include "platform/engine.h"

namespace ovr {
namespace {

const char* qualityName(int q) { return q <= 0 ? "Quality: Low" : q == 1 ? "Quality: Medium" : "Quality: High"; }
const char* frameRateName(int cap) { return cap == 30 ? "30 fps" : "60 fps"; }
const char* renderScaleName(int percent) {
  return percent == 100 ? "3D: 100 %" : percent == 75 ? "3D: 75 %" : percent == 50 ? "3D: 50 %" : "3D: Auto";
}

}  // namespace

PlayerSettings* SettingsScreen::settings() const { return engine().service<PlayerSettings>(); }

// Has to come before the first onFrame, which would otherwise copy the widgets' initial values
// over the player's settings.
void SettingsScreen::onFirstFrame() {
  if (PlayerSettings* s = settings()) show(*s);
}

void SettingsScreen::show(const PlayerSettings& s) {
  Master->setValue(s.masterVolume);
  Music->setValue(s.musicVolume);
  Effects->setValue(s.effectsVolume);
  Sensitivity->setRange(PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity);
  Sensitivity->setValue(s.touchSensitivity);
  InvertY->setIsOn(s.invertY);
  LeftHanded->setIsOn(s.leftHanded);
  Quality->setText(qualityName(s.quality));
  FrameRate->setText(frameRateName(s.frameRateCap));
  if (RenderScale) RenderScale->setText(renderScaleName(s.renderScale));
}

void SettingsScreen::onFrame() {
  PlayerSettings* s = settings();
  if (!s) return;
  const PlayerSettings before = *s;
  s->masterVolume = Master->value();
  s->musicVolume = Music->value();
  s->effectsVolume = Effects->value();
  s->touchSensitivity = Sensitivity->value();
  s->invertY = InvertY->isOn();
  s->leftHanded = LeftHanded->isOn();
  commit(before);
}

void SettingsScreen::commit(const PlayerSettings& before) {
  storePlayerSettings(engine().store(), *settings(), before);
}

void SettingsScreen::Open() { object().setActive(true); }

void SettingsScreen::Close() { object().setActive(false); }

// Adding 2 modulo 3 steps down by one without going negative: 2 gives 1, 1 gives 0, 0 gives 2.
void SettingsScreen::CycleQuality() {
  PlayerSettings* s = settings();
  if (!s) return;
  const PlayerSettings before = *s;
  // High, Medium, Low, then High again.
  s->quality = (s->quality + 2) % 3;
  Quality->setText(qualityName(s->quality));
  commit(before);
}

void SettingsScreen::CycleFrameRate() {
  PlayerSettings* s = settings();
  if (!s) return;
  const PlayerSettings before = *s;
  // A cap that is neither 30 nor 60 becomes 60, which its label already said.
  s->frameRateCap = s->frameRateCap == 60 ? 30 : 60;
  FrameRate->setText(frameRateName(s->frameRateCap));
  commit(before);
}

void SettingsScreen::CycleRenderScale() {
  PlayerSettings* s = settings();
  if (!s) return;
  const PlayerSettings before = *s;
  // Auto, 100 %, 75 %, 50 %, then Auto again.
  s->renderScale = s->renderScale == 0 ? 100 : s->renderScale == 100 ? 75 : s->renderScale == 75 ? 50 : 0;
  if (RenderScale) RenderScale->setText(renderScaleName(s->renderScale));
  commit(before);
}

}  // namespace ovr
