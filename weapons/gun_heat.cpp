#include "weapons/gun_heat.h"

#include "platform/object.h"

namespace ovr {
namespace {

// A gun without a published smoke object heats and cools all the same.
void showSmoke(const Ref<Object>& smoke, bool on) {
  if (Object* s = smoke.get()) s->setActive(on);
}

}  // namespace

bool clampHeat(float& heat, const Ref<Object>& smoke) {
  if (heat <= 0) {
    heat = 0;
    showSmoke(smoke, false);
    return false;
  }
  bool full = heat >= kFullHeat;
  if (full) {
    heat = kFullHeat;
    showSmoke(smoke, true);
  }
  if (heat <= kSmokeOffHeat) showSmoke(smoke, false);
  return full;
}

float heatRate(Engine& engine, float boughtRate) {
  return engine.store().hasKey(kHeatRateKey) ? boughtRate : kBuiltInHeatRate;
}

float clampSpin(float spin) {
  if (spin >= kMaxSpin) return kMaxSpin;
  if (spin <= 0) return 0;
  return spin;
}

}  // namespace ovr
