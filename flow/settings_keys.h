// The stored keys of the player's settings: keys of their own that nothing
// else in the game reads or writes. A value that is broken or out of range
// reads as its default, with one log line naming the key.
#pragma once

#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/player_settings.h"
#include "platform/store.h"

namespace ovr {

namespace settings_keys {
inline constexpr const char* kMasterVolume = "SettingsMasterVolume";    // float 0..1
inline constexpr const char* kMusicVolume = "SettingsMusicVolume";      // float 0..1
inline constexpr const char* kEffectsVolume = "SettingsEffectsVolume";  // float 0..1
inline constexpr const char* kTouchSensitivity = "SettingsTouchSensitivity";  // float 0.25..3
inline constexpr const char* kInvertY = "SettingsInvertY";              // int 0 or 1
inline constexpr const char* kLeftHanded = "SettingsLeftHanded";        // int 0 or 1
inline constexpr const char* kQuality = "SettingsQuality";              // int 0..2
inline constexpr const char* kFrameRateCap = "SettingsFrameRateCap";    // int 30 or 60
inline constexpr const char* kRenderScale = "SettingsRenderScale";      // int 0 (auto), 50, 75 or 100
// A placed control: "SettingsLayout.KIND.KEY.x" and ".y" (float, reference pixels) and
// ".scale" (float 0.75..1.5), for instance "SettingsLayout.level.fire.x".
inline constexpr std::string_view kLayoutPrefix = "SettingsLayout.";
}  // namespace settings_keys

// The settings as stored, each absent key at its default.
PlayerSettings loadPlayerSettings(const SettingsStore& store, DebugLog& log);
// Writes every key whose value differs from what `before` held.
void storePlayerSettings(SettingsStore& store, const PlayerSettings& now, const PlayerSettings& before);
// Replaces the stored placements of one kind of screen with the settings' own.
void storeControlPlacements(SettingsStore& store, const PlayerSettings& settings, const std::string& kind);

}  // namespace ovr
