#include "flow/settings_keys.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/number_format.h"

namespace ovr {
namespace {

using namespace settings_keys;

void fallBack(DebugLog& log, const char* key, const std::string& held, const std::string& wanted,
              const std::string& fallback) {
  log.line(std::string("settings: ") + key + " holds " + held + ", not " + wanted + "; using " + fallback);
}

// On entry value holds the default, and it is left alone when the key is absent or its number is
// rejected. Both bounds are allowed, so a volume of exactly 0 or 1 is kept.
void readFloat(const SettingsStore& store, DebugLog& log, const char* key, float lo, float hi, float& value) {
  if (!store.hasKey(key)) return;
  const float v = store.getFloat(key);
  if (std::isfinite(v) && v >= lo && v <= hi) {
    value = v;
    return;
  }
  // Still the default at this point, so value doubles as the fallback named in the log.
  fallBack(log, key, std::isfinite(v) ? formatNumber(v) : std::string("no number"),
           formatNumber(lo) + " to " + formatNumber(hi), formatNumber(value));
}

void readSwitch(const SettingsStore& store, DebugLog& log, const char* key, bool& value) {
  if (!store.hasKey(key)) return;
  const int v = store.getInt(key);
  // A 2 is refused rather than read as true.
  if (v == 0 || v == 1) value = v == 1;
  else fallBack(log, key, std::to_string(v), "0 or 1", value ? "1" : "0");
}

void readChoice(const SettingsStore& store, DebugLog& log, const char* key, std::initializer_list<int> choices,
                const char* wanted, int& value) {
  if (!store.hasKey(key)) return;
  const int v = store.getInt(key);
  if (std::find(choices.begin(), choices.end(), v) != choices.end()) value = v;
  else fallBack(log, key, std::to_string(v), wanted, std::to_string(value));
}

// "KIND.KEY.FIELD" after the prefix.
bool splitLayoutKey(std::string_view rest, std::string_view& kind, std::string_view& key, std::string_view& field) {
  // The first and last dots split the name, so any dots between them belong to the key.
  // "level.fire.x" has them at 5 and 10, giving "level", "fire" and "x"; a lone dot or an empty
  // part is refused.
  const size_t a = rest.find('.'), b = rest.rfind('.');
  if (a == std::string_view::npos || b == a || a == 0 || b + 1 >= rest.size()) return false;
  kind = rest.substr(0, a);
  key = rest.substr(a + 1, b - a - 1);
  field = rest.substr(b + 1);
  return !key.empty();
}

// Each entry is judged by itself: a rejected scale does not stop the same control's x and y from
// being read.
void readPlacements(const SettingsStore& store, DebugLog& log, PlayerSettings& s) {
  for (const auto& [name, value] : store.entries()) {
    if (name.rfind(kLayoutPrefix, 0) != 0) continue;
    std::string_view kind, key, field;
    // Null when the entry is stored as another type, which is why v is tested before it is read.
    const float* v = std::get_if<float>(&value);
    const bool known = splitLayoutKey(std::string_view(name).substr(kLayoutPrefix.size()), kind, key, field) &&
                       (field == "x" || field == "y" || field == "scale");
    // Only scale has a range; x and y may be any finite number.
    const bool good = known && v && std::isfinite(*v) &&
                      (field != "scale" || (*v >= PlayerSettings::kMinControlScale && *v <= PlayerSettings::kMaxControlScale));
    if (!good) {
      log.line("settings: " + name + " is no placement of a control (x, y in pixels, scale 0.75 to 1.5); the control stays where the screen puts it");
      continue;
    }
    ControlPlacement& p = s.placementFor(kind, key);
    if (field == "x") p.offset.x = *v;
    else if (field == "y") p.offset.y = *v;
    else p.scale = *v;
  }
}

}  // namespace

void storeControlPlacements(SettingsStore& store, const PlayerSettings& settings, const std::string& kind) {
  // The closing dot keeps one kind from matching another whose name merely begins the same way.
  const std::string prefix = std::string(kLayoutPrefix) + kind + ".";
  for (const auto& [name, value] : store.entries())
    if (name.rfind(prefix, 0) == 0) store.deleteKey(name);
  for (const ControlPlacement& p : settings.placements) {
    // A control at zero offset and scale 1 gets no keys, and its old ones were removed above, so
    // it returns to the screen's own place. If any of the three differs, all three are written.
    if (p.kind != kind || (p.offset == Vec2{} && p.scale == 1)) continue;
    store.setFloat(prefix + p.key + ".x", p.offset.x);
    store.setFloat(prefix + p.key + ".y", p.offset.y);
    store.setFloat(prefix + p.key + ".scale", p.scale);
  }
}

PlayerSettings loadPlayerSettings(const SettingsStore& store, DebugLog& log) {
  PlayerSettings s;
  readFloat(store, log, kMasterVolume, 0, 1, s.masterVolume);
  readFloat(store, log, kMusicVolume, 0, 1, s.musicVolume);
  readFloat(store, log, kEffectsVolume, 0, 1, s.effectsVolume);
  readFloat(store, log, kTouchSensitivity, PlayerSettings::kMinSensitivity, PlayerSettings::kMaxSensitivity,
            s.touchSensitivity);
  readSwitch(store, log, kInvertY, s.invertY);
  readSwitch(store, log, kLeftHanded, s.leftHanded);
  readChoice(store, log, kQuality, {0, 1, 2}, "0, 1 or 2", s.quality);
  readChoice(store, log, kFrameRateCap, {30, 60}, "30 or 60", s.frameRateCap);
  readChoice(store, log, kRenderScale, {0, 50, 75, 100}, "0 (auto), 50, 75 or 100", s.renderScale);
  readPlacements(store, log, s);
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
  if (now.renderScale != before.renderScale) store.setInt(kRenderScale, now.renderScale);
}

}  // namespace ovr
