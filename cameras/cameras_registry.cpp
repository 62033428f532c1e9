#include "cameras/cameras_registry.h"

#include "cameras/Bonfire.h"
#include "cameras/CameraCantrol.h"
#include "cameras/CameraCantrool.h"
#include "cameras/CameraGanFollwr.h"
#include "cameras/CameraMator.h"
#include "cameras/CameraMatortovu.h"
#include "cameras/cameratransform.h"
#include "cameras/cmaera.h"
#include "cameras/colorSlid.h"
#include "cameras/moveCamer.h"
#include "cameras/ww.h"
#include "platform/registry.h"

namespace ovr {

void registerCameras(Registry& r) {
  r.add<CameraCantrool>("CameraCantrool")
      .field("PointCamera", &CameraCantrool::PointCamera)
      .field("pointcamiraRotet", &CameraCantrool::pointcamiraRotet)
      .field("TouchField", &CameraCantrool::TouchField)
      .field("CameraAngleY", &CameraCantrool::CameraAngleY, ranges::any)
      .field("CameraAngleSpeed", &CameraCantrool::CameraAngleSpeed, ranges::any)
      .field("CameraPosY", &CameraCantrool::CameraPosY, ranges::any)
      .field("CameraPosSpeed", &CameraCantrool::CameraPosSpeed, ranges::nonNegative)
      .field("CameraPosZ", &CameraCantrool::CameraPosZ, ranges::any);
  r.add<CameraCantrol>("CameraCantrol")
      .field("CameraSpeed", &CameraCantrol::CameraSpeed, ranges::nonNegative)
      .field("CameraFollowObj", &CameraCantrol::CameraFollowObj)
      .field("clmpAngle", &CameraCantrol::clmpAngle, ranges::any)
      .field("InputServie", &CameraCantrol::InputServie, ranges::any)
      .field("muoseX", &CameraCantrol::muoseX, ranges::any)
      .field("muoseY", &CameraCantrol::muoseY, ranges::any)
      .field("fonlnputX", &CameraCantrol::fonlnputX, ranges::any)
      .field("fonlnputZ", &CameraCantrol::fonlnputZ, ranges::any)
      .field("rotX", &CameraCantrol::rotX, ranges::any)
      .field("rotY", &CameraCantrol::rotY, ranges::any);
  r.add<cameratransform>("cameratransform")
      .field("Car", &cameratransform::Car)
      .field("MoveCanera", &cameratransform::MoveCanera)
      .field("currentX", &cameratransform::currentX, ranges::any)
      .field("currentY", &cameratransform::currentY, ranges::any)
      .field("distance", &cameratransform::distance, ranges::nonNegative)
      .op("moust", &cameratransform::moust)
      .op("moustUp", &cameratransform::moustUp);
  r.add<moveCamer>("moveCamer")
      .field("lookAt", &moveCamer::lookAt)
      .field("camTransform", &moveCamer::camTransform)
      .field("distance", &moveCamer::distance, ranges::nonNegative)
      .field("currentY", &moveCamer::currentY, ranges::any)
      .field("cameraspeed", &moveCamer::cameraspeed, ranges::nonNegative)
      .field("sensitivityX", &moveCamer::sensitivityX, ranges::nonNegative)
      .field("sensitivityY", &moveCamer::sensitivityY, ranges::nonNegative);
  r.add<CameraMator>("CameraMator")
      .field("LookAt", &CameraMator::LookAt)
      .field("offset", &CameraMator::offset, ranges::any)
      .field("desardPositon", &CameraMator::desardPositon, ranges::any)
      .field("SwipResistins", &CameraMator::SwipResistins, ranges::any)
      .field("TouchPlsitoin", &CameraMator::TouchPlsitoin, ranges::nonNegative)
      .field("smarthSpeed", &CameraMator::smarthSpeed, ranges::nonNegative)
      .field("distance", &CameraMator::distance, ranges::nonNegative)
      .field("yoffset", &CameraMator::yoffset, ranges::any)
      .op("SlideCamera", &CameraMator::SlideCamera);
  r.add<CameraMatortovu>("CameraMatortovu")
      .field("Follwo", &CameraMatortovu::Follwo)
      .field("rotx", &CameraMatortovu::rotx, ranges::any)
      .field("roty", &CameraMatortovu::roty, ranges::any)
      .field("rotz", &CameraMatortovu::rotz, ranges::any);
  r.add<CameraGanFollwr>("CameraGanFollwr").field("Gun", &CameraGanFollwr::Gun);
  r.add<Bonfire>("Bonfire")
      .field("light", &Bonfire::light)
      .field("lastUpdate", &Bonfire::lastUpdate, ranges::any)
      .field("desiredRange", &Bonfire::desiredRange, ranges::nonNegative)
      .field("updateFrequency", &Bonfire::updateFrequency, ranges::any);
  r.add<cmaera>("cmaera").field("w", &cmaera::w, ranges::any);
  r.add<colorSlid>("colorSlid").field("colospeed", &colorSlid::colospeed, ranges::nonNegative);
  r.add<ww>("ww");
}

}  // namespace ovr
