/*
 * Describes the camera components to the registry, one chain per class, pairing each string with a
 * member pointer. Both the class and member strings are spelled exactly as in the code, so
 * renaming a member means deciding whether its string may change too. Static members are not
 * listed: taking their address yields a plain pointer, not a member pointer.
 */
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
  // CamreaTach is static and so stays out of this chain; the touch field writes it directly.
  r.add<CameraCantrool>("CameraCantrool")
      .field("PointCamera", &CameraCantrool::PointCamera)
      .field("pointcamiraRotet", &CameraCantrool::pointcamiraRotet)
      .field("TouchField", &CameraCantrool::TouchField)
      .field("CameraAngleY", &CameraCantrool::CameraAngleY)
      .field("CameraAngleSpeed", &CameraCantrool::CameraAngleSpeed)
      .field("CameraPosY", &CameraCantrool::CameraPosY)
      .field("CameraPosSpeed", &CameraCantrool::CameraPosSpeed)
      .field("CameraPosZ", &CameraCantrool::CameraPosZ);
  // A preset rotX or rotY is lost, since the first frame reads both from the local rotation; the
  // muose and fonlnput values are overwritten every frame.
  r.add<CameraCantrol>("CameraCantrol")
      .field("CameraSpeed", &CameraCantrol::CameraSpeed)
      .field("CameraFollowObj", &CameraCantrol::CameraFollowObj)
      .field("clmpAngle", &CameraCantrol::clmpAngle)
      .field("InputServie", &CameraCantrol::InputServie)
      .field("muoseX", &CameraCantrol::muoseX)
      .field("muoseY", &CameraCantrol::muoseY)
      .field("fonlnputX", &CameraCantrol::fonlnputX)
      .field("fonlnputZ", &CameraCantrol::fonlnputZ)
      .field("rotX", &CameraCantrol::rotX)
      .field("rotY", &CameraCantrol::rotY);
  // The two operations switch MoveCanera on and off. Car is looked up again by tag every frame, so
  // a value set here does not last.
  r.add<cameratransform>("cameratransform")
      .field("Car", &cameratransform::Car)
      .field("MoveCanera", &cameratransform::MoveCanera)
      .field("currentX", &cameratransform::currentX)
      .field("currentY", &cameratransform::currentY)
      .field("distance", &cameratransform::distance)
      .op("moust", &cameratransform::moust)
      .op("moustUp", &cameratransform::moustUp);
  // The orbit yaw currentX is static and not listed, while the pitch currentY belongs to each
  // camera. camTransform is replaced on the first frame.
  r.add<moveCamer>("moveCamer")
      .field("lookAt", &moveCamer::lookAt)
      .field("camTransform", &moveCamer::camTransform)
      .field("distance", &moveCamer::distance)
      .field("currentY", &moveCamer::currentY)
      .field("cameraspeed", &moveCamer::cameraspeed)
      .field("sensitivityX", &moveCamer::sensitivityX)
      .field("sensitivityY", &moveCamer::sensitivityY);
  // The first frame builds offset from yoffset and distance, so changing those two later does not
  // move the camera; changing offset does.
  r.add<CameraMator>("CameraMator")
      .field("LookAt", &CameraMator::LookAt)
      .field("offset", &CameraMator::offset)
      .field("desardPositon", &CameraMator::desardPositon)
      .field("SwipResistins", &CameraMator::SwipResistins)
      .field("TouchPlsitoin", &CameraMator::TouchPlsitoin)
      .field("smarthSpeed", &CameraMator::smarthSpeed)
      .field("distance", &CameraMator::distance)
      .field("yoffset", &CameraMator::yoffset)
      .op("SlideCamera", &CameraMator::SlideCamera);
  // All three rates default to 0, and with rotz at 0 the camera never moves towards Follwo.
  r.add<CameraMatortovu>("CameraMatortovu")
      .field("Follwo", &CameraMatortovu::Follwo)
      .field("rotx", &CameraMatortovu::rotx)
      .field("roty", &CameraMatortovu::roty)
      .field("rotz", &CameraMatortovu::rotz);
  // Gun must be set before the first frame, as onFrame uses it without a check.
  r.add<CameraGanFollwr>("CameraGanFollwr").field("Gun", &CameraGanFollwr::Gun);
  // light is taken anew on the first frame; lastUpdate and desiredRange are running state that
  // onFrame rewrites at each draw.
  r.add<Bonfire>("Bonfire")
      .field("light", &Bonfire::light)
      .field("lastUpdate", &Bonfire::lastUpdate)
      .field("desiredRange", &Bonfire::desiredRange)
      .field("updateFrequency", &Bonfire::updateFrequency);
  r.add<cmaera>("cmaera").field("w", &cmaera::w);
  r.add<colorSlid>("colorSlid").field("colospeed", &colorSlid::colospeed);
  r.add<ww>("ww");
}

}  // namespace ovr
