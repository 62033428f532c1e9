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
#include "vehicles/movecar.h"
#include "vehicles/poweCar.h"

namespace ovr {
namespace {

std::string carSlips(const movecar& car) {
  if (car.wc.size() < 4)
    return "field 'wc': a car needs at least four wheels, it has " + std::to_string(car.wc.size());
  if (car.wct.size() < car.wc.size())
    return "field 'wct': " + std::to_string(car.wct.size()) + " wheel models for " + std::to_string(car.wc.size()) +
           " wheels";
  return {};
}

std::string pathSlips(const CarEngine& car) {
  const Object* path = car.path.get();
  if (!path) return "field 'path': no waypoint container";
  if (path->transform().childCount() == 0)
    return "field 'path': '" + path->name() + "' has no waypoints below it";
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
  r.add<LapBoard>("LapBoard").field("race", &LapBoard::race).field("text", &LapBoard::text);
}

}  // namespace ovr
