#include "engine/render/render_registry.h"

#include "platform/registry.h"
#include "platform/render.h"

namespace ovr {

void registerRenderComponents(Registry& registry) {
  registry.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView, ranges::between(1, 179))
      .field("near", &Camera::nearClip, ranges::positive)
      .field("far", &Camera::farClip, ranges::positive)
      .field("clearColor", &Camera::clearColor);
  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("color", &MeshRenderer::color)
      .field("texture", &MeshRenderer::texture)
      .field("textureScale", &MeshRenderer::textureScale, ranges::positive)
      .field("unlit", &MeshRenderer::unlit)
      .op("setMesh", &MeshRenderer::setMesh)
      .check(+[](const MeshRenderer& m) { return m.unknownNames(); });
  registry.add<Light>("Light")
      .field("kind", &Light::kind)
      .field("color", &Light::color)
      .field("intensity", &Light::intensity, ranges::nonNegative)
      .field("range", &Light::range, ranges::nonNegative);
  registry.add<Atmosphere>("Atmosphere")
      .field("zenithColor", &Atmosphere::zenithColor)
      .field("horizonColor", &Atmosphere::horizonColor)
      .field("groundColor", &Atmosphere::groundColor)
      .field("ambientColor", &Atmosphere::ambientColor)
      .field("sunColor", &Atmosphere::sunColor)
      .field("sunIntensity", &Atmosphere::sunIntensity, ranges::nonNegative)
      .field("sunFromHere", &Atmosphere::sunFromHere)
      .field("fogStart", &Atmosphere::fogStart, ranges::nonNegative)
      .field("fogEnd", &Atmosphere::fogEnd, ranges::nonNegative)
      .field("sunGlow", &Atmosphere::sunGlow, ranges::nonNegative);
  registry.add<LineRenderer>("LineRenderer")
      .field("points", &LineRenderer::points, ranges::any)
      .field("width", &LineRenderer::width, ranges::nonNegative)
      .field("color", &LineRenderer::color)
      .field("useWorldSpace", &LineRenderer::useWorldSpace);
  registry.add<ParticleEffect>("ParticleEffect")
      .field("preset", &ParticleEffect::preset)
      .field("playOnAlive", &ParticleEffect::playOnAlive)
      .field("glow", &ParticleEffect::glow, ranges::nonNegative)
      .field("glowRange", &ParticleEffect::glowRange, ranges::nonNegative)
      .field("emitAboveSpeed", &ParticleEffect::emitAboveSpeed, ranges::nonNegative)
      .field("alsoPlay", &ParticleEffect::alsoPlay)
      .field("shake", &ParticleEffect::shake, ranges::nonNegative)
      .output("isPlaying", &ParticleEffect::isPlaying)
      .op("play", &ParticleEffect::play)
      .op("stop", &ParticleEffect::stop)
      .check(+[](const ParticleEffect& p) -> std::string {
        if (ParticleEffect::knownPreset(p.preset)) return {};
        return "preset: unknown preset '" + p.preset.substr(0, 80) +
               "' (muzzle, smoke, fire, blood, explosion, debris, casings or dust)";
      });
  registry.add<AnimatorPose>("AnimatorPose")
      .field("leftLeg", &AnimatorPose::leftLeg)
      .field("rightLeg", &AnimatorPose::rightLeg)
      .field("leftArm", &AnimatorPose::leftArm)
      .field("rightArm", &AnimatorPose::rightArm)
      .field("body", &AnimatorPose::body)
      .field("stepsPerSecond", &AnimatorPose::stepsPerSecond, ranges::nonNegative)
      .outputs(&animationParameterReadings<AnimatorPose>);
}

}  // namespace ovr
