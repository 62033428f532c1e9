#include "weapons/Turrets1.h"

#include <string_view>

#include "flow/manegerComvrs.h"
#include "platform/engine.h"
#include "shop/CantrollGun.h"
#include "weapons/FierGan.h"

namespace ovr {
namespace {

constexpr std::string_view kLevelScene = "Scene3";

}  // namespace

void Turrets1::onFirstFrame() {
  lookInstn = lookInstn1 = lookInstn2 = lookInstn3 = true;
  m_somkFier = somkFier;
  if (DestryTurFier.size() < kGunCount) DestryTurFier.resize(kGunCount);
}

bool& Turrets1::mayMount(int gun) {
  switch (gun) {
    case 0: return lookInstn;
    case 1: return lookInstn1;
    case 2: return lookInstn2;
    default: return lookInstn3;
  }
}

void Turrets1::onFrame() {
  // In the levels the mount carries the gun taken along, elsewhere the one the shop shows.
  numberTurFier = static_cast<float>(manegerComvrs::sceneManager == kLevelScene ? CantrollGun::numbreGunChange
                                                                                : CantrollGun::numbreGun);
  const int gun = static_cast<int>(numberTurFier);
  // Once per change of choice; a number outside 0..3 leaves the mount as it is.
  if (gun >= 0 && gun < kGunCount && numberTurFier == static_cast<float>(gun) && mayMount(gun)) mount(gun);
  // Last, so a mount without a slider still swaps its guns.
  slider->setValue(FierGan::ma_floatSliderGunFier);
}

void Turrets1::mount(int gun) {
  Engine& e = engine();
  for (int other = 0; other < kGunCount; ++other) {
    if (other == gun) continue;
    if (Object* old = DestryTurFier[static_cast<size_t>(other)].get()) e.remove(*old);
    DestryTurFier[static_cast<size_t>(other)] = nullptr;
  }
  const Transform& at = PositonTur->transform();
  DestryTurFier[static_cast<size_t>(gun)] =
      e.spawn(*TurFier[static_cast<size_t>(gun)], at.position(), at.rotation(), PositonTur.get());
  for (int n = 0; n < kGunCount; ++n) mayMount(n) = n != gun;
}

}  // namespace ovr
