// The heat gauge both player guns share: heating while firing, the clamp to
// 0..100 and the overheat smoke that shows at 100 and hides again at 70.
#pragma once

#include <string_view>

#include "platform/engine.h"
#include "platform/ref.h"

namespace ovr {

inline constexpr std::string_view kHeatRateKey = "Hotafier211";
// Heat per second of firing while no fire-rate step has been bought.
inline constexpr float kBuiltInHeatRate = 15;
inline constexpr float kFullHeat = 100;
inline constexpr float kSmokeOffHeat = 70;
// Cooling counts frames, not seconds.
inline constexpr float kCoolingPerFrame = 0.5f;
inline constexpr float kSpinSlowPerFrame = 8;
inline constexpr float kSpinGainPerFrame = 10;
inline constexpr float kMaxSpin = 1000;

// Clamps the heat and shows or hides the smoke. Returns true when the gun has
// just reached full heat (the trigger-held flag drops then).
bool clampHeat(float& heat, const Ref<Object>& smoke);

// The heat rate in force: the bought rate while its key is stored, else the built-in one.
float heatRate(Engine& engine, float boughtRate);

// The barrels' spin after a frame of cooling: kept within 0..1000.
float clampSpin(float spin);

}  // namespace ovr
