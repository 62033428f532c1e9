/*
 * Ties the names used from outside to the members and methods of the render components. Fields
 * give direct access to a member, ops call a method, and outputs expose readings. Writing a field
 * runs no code of the component, so a change shows only when the component next reads that member.
 */
#include "engine/render/render_registry.h"

#include "platform/registry.h"
#include "platform/render.h"

namespace ovr {

void registerRenderComponents(Registry& registry) {
  // The clip distances are registered as near and far, unlike their members. frameCameraOf reads
  // these fields on each call, so new values count from the next one.
  registry.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("near", &Camera::nearClip)
      .field("far", &Camera::farClip)
      .field("clearColor", &Camera::clearColor);
  // Writing mesh changes only the string; the setMesh op also resolves it to a shape or model.
  // texture is resolved in onAlive.
  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::texture)
      .field("textureScale", &MeshRenderer::textureScale)
      .field("unlit", &MeshRenderer::unlit)
      .op("setMesh", &MeshRenderer::setMesh);
  // Light, Atmosphere and LineRenderer offer fields alone, with no ops or outputs.
  registry.add<Light>("Light")
      .field("kind", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity)
      .field("range", &Light::range);
  registry.add<Atmosphere>("Atmosphere")
      .field("zenithColor", &Atmosphere::zenithColor)
      .field("horizonColor", &Atmosphere::horizonColor)
      .field("groundColor", &Atmosphere::groundColor)
      .field("ambientColor", &Atmosphere::ambientColor)
      .field("sunColor", &Atmosphere::sunColor)
      .field("sunIntensity", &Atmosphere::sunIntensity)
      .field("sunFromHere", &Atmosphere::sunFromHere)
      .field("fogStart", &Atmosphere::fogStart)
      .field("fogEnd", &Atmosphere::fogEnd)
      .field("sunGlow", &Atmosphere::sunGlow);
  registry.add<LineRenderer>("LineRenderer")
      .field("points", &LineRenderer::points)
      .field("width", &LineRenderer::width)
      .field("color", &LineRenderer::color)
      .field("useWorldSpace", &LineRenderer::useWorldSpace);
  // playOnAlive is read once in onAlive, while preset and emitAboveSpeed are read as the effect
  // runs.
  registry.add<ParticleEffect>("ParticleEffect")
      .field("preset", &ParticleEffect::preset)
      .field("playOnAlive", &ParticleEffect::playOnAlive)
      .field("glow", &ParticleEffect::glow)
      .field("glowRange", &ParticleEffect::glowRange)
      .field("emitAboveSpeed", &ParticleEffect::emitAboveSpeed)
      .field("alsoPlay", &ParticleEffect::alsoPlay)
      .field("shake", &ParticleEffect::shake)
      .output("isPlaying", &ParticleEffect::isPlaying)
      .op("play", &ParticleEffect::play)
      .op("stop", &ParticleEffect::stop);
  // The part names are looked up on the first frame, so later changes to them do not rebind a
  // limb; stepsPerSecond is read every frame. The outputs come from a function instead of being
  // listed one by one.
  registry.add<AnimatorPose>("AnimatorPose")
      .field("leftLeg", &AnimatorPose::leftLeg)
      .field("rightLeg", &AnimatorPose::rightLeg)
      .field("leftArm", &AnimatorPose::leftArm)
      .field("rightArm", &AnimatorPose::rightArm)
      .field("body", &AnimatorPose::body)
      .field("stepsPerSecond", &AnimatorPose::stepsPerSecond)
      .outputs(&animationParameterReadings<AnimatorPose>);
}

}  // namespace ovr
