/*
 * Finds the camera in use and converts points between the world and the screen. Both conversions
 * build a fresh frame camera from the component's current fields and the current screen size, so
 * nothing has to be kept in step.
 */
#include <vector>

#include "engine/render/camera_view.h"
#include "platform/engine.h"

namespace ovr {

render::FrameCamera frameCameraOf(const Camera& camera, Vec2 screen) {
  render::FrameCamera f;
  f.position = camera.transform().position();
  f.rotation = camera.transform().rotation();
  f.verticalFovDegrees = camera.fieldOfView;
  f.nearPlane = camera.nearClip;
  f.farPlane = camera.farClip;
  f.viewportWidth = static_cast<int>(screen.x);
  f.viewportHeight = static_cast<int>(screen.y);
  f.clearColour = camera.clearColor;
  return f;
}

Camera* Camera::main(const Engine& engine) {
  // Called by every health bar every frame: no list is built.
  Camera* tagged = nullptr;
  engine.forEachWithTag("MainCamera", [&tagged](Object& o) {
    for (const auto& c : o.components())
      if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->isActiveAndEnabled()) {
        tagged = cam;
        break;
      }
    // Returning false ends the walk, so the first active and enabled tagged camera wins.
    return tagged == nullptr;
  });
  // Without a usable tagged camera, the first active and enabled one serves; the result is null
  // when there is none.
  if (tagged) return tagged;
  Camera* any = nullptr;
  engine.forEachComponent([&](Component& c) {
    auto* cam = dynamic_cast<Camera*>(&c);
    if (cam && cam->isActiveAndEnabled()) any = cam;
    return any == nullptr;
  });
  return any;
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec2 screen = engine().input().screenSize();
  Vec3 p = render::worldToScreen(frameCameraOf(*this, screen), world);
  // Turns y over, as the backend counts it from the opposite edge: on a screen 1080 high, 100
  // becomes 980. screenToWorldPoint undoes the same flip first.
  return {p.x, screen.y - p.y, p.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const {
  Vec2 size = engine().input().screenSize();
  return render::screenToWorld(frameCameraOf(*this, size), {screen.x, size.y - screen.y, screen.z});
}

}  // namespace ovr
