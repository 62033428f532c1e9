#include "flow/settings_keys.h"

#include <cmath>
#include <string>

#include "platform/number_format.h"

namespace ovr {
namespace {

using namespace settings_keys;

void fallBack(DebugLog& log, const char* key, const std::string& held, const std::string& wanted,
              const std::string& fallback) {
  log.line(std::string("settings: ") + key + " holds " + held + ", not " + wanted + "; using " + fallback);
}

void readFloat(const SettingsStore& store, DebugLog& log, const char* key, float lo, float hi, float& value) {
  if (!store.hasKey(key)) return;
  const float v = store.getFloat(key);
  if (std::isfinite(v) && v >= lo && v <= hi) {
    value = v;
    return;
  }
  fallBack(log, key, std::isfinite(v) ? formatNumber(v) : std::string("no number"),
           formatNumber(lo) + " to " + formatNumber(hi), formatNumber(value));
}

void readSwitch(const SettingsStore& store, DebugLog& log, const char* key, bool& value) {
  if (!store.hasKey(key)) return;
  const int v = store.getInt(key);
  if (v == 0 || v == 1) value = v == 1;
  else fallBack(log, key, std::to_string(v), "0 or 1", value ? "1" : "0");
}

void readChoice(const SettingsStore& store, DebugLog& log, const char* key, int a, int b, int c, const char* wanted,
                int& value) {
  if (!store.hasKey(key)) return;
  const int v = store.getInt(key);
  if (v == a || v == b || v == c) value = v;
  else fallBack(log, key, std::to_string(v), wanted, std::to_string(value));
}

}  // namespace

PlayerSettings loadPlayerSettings(const SettingsStore& store, DebugLog& log) {
  PlayerSettings s;
  readFloat(store, log, kMasterVolume, 0, 1, s.masterVolume);
  readFloat(store, log, kMusicVolume, 0, 1, s.musicVolume);
  readFloat(store, log, kEffectsVolume, 0, 1, s.effectsVolume);
  readFloat(store, log, kTouchSensitivity, PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity,
            s.touchSensitivity);
  readSwitch(store, log, kInvertY, s.invertY);
  readSwitch(store, log, kLeftHanded, s.leftHanded);
  readChoice(store, log, kQuality, 0, 1, 2, "0, 1 or 2", s.quality);
  readChoice(store, log, kFrameRateCap, 30, 60, 60, "30 or 60", s.frameRateCap);
  return s;
}

void storePlayerSettings(SettingsStore& store, const PlayerSettings& now, const PlayerSettings& before) {
  if (now.masterVolume != before.masterVolume) store.setFloat(kMasterVolume, now.masterVolume);
  if (now.musicVolume != before.musicVolume) store.setFloat(kMusicVolume, now.musicVolume);
  if (now.effectsVolume != before.effectsVolume) store.setFloat(kEffectsVolume, now.effectsVolume);
  if (now.touchSensitivity != before.touchSensitivity) store.setFloat(kTouchSensitivity, now.touchSensitivity);
  if (now.invertY != before.invertY) store.setInt(kInvertY, now.invertY ? 1 : 0);
  if (now.leftHanded != before.leftHanded) store.setInt(kLeftHanded, now.leftHanded ? 1 : 0);
  if (now.quality != before.quality) store.setInt(kQuality, now.quality);
  if (now.frameRateCap != before.frameRateCap) store.setInt(kFrameRateCap, now.frameRateCap);
}

}  // namespace ovr
