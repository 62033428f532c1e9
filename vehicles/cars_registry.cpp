#include "vehicles/cars_registry.h"

#include <string>

#include "platform/registry.h"
#include "vehicles/CantrollMobeli.h"
#include "vehicles/CarEngine.h"
#include "vehicles/CarIA.h"
#include "vehicles/CarWheel.h"
#include "vehicles/CheckPointEvent.h"
#include "vehicles/DamegeCar.h"
#include "vehicles/LapBoard.h"
#include "vehicles/MoveCarAI.h"
#include "vehicles/Path.h"
#include "vehicles/RaceDirector.h"
#include "vehicles/RacePilot.h"
#include "vehicles/RaceRecordLabel.h"
#include "vehicles/movecar.h"
#include "vehicles/poweCar.h"

namespace ovr {
namespace {

// The car indexes wheels 0, 1 and 3 directly, so four is the smallest count that keeps those reads
// inside the list. Only the first complaint is returned: a car with 3 wheels and no models hears
// about the wheels alone.
std::string carSlips(const movecar& car) {
  if (car.wc.size() < 4)
    return "field 'wc': a car needs at least four wheels, it has " + std::to_string(car.wc.size());
  // Models are looked up by their wheel's index, so 4 wheels with 3 models would read past the end
  // at index 3. Spare models pass and are never moved by the car.
  if (car.wct.size() < car.wc.size())
    return "field 'wct': " + std::to_string(car.wct.size()) + " wheel models for " + std::to_string(car.wc.size()) +
           " wheels";
  return {};
}

// The null test must stay first, because the next test and its message go through the pointer.
std::string pathSlips(const CarEngine& car) {
  const Object* path = car.path.get();
  if (!path) return "field 'path': no waypoint container";
  // Direct children are enough to count: without one there can be no deeper descendant either.
  if (path->transform().childCount() == 0)
    return "field 'path': '" + path->name() + "' has no waypoints below it";
  return {};
}

std::string raceSlips(const RaceDirector& race) {
  if (!race.race) return "field 'race': no checkpoint manager";
  if (!race.player) return "field 'player': no car";
  const Object* route = race.route.get();
  if (!route) return "field 'route': no waypoint container";
  if (route->transform().childCount() < 2)
    return "field 'route': '" + route->name() + "' needs at least two waypoints below it";
  if (race.laps < 1) return "field 'laps': a race needs at least one lap, it has " + std::to_string(race.laps);
  if (!(race.timeLimit > 0)) return "field 'timeLimit': must be above 0";
  for (size_t i = 0; i < race.rivals.size(); ++i)
    if (!race.rivals[i]) return "field 'rivals': entry " + std::to_string(i) + " names no CarEngine";
  for (size_t i = 0; i < race.grid.size(); ++i)
    if (!race.grid[i]) return "field 'grid': entry " + std::to_string(i) + " names no object";
  return {};
}

}  // namespace

void registerCars(Registry& r) {
  r.add<movecar>("movecar")
      .field("moveUp", &movecar::moveUp, ranges::any)
      .field("moveDown", &movecar::moveDown, ranges::any)
      .field("steer", &movecar::steer, ranges::any)
      .field("wc", &movecar::wc)
      .field("wct", &movecar::wct)
      .field("speedK", &movecar::speedK)
      .field("ColorSpeed", &movecar::ColorSpeed)
      .field("audioSource", &movecar::audioSource)
      .field("UpCar", &movecar::UpCar)
      .field("DownCar", &movecar::DownCar)
      .field("Left", &movecar::Left)
      .field("Right", &movecar::Right)
      .field("breakCar", &movecar::breakCar)
      .field("CameraAngleY", &movecar::CameraAngleY, ranges::any)
      .field("CameraAngleSpeed", &movecar::CameraAngleSpeed, ranges::any)
      .field("CameraPosY", &movecar::CameraPosY, ranges::any)
      .field("CameraPosZ", &movecar::CameraPosZ, ranges::any)
      .field("CameraPosSpeed", &movecar::CameraPosSpeed, ranges::nonNegative)
      .field("TouchField", &movecar::TouchField)
      .field("pointcamiraRotet", &movecar::pointcamiraRotet)
      .op("UpMove", &movecar::UpMove)
      .op("stopUpMove", &movecar::stopUpMove)
      .op("DownMove", &movecar::DownMove)
      .op("StopDownMove", &movecar::StopDownMove)
      .op("LeftMove", &movecar::LeftMove)
      .op("StopLeftMove", &movecar::StopLeftMove)
      .op("RightMone", &movecar::RightMone)
      .op("stopRightMove", &movecar::stopRightMove)
      .op("BreakMove", &movecar::BreakMove)
      .op("StopBreakMove", &movecar::StopBreakMove)
      .op("updatesteer", &movecar::updatesteer)
      .output("speedRotrt", &movecar::speedRotrt)
      .output("SpeedSound", &movecar::SpeedSound)
      .check(&carSlips);
  r.add<CantrollMobeli>("CantrollMobeli").field("fixedJoystick", &CantrollMobeli::fixedJoystick);
  r.add<poweCar>("poweCar").field("slider", &poweCar::slider);
  r.add<CarEngine>("CarEngine")
      .field("path", &CarEngine::path)
      .field("maxSteerAngle", &CarEngine::maxSteerAngle, ranges::any)
      .field("wheelFL", &CarEngine::wheelFL)
      .field("wheelFR", &CarEngine::wheelFR)
      .field("wheelRL", &CarEngine::wheelRL)
      .field("wheelRR", &CarEngine::wheelRR)
      .field("maxMotorTorque", &CarEngine::maxMotorTorque, ranges::nonNegative)
      .field("maxBrakeTorque", &CarEngine::maxBrakeTorque, ranges::nonNegative)
      .field("maxSpeed", &CarEngine::maxSpeed, ranges::nonNegative)
      .output("currentSpeed", &CarEngine::currentSpeed, ranges::any)
      .field("centerOfMass", &CarEngine::centerOfMass, ranges::any)
      .field("isBraking", &CarEngine::isBraking)
      .field("textureNormal", &CarEngine::textureNormal)
      .field("textureBraking", &CarEngine::textureBraking)
      .field("carRenderer", &CarEngine::carRenderer)
      .field("nodes", &CarEngine::nodes)
      .output("currectNode", &CarEngine::currectNode, ranges::any)
      .check(&pathSlips);
  r.add<Path>("Path").field("lineColor", &Path::lineColor).field("nodes", &Path::nodes);
  r.add<CarIA>("CarIA")
      .field("EnemyPlayer", &CarIA::EnemyPlayer)
      .field("WCEnemy", &CarIA::WCEnemy)
      .field("SpeedCar", &CarIA::SpeedCar, ranges::nonNegative)
      .field("maxSteerAngle", &CarIA::maxSteerAngle, ranges::any)
      .output("Distinstion", &CarIA::Distinstion, ranges::any);
  r.add<CarWheel>("CarWheel").field("targetWheel", &CarWheel::targetWheel);
  r.add<MoveCarAI>("MoveCarAI")
      .field("DistnionPoint", &MoveCarAI::DistnionPoint)
      .output("Renge", &MoveCarAI::Renge, ranges::any)
      .field("agent", &MoveCarAI::agent);
  r.add<CheckPointEvent>("CheckPointEvent").field("cpManager", &CheckPointEvent::cpManager);
  r.add<DamegeCar>("DamegeCar")
      .field("Destroy", &DamegeCar::Destroy)
      .field("Trir", &DamegeCar::Trir)
      .field("Trirest", &DamegeCar::Trirest)
      .field("Color", &DamegeCar::Color)
      .field("Black", &DamegeCar::Black)
      .field("FierDamege", &DamegeCar::FierDamege)
      .field("AudoiDamege", &DamegeCar::AudoiDamege)
      .field("time", &DamegeCar::time, ranges::nonNegative)
      .output("tiemEnd", &DamegeCar::tiemEnd, ranges::nonNegative);
  r.add<LapBoard>("LapBoard")
      .field("race", &LapBoard::race)
      .field("text", &LapBoard::text)
      .field("laps", &LapBoard::laps, ranges::atLeast(1))
      .field("checkpointText", &LapBoard::checkpointText);
  r.add<RaceDirector>("RaceDirector")
      .field("race", &RaceDirector::race)
      .field("player", &RaceDirector::player)
      .field("rivals", &RaceDirector::rivals)
      .field("route", &RaceDirector::route)
      .field("grid", &RaceDirector::grid)
      .field("laps", &RaceDirector::laps, ranges::atLeast(1))
      .field("countdown", &RaceDirector::countdown, ranges::nonNegative)
      .field("timeLimit", &RaceDirector::timeLimit, ranges::positive)
      .field("prizes", &RaceDirector::prizes, ranges::nonNegative)
      .field("stuckAfter", &RaceDirector::stuckAfter, ranges::positive)
      .field("stuckSpeed", &RaceDirector::stuckSpeed, ranges::nonNegative)
      .field("overAfter", &RaceDirector::overAfter, ranges::nonNegative)
      .field("rivalSpread", &RaceDirector::rivalSpread, ranges::nonNegative)
      .field("aimAhead", &RaceDirector::aimAhead, ranges::nonNegative)
      .field("countdownText", &RaceDirector::countdownText)
      .field("timeText", &RaceDirector::timeText)
      .field("placeText", &RaceDirector::placeText)
      .field("bestText", &RaceDirector::bestText)
      .field("arrow", &RaceDirector::arrow)
      .field("hud", &RaceDirector::hud)
      .field("resultPanel", &RaceDirector::resultPanel)
      .field("resultTitle", &RaceDirector::resultTitle)
      .field("resultTime", &RaceDirector::resultTime)
      .field("resultPlace", &RaceDirector::resultPlace)
      .field("resultCash", &RaceDirector::resultCash)
      .field("resultBest", &RaceDirector::resultBest)
      .output("raceTime", &RaceDirector::raceTime, ranges::nonNegative)
      .output("place", &RaceDirector::place, ranges::nonNegative)
      .output("started", &RaceDirector::started)
      .output("finished", &RaceDirector::finished)
      .output("won", &RaceDirector::won)
      .output("lastLap", &RaceDirector::lastLap, ranges::nonNegative)
      .output("bestLap", &RaceDirector::bestLap, ranges::nonNegative)
      .output("bestTime", &RaceDirector::bestTime, ranges::nonNegative)
      .output("resets", &RaceDirector::resets, ranges::nonNegative)
      .op("RaceAgain", &RaceDirector::RaceAgain)
      .op("Mian", &RaceDirector::Mian)
      .check(&raceSlips);
  r.add<RacePilot>("RacePilot")
      .field("car", &RacePilot::car)
      .field("route", &RacePilot::route)
      .field("lookAhead", &RacePilot::lookAhead, ranges::nonNegative)
      .field("straightSpeed", &RacePilot::straightSpeed, ranges::nonNegative)
      .field("bendSpeed", &RacePilot::bendSpeed, ranges::nonNegative)
      .field("bendLook", &RacePilot::bendLook, ranges::nonNegative)
      .op("Engage", &RacePilot::Engage);
  r.add<RaceRecordLabel>("RaceRecordLabel").field("text", &RaceRecordLabel::text);
}

}  // namespace ovr
