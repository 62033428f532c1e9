#include "flight/flight_registry.h"

#include "flight/Airplane.h"
#include "flight/ControlSurface.h"
#include "flight/Engine.h"
#include "flight/FlightPilot.h"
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
      .field("dimensions", &SimpleWing::dimensions, ranges::any)
      .field("applyForcesToCenter", &SimpleWing::applyForcesToCenter)
      .field("wing", &SimpleWing::wing)
      .field("liftMultiplier", &SimpleWing::liftMultiplier, ranges::any)
      .field("dragMultiplier", &SimpleWing::dragMultiplier, ranges::nonNegative)
      .field("liftCoefficient", &SimpleWing::liftCoefficient, ranges::any)
      .field("dragCoefficient", &SimpleWing::dragCoefficient, ranges::nonNegative)
      .field("liftForce", &SimpleWing::liftForce, ranges::any)
      .field("dragForce", &SimpleWing::dragForce, ranges::nonNegative)
      .field("angleOfAttack", &SimpleWing::angleOfAttack, ranges::any);
  r.add<ControlSurface>("ControlSurface")
      .field("max", &ControlSurface::max, ranges::nonNegative)
      .field("moveSpeed", &ControlSurface::moveSpeed, ranges::nonNegative)
      .field("deflection", &ControlSurface::deflection, ranges::any)
      .field("angle", &ControlSurface::angle, ranges::any)
      .op("Deflection", &ControlSurface::Deflection);
  r.add<flight::Engine>("Engine").field("throttle", &flight::Engine::throttle, ranges::any).field("thrust", &flight::Engine::thrust, ranges::nonNegative);
  r.add<Airplane>("Airplane")
      .field("elevator", &Airplane::elevator)
      .field("aileronLeft", &Airplane::aileronLeft)
      .field("aileronRight", &Airplane::aileronRight)
      .field("rudder", &Airplane::rudder)
      .field("engine", &Airplane::engine)
      .field("weapons", &Airplane::weapons)
      .field("brakes", &Airplane::brakes)
      .field("brakeTorque", &Airplane::brakeTorque, ranges::nonNegative)
      .field("throttle", &Airplane::throttle, ranges::any)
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
      .field("reloadTime", &WeaponDropper::reloadTime, ranges::nonNegative)
      .field("wep", &WeaponDropper::wep)
      .field("cooldown", &WeaponDropper::cooldown, ranges::nonNegative);
  r.add<Weapon>("Weapon").field("trail", &Weapon::trail).field("engine", &Weapon::engine);
  r.add<Shooter>("Shooter")
      .field("launchSpeed", &Shooter::launchSpeed, ranges::nonNegative)
      .field("launchOnStart", &Shooter::launchOnStart)
      .op("Launch", static_cast<void (Shooter::*)()>(&Shooter::Launch))
      .op("Launch", static_cast<void (Shooter::*)(float)>(&Shooter::Launch));
  r.add<StoresMagazine>("StoresMagazine")
      .field("stations", &StoresMagazine::stations)
      .field("Loads", &StoresMagazine::Loads, ranges::nonNegative)
      .field("Status", &StoresMagazine::Status)
      .field("RunwayX", &StoresMagazine::RunwayX, ranges::any)
      .field("RunwayZ", &StoresMagazine::RunwayZ, ranges::any)
      .field("RearmSpeed", &StoresMagazine::RearmSpeed, ranges::nonNegative)
      .output("left", &StoresMagazine::left, ranges::nonNegative);
  r.add<FlightPilot>("FlightPilot")
      .field("plane", &FlightPilot::plane)
      .field("stores", &FlightPilot::stores)
      .field("mission", &FlightPilot::mission)
      .field("cruiseHeight", &FlightPilot::cruiseHeight, ranges::nonNegative)
      .field("attackHeight", &FlightPilot::attackHeight, ranges::nonNegative)
      .field("maxBank", &FlightPilot::maxBank, ranges::between(0, 80))
      .field("approachSpeed", &FlightPilot::approachSpeed, ranges::nonNegative)
      .field("touchdownZ", &FlightPilot::touchdownZ, ranges::any)
      .field("glideSlope", &FlightPilot::glideSlope, ranges::between(0, 1))
      .field("hillMargin", &FlightPilot::hillMargin, ranges::nonNegative)
      .output("releases", &FlightPilot::releases, ranges::nonNegative)
      .op("Engage", &FlightPilot::Engage);
  using SM = StrikeMission;
  r.add<SM>("StrikeMission")
      .field("plane", &SM::plane)
      .field("Counter", &SM::Counter)
      .field("Objective", &SM::Objective)
      .field("Markers", &SM::Markers)
      .field("Cross", &SM::Cross)
      .field("FlightPath", &SM::FlightPath)
      .field("Scattered", &SM::Scattered)
      .field("ScatterSpots", &SM::ScatterSpots)
      .field("Wreck", &SM::Wreck)
      .field("DefeatPanel", &SM::DefeatPanel)
      .field("ResultPanel", &SM::ResultPanel)
      .field("ResultTime", &SM::ResultTime)
      .field("ResultCash", &SM::ResultCash)
      .field("ResultBest", &SM::ResultBest)
      .field("HideAtEnd", &SM::HideAtEnd)
      .field("MaxSinkRate", &SM::MaxSinkRate, ranges::nonNegative)
      .field("MaxBank", &SM::MaxBank, ranges::between(0, 180))
      .field("RunwayX", &SM::RunwayX, ranges::any)
      .field("RunwayZ", &SM::RunwayZ, ranges::any)
      .field("StopSpeed", &SM::StopSpeed, ranges::nonNegative)
      .field("CashPerTarget", &SM::CashPerTarget, ranges::nonNegative)
      .field("LandingBonus", &SM::LandingBonus, ranges::nonNegative)
      .output("destroyed", &SM::destroyed, ranges::nonNegative)
      .output("total", &SM::total, ranges::nonNegative)
      .output("wrecked", &SM::wrecked)
      .output("finished", &SM::finished)
      .output("elapsed", &SM::elapsed, ranges::nonNegative)
      .output("earned", &SM::earned, ranges::nonNegative);
  r.add<GroundTarget>("GroundTarget").field("blast", &GroundTarget::blast).field("blastLife", &GroundTarget::blastLife, ranges::any);
}

}  // namespace ovr
