#include "flight/flight_registry.h"

#include "flight/Airplane.h"
#include "flight/ControlSurface.h"
#include "flight/Engine.h"
#include "flight/GearVisuals.h"
#include "flight/GroundTarget.h"
#include "flight/HeadsUpDisplay.h"
#include "flight/LookAt.h"
#include "flight/Shooter.h"
#include "flight/StoresMagazine.h"
#include "flight/StrikeMission.h"
#include "flight/SimpleWing.h"
#include "flight/Weapon.h"
#include "flight/WeaponDropper.h"
#include "flight/WingCurves.h"
#include "platform/registry.h"

namespace ovr {

void registerFlight(Registry& r) {
  using namespace flight;
  r.add<WingCurves>("WingCurves")
      .field("description", &WingCurves::description)
      .field("lift", &WingCurves::lift)
      .field("drag", &WingCurves::drag);
  r.add<SimpleWing>("SimpleWing")
      .field("dimensions", &SimpleWing::dimensions)
      .field("applyForcesToCenter", &SimpleWing::applyForcesToCenter)
      .field("wing", &SimpleWing::wing)
      .field("liftMultiplier", &SimpleWing::liftMultiplier)
      .field("dragMultiplier", &SimpleWing::dragMultiplier)
      .field("liftCoefficient", &SimpleWing::liftCoefficient)
      .field("dragCoefficient", &SimpleWing::dragCoefficient)
      .field("liftForce", &SimpleWing::liftForce)
      .field("dragForce", &SimpleWing::dragForce)
      .field("angleOfAttack", &SimpleWing::angleOfAttack);
  r.add<ControlSurface>("ControlSurface")
      .field("max", &ControlSurface::max)
      .field("moveSpeed", &ControlSurface::moveSpeed)
      .field("deflection", &ControlSurface::deflection)
      .field("angle", &ControlSurface::angle)
      .op("Deflection", &ControlSurface::Deflection);
  r.add<flight::Engine>("Engine").field("throttle", &flight::Engine::throttle).field("thrust", &flight::Engine::thrust);
  r.add<Airplane>("Airplane")
      .field("elevator", &Airplane::elevator)
      .field("aileronLeft", &Airplane::aileronLeft)
      .field("aileronRight", &Airplane::aileronRight)
      .field("rudder", &Airplane::rudder)
      .field("engine", &Airplane::engine)
      .field("weapons", &Airplane::weapons)
      .field("throttle", &Airplane::throttle)
      .field("yawDefined", &Airplane::yawDefined);
  r.add<HeadsUpDisplay>("HeadsUpDisplay")
      .field("plane", &HeadsUpDisplay::plane)
      .field("fpm", &HeadsUpDisplay::fpm)
      .field("cross", &HeadsUpDisplay::cross);
  r.add<GearVisuals>("GearVisuals")
      .field("wheels", &GearVisuals::wheels)
      .field("wheelVisualizerPrefab", &GearVisuals::wheelVisualizerPrefab);
  r.add<LookAt>("LookAt").field("lookAt", &LookAt::lookAt);
  r.add<WeaponDropper>("WeaponDropper")
      .field("weaponPrefab", &WeaponDropper::weaponPrefab)
      .field("reloadTime", &WeaponDropper::reloadTime)
      .field("wep", &WeaponDropper::wep)
      .field("cooldown", &WeaponDropper::cooldown);
  r.add<Weapon>("Weapon").field("trail", &Weapon::trail).field("engine", &Weapon::engine);
  r.add<Shooter>("Shooter")
      .field("launchSpeed", &Shooter::launchSpeed)
      .field("launchOnStart", &Shooter::launchOnStart)
      .op("Launch", static_cast<void (Shooter::*)()>(&Shooter::Launch))
      .op("Launch", static_cast<void (Shooter::*)(float)>(&Shooter::Launch));
  r.add<StoresMagazine>("StoresMagazine")
      .field("stations", &StoresMagazine::stations)
      .field("Loads", &StoresMagazine::Loads)
      .field("Status", &StoresMagazine::Status)
      .field("RunwayX", &StoresMagazine::RunwayX)
      .field("RunwayZ", &StoresMagazine::RunwayZ)
      .field("RearmSpeed", &StoresMagazine::RearmSpeed)
      .output("left", &StoresMagazine::left);
  using SM = StrikeMission;
  r.add<SM>("StrikeMission")
      .field("plane", &SM::plane)
      .field("Counter", &SM::Counter)
      .field("Objective", &SM::Objective)
      .field("Markers", &SM::Markers)
      .field("Scattered", &SM::Scattered)
      .field("ScatterSpots", &SM::ScatterSpots)
      .field("Wreck", &SM::Wreck)
      .field("DefeatPanel", &SM::DefeatPanel)
      .field("ResultPanel", &SM::ResultPanel)
      .field("ResultTime", &SM::ResultTime)
      .field("ResultCash", &SM::ResultCash)
      .field("ResultBest", &SM::ResultBest)
      .field("HideAtEnd", &SM::HideAtEnd)
      .field("MaxSinkRate", &SM::MaxSinkRate)
      .field("MaxBank", &SM::MaxBank)
      .field("RunwayX", &SM::RunwayX)
      .field("RunwayZ", &SM::RunwayZ)
      .field("StopSpeed", &SM::StopSpeed)
      .field("CashPerTarget", &SM::CashPerTarget)
      .field("LandingBonus", &SM::LandingBonus)
      .output("destroyed", &SM::destroyed)
      .output("total", &SM::total)
      .output("wrecked", &SM::wrecked)
      .output("finished", &SM::finished)
      .output("elapsed", &SM::elapsed)
      .output("earned", &SM::earned);
  r.add<GroundTarget>("GroundTarget").field("blast", &GroundTarget::blast).field("blastLife", &GroundTarget::blastLife);
}

}  // namespace ovr
